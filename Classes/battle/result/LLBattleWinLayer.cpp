/*
 * Runs the screen as a small state machine in `step_`: a per-frame timer counts both gains up,
 * then comes the level-up panel if the player's flag is set, then the cards, and at last a touch
 * leaves. The timer ends the count, touches end the panel, and the cards report their own end
 * through a callback. Without a level-up and without rewards the count leads straight to the last
 * step. The panel and the cards take their height from the second gain's label, so the gains must
 * be laid out first.
 */
#include "battle/result/LLBattleWinLayer.h"

#include <algorithm>

#include "battle/BattleLink.h"
#include "battle/result/RewardCards.h"
#include "core/player/LLPlayerManager.h"
#include "engine/io/Plist.h"
#include "engine/picture/TextureCache.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kTouchPriority = -127;
constexpr int kCountUpFrames = 30;
// The panel only shows this rise: it takes the player's gold as already raised and subtracts 10
// for the value before.
constexpr int kLevelUpGold = 10;

using Gains = FightReport::Gains;

// Duels come first, so a report's own gains never apply to them. The last pair serves kinds that
// have no report or whose report names no gains.
Gains gainsOf(eBattleType type, const FightReport* report) {
    if (isDuel(type)) return {"获得声望:", "exp", "获得战功:", "exploit"};
    if (report && report->gains) return *report->gains;
    return {"获得经验:", "exp", "获得银币:", "money"};
}

// The level-up panel in design points: the gold 110 under the title, the level 50 above the gold and "解锁:" 50 under
// it; the values before and after stand on either side of the arrows.
constexpr float kTitleBelowGains = 80;
constexpr float kGoldBelowTitle = 110;
constexpr float kLineGap = 50;
constexpr float kIconColumn = 180;
constexpr float kArrowColumn = 370;
constexpr float kBesideArrow = 10;
constexpr float kUnlockCaption = 190;
constexpr float kUnlockText = 300;
constexpr std::string_view kLevelIcon = "lv.png";
constexpr std::string_view kGoldIcon = "gold.png";
constexpr std::string_view kRiseArrow = "greenarrow.png";

// `value` is the one after the rise: level 12 with a rise of 1 reads 11, arrow, 12. The
// subtraction is done in 64 bits so that it can't overflow. The icon must already be placed, as
// the arrow takes its height.
void addRise(Node* panel, Node* icon, int value, int rise) {
    const Node* arrow = ui::picture(kRiseArrow).at(kArrowColumn, icon->y()).in(panel);
    ui::label(std::int64_t{value} - rise, 36).before(arrow, kBesideArrow);
    ui::label(value, 36).after(arrow, kBesideArrow);
}

}  // namespace

LLBattleWinLayer* LLBattleWinLayer::create(LLJson answer, eBattleType type, eGameSceneInitType initType) {
    return drel::create<LLBattleWinLayer>(std::move(answer), type, initType);
}

LLBattleWinLayer::LLBattleWinLayer(LLJson answer, eBattleType type, eGameSceneInitType initType)
    : ResultScreen(std::move(answer), type, initType) {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    addVerdict("win", 210);

    const Gains names = gainsOf(type, report());
    const float y = height() / 2 + (isDuel(type) ? 0 : 80);
    gains_ = {addGain(names.firstCaption, names.firstKey, y), addGain(names.secondCaption, names.secondKey, y - 60)};
    continueLabel_ = ui::label("点击屏幕任意位置继续", 32).hidden().at(width() / 2, 40).in(this);
    everyFrame("count up", [this](double) { expAndMoneyIncreateSchedule(); });

    // What follows the count decodes while it runs, rather than in the frame that ends it.
    if (player().getIsUpPlayerLv()) {
        textureCache().prefetch({std::string(kLevelIcon), std::string(kGoldIcon), std::string(kRiseArrow)});
    }
    // A duel has no rewards here, so only the card back is fetched for it.
    RewardCards::preparePictures(rewardIds());
}

// An empty caption hides the number but not the gain itself: its total is still read and counted,
// and its label still gives what lies below a height.
LLBattleWinLayer::Gain LLBattleWinLayer::addGain(std::string_view caption, std::string_view key, float y) {
    ui::label(caption, 36, palette::kTan).anchor(kLeft).atDesign(190, y).in(this);
    return {ui::label(0, 36).visible(!caption.empty()).anchor(kLeft).atDesign(390, y).in(this), answer_[key].toInt()};
}

void LLBattleWinLayer::expAndMoneyIncreateSchedule() {
    for (Gain& gain : gains_) {
        // A step is a thirtieth of the total, at least 1 and at most what is left. A total of 100
        // goes up by 3 for 33 frames and by 1 in the 34th; a total of 20 takes 20 frames. Zero
        // stays put, and a negative total is reached in one step.
        gain.shown += std::min(std::max(gain.total / kCountUpFrames, 1), gain.total - gain.shown);
        gain.label->setText(std::to_string(gain.shown));
    }
    if (std::ranges::any_of(gains_, [](const Gain& gain) { return gain.shown != gain.total; })) return;

    // The name must match the one given to `everyFrame`; a timer left running would build the next
    // step again on each frame.
    cancelTimer("count up");
    if (player().getIsUpPlayerLv()) return initLevelUp();
    rewardIds().empty() ? allowLeaving(true) : initCards();
}

void LLBattleWinLayer::initLevelUp() {
    step_ = Step::levelUp;
    Node* panel = levelUpPanel_ = ui::designArea().in(this);
    // With the second gain at 400, the title lies at 320, the gold at 210, the level at 260 and
    // the unlock line at 160.
    const float titleY = gains_.back().label->y() - kTitleBelowGains;
    const float goldY = titleY - kGoldBelowTitle;
    const float levelY = goldY + kLineGap;
    const float unlockY = goldY - kLineGap;
    ui::label("L E V E L        U P", 38, palette::kValue)
        .at(320, titleY)
        .run(LLTools::createLabelJumpAction())
        .in(panel);
    addRise(panel, ui::picture(kLevelIcon).scale(1.2).at(kIconColumn, levelY).in(panel), player().getLevel(), 1);
    Node* gold = ui::picture(kGoldIcon).at(kIconColumn, goldY).in(panel);
    addRise(panel, gold, player().getGold(), kLevelUpGold);
    ui::label("解锁:", 36, palette::kTan).anchor(kLeft).at(kUnlockCaption, unlockY).in(panel);
    ui::label(getUnlockString(player().getLevel()), 36).anchor(kLeft).at(kUnlockText, unlockY).in(panel);
    continueLabel_->setVisible(true);
}

// A level with no text in the list gives "无", so the line after the caption is never blank.
std::string LLBattleWinLayer::getUnlockString(int level) {
    const std::string text = Plist::load("levelunlock.plist")[std::to_string(level)].toText();
    return text.empty() ? "无" : text;
}

void LLBattleWinLayer::initCards() {
    step_ = Step::cards;
    continueLabel_->setVisible(false);
    // Face-down cards with none to turn lead on at the next touch, with no word to say so.
    const bool anyToTurn = !rewardIds().empty();
    // The callback runs once the last reward is turned, or after the deal when there is none.
    cards_ = drel::create<RewardCards>(rewardIds(), gains_.back().label->y() - 60,
                                       [this, anyToTurn] { allowLeaving(anyToTurn); });
    addChild(cards_);
}

void LLBattleWinLayer::allowLeaving(bool saying) {
    step_ = Step::done;
    continueLabel_->setVisible(saying);
}

// Built anew from the constant answer on each call, so the pictures fetched early and the cards
// dealt later agree. Of ten rewards the first eight are kept.
std::vector<int> LLBattleWinLayer::rewardIds() const {
    std::vector<int> ids;
    if (isDuel(type_)) return ids;
    // Eight cards lie there: a ninth reward could never be turned, and the screen never left.
    for (LLJson reward : answer_["cards"]) {
        if (ids.size() < RewardCards::kCardCount) ids.push_back(reward["tid"].toInt());
    }
    return ids;
}

bool LLBattleWinLayer::onTouchBegan(const Touch& touch) {
    switch (step_) {
        // A touch can't cut the count short.
        case Step::counting: break;
        case Step::levelUp:
            // The pointer is cleared along with the panel, and the player's flag goes down only
            // now, because the end of the count still had to read it.
            removeChild(std::exchange(levelUpPanel_, nullptr));
            player().setIsUpPlayerLv(false);
            initCards();  // a duel's, too, with nothing to turn
            break;
        case Step::cards: cards_->turnOverCardAt(touch.location); break;
        case Step::done: leaveAfter(true); break;
    }
    return true;
}

}  // namespace drel
