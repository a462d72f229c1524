/*
 * Fetches stored tournament battles, plays them and finds the way back, driven by one table with a
 * row for each home-scene init type. askReview looks up the row and requests the battle,
 * startReplay turns the answer into a battle scene, and askReturn uses the same row to request the
 * screen to go back to. The init type travels through these steps and the row is looked up anew in
 * each. matchRow is separate from that path: it lays out a match with its view button from one of
 * the three looks defined here.
 */
#include "pvp/tournament/Replays.h"

#include <algorithm>

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/LLGameManager.h"

namespace drel::tournament {
namespace {

// The throne fetches its battles by their id alone; the hegemony's preliminaries are "type" 2, its brackets 1.
constexpr ReplayRoute kRoutes[] = {
    {kSceneInitThrone, "thronebattlereview", 0, "thronecompete", 0, false},
    {kSceneInitHegemonyHeaven, "competebattlereview", 1, "competition", 1, false},
    {kSceneInitHegemonyEarth, "competebattlereview", 1, "competition", 2, false},
    {kSceneInitHegemonyReport1, "competebattlereview", 2, "competepreliminaries", 1, false},
    {kSceneInitHegemonyReport2, "competebattlereview", 2, "competepreliminaries", 2, false},
    {kSceneInitQuarterFinals1, "competebattlereview", 1, "competequarterfinals", 1, true},
    {kSceneInitQuarterFinals2, "competebattlereview", 1, "competequarterfinals", 2, true},
};

}  // namespace

// In a row 90 high the zeros put the names' bottom at 50 and the winner's top at 40, 10 points
// apart around the middle. The second name and the winner follow the measured width of the text
// before them. The button's middle is at 550 - 85 = 465, and a dividerScale of 0 leaves the line
// out.
const MatchRowLook kThroneReplayRow{.size = {550, 90},
                                    .fontSize = 25,
                                    .firstX = 25,
                                    .versusX = 180,
                                    .secondX = 0,
                                    .winnerX = 0,
                                    .upperY = 0,
                                    .lowerY = 0,
                                    .versusColor = palette::kValue,
                                    .winnerCaptionColor = palette::kValue,
                                    .buttonSize = {150, 60},
                                    .buttonFontSize = 32,
                                    .buttonRight = 85,
                                    .dividerScale = 0,
                                    .divider = {}};

// Has the throne row's measures; what differs are the two colours and the dividing line.
const MatchRowLook kHegemonyReplayRow{.size = {550, 90},
                                      .fontSize = 25,
                                      .firstX = 25,
                                      .versusX = 180,
                                      .secondX = 0,
                                      .winnerX = 0,
                                      .upperY = 0,
                                      .lowerY = 0,
                                      .versusColor = palette::kRed,
                                      .winnerCaptionColor = palette::kGreen,
                                      .buttonSize = {150, 60},
                                      .buttonFontSize = 32,
                                      .buttonRight = 85,
                                      .dividerScale = 0.8f,
                                      .divider = {215, 45}};

const MatchRowLook kReportRow{.size = {620, 90},
                              .fontSize = 26,
                              .firstX = 20,
                              .versusX = 190,
                              .secondX = 260,
                              .winnerX = 120,
                              .upperY = 47,
                              .lowerY = 10,
                              .versusColor = palette::kRed,
                              .winnerCaptionColor = palette::kGreen,
                              .buttonSize = {173, 60},
                              .buttonFontSize = 28,
                              .buttonRight = 105,
                              .dividerScale = 0.9f,
                              .divider = {210, 42}};

// The result points into the static table, so it stays valid and belongs to no caller. Init types
// must be unique there, since the first match wins.
const ReplayRoute* replayRoute(eGameSceneInitType initType) {
    const auto route = std::ranges::find(kRoutes, initType, &ReplayRoute::initType);
    return route == std::end(kRoutes) ? nullptr : route;
}

// A reviewType of 0 leaves "type" out altogether instead of sending a zero: the throne sends
// "battleid" alone, while the preliminaries' reports add a "type" of 2.
ServerCall reviewCall(Server& server, const ReplayRoute& route, int battleId) {
    return server.call(route.reviewAction, {{"battleid", battleId}})
        .withIf(route.reviewType != 0, {"type", route.reviewType});
}

void foreseeReviews() {
    // Walking the table covers a newly added route without a change here. An action shared by
    // several rows is passed once per row.
    for (const ReplayRoute& route : kRoutes) foreseeReplays({route.reviewAction});
}

void askReview(Server& server, eGameSceneInitType initType, int battleId, int groupId) {
    const ReplayRoute* route = replayRoute(initType);
    if (!route) return;
    // The init type and group are captured by value because the handler runs after this function
    // has returned.
    reviewCall(server, *route, battleId).then([initType, groupId](LLJson answer) {
        startReplay(answer, initType, groupId);
    });
}

void startReplay(const LLJson& answer, eGameSceneInitType initType, int groupId) {
    const ReplayRoute* route = replayRoute(initType);
    LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypeReplay, initType);
    // Without a route or a battle the current scene stays, as the replacement comes last.
    if (!route || !battle) return;
    // The way back for these routes needs the group, so it travels with the battle. It is stored
    // as "group" here, while askReturn sends it as "groupid".
    if (route->keepsGroup) battle->setContext(jsonObject({{"group", groupId}}));
    LLGameManager::replaceScene(LLBattleScene::create(battle));
}

void askReturn(Server& server, eGameSceneInitType initType, int groupId) {
    const ReplayRoute* route = replayRoute(initType);
    // With no row there is no screen to ask for, so the battle is left for home without a request.
    if (!route) return leaveBattle(kSceneInitHome);
    // For kSceneInitQuarterFinals2 and group 5 this sends "competequarterfinals" with a "groupid"
    // of 5 and a "type" of 2; for kSceneInitThrone, "thronecompete" with neither. The battle is
    // left when the answer arrives, as the screen is rebuilt from it.
    server.call(route->returnAction)
        .withIf(route->keepsGroup, {"groupid", groupId})
        .withIf(route->returnType != 0, {"type", route->returnType})
        .then([initType](LLJson answer) { leaveBattle(initType, answer); });
}

// The row is returned unplaced, so the caller chooses its position and parent. A 0 in the look's
// secondX, winnerX, upperY or lowerY means "work it out", so none of these can be set to a real 0.
ui::Put<NinePatch> matchRow(const MatchRowLook& look, const std::string& first, const std::string& second,
                            const std::string& winner, int id, std::function<void(int id)> onView) {
    auto row = ui::panel("common_titlebg_opaque.png", look.size);
    NinePatch* panel = row.get();
    const float middle = look.size.height / 2;
    const float upper = look.upperY > 0 ? look.upperY : middle + 5;
    ui::label(first, look.fontSize, palette::kValue).anchor(kBottomLeft).at(look.firstX, upper).in(panel);
    auto* versus =
        ui::label("对阵", look.fontSize, look.versusColor).anchor(kBottomLeft).at(look.versusX, upper).in(panel);
    // Read after the versus label is placed, because its right edge counts: starting at 180 and 50
    // wide, it puts the second name at 235.
    const float secondX = look.secondX > 0 ? look.secondX : versus->bounds().right() + 5;
    ui::label(second, look.fontSize, palette::kValue).anchor(kBottomLeft).at(secondX, upper).in(panel);

    // A given lowerY is the line's bottom, a computed one its top. The anchor has to change with
    // it, or the computed line would grow upwards into the names.
    const Point lowerAnchor = look.lowerY > 0 ? kBottomLeft : kTopLeft;
    const float lower = look.lowerY > 0 ? look.lowerY : middle - 5;
    auto* caption = ui::label("胜利方:", look.fontSize, look.winnerCaptionColor)
                        .anchor(lowerAnchor)
                        .at(look.firstX, lower)
                        .in(panel);
    const float winnerX = look.winnerX > 0 ? look.winnerX : caption->bounds().right() + 5;
    ui::label(winner, look.fontSize, palette::kValue).anchor(lowerAnchor).at(winnerX, lower).in(panel);
    if (look.dividerScale > 0) ui::picture("common_cellline.png").scale(look.dividerScale).at(look.divider).in(panel);

    // The id is both handed to onView and set as the button's tag, so the button can also be found
    // by its match.
    ui::button("查看战斗", look.buttonFontSize, look.buttonSize, [onView = std::move(onView), id] { onView(id); })
        .at(look.size.width - look.buttonRight, middle)
        .tag(id)
        .in(panel);
    return row;
}

}  // namespace drel::tournament
