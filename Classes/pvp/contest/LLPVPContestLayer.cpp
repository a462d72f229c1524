/*
 * Draws the contest out of whatever the server last answered. Entering asks for the state, and
 * show empties content_ and fills it again, with a reward box when the answer has a rewardType and
 * with the challengers otherwise. Refreshing and taking the reward go through the same show, so
 * their answers must carry one of the two states as well. The countdown in remaining_ is started
 * by showContest and, once spent, asks for the state again. A fight leaves the scene for a battle
 * built from its answer.
 */
#include "pvp/contest/LLPVPContestLayer.h"

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/effect/AnimationHelper.h"
#include "ui/layout/Frames.h"
#include "ui/layout/RulePage.h"

namespace drel {
namespace {

constexpr const char* kTick = "contest tick";
constexpr Size kFrame{158, 105};
constexpr float kPictureScale = 0.5f;
constexpr float kCostSize = 23.5f;

}  // namespace

// The outer columns keep 100 points from the edge of the design width, which is centred in a wider
// window, and the right one mirrors the left. In a window 960 high the upper places lie at 575,
// the lower at 650 * 0.3 + 90 = 285 and the middle one at 650 * 0.5 + 90 = 415. An index out of
// range takes the nearest place, so 7 gives the fifth.
Point LLPVPContestLayer::placeOf(int index, Size window) {
    const float plank = (window.width - kDesignWidth) / 2;
    const float left = 100 + plank;
    const float high = window.height * 575 / 960;
    const float low = (window.height - 310) * 0.3f + 90;
    const Point places[kPlaces] = {{left, high},
                                   {left, low},
                                   {window.width / 2, (window.height - 310) * 0.5f + 90},
                                   {window.width - left, high},
                                   {window.width - left, low}};
    return places[std::clamp(index, 0, kPlaces - 1)];
}

void LLPVPContestLayer::showRules() { hub().pushLayer(LLPVPContestRuleLayer::create()); }

LLPVPContestLayer::LLPVPContestLayer() {
    LLTools::addLayerBg("common_bg8.png", this);
    // Holds what an answer draws, apart from the background, which must outlive removeAllChildren.
    content_ = ui::group(winSize()).in(this);
}

void LLPVPContestLayer::onEnter() {
    Layer::onEnter();
    requestForContest();
}

void LLPVPContestLayer::onExit() {
    // The handlers of the answers and the timer use a bare this, so both are called off before the
    // layer leaves.
    server_.withdraw();
    cancelTimer(kTick);
    Layer::onExit();
}

void LLPVPContestLayer::requestForContest() {
    server_.call("contest").then([this](LLJson answer) { show(answer); });
}

void LLPVPContestLayer::requestForRefresh() {
    server_.call("contest", {{"type", 1}}).paying().then([this](LLJson answer) { show(answer); });
}

void LLPVPContestLayer::requestForFight(int rid) {
    server_.call("contestfight", {{"prid", static_cast<unsigned>(rid)}}).then([](LLJson answer) {
        if (LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypePkContest, kSceneInitPkContest)) {
            LLGameManager::replaceScene(LLBattleScene::create(battle));
        }
    });
}

void LLPVPContestLayer::requestForReward() {
    server_.call("contestreward").paying().then([this](LLJson answer) {
        // Marked whether or not the answer has a card to show in the alert.
        player().setShouldReloadRoleCard(true);
        player().setShouldReloadEquipCard(true);
        player().setShouldReloadItems(true);
        if (answer.has("card")) {
            if (LLUseItemRetAlertLayer* rewards = LLUseItemRetAlertLayer::create(answer["card"])) {
                rewards->setTitle("获得物品详情");
                rewards->show();
            }
        }
        show(answer);
    });
}

void LLPVPContestLayer::show(const LLJson& answer) {
    content_->removeAllChildren();
    if (answer.has("rewardType")) return showReward(answer);
    showContest(answer["info"]);
}

void LLPVPContestLayer::showContest(const LLJson& info) {
    const Size window = winSize();
    auto* times = ui::label("斗阵次数:", 30, palette::kValue).in(content_);
    times->setPosition({pointWithPlank(300, 0).x, window.height - 180 - 80 - times->height() / 2});
    ui::label(info["pkTimes"].toText(), 30, palette::kValue).after(times, 0);

    auto* refresh =
        ui::button("刷 新", 30, {126, 56}, [this] { requestForRefresh(); }).at(window.width / 2, 180).in(content_);
    remaining_ = std::max(0, info["time"].toInt());  // a time below zero is none left

    // The distance from the button's middle to the top of the line below it. A button 56 high
    // gives 28 + 10 = 38, so the line's top is at 180 - 38 = 142.
    const float below = refresh->height() / 2 + 10;
    if (const int free = info["freeRefreshTimes"].toInt(); free > 0) {
        auto* note = ui::label(strf("免费次数:x%d", free), kCostSize, palette::kGreen).in(content_);
        note->setPosition({refresh->x(), refresh->y() - below - note->height() / 2});
    } else {
        auto* gold = ui::picture("gold_icon.png").anchor(kRight).in(content_);
        gold->setPosition({refresh->x(), refresh->y() - below - gold->height() / 2});
        ui::label(info["refreshCost"].toText(), kCostSize, palette::kValue).after(gold, 5);
    }
    // A time of 0 therefore asks again at the first tick.
    every(kTick, 1, [this] { tick(); });

    int index = 0;
    for (LLJson challenger : info["challengers"]) {
        if (index == kPlaces) break;  // the places are five; more are not shown
        // The index grows even for an entry that addChallenger skips, which leaves that place
        // empty and the later challengers in their own.
        addChallenger(challenger, index++);
    }
}

// Builds the challenger in the node's own coordinates, upward from the frame's bottom left corner,
// and only then sizes and places the node. The order matters, since the height comes from the
// finished picture's bounds.
void LLPVPContestLayer::addChallenger(const LLJson& challenger, int index) {
    if (!challenger.isObject() || challenger.empty()) return;
    auto* node = ui::group().in(content_);
    auto* frame = ui::panel("common_frame4.png", kFrame).anchor(kBottomLeft).at(0, 0).in(node);
    const Point middle{frame->width() / 2, frame->height() / 2};

    auto* name = ui::label(challenger["name"].toText(), 18, palette::kGreen).fit(kFrame.width - 10).in(node);
    name->setPosition({middle.x, kFrame.height - name->height() / 2 - 5});
    auto* lv = ui::picture("lv.png").scale(0.6f).anchor(kRight).at(middle.x, name->y() - 22).in(node);
    ui::label(challenger["lv"].toText(), 20, palette::kValue).after(lv, 5);
    auto* power = ui::label(challenger["battle"].toText(), 20, palette::kValue).fit(kFrame.width - 10).in(node);
    power->setPosition({middle.x, 7 + power->height() / 2});
    ui::label("战斗力", 20, palette::kGreen).above(power, 0);

    // A card the game doesn't know shows the card factory's placeholder, pressed like any other.
    LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(challenger["tid"].toInt());
    const int rid = challenger["rid"].toInt();
    auto* face = ui::picture(card->getBigPicName()).scale(kPictureScale).get();
    auto* button = ui::nodeButton(face, [this, rid] { requestForFight(rid); }).anchor(kBottom).tag(rid).in(node);
    // The picture's foot sits 5 points inside the frame's upper edge, at 105 - 5 = 100, so a
    // picture 200 high after scaling makes the node 300 high.
    button->setPosition({middle.x, kFrame.height - 5});
    const Rect faceBounds = button->bounds();
    const Size extent{std::max(faceBounds.width, kFrame.width), faceBounds.top()};
    if (challenger["defeat"].toInt() != 0) ui::picture("been_defeated.png").at(125, 245).z(1).in(node);
    node->setSize(extent);
    node->setAnchor(kCenter);
    node->setPosition(placeOf(index, winSize()));
}

void LLPVPContestLayer::showReward(const LLJson& answer) {
    const Size window = winSize();
    auto* tips = ui::picture("pvp_tips.png").at(window.width / 2, window.height - 270).in(content_);
    ui::label(LLTools::getUItextForKey("contestreward"), 22, palette::kValue)
        .fit(tips->width() - 20, tips->height() - 8)
        .centered()
        .in(tips);
    ui::picture("login_light.png").at(window.center()).run(AnimationHelper::createStepTurn(10, 0.5)).in(content_);
    // A type other than 1 gets the second box.
    const char* box = answer["rewardType"].toText() == "1" ? "pvp_box1.png" : "pvp_box2.png";
    ui::pictureButton(box, box, [this] { requestForReward(); }).at(window.center()).in(content_);
}

// Counts from 2 to 1 to 0 and asks at 0. The timer is cancelled before the request, or it would
// send another one every second while the answer is on its way.
void LLPVPContestLayer::tick() {
    remaining_ = std::max(0, minus(remaining_, 1));
    if (remaining_ > 0) return;
    cancelTimer(kTick);
    requestForContest();
}

LLPVPContestRuleLayer::LLPVPContestRuleLayer() {
    NinePatch* frame = ui::rulePage(*this, {.key = "contest_rule"}, [this] { returnBtnOnTouched(); });
    // The frame's middle lies halfway from the bar's bottom less 45 points, lifted by 90.
    const float barBottom = winSize().height - 180 - 40;
    // In a window 960 high the bar's bottom is at 740, which puts the middle at 695 / 2 + 90 =
    // 437.5.
    frame->setAnchor(kCenter);
    frame->setPosition({winSize().width / 2, (barBottom - 45) * 0.5f + 90});
}

void LLPVPContestRuleLayer::returnBtnOnTouched() { hub().popLayer(); }

}  // namespace drel
