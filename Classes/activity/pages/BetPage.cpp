/*
 * Runs a bet on five rolling digits: reload() copies the stake, the top win and the turns left
 * from the slice, a tap sends the claim, and the answer's reward sets the digits on which the roll
 * must stop. The roll is a chain of moves in which the end of a digit's step starts its next one.
 * A blocking layer covers the scene meanwhile, and its presence is also the flag for a roll under
 * way, which holds back the end of the event. Beside this, a queue of record lines is filled by
 * reload() and by a poll, and a one-second timer feeds it to the ticker.
 */
#include "activity/pages/BetPage.h"

#include <algorithm>

#include "activity/shop/LLPriceListLayer.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/draw/ClipNode.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/time/Action.h"
#include "platform/pay/LLRechargeMgr.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

// Seconds for one step of each digit, the leftmost first; unequal times keep the columns from
// turning in lockstep. A roll works on a copy in steps_, because it slows the steps down and the
// next roll must start from these values again.
constexpr double kFirstSteps[LLActivity_6::kDigits] = {0.16, 0.12, 0.10, 0.15, 0.13};
// A new digit starts this far above its resting place while the old one sinks this far below it,
// so the two stay 60 apart all through a step.
constexpr float kDigitRise = 60;
constexpr float kTickerLine = 26;
// Picked by index: 0 feeds the ticker, 1 polls for records, 2 slows the roll. A change of order
// must be followed in reload(), runAnimaiton() and schedultotimer().
constexpr const char* kTimers[] = {"bet-records", "bet-poll", "bet-slowing"};

Sprite* digitSprite(int value) { return LLTools::standarNumberWordSprite(value); }

}  // namespace

std::array<int, LLActivity_6::kDigits> LLActivity_6::getRewardNumArray(int reward) {
    // Nothing won rolls to 00000, not to the last win's digits, and a win past five digits to 99999, not to its first
    // five: either would show a sum that was not won.
    const int shown = std::clamp(reward, 0, 99999);
    // A win of 420 becomes "00420" and so {0, 0, 4, 2, 0}. The clamp leaves neither a minus sign
    // nor a sixth character, so the text has exactly one character for each digit.
    std::array<int, kDigits> digits{};
    const std::string text = strf("%05d", shown);
    for (int digit = 0; digit < kDigits; ++digit) digits[digit] = text[digit] - '0';
    return digits;
}

void LLActivity_6::addRecords(std::deque<std::string>& pending, const LLJson& records) {
    for (LLJson record : records) {
        pending.push_back(record.toText());
        // Trimmed after each push, from the old end: 25 records put into an empty queue leave the
        // last 20.
        if (pending.size() > kMostPending) pending.pop_front();
    }
}

bool LLActivity_6::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    const Size window = winSize();
    ui::picture("act_bg2.png").at(pageCentre()).in(this);
    createTimeLabel();

    // The counter: the five digits between the number frame and the frame over them.
    auto* frame = ui::picture("act6_frame1.png").z(2).in(ui::group().in(this));
    counter_ = frame->parent();
    counter_->setSize(frame->size());
    frame->setPosition({frame->width() / 2, frame->height() / 2});
    auto* numbers = ui::picture("act6_numframe.png").at(frame->width() / 2, frame->height() / 2 - 20).in(counter_);
    // The digits roll inside the number frame, and are cut off at its edges.
    const Rect well = numbers->bounds();
    digitWindow_ = ui::put(ClipNode::create(well.size())).at(well.origin()).z(1).in(counter_);
    for (int digit = 0; digit < kDigits; ++digit) {
        // The x values are measured in the counter, with centres 61 apart from 96 to 340. The
        // digits are children of the clip window, hence the subtraction of the well's own x.
        rests_[digit] = {96 + 61.0f * digit - well.x, well.height / 2};
        sprites_[digit] = ui::put(digitSprite(0)).at(rests_[digit]).tag(digit).in(digitWindow_);
    }
    const bool small = window.height < 1136;
    // With the anchor in the centre, the counter shrinks evenly around its position, and half its
    // scaled height gives the lower edge from which the lines below are placed.
    counter_->setAnchor(kCenter);
    counter_->setScale(small ? 0.8f : 1.0f);
    counter_->setPosition({window.width / 2, window.height / 2 + (small ? 90 : 110)});

    // The lines under the counter, captions and values alike, are sand, not the brown of a light ground: they stand on
    // the shared dark "act_bg2.png", where dark text is lightened.
    const float lineY = counter_->y() - counter_->height() * counter_->scaleY() / 2 - 30;
    auto* most = ui::row({ui::label("本次最高可获得:", 24, palette::kSand), ui::picture("gold.png"),
                          mostLabel_ = ui::label("0", 24, palette::kSand).get()},
                         4)
                     .anchor(kLeft)
                     .atDesign(160, lineY)
                     .in(this);
    ui::picture("act6_wenzuanbupei.png").at(most->x() + most->width() / 2, lineY).z(-1).in(this);
    const float stakeY = lineY - 40;
    ui::row({ui::label("现有元宝:", 24, palette::kSand), goldLabel_ = ui::label("0", 24, palette::kSand).get()}, 4)
        .anchor(kLeft)
        .atDesign(160, stakeY)
        .in(this);
    ui::row({ui::label("下注元宝:", 24, palette::kSand), stakeLabel_ = ui::label("0", 24, palette::kSand).get()}, 4)
        .anchor(kLeft)
        .at(window.width / 2 + 70, stakeY)
        .in(this);
    auto* stake = ui::pictureButton("act6_btn.png", [this] { xiazhuBtnOnTouched(); }).in(this);
    stake->setPosition({window.width / 2, stakeY - 20 - stake->height() / 2});
    const float panelTop = stake->y() - stake->height() / 2;
    // Fills the space from the stake button down to 110 above the window's bottom: with panelTop
    // at 400 it is 290 high. In a low window it keeps at least 60 and may then reach up behind the
    // button.
    auto* panel = ui::panel("act_c9_bg1.png", {560, std::max(panelTop - 110, 60.0f)}).anchor(kBottom).in(this);
    panel->setPosition({window.width / 2, 110});
    ticker_ = ui::scrollView({{0, 10}, {panel->width(), panel->height() - 20}}).in(panel);
    // The timer moves the labels themselves, not the container, so the content can stay as large
    // as the view and needs no dragging.
    ticker_->setTouchEnabled(false);
    ticker_->setContentSize(ticker_->getViewSize());

    // A recharge can change the gold while the page is open, for instance from the price list that
    // a too small balance brings up.
    notices().observe(*this, kNoticeRoleRefreshedAfterRecharge, [this](const Notice&) { updatePlayerGold(); });
    // The first request doesn't wait for the ten-second timer that reload() sets up.
    requestForRecords();
    return true;
}

void LLActivity_6::createTimeLabel() {
    // 0.9 by 0.5 of a page-wide panel 112 high: our panel picture, 120 by 90, at that scale would cut off the eight
    // labels and the picture before them.
    auto* panel = ui::panel("act_c9_bg1.png", {576, 56}).anchor(kTop).in(this);
    panel->setPosition({winSize().width / 2, pageTop() - 8});
    timePanel_ = panel;
    auto* leave = ui::picture("act6_leave.png").anchor(kLeft).at(20, 28).in(panel);
    std::vector<Node*> labels;
    constexpr const char* kUnits[] = {"天", "小时", "分钟", "秒"};
    for (int unit = 0; unit < 4; ++unit) {
        // Values get the even tags and their units the odd ones, so the minutes are tag 4 and
        // their caption tag 5. reloadTimeLabel() finds the values by these tags.
        labels.push_back(ui::label("0", 24, palette::kValue).tag(unit * 2));
        labels.push_back(ui::label(kUnits[unit], 24).tag(unit * 2 + 1));
    }
    // The row must stay the panel's last child: reloadTimeLabel() and timeShown() both reach it
    // through children().back().
    ui::row(labels, 4).anchor(kLeft).after(leave, 8);
}

void LLActivity_6::reloadTimeLabel(int days, int hours, int minutes, int seconds) {
    Node* row = timePanel_->children().back();
    const int values[] = {days, hours, minutes, seconds};
    for (int unit = 0; unit < 4; ++unit) {
        if (auto* label = dynamic_cast<Label*>(row->childWithTag(unit * 2))) label->setText(strf("%d", values[unit]));
    }
}

std::string LLActivity_6::timeShown() const {
    std::string shown;
    if (!timePanel_ || timePanel_->children().empty()) return shown;
    for (const Node* child : timePanel_->children().back()->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) shown += (shown.empty() ? "" : " ") + label->text();
    }
    return shown;
}

void LLActivity_6::showTime(int seconds) {
    const int left = std::max(seconds, 0);
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second; each remainder is passed on to the
    // next smaller unit. A negative count shows as zeros.
    reloadTimeLabel(left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60);
}

void LLActivity_6::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    if (slice.isNull()) return;
    eid_ = slice["eid"].toInt();
    stake_ = slice["gold"].toInt();
    most_ = slice["gold_max"].toInt();
    times_ = slice["times"].toInt();
    stakeLabel_->setText(strf("%d", stake_));
    mostLabel_->setText(strf("%d", most_));
    updatePlayerGold();

    addRecords(pending_, slice["record"]);
    const int records = slice["record"].size();
    float top = ticker_->getViewSize().height;
    // Fills the view from the top until its height is used up. With a view 100 high and lines of
    // 26, tops of 100, 74, 48 and 22 are used, and -4 ends the loop. What doesn't fit stays queued
    // for the ticker.
    for (int placed = 0; placed < records && top > 0; ++placed) {
        auto* label = ui::label(getRecords(), 24, palette::kSand).anchor(kTopLeft).at(20, top).in(ticker_);
        top -= label->height();
    }

    // One second off at once and one a second; the background comes off at the next tick.
    countdown_.count(
        slice["time"].toInt(),
        {.first = ui::Ticking::First::oneLower,
         .away = ui::Ticking::Away::atNextTick,
         .end = ui::Ticking::End::afterZero},
        [this](int seconds) { showTime(seconds); }, [this] { endEvent(); });
    // Cancelled before they are set again, so that a repeated reload() doesn't leave the ticker
    // and the poll running twice.
    for (const char* timer : kTimers) cancelTimer(timer);
    every(kTimers[0], 1, [this] { updateRecrodLabels(); });
    every(kTimers[1], 10, [this] { requestForRecords(); });
}

void LLActivity_6::onExit() {
    // A roll cut short must not leave the window blocked.
    if (blocker_) blocker_->removeFromParent();
    blocker_ = nullptr;
    for (const char* timer : kTimers) cancelTimer(timer);
    LLActivity::onExit();
}

void LLActivity_6::endEvent() {
    // The end waits for a roll under way: taken off the screen before it stops, the page would never show the win
    // of a stake already paid for.
    if (isRolling()) {
        // showAnimationResult() reads this flag and then closes the event in place of this method.
        endsAfterRoll_ = true;
        return;
    }
    LLTools::showAlertBar("财神下注活动已结束");
    removeJsonValue();
    shouldRefresh();
}

void LLActivity_6::updatePlayerGold() { goldLabel_->setText(strf("%d", player().getGold())); }

void LLActivity_6::showRechargeAlert() { LLPriceListLayer::create()->show(); }

void LLActivity_6::xiazhuBtnOnTouched() {
    if (player().getGold() < stake_) {
        showRechargeAlert();
        LLTools::showAlertBar("大哥,当前元宝不足");
        return;
    }
    requestForXiaZhu();
}

// Bets on whatever stake eid_ names. The answer moves eid_ on to the next stake, so the same call
// serves each round.
void LLActivity_6::requestForXiaZhu() {
    claim(eid_, kNetworkFailureNarrow).then([this](LLJson answer) { successToGetXiaZhuReward(answer); });
}

// Takes over the next round's numbers at once, but of the labels changes just the gold. The new
// stake and top win are shown by showAnimationResult(), when the digits have stopped.
void LLActivity_6::successToGetXiaZhuReward(const LLJson& answer) {
    reward_ = answer["reward"].toInt();
    // 3 becomes 2, while 1 and 0 both become 0, at which the page closes after the roll.
    times_ = times_ < 2 ? 0 : times_ - 1;
    // Kept before "next" overwrites stake_, since this is the sum that was paid for the present
    // roll.
    const int oldStake = stake_;
    if (const LLJson next = answer["next"]; !next.isNull()) {
        eid_ = next["eid"].toInt();
        stake_ = next["gold"].toInt();
        most_ = next["gold_max"].toInt();
        // reload() reads its numbers from the slice, so the next round has to be written there as
        // well, or a later reload would bring back the old stake.
        setMember(slice_, "eid", eid_);
        setMember(slice_, "gold", stake_);
        setMember(slice_, "gold_max", most_);
        setMember(slice_, "times", times_);
        setNewJsonValue(slice_);
    }
    // Taken off the sum on the label, not read from the player: 1000 with an old stake of 300
    // reads 700 during the roll. The player's own figure follows at the end.
    goldLabel_->setText(strf("%lld", static_cast<long long>(leadingInt(goldLabel_->text())) - oldStake));
    runAnimaiton();
}

// The counters and targets are set before the first step starts, because the steps' callbacks test
// them. values_ is not reset: a new roll goes on from the digits where the last one stopped.
void LLActivity_6::runAnimaiton() {
    std::copy(std::begin(kFirstSteps), std::end(kFirstSteps), steps_.begin());
    timerRuns_ = 0;
    stopped_ = 0;
    blocker_ = LLNotouchLayerColor::create();
    // A child of the scene, not of the page, so it doesn't go away with the page.
    // showAnimationResult() takes it off, or onExit() if the page leaves first.
    director().runningScene()->addChild(blocker_);
    targets_ = getRewardNumArray(reward_);
    for (int digit = 0; digit < kDigits; ++digit) showMoneyAnimation(digit);
    every(kTimers[2], 1, [this] { schedultotimer(); });
}

void LLActivity_6::schedultotimer() {
    // Two ticks take the middle digit from 0.10 to 0.14 seconds. A move under way keeps the time
    // it was made with, so the change is felt from a digit's next step.
    for (double& step : steps_) step += 0.02;
    // Reaching 2 also allows the digits to stop, so no roll ends before its second tick.
    if (++timerRuns_ >= 2) cancelTimer(kTimers[2]);
}

void LLActivity_6::showMoneyAnimation(int digit) {
    values_[digit] = (values_[digit] + 1) % 10;
    Sprite* old = sprites_[digit];
    Sprite* next = ui::put(digitSprite(values_[digit])).at(rests_[digit] + Point(0, kDigitRise)).in(digitWindow_);
    // sprites_ lets go of the old digit here. It lives on as a child of the digit window until
    // endMoneyAnimation() removes it.
    sprites_[digit] = next;
    old->run(moveTo(steps_[digit], rests_[digit] - Point(0, kDigitRise)));
    // Both moves take the same time, so the old digit has reached its lower place when the
    // callback on the new one removes it.
    next->run(
        sequence(moveTo(steps_[digit], rests_[digit]), call([this, digit, old] { endMoneyAnimation(digit, old); })));
}

void LLActivity_6::endMoneyAnimation(int digit, Sprite* old) {
    old->removeFromParent();
    // The digits stop from the right, each on its own value, once the roll has slowed twice.
    const bool nextToStop = digit == kDigits - 1 - stopped_;
    // With none stopped it is digit 4's turn, with one stopped digit 3's, and so on. A value goes
    // up by one a step and wraps after 9, so a digit meets its target within ten steps of its
    // turn.
    if (timerRuns_ >= 2 && nextToStop && values_[digit] == targets_[digit]) {
        // Returning without a new step ends this digit's chain, and the fifth to stop ends the
        // roll.
        if (++stopped_ == kDigits) showAnimationResult();
        return;
    }
    showMoneyAnimation(digit);
}

void LLActivity_6::showAnimationResult() {
    if (blocker_) blocker_->removeFromParent();
    blocker_ = nullptr;
    LLTools::showAlertBar(strf("大哥,本次下注获得%d元宝", reward_));
    stakeLabel_->setText(strf("%d", stake_));
    mostLabel_->setText(strf("%d", most_));
    updatePlayerGold();
    if (times_ == 0 || endsAfterRoll_) {
        if (endsAfterRoll_) LLTools::showAlertBar("财神下注活动已结束");
        removeJsonValue();
        shouldRefresh();
    }
}

void LLActivity_6::requestForRecords() {
    // A request of its own, so that the poll's answer is never taken for a stake's or a recharge's.
    polls_.call("gamblerecord")
        .withoutWaiting()
        .withoutRefusalToast()
        .privately()
        .failureText(kNetworkFailureNarrow)
        .then([this](LLJson answer) {
            // New lines go to the queue, not to the screen, so the ticker keeps its pace however
            // many arrive at once. An answer without a list changes nothing.
            if (answer["record"].isArray()) addRecords(pending_, answer["record"]);
        });
}

std::string LLActivity_6::getRecords() {
    if (pending_.empty()) return {};
    std::string oldest = pending_.front();
    pending_.pop_front();
    return oldest;
}

void LLActivity_6::updateRecrodLabels() {
    if (pending_.empty()) return;
    Node* container = ticker_->getContainer();
    float y = ticker_->getViewSize().height;
    if (!container->children().empty()) {
        const Node* last = container->children().back();
        // Directly under the lowest line: one at 100 that is 26 high puts the new one at 74, and
        // the shared rise of 26 then brings it to 100.
        y = last->y() - last->height();
    }
    ui::label(getRecords(), 24, palette::kSand).anchor(kTopLeft).at(20, y).in(ticker_);
    const float viewHeight = ticker_->getViewSize().height;
    for (Node* label : container->children()) {
        // The half-second move is over before the next one-second tick starts another. A line that
        // has left the view removes itself in its callback, not in this loop, which would
        // otherwise change the list it walks through.
        label->run(sequence(moveBy(0.5, {0, kTickerLine}), call([label, viewHeight] {
                                if (label->y() - label->height() > viewHeight) label->removeFromParent();
                            })));
    }
}

}  // namespace drel
