/*
 * Two screens list the hegemony's match reports, one in titled groups that can be narrowed to the
 * player's own, the other as a single table, and each row's button asks for that match's replay.
 * Both are built from an answer already in hand; the grouped one keeps it, so switching lists
 * needs no new request. The division chooses the bracket to go back to and the scene type handed
 * on with a replay. Both screens withdraw their server calls when they are left.
 */
#include "pvp/tournament/HegemonyReports.h"

#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "hub/LLNavigationLayer.h"
#include "pvp/tournament/LLBattleReplayLayer.h"
#include "pvp/tournament/Replays.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using tournament::kReportRow;

constexpr float kGroupTitleHeight = 45;
constexpr float kRowHeight = 100;

// Up from 100, not 90: the hub's bottom bar, 100 high, would cover the lowest row's last 10 points.
Rect reportArea() { return ui::listArea(); }

// Any division but 2 counts as heaven. The scene types in reloadData and checkFightBtnOnTouched
// are split the same way, so the three must change together.
LLLayerType bracketOf(int division) { return division == 2 ? kLayerHegemonyEarth : kLayerHegemonyHeaven; }

ui::TopBar* reportFrame(Node& screen, const std::string& title, int division) {
    ui::TopBar* bar = ui::listScreen(
        screen, title, [division] { hub().jumpToLayer(bracketOf(division)); }, "common_bg4.png");
    // Lifts the bar over the list, which both constructors add to the screen after it.
    bar->setZ(1);
    return bar;
}

// A match's row on a holder of the list's width.
Node* rowOf(const LLJson& match, int id, std::function<void(int)> onView) {
    Node* holder = ui::group({640, kRowHeight});
    tournament::matchRow(kReportRow, match["username"].toText(), match["rivalusername"].toText(),
                         match["winner"].toText(), id, std::move(onView))
        .anchor(kTop)
        .at(320, kRowHeight)
        .in(holder);
    return holder;
}

}  // namespace

LLHegemonyReportLayer::LLHegemonyReportLayer(const LLJson& answer, int division)
    : answer_(answer), division_(division) {
    ui::TopBar* bar = reportFrame(*this, "预选赛战报", division);
    title_ = bar->title();
    const float middle = bar->size().height / 2;
    // This button and all_ share one spot and take turns: this one shows first, since the screen
    // opens with the full list, and the two touch handlers swap them.
    mine_ =
        ui::button("我的战报", 32, {156, 66}, [this] { myReportBtnOnTouched(); }).anchor(kLeft).at(20, middle).in(bar);
    all_ = ui::button("预选赛战报", 32, {170, 66}, [this] { allReportBtnOnTouched(); })
               .anchor(kLeft)
               .at(20, middle)
               .hidden()
               .in(bar);
    view_ = ui::scrollView(reportArea()).in(this);
    view_->showRestingRowsClearOfCorner();
    // Comes last because reloadData stacks its rows into view_.
    reloadData(answer_["list"]);
}

void LLHegemonyReportLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

// Makes one flat run of nodes, each group's title followed by its matches, so a group of three
// matches adds 45 + 3 * 100 = 345 of height. A group without matches still shows its title.
void LLHegemonyReportLayer::reloadData(const LLJson& groups) {
    std::vector<Node*> nodes;
    const eGameSceneInitType initType = division_ == 2 ? kSceneInitHegemonyReport2 : kSceneInitHegemonyReport1;
    for (LLJson group : groups) {
        Node* title = ui::group({640, kGroupTitleHeight});
        ui::label(group["title"].toText(), 32, palette::kValue).anchor(kTop).at(320, kGroupTitleHeight).in(title);
        nodes.push_back(title);
        for (LLJson match : group["rounds"]) {
            // These records number the match in "id", those of the other report screen in
            // "againstid".
            nodes.push_back(rowOf(match, match["id"].toInt(),
                                  [this, initType](int id) { tournament::askReview(server_, initType, id); }));
        }
    }
    ui::stackFromTop(*view_, nodes);
}

// Gives groups of the same shape as it was given, so reloadData can show either list. A group
// without a match of the player is dropped together with its title: of two groups, one holding a
// single match of his among three and one holding none, a single group with one match is left.
LLJson LLHegemonyReportLayer::ownMatches(const LLJson& groups, int rid, int service) {
    // A player of another server may have the same role id: where a match names the servers, they count too.
    const auto isOwn = [&](const LLJson& match, std::string_view prefix) {
        const std::string side(prefix);
        const LLJson server = match[side + "service"];
        return match[side + "rid"].toInt() == rid && (server.isNull() || server.toInt() == service);
    };
    Json::Value own(Json::arrayValue);
    for (LLJson group : groups) {
        Json::Value rounds(Json::arrayValue);
        for (LLJson match : group["rounds"]) {
            // One test for both sides, so a match is added once whichever side the player is on.
            if (isOwn(match, "") || isOwn(match, "rival")) rounds.append(match.value());
        }
        if (!rounds.empty()) own.append(jsonObject({{"title", group["title"].value()}, {"rounds", rounds}}));
    }
    return LLJson(own);
}

void LLHegemonyReportLayer::myReportBtnOnTouched() {
    // Filters the kept answer, not the rows on screen; a player with no match in it gets an empty
    // list.
    reloadData(ownMatches(answer_["list"], player().getRoleId(), LLAccount::Instance()->getServiceId()));
    title_->setText("我的战报");
    mine_->setVisible(false);
    all_->setVisible(true);
}

void LLHegemonyReportLayer::allReportBtnOnTouched() {
    reloadData(answer_["list"]);
    title_->setText("预选赛战报");
    mine_->setVisible(true);
    all_->setVisible(false);
}

// "list" is a single group here, with its own title and rounds, where the other screen gets an
// array of groups. The group's id is kept only to be passed on to the replays.
LLHegemonyBaQiangReportLayer::LLHegemonyBaQiangReportLayer(const LLJson& answer, int division)
    : division_(division), groupId_(answer["groupid"].toInt()) {
    reportFrame(*this, answer["list"]["title"].toText(), division);
    auto* table = ui::jsonTable(reportArea(), {640, kRowHeight}, [this](LLTableViewCell& row, const LLJson& match) {
                      tournament::matchRow(kReportRow, match["username"].toText(), match["rivalusername"].toText(),
                                           match["winner"].toText(), match["againstid"].toInt(),
                                           [this](int id) { checkFightBtnOnTouched(id); })
                          .centered()
                          .in(row);
                  }).in(this);
    table->reloadToTop(answer["list"]["rounds"]);
}

void LLHegemonyBaQiangReportLayer::onExit() {
    // The handler in checkFightBtnOnTouched reads division_ and groupId_ through `this`, so a call
    // still under way must be withdrawn as the screen leaves.
    server_.withdraw();
    Layer::onExit();
}

void LLHegemonyBaQiangReportLayer::checkFightBtnOnTouched(int match) {
    server_.call("competebattlelog", {{"againstid", match}, {"type", division_}}).then([this](LLJson answer) {
        LLHegemonyReplayLayer* replays =
            LLHegemonyReplayLayer::create(answer, division_ == 2 ? kSceneInitQuarterFinals2 : kSceneInitQuarterFinals1);
        // Set before show, so that the replay screen knows its group by the time it appears.
        replays->setGroupId(groupId_);
        replays->show();
    });
}

}  // namespace drel
