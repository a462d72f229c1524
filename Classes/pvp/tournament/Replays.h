// Replays of the tournaments' stored battles: for each home-scene init type that a replay returns to, the request that
// fetches a battle again and the one that rebuilds the screen; the one function that starts a replay; and the row of a
// match with its winner and its button, which the replay lists and the reports share.
#pragma once

#include <functional>
#include <string>

#include "core/GameSceneInitType.h"
#include "core/net/Server.h"
#include "ui/button/Buttons.h"

namespace drel::tournament {

struct ReplayRoute {
    eGameSceneInitType initType;
    const char* reviewAction;  // fetches a battle by "battleid"
    int reviewType;            // its "type", or 0 for none
    const char* returnAction;  // rebuilds the screen the replay came from
    int returnType;            // its "type", or 0 for none
    bool keepsGroup;           // the return asks for the battle's "groupid"
};

// Null for an init type that no tournament uses.
const ReplayRoute* replayRoute(eGameSceneInitType initType);

// Fetches a stored battle: the call, for the caller's `then`.
ServerCall reviewCall(Server& server, const ReplayRoute& route, int battleId);

// While a review is out, what every fight shows is decoded on workers.
void foreseeReviews();

// Fetches the battle and plays it. Nothing starts for an init type without a route.
void askReview(Server& server, eGameSceneInitType initType, int battleId, int groupId = 0);

// Plays a stored battle, from a review's answer; the top-eight reports' battles keep their group for the way back.
void startReplay(const LLJson& answer, eGameSceneInitType initType, int groupId = 0);

// Asks for the screen that the replay came from and leaves the battle for it.
void askReturn(Server& server, eGameSceneInitType initType, int groupId);

// How a match row looks where it stands.
struct MatchRowLook {
    Size size;
    float fontSize;
    float firstX;
    float versusX;
    float secondX;  // 0 puts the second name 5 points after "对阵"
    float winnerX;  // 0 puts the winner 5 points after its caption
    float upperY;   // the bottom of the names' line; 0 puts it 5 points above the middle
    float lowerY;   // the bottom of the winner's line; 0 puts its top 5 points under the middle
    Color versusColor;
    Color winnerCaptionColor;
    Size buttonSize;
    float buttonFontSize;
    float buttonRight;  // from the row's right edge to the button's middle
    float dividerScale;
    Point divider;  // none at (0, 0)
};

extern const MatchRowLook kThroneReplayRow;
extern const MatchRowLook kHegemonyReplayRow;
extern const MatchRowLook kReportRow;

// A panel with the two names and "对阵" on its upper line, "胜利方:" and the winner below, and "查看战斗" at its right.
ui::Put<NinePatch> matchRow(const MatchRowLook& look, const std::string& first, const std::string& second,
                            const std::string& winner, int id, std::function<void(int id)> onView);

}  // namespace drel::tournament
