/*
 * Runs the bracket screen of one hegemony division. The constructor makes the bar, the tabs and
 * the view once; buildGambleLayer then fills the view from a "fight" object, and does so again for
 * each refreshed one. While a fight is counting down, the end of the count asks the server anew,
 * and the answer either redraws the bracket or leads to the sign-up screen. The type, season and
 * group kept from the latest fight go into the requests behind the buttons, and the record of what
 * was drawn serves to find a tapped player.
 */
#include "pvp/tournament/LLHegemonyLayer.h"

#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "pvp/tournament/CountdownText.h"
#include "pvp/tournament/HegemonyReports.h"
#include "pvp/tournament/HegemonySeason.h"
#include "pvp/tournament/LLBattleReplayLayer.h"
#include "pvp/tournament/LLFormationContrastLayer.h"
#include "pvp/tournament/LLHegemonyWorthListLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using namespace tournament;

// Values of a fight's "state": 1 runs the countdown, 2 leaves out the bet's summary, and any other
// value shows the summary without a countdown.
constexpr int kCounting = 1;
constexpr int kStateHidesSummary = 2;
constexpr Size kRowButton{120, 50};
constexpr float kTabFromEnd = 85;

// Any type but 1 counts as earth, in line with addTabs, which selects the earth tab whenever the
// type isn't 1.
eGameSceneInitType bracketInitType(int type) { return type == 1 ? kSceneInitHegemonyHeaven : kSceneInitHegemonyEarth; }

}  // namespace

LLHegemonyLayer::LLHegemonyLayer(const LLJson& fight) {
    type_ = fight["type"].toInt();
    ui::TopBar* bar = ui::listScreen(*this, fight["btitle"].toText(), {}, "common_bg4.png");
    bar->setZ(2);
    addTabs(*bar, fight);
    // The view must exist before buildGambleLayer draws into it. Its handler looks the player up
    // at the tap, in the progress of the latest build, so it needs no renewal after a refresh.
    view_ = ui::put(create<BracketView>([this](const Contestant& player) { requestForCompare(player); })).in(this);
    buildGambleLayer(fight);
}

void LLHegemonyLayer::onExit() {
    // The answers' handlers use this layer, so calls still under way are withdrawn before it
    // leaves.
    server_.withdraw();
    Layer::onExit();
}

// Called once and not on a refresh: that asks for the same type again, so the selected tab can
// stay as it is.
void LLHegemonyLayer::addTabs(ui::TopBar& bar, const LLJson& fight) {
    const bool heaven = fight["type"].toInt() == 1;
    const float middle = bar.size().height / 2;
    const struct {
        const char* caption;
        float x;
        LLLayerType type;
        bool selected;
    } tabs[] = {{"zb_tb_font.png", kTabFromEnd, kLayerHegemonyHeaven, heaven},
                {"zb_db_font.png", bar.size().width - kTabFromEnd, kLayerHegemonyEarth, !heaven}};
    for (const auto& tab : tabs) {
        ui::captionButton(ui::picture(tab.caption), "common_btnbg1_n.png", "common_btnbg1_h.png",
                          [type = tab.type] { hub().jumpToLayer(type); })
            .selected(tab.selected)
            .at(tab.x, middle)
            .in(&bar);
    }
}

// Serves the first fight as well as each refreshed one, so whatever depends on the fight has to be
// set or drawn here and not in the constructor.
void LLHegemonyLayer::buildGambleLayer(const LLJson& fight) {
    type_ = fight["type"].toInt();
    seasonId_ = fight["seasonid"].toInt();
    groupId_ = fight["groupid"].toInt();
    const int state = fight["state"].toInt();
    progress_.clear();

    const LLJson group = fight["group"];
    const Bracket bracket = hegemonyBracket(group);
    // The main layer and the geometry are fetched after this build, so that the labels and buttons
    // below go with the bracket just drawn.
    progress_ = view_->build(bracket, hegemonyMetrics(!group.empty()));
    Node* main = view_->mainLayer();
    const Size window = winSize();
    auto* title = ui::label(fight["title"].toText(), 24, state == kCounting ? palette::kValue : palette::kHint)
                      .at(window.width / 2, window.height - 250)
                      .fit(600)
                      .in(main);
    countdownLabel_ = ui::label("倒计时:00:00:00", 24, palette::kValue).at(title->x(), title->y() - 30).in(main);
    // The label is made in every state and merely hidden, as its text changes only while a count
    // runs.
    countdownLabel_->setVisible(state == kCounting);

    const BracketGeometry& geometry = view_->geometry();
    const auto replay = [this](int id) { requestForReplay(id); };
    for (std::size_t i = 0; i < bracket.quarters.size(); ++i) {
        const Match& match = bracket.quarters[i];
        // A match without a winner gets no replay button.
        if (match.winningPlayer()) view_->matchButton(main, "回 放", match.id, geometry.quarterButtons[i], replay);
    }
    for (std::size_t j = 0; j < bracket.semis.size(); ++j) {
        const Match& match = bracket.semis[j];
        const Contestant* winner = match.winningPlayer();
        // A semifinal asks for more than a quarterfinal: a winner whose rid is 0 or less gets no
        // button either.
        if (winner && winner->rid > 0) view_->matchButton(main, "回 放", match.id, geometry.semiButtons[j], replay);
    }
    // buildChampion dereferences the winner unchecked, so both tests have to stand before the
    // call.
    if (bracket.final && bracket.final->winningPlayer()) buildChampion(*bracket.final);
    if (state != kStateHidesSummary) buildSummary(fight);
    buildBottomRow();

    // Stopped whatever the new state is: a count left from the previous fight would go on writing
    // to the label and ask for another refresh at its end.
    time_.stop();
    if (state == kCounting) {
        // The end of the count closes a loop: requestForRefresh passes the new fight back to
        // buildGambleLayer, which counts again as long as the state is 1.
        time_.count(
            fight["time"].toInt(), kTournamentTime, [this](int left) { countdownLabel_->setText(countdownText(left)); },
            [this] { requestForRefresh(); });
    }
}

void LLHegemonyLayer::buildChampion(const Match& final) {
    const Contestant& champion = *final.winningPlayer();
    // The names stand above the champion: his name, and his server between it and the icon. The server's bottom is 2
    // above the icon's top, not 17 less the name's height: an 18-point line is 21.6 high, so the icon would cover it.
    LLCellMenu* icon = view_->playerIcon(champion, view_->geometry().centre, false);
    const Rect box = icon->bounds();
    auto* server = ui::label(champion.serverName, 18, palette::kValue)
                       .anchor(kBottom)
                       .at(box.x + box.width / 2, box.top() + 2)
                       .in(view_->mainLayer());
    ui::label(champion.name, 18, kWhite).anchor(kBottom).above(server);
    // The button goes below the bracket's centre by half the icon's height and 30 more: 70 points
    // for an icon 80 high.
    view_->matchButton(view_->mainLayer(), "回 放", final.id, view_->geometry().centre - Point{0, 30 + box.height / 2},
                       [this](int id) { requestForReplay(id); });
}

void LLHegemonyLayer::buildSummary(const LLJson& fight) {
    Node* main = view_->mainLayer();
    const Size window = winSize();
    const float middle = window.width / 2;
    auto* caption = ui::label("竞猜大哥", 25, palette::kGreen).at(middle, window.height * 0.30f).in(main);
    auto* target = ui::label(fight["gambletarget"].toText(), 25, kWhite)
                       .anchor(kRight)
                       .at(middle + 15, caption->bounds().center().y - 30)
                       .in(main);
    // The name ends where the server's tag begins, at middle + 15, so the two meet there however
    // long each is. Without a server the name stands alone.
    if (const std::string server = fight["tarservice"].toText(); !server.empty()) {
        ui::label(strf("(%s)", server), 25, palette::kValue)
            .anchor(kLeft)
            .at(middle + 15, target->position().y)
            .in(main);
    }
    // Each line is placed from one above it, so moving the caption moves them all: in a window 960
    // high the caption is at 288, the target at 258, this one at 228 and the silver at 198.
    auto* amount = ui::label("竞猜金额", 25, palette::kGreen).at(middle, caption->position().y - 60).in(main);
    auto* silver = ui::label("银币:", 25, palette::kCaption).at(middle - 50, amount->position().y - 30).in(main);
    ui::label(strf("%d", fight["bet"].toInt()), 22, palette::kValue).anchor(kLeft).after(silver, 4);
}

void LLHegemonyLayer::buildBottomRow() {
    const Size window = winSize();
    const float y = window.height * 0.24f - 90;
    const float middle = window.width / 2;
    // Centres for four buttons 120 wide with gaps of 10: 5 + 60 = 65 and 65 + 120 + 10 = 195 to
    // either side of the middle.
    const float inner = 5 + kRowButton.width / 2;
    const float outer = inner + kRowButton.width + 10;
    // The left one keeps clear of the chat button where that rests beside it.
    auto* row = ui::cornerRow(ui::CornerRow::Way::shift).in(view_->mainLayer());
    const struct {
        const char* title;
        float x;
        // The handlers are lambdas of different types, so one array can hold them only through
        // std::function.
        std::function<void()> onTap;
    } buttons[] = {{"规 则", middle - outer, [] { hub().jumpToLayer(kLayerHegemonyRule); }},
                   {"预 赛", middle - inner, [this] { requestForPreliminaries(); }},
                   {"八 强", middle + inner, [this] { requestForQuarterFinals(); }},
                   {"身价", middle + outer, [this] { requestForWorth(); }}};
    for (const auto& button : buttons) ui::button(button.title, 28, kRowButton, button.onTap).at(button.x, y).in(row);
}

void LLHegemonyLayer::requestForRefresh() {
    server_.call("competition", {{"type", type_}})
        .onFailure([] { hub().jumpToLayer(kLayerHome); })
        .then([this](LLJson answer) {
            // "ready" is looked at first and wins over "fight"; with neither in the answer the
            // screen stays as it was.
            if (const LLJson ready = answer["ready"]; !ready.isNull()) {
                hub().addNewLayer(kLayerHegemonyRegistration, LLHegemonyRegistrationLayer::create(ready));
            } else if (const LLJson fight = answer["fight"]; !fight.isNull()) {
                buildGambleLayer(fight);
            }
        });
}

void LLHegemonyLayer::requestForReplay(int match) {
    server_.call("competebattlelog", {{"againstid", match}, {"type", type_}}).then([this](LLJson answer) {
        // The init type carries the division, so that a replay started from the dialog comes back
        // to the right one.
        LLHegemonyReplayLayer::create(answer, bracketInitType(type_))->show();
    });
}

void LLHegemonyLayer::requestForCompare(const Contestant& player) {
    // The request takes its ids from the entry that was drawn. A player not found there sends
    // nothing, and one without a service is sent with 0.
    const Progress* drawn = findDrawn(progress_, player);
    if (!drawn) return;
    server_
        .call("competetroopcompare",
              {{"target", drawn->player.rid}, {"tarservice", drawn->player.service.value_or(0)}, {"type", type_}})
        .then([](LLJson answer) { LLFormationContrastLayer::create(answer)->show(); });
}

void LLHegemonyLayer::requestForWorth() {
    server_.call("competecontestantsworth", {{"seasonid", seasonId_}, {"type", type_}}).then([](LLJson answer) {
        // An empty list ends in a toast, and no screen is opened over the bracket; the two
        // requests below do the same.
        if (answer["list"].empty()) return LLTools::showAlertBar("大哥,当前暂无身价排行数据");
        hub().addNewLayer(kLayerWithoutScreen, LLHegemonyWorthListLayer::create(answer));
    });
}

void LLHegemonyLayer::requestForQuarterFinals() {
    // The group is that of the latest fight, so the report belongs to the bracket on the screen.
    server_.call("competequarterfinals", {{"groupid", groupId_}, {"type", type_}}).then([this](LLJson answer) {
        if (answer["list"].empty()) return LLTools::showAlertBar("大哥,当前暂无八强数据");
        hub().addNewLayer(kLayerQuarterFinalsReport, LLHegemonyBaQiangReportLayer::create(answer, type_));
    });
}

void LLHegemonyLayer::requestForPreliminaries() {
    // Asked for by type alone, without a group id, since this report covers the division's groups
    // together.
    server_.call("competepreliminaries", {{"type", type_}}).then([this](LLJson answer) {
        if (answer["list"].empty()) return LLTools::showAlertBar("大哥,当前暂无预赛数据");
        hub().addNewLayer(kLayerHegemonyReport, LLHegemonyReportLayer::create(answer, type_));
    });
}

}  // namespace drel
