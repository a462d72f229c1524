// What a battle asks of the layers above it. The app fills it in where it wires the features together.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "battle/BattleType.h"
#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "engine/base/Geometry.h"

namespace drel {

class LLBattleManager;
class Node;
class Scene;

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

    // After the report of a won fight has been answered.
    std::function<void(const LLJson& answer, const LLBattleManager& battle)> onWin;
};

// An entry that is still empty is passed over.
struct BattleLink {
    std::function<Scene*(eGameSceneInitType, LLJson answer)> makeHomeScene;

    // The new-player guide: a mask that lets touches through its hole only, a won stage, and a lost connection.
    std::function<Node*(std::string_view words, Rect hole, Point talk)> makeGuideMask;
    std::function<void(int step)> setGuideStep;

    // The report of each kind of fight; a kind without one goes home.
    std::map<eBattleType, FightReport> reports;

    // The tournaments' overlay, with which a replay ends.
    std::function<void(LLBattleManager& battle)> showReplayResult;
};

BattleLink& battleLink();

// Replaces the battle scene by a new home scene.
void leaveBattle(eGameSceneInitType initType, const LLJson& answer = {});

}  // namespace drel
