// What a battle asks of the layers above it. The app fills it in where it wires the features together.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "battle/BattleType.h"
#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "engine/base/Geometry.h"

namespace drel {

class LLBattleManager;
class Node;
class Scene;
class Server;

// How a feature's kind of fight tells the server how it ended, and where it goes then.
struct FightReport {
    // Without an action the fight goes straight to `home`, or, with `showsOwnAnswer`, to the result screen of the
    // answer that began it.
    const char* action = nullptr;
    std::function<Json::Value(const LLBattleManager& battle, bool won)> members;

    // Set for the kinds without a result screen: what the home scene gets of the report's answer.
    std::function<LLJson(const LLJson& answer, const LLBattleManager& battle, bool won)> homeAnswer;
    eGameSceneInitType home = kSceneInitHome;
    bool showsOwnAnswer = false;

    // The answer that began the fight has decided it: the player may skip to the end, and the answer's verdict stands.
    bool answerDecides = false;

    // After the report of a won fight has been answered.
    std::function<void(const LLJson& answer, const LLBattleManager& battle)> onWin;

    // The two gains that the win screen counts up, each a caption and the answer's member; a gain without a caption
    // is counted unseen. Unset, experience and silver (a duel's are always its reputation and exploits).
    struct Gains {
        std::string_view firstCaption, firstKey, secondCaption, secondKey;
    };
    std::optional<Gains> gains;

    // In place of the win screen's way to the fight's init type with the report's answer, for a kind that asks the
    // server first: on the screen's `server`, with the report's answer, it ends with `leave`, which takes an init type
    // and the answer that the home scene gets.
    using Leave = std::function<void(eGameSceneInitType type, const LLJson& answer)>;
    using GoOn = std::function<void(Server& server, const LLJson& answer, eGameSceneInitType home, Leave leave)>;
    GoOn goOn;
};

// An entry that is still empty is passed over.
struct BattleLink {
    std::function<Scene*(eGameSceneInitType, LLJson answer)> makeHomeScene;

    // The new-player guide: a mask that lets touches through its hole only, a won stage, and a lost connection.
    std::function<Node*(std::string_view words, Rect hole, Point talk)> makeGuideMask;
    std::function<void(int step)> setGuideStep;

    // The report of each kind of fight; a kind without one goes home.
    std::map<eBattleType, FightReport> reports;

    // How the lose screen goes back to the init type where a fight began; a type without one goes home.
    struct LossReturn {
        bool withAnswer = false;  // the report's answer goes along
        FightReport::GoOn goOn;   // in place of going back
    };
    std::map<eGameSceneInitType, LossReturn> lossReturns;

    // The tournaments' overlay, with which a replay ends.
    std::function<void(LLBattleManager& battle)> showReplayResult;
};

BattleLink& battleLink();

// Replaces the battle scene by a new home scene.
void leaveBattle(eGameSceneInitType initType, const LLJson& answer = {});

}  // namespace drel
