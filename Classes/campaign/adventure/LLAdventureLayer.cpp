/*
 * Shows the explore screen: two fixed entries, a row of event slots, the search button and the
 * count of searches left. The constructor builds the widgets with placeholder texts, and reload
 * fills them from the server's "adventure" block, so it has to run before the figures mean
 * anything. Two kinds of countdown follow: one per slot, whose end asks for the block again, and
 * one for the next free search, which is worked out locally. With the one-key toggle on, each
 * "searchFinish" notice starts another search until none are left.
 */
#include "campaign/adventure/LLAdventureLayer.h"

#include "campaign/adventure/LLAdventureResultLayer.h"
#include "core/Notices.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/widgets/ControlButton.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr int kOneKeyVipLevel = 4;
constexpr int kBuyTag = 1;
constexpr int kRechargeTag = 2;
// Stars carry the tags 0 to 4, by which createStar finds the old ones. Other children of a slot's
// button must not use these tags.
constexpr int kStarTags = 5;
// A slot's stars are shrunk here because its button is drawn at full size. The fixed entries'
// buttons are themselves scaled to 0.7, which shrinks their stars with them.
constexpr float kSlotStarScale = 0.7f;
constexpr float kEntryStarsFrom = 25;
constexpr float kSlotStarsFrom = 15;
constexpr float kStarGap = 8;

// The places share a band 640 wide, centred in the window. At a width of 640, places 0 to 3 lie at
// 102.4, 249.6, 396.8 and 544; at 768 each moves 64 to the right.
float column(int place) { return (winSize().width - 640) / 2 + 640 * (0.16f + 0.23f * static_cast<float>(place)); }

}  // namespace

LLAdventureLayer::LLAdventureLayer() {
    const Size window = winSize();
    LLTools::addCardGround(*this);
    ui::topBar(*this, "奇遇");

    const float upper = window.height * 0.65f;
    // The blank pictures go in before the fixed entries, because the second entry is put on top of
    // the one at place 1.
    for (int place = 1; place < kSlots; ++place) ui::picture("adventure_event_n.png").at(column(place), upper).in(this);
    initFixedEvent({column(0), upper}, "聚贤庄", "adventure_jxz_icon.png", 5, 0);
    initFixedEvent({column(1), upper}, "武魂馆", "adventure_whg_icon.png", 5, 1);
    for (int slot = 0; slot < kSlots; ++slot) initSlot(slot, {column(slot), window.height * 0.43f});

    ControlButton* search = LLTools::standardButtonWithPic("adventure_search_btn.png", true);
    search->onTap([this] { searchBtnTouch(); });
    ui::put(search).at(window.width / 2, window.height * 0.2f).in(this);
    const float left = (window.width - 640) / 2 + 40;
    const Node* times = ui::label("探索次数:", 24, palette::kValue).anchor(kLeft).at(left, search->y() + 20).in(this);
    timesLabel_ = ui::label("30/30", 24, palette::kValue).anchor(kLeft).after(times, 10);
    const Node* next = ui::label("次数回复:", 24, palette::kCaption).anchor(kLeft).at(left, search->y() - 20).in(this);
    nextLabel_ = ui::label("06:00", 24, palette::kValue).anchor(kLeft).after(next, 10);

    oneKeyButton_ = LLTools::standardButtonWithPic("wash_point_n.png", true);
    oneKeyButton_->onTap([this] { oneKeyBtnTouch(); });
    const float toggleWidth = oneKeyButton_->width() * 0.7f;
    // Half of each width plus 20 leaves a gap of 20 points between the search button's right edge
    // and the toggle's left edge. The toggle's width is taken at its drawn scale of 0.7.
    ui::put(oneKeyButton_.get())
        .scale(0.7)
        .at(search->x() + search->width() / 2 + toggleWidth / 2 + 20, search->y() + 30)
        .in(this);
    const Rect toggle = oneKeyButton_->bounds();
    ui::label("一键全探索", 24, palette::kValue).anchor(kLeft).at(toggle.x + toggle.width, toggle.center().y).in(this);
    ui::label("VIP4可以使用", 24, palette::kValue).anchor(kTopLeft).at(toggle.center().x, toggle.y - 20).in(this);

    notices().observe(*this, "searchFinish", [this](const Notice&) { receviceForAutoSearchFinish(); });
    // The counts are fetched afresh when the app becomes active, so they don't depend on timers
    // having run in the meantime.
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice&) { requestForReload(); });
}

// The observers capture this, so a notice that came after the layer's end would reach a dead
// object.
LLAdventureLayer::~LLAdventureLayer() { notices().stopObserving(*this); }

void LLAdventureLayer::initFixedEvent(Point place, std::string_view name, std::string_view picture, int stars,
                                      int tag) {
    ControlButton* button = LLTools::standardButtonWithPic(picture, true);
    button->onTap([this, tag] {
        LLTools::playButtonEffect();
        fixedEventBtnOnTouch(tag);
    });
    ui::put(button).scale(0.7).at(place).in(this);
    // The bounds are read after scaling and placing, so the name sits 5 points above the button as
    // drawn.
    const Rect bounds = button->bounds();
    ui::label(name, 24, palette::kValue).anchor(kBottom).at(place.x, bounds.y + bounds.height + 5).in(this);
    placeStars(stars, 1, kEntryStarsFrom, *button);
}

void LLAdventureLayer::initSlot(int index, Point place) {
    Slot& slot = slots_[index];
    slot.button = LLTools::standardButtonWithPic("adventure_event_n.png", true);
    // The tap handler holds the index, not an event, so reload can change what the slot contains
    // without wiring the button again.
    slot.button->onTap([this, index] { eventBtnTouch(index); });
    ui::put(slot.button.get()).at(place).in(this);
    const Rect bounds = slot.button->bounds();
    slot.name = ui::label("煮酒论英雄", 24, palette::kValue)
                    .fit(bounds.width + 20)
                    .anchor(kBottom)
                    .at(place.x, bounds.y + bounds.height)
                    .in(this);
    // 24, not 20, under the slot: its stars hang 22.4 under its lower edge and would cover the countdown's top.
    slot.countdown = ui::label("00:00:00", 24, palette::kValue).anchor(kTop).at(place.x, bounds.y - 24).in(this);
}

void LLAdventureLayer::createStar(int count, Node& button) {
    for (int tag = 0; tag < kStarTags; ++tag) {
        while (Node* star = button.childWithTag(tag)) star->removeFromParent();
    }
    // The count is held to 0 to 5, so that each star gets a tag which the loop above can remove
    // next time.
    placeStars(std::clamp(count, 0, kStarTags), kSlotStarScale, kSlotStarsFrom, button);
}

// A row of stars hanging from the button's lower edge, from its left, one drawn star's width and 8 apart.
void LLAdventureLayer::placeStars(int count, float scale, float from, Node& button) {
    for (int star = 0; star < count; ++star) {
        Node* sprite = ui::picture("star.png").scale(scale).tag(star).in(button);
        const float x = from + static_cast<float>(star) * (sprite->width() * scale + kStarGap);
        // Stars are placed by their centres: half a drawn height below zero puts a star's top on
        // the button's lower edge.
        sprite->setPosition({x, -sprite->height() * scale / 2});
    }
}

void LLAdventureLayer::reload(const LLJson& answer) {
    const LLJson block = answer["adventure"];
    regainTimes_ = block["regaintimes"].toInt();
    regainTotalTimes_ = block["regaintotaltimes"].toInt();
    cost_ = block["cost"].toInt();
    times_ = block["times"].toInt();
    totalTimes_ = block["totaltimes"].toInt();
    updateSearchTimes();
    nextTime_ = block["nexttime"].toInt();
    // updateAllTime chooses by times_ and starts from nextTime_, so both have to be read before
    // it.
    updateAllTime();

    const LLJson missions = block["missions"];
    // All slots are visited, not just those with a mission. Past the end of the list the members
    // read as zero or empty, which clears the name, stars and countdown of an event that has gone.
    for (int index = 0; index < kSlots; ++index) {
        Slot& slot = slots_[index];
        LLTools::changeControlButtonPic(index < missions.size() ? "adventure_event_h.png" : "adventure_event_n.png",
                                        slot.button);
        const LLJson mission = missions[index];
        slot.missionId = mission["missionid"].toInt();
        slot.name->setText(mission["name"].toText());
        slot.stars = mission["star"].toInt();
        slot.seconds = mission["time"].toInt();
        createStar(slot.stars, *slot.button);
        updateEventLastTime(slot);
    }
}

// A slot's event counts down from its "time", and its end asks for the slots again. One that came at 0 asks nothing.
void LLAdventureLayer::updateEventLastTime(Slot& slot) {
    if (slot.seconds <= 0) {
        // The label is reused between events, so a countdown left from the previous one has to be
        // stopped or it would write over the empty text.
        ui::stopCountdown(*slot.countdown);
        slot.countdown->setText("");
        return;
    }
    ui::countdown(
        *slot.countdown, slot.seconds, {}, [](int left) { return left == 0 ? std::string() : ui::clockText(left); },
        [this] { requestForReload(); });
}

void LLAdventureLayer::updateSearchTimes() { timesLabel_->setText(strf("%d/%d", times_, totalTimes_)); }

void LLAdventureLayer::updateNextTime() {
    const int seconds = std::max(nextTime_, 0);
    // Minutes and seconds: 125 shows as 02:05 and 360 as 06:00. A negative time shows as 00:00.
    nextLabel_->setText(strf("%02d:%02d", seconds / 60, seconds % 60));
}

// The next charge counts down while there are fewer than 30, whatever the cap, which only bounds what it adds. It
// shows 00:00 for a tick, and the tick that would take it below 0 brings the charge and starts again at 360.
void LLAdventureLayer::updateAllTime() {
    // With enough searches nothing counts down, and the label shows nextTime_ as it stands.
    if (times_ >= kRefill) {
        charge_.stop();
        return updateNextTime();
    }
    charge_.count(
        std::max(nextTime_, 0), {.end = ui::Ticking::End::afterZero},
        [this](int left) {
            nextTime_ = left;
            updateNextTime();
        },
        [this] {
            nextTime_ = kChargeSeconds;
            // With 29 of 30 left, the charge makes 30 and the count stops at 06:00. With a cap of
            // 20 already reached, the number stays at 20 and the count starts over.
            times_ = std::min(times_ + 1, totalTimes_);
            updateSearchTimes();
            updateAllTime();
        });
}

void LLAdventureLayer::requestForReload() {
    server_.call("adventure").needs({"adventure"}).then([this](LLJson answer) { reload(answer); });
}

void LLAdventureLayer::requestForSearch() {
    // The answer goes to the result layer, and times_ isn't lowered here.
    server_.call("adventureexplore").needs({"adventure"}).paying().then([this](LLJson answer) {
        successForSearch(answer);
    });
}

void LLAdventureLayer::requestForRecoverSearchTimes() {
    server_.call("adventurerestoretimes").needs({"adventure"}).paying().then([this](LLJson answer) { reload(answer); });
}

void LLAdventureLayer::searchBtnTouch() {
    LLTools::playButtonEffect();
    if (times_ > 0) return requestForSearch();
    showBuySearchTimesAlert();
}

void LLAdventureLayer::showBuySearchTimesAlert() {
    // regainTimes_ is the number of purchases already made today, so the prompt names the next
    // one: after 2 it speaks of the third. Once the limit is reached, the prompt offers a recharge
    // instead.
    if (regainTimes_ < regainTotalTimes_) {
        ui::messageBox(
            *this, ui::kKindReminder,
            strf("大哥，是否花费%d元宝购买15次探索次数\n这是今日第%d次购买，当前VIP等级每日购买次数上限是%d次", cost_,
                 regainTimes_ + 1, regainTotalTimes_),
            {{"取 消"}, {"确 定", [this] { requestForRecoverSearchTimes(); }}})
            ->setTag(kBuyTag);
        return;
    }
    ui::messageBox(*this, ui::kKindReminder,
                   "大哥，探索次数不足，今日探索回复次数已用尽，充值成为更高级VIP，可立刻增加回复次数",
                   {{"取 消"}, {"充 值", [] { screens().showPriceList(); }}})
        ->setTag(kRechargeTag);
}

void LLAdventureLayer::oneKeyBtnTouch() {
    if (player().getVipLv() < kOneKeyVipLevel) return LLTools::showAlertBar("大哥，VIP4才能使用一键探索功能");
    // The toggle alone starts no search; it takes effect at the next "searchFinish" notice.
    oneKey_ = !oneKey_;
    LLTools::changeControlButtonPic(oneKey_ ? "wash_point_h.png" : "wash_point_n.png", oneKeyButton_);
}

void LLAdventureLayer::receviceForAutoSearchFinish() {
    if (!oneKey_) return;
    // This closes the one-key loop. It ends when the toggle is off, or with the purchase prompt
    // when no searches are left.
    if (times_ > 0) return requestForSearch();
    showBuySearchTimesAlert();
}

void LLAdventureLayer::eventBtnTouch(int slot) {
    const int missionId = slots_[slot].missionId;
    // Id 0 marks a slot without an event, as reload leaves it when the list is shorter than the
    // row.
    if (missionId == 0) return LLTools::showAlertBar("大哥.还未发现奇遇事件");
    hub().jumpToLayer(kLayerAdventureEvent, missionId);
}

void LLAdventureLayer::fixedEventBtnOnTouch(int tag) {
    if (tag == 0) hub().jumpToLayer(kLayerAdventureJxz);
    if (tag == 1) hub().jumpToLayer(kLayerAdventureHeroMound);
}

void LLAdventureLayer::successForSearch(const LLJson& answer) {
    // When no result layer can be made from the answer, nothing is shown. Otherwise it is given
    // this layer before it appears.
    if (LLAdventureResultLayer* result = LLAdventureResultLayer::create(answer)) {
        result->setTargetLayer(this);
        result->show();
    }
}

}  // namespace drel
