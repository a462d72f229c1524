/*
 * Shows the throne's bracket from a server answer and keeps it current. buildGambleLayer turns an
 * answer into the screen's contents and starts a one-second tick; once either of its two counts
 * has run out, the tick is stopped and a new answer requested, which goes through buildGambleLayer
 * again. Replay buttons hang on the view's main layer and bet buttons on its bet layer, so a
 * placed bet clears the latter without a rebuild. The bet dialog reports back through
 * successGamble, which changes the local state until the next answer overwrites it.
 */
#include "pvp/tournament/LLThroneLayer.h"

#include <algorithm>

#include "core/Arithmetic.h"
#include "core/Notices.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "pvp/tournament/CountdownText.h"
#include "pvp/tournament/LLBattleReplayLayer.h"
#include "pvp/tournament/LLFormationContrastLayer.h"
#include "pvp/tournament/ThroneBets.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using namespace tournament;

constexpr int kStateHidesSummary = 2;
constexpr int kBetsOpen = 1;
// successGamble sets this value itself, without waiting for a new answer. Bet buttons are made for
// kBetsOpen alone.
constexpr int kHasBet = 2;
constexpr Size kRowButton{130, 60};
constexpr std::string_view kTick = "tick";

}  // namespace

LLThroneLayer::LLThroneLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "登  基", {}, "common_bg4.png");
    bar->setZ(2);
    // The view must exist before buildGambleLayer runs, since that builds the bracket into it.
    view_ = ui::put(create<BracketView>([this](const Contestant& player) { requestForCompare(player); })).in(this);
    buildGambleLayer(answer);
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice& away) { comeBack(leadingInt(away.text)); });
}

void LLThroneLayer::onExit() {
    // Several handlers of these calls capture this layer, so the calls are withdrawn before it
    // leaves the scene.
    server_.withdraw();
    Layer::onExit();
}

void LLThroneLayer::buildGambleLayer(const LLJson& answer) {
    state_ = answer["state"].toInt();
    gambleState_ = answer["gamblestate"].toInt();
    gambleTarget_ = answer["gambletarget"].toText();
    bet_ = answer["bet"].toInt();
    // In state 2 buildSummary is skipped, and null then tells successGamble that there is no
    // summary to write to. Without the reset the pointers would still hold the labels of the
    // previous build.
    targetLabel_ = nullptr;
    amountLabel_ = nullptr;

    const Bracket bracket = throneBracket(answer["group"]);
    view_->build(bracket, kThroneMetrics);
    Node* main = view_->mainLayer();
    const Size window = winSize();
    auto* title = ui::label(answer["title"].toText(), 24, palette::kValue)
                      .at(window.width / 2, window.height - 250)
                      .fit(600)
                      .in(main);
    countdownLabel_ = ui::label("倒计时:00:00:00", 24, palette::kValue).at(title->x(), title->y() - 30).in(main);
    showCountdown(std::max(answer["time"].toInt(), 0));

    buildMatchButtons(bracket);
    if (state_ != kStateHidesSummary) buildSummary();

    const float rowY = window.height * 0.24f - 86;
    // Half a button plus 15 puts the middles 80 points either side of the screen's middle, which
    // leaves 30 points between the two buttons.
    const float offset = 15 + kRowButton.width / 2;
    ui::button("规则说明", 28, kRowButton, [] { hub().jumpToLayer(kLayerThroneRule); })
        .at(window.width / 2 - offset, rowY)
        .in(main);
    ui::button("竞猜结果", 28, kRowButton, [] { hub().jumpToLayer(kLayerQuizResult); })
        .at(window.width / 2 + offset, rowY)
        .in(main);

    // tick compares with exactly 0, so a negative number is raised to 0 here; otherwise it would
    // count on downwards and miss that test.
    time_ = std::max(answer["time"].toInt(), 0);
    gambleTime_ = std::max(answer["gambletime"].toInt(), 0);
    every(
        kTick, 1, [this] { tick(); }, Pace::real);
}

// One tick owns both numbers: "time" at 0 is shown and asks again; else "gambletime" at 0 asks again and leaves "time"
// where it was; else both go down by a second.
void LLThroneLayer::tick() {
    if (time_ == 0) {
        showCountdown(time_);
        return refresh();
    }
    // With 5 seconds of time_ and 2 of gambleTime_, two ticks lead to 3 and 0; the third comes
    // here and asks again while the label still shows 3.
    if (gambleTime_ == 0) return refresh();
    --time_;
    --gambleTime_;
    showCountdown(time_);
}

// The seconds away come off both numbers, and the next tick acts on what is left.
void LLThroneLayer::comeBack(int secondsAway) {
    // A negative absence would lengthen both counts. With 100 and 30 seconds left, 45 away leave
    // 55 and 0, so the next tick asks for a new answer.
    secondsAway = std::max(secondsAway, 0);
    time_ = std::max(minus(time_, secondsAway), 0);
    gambleTime_ = std::max(minus(gambleTime_, secondsAway), 0);
}

void LLThroneLayer::buildMatchButtons(const Bracket& bracket) {
    const BracketGeometry& geometry = view_->geometry();
    Node* main = view_->mainLayer();
    // Bets go on a layer of their own because successGamble empties it whole; a replay button put
    // there would vanish with them.
    Node* bets = view_->betLayer();
    const auto replay = [this](int id) { requestForReplay(id); };
    const auto bet = [this](int id) { requestForBet(id); };
    for (std::size_t i = 0; i < bracket.quarters.size(); ++i) {
        const Match& match = bracket.quarters[i];
        const Point at = geometry.quarterButtons[i];
        if (match.fought || match.decided())
            view_->matchButton(main, "回 放", match.id, at, replay);
        else if (gambleState_ == kBetsOpen)
            view_->matchButton(bets, "竞 猜", match.id, at, bet);
    }
    for (std::size_t j = 0; j < bracket.semis.size(); ++j) {
        const Match& match = bracket.semis[j];
        const Point at = geometry.semiButtons[j];
        // A semi offers its replay only with both a winner's id above 0 and a battle fought,
        // whereas a quarter is content with either sign that it is over.
        if (!match.decided() && !match.fought && gambleState_ == kBetsOpen) {
            view_->matchButton(bets, "竞 猜", match.id, at, bet);
        } else if (match.winnerId > 0 && match.fought) {
            view_->matchButton(main, "回 放", match.id, at, replay);
        }
    }
    if (!bracket.final) return;
    const Match& final = *bracket.final;
    // Tested before the buttons below because buildChampion dereferences the final's champion and
    // so needs a decided match.
    if (final.decided()) return buildChampion(final);
    // Under the empty icon, by the picture's own height.
    const float iconHeight = ui::picture("common_defaulticon2.png").get()->size().height;
    // For an icon 100 points high the button's middle lies 50 + 28 + 10 = 88 points under the
    // centre.
    const Point under = geometry.centre - Point{0, iconHeight / 2 + 28 + 10};
    if (final.fought)
        view_->matchButton(main, "回 放", final.id, under, replay);
    else if (gambleState_ == kBetsOpen)
        view_->matchButton(bets, "竞 猜", final.id, under, bet);
}

void LLThroneLayer::buildChampion(const Match& final) {
    // A copy, so the id can be replaced without touching the bracket.
    Contestant champion = *final.champion();
    champion.rid = final.winnerId;  // the icon carries the winner's role id, and asks for his formation
    LLCellMenu* icon = view_->playerIcon(champion, view_->geometry().centre);
    if (!final.fought) return;
    // The name lies under the icon: the button goes under the name.
    const Rect box = icon->bounds();
    const float nameTop = box.y;
    // This label is made for its height alone and put nowhere. A name 24 points high sets the
    // button's middle 12 + 28 + 20 = 60 points under the icon's bottom edge.
    const float nameHeight = ui::label(champion.name, 20).get()->size().height;
    view_->matchButton(view_->mainLayer(), "回 放", final.id,
                       {box.x + box.width / 2, nameTop - (nameHeight / 2 + 28 + 20)},
                       [this](int id) { requestForReplay(id); });
}

void LLThroneLayer::buildSummary() {
    Node* main = view_->mainLayer();
    const Size window = winSize();
    // Caption and value meet at the screen's middle: the caption ends there and the value starts 4
    // points on, so a longer name grows to the right.
    auto* caption =
        ui::label("竞猜大哥:", 22, palette::kValue).anchor(kRight).at(window.width / 2, window.height * 0.24f).in(main);
    targetLabel_ = ui::label(gambleTarget_, 22, kWhite).anchor(kLeft).after(caption, 4);
    auto* amount = ui::label("竞猜金额:", 22, palette::kValue)
                       .anchor(kRight)
                       .at(window.width / 2, window.height * 0.24f - 30)
                       .in(main);
    amountLabel_ = ui::label(strf("%d", bet_), 22, kWhite).anchor(kLeft).after(amount, 4);
}

void LLThroneLayer::showCountdown(int seconds) { countdownLabel_->setText(countdownText(seconds)); }

void LLThroneLayer::successGamble(const std::string& name, int money) {
    view_->betLayer()->removeAllChildren();
    gambleState_ = kHasBet;
    gambleTarget_ = name;
    bet_ = money;
    if (targetLabel_) targetLabel_->setText(name);
    if (amountLabel_) amountLabel_->setText(strf("%d", money));
}

// The tick stays stopped until an answer starts it again.
void LLThroneLayer::refresh() {
    // Stopped before asking: the count stays at 0 until the answer arrives, so a running tick
    // would send another request each second.
    cancelTimer(kTick);
    requestForRefresh();
}

void LLThroneLayer::requestForRefresh() {
    // After a failure nothing would start the tick again, so the player is taken home rather than
    // left with a standing clock.
    server_.call("thronecompete").onFailure([] { hub().jumpToLayer(kLayerHome); }).then([this](LLJson answer) {
        buildGambleLayer(answer);
    });
}

void LLThroneLayer::requestForReplay(int match) {
    server_.call("thronebattlelog", {{"againstid", match}}).then([](LLJson answer) {
        LLBattleReplayLayer::create(answer)->show();
    });
}

void LLThroneLayer::requestForBet(int match) {
    server_.call("thronegambleinfo", {{"againstid", match}}).then([this](LLJson answer) {
        LLGameQuizLayer* quiz = LLGameQuizLayer::create(answer);
        // The dialog calls this back once the server has accepted the bet, with the name and
        // amount for the summary.
        quiz->onPlaced(*this, [this](const std::string& name, int money) { successGamble(name, money); });
        quiz->show();
    });
}

void LLThroneLayer::requestForCompare(const Contestant& player) {
    server_.call("troopcompare", {{"target", player.rid}}).then([](LLJson answer) {
        LLFormationContrastLayer::create(answer)->show();
    });
}

}  // namespace drel
