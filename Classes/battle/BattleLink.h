// What a battle asks of the layers above it. The app fills it in where it wires the features together.
#pragma once

#include <functional>
#include <string_view>

#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "engine/base/Geometry.h"

namespace drel {

class LLBattleManager;
class Node;
class Scene;

// An entry that is still empty is passed over.
struct BattleLink {
    std::function<Scene*(eGameSceneInitType, LLJson answer)> makeHomeScene;

    // The new-player guide: a mask that lets touches through its hole only, a won stage, and a lost connection.
    std::function<Node*(std::string_view words, Rect hole, Point talk)> makeGuideMask;
    std::function<void(int stageId)> finishBattleGuiderStep;
    std::function<void(int step)> setGuideStep;

    // The campaign, after the report of a won stage has been answered.
    std::function<void(LLJson answer, int chapterId, int stageId, int taskType)> updateTaskInfoAfterFight;

    // The tournaments' overlay, with which a replay ends.
    std::function<void(LLBattleManager& battle)> showReplayResult;
};

BattleLink& battleLink();

// Replaces the battle scene by a new home scene.
void leaveBattle(eGameSceneInitType initType, const LLJson& answer = {});

}  // namespace drel
