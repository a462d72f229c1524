/*
 * Sends the campaign's three requests (fight, stage progress, reward) through one shared sender
 * and hands each answer to a reader member, which starts the battle or writes to the normal or
 * elite chapter table. The type number picks the table throughout. A load or a recorded win also
 * works out the next stage again, since both can move it. One pair of callbacks is held at a time,
 * and every outcome of a request empties it.
 */
#include "campaign/story/LLTaskManager.h"

#include <climits>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "campaign/story/CampaignProgress.h"
#include "core/Singleton.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "ui/dialog/LLSmallAlertMgr.h"

namespace drel {
namespace {

// Goes by the type in the answer. A normal fight becomes a guide battle while the player should
// still run the guide. Any other type gives null, and startBattle() then stays in the current
// scene.
LLBattleManager* prepareBattle(const LLJson& answer) {
    switch (answer["type"].toInt()) {
        case kTaskTypeNormal:
            if (player().shouldRunGuider())
                return LLBattleManager::create(answer, kBattleTypeGuideTask, kSceneInitHome);
            return LLBattleManager::create(answer, kBattleTypeTask, kSceneInitSubTask);
        case kTaskTypeElite: return LLBattleManager::create(answer, kBattleTypeEliteTask, kSceneInitSubEliteTask);
        default: return nullptr;
    }
}

Singleton<LLTaskManager> sharedCampaign(Lifetime::login);

}  // namespace

LLTaskManager& taskManager() { return *sharedCampaign.get(); }

ChapterTable* LLTaskManager::tableOf(int type) {
    if (type == kTaskTypeNormal) return &normal_;
    return type == kTaskTypeElite ? &elite_ : nullptr;
}

bool LLTaskManager::loadTaskInfo(eTaskType type, const LLJson& answer, int lastStageWon) {
    // Not null here: the two callers, in the header, pass the normal or the elite type.
    ChapterTable& table = *tableOf(type);
    if (!table.load(answer)) return false;
    // Must follow the load, because it searches the chapters just read. For the elite type it also
    // reads the normal chapters as they stand, so those should be loaded first.
    findNextStage(type, lastStageWon);
    if (answer.has("stars")) table.loadUserInfoInBigTasks(answer["stars"]);
    return true;
}

void LLTaskManager::findNextStage(int type, int lastStageWon) {
    // The stage after the last one won: 12 gives 13, and 0 gives 1. At INT_MAX the sum would
    // overflow, which is undefined for a signed int, so the value stays there.
    const int firstCandidate = lastStageWon < INT_MAX ? lastStageWon + 1 : INT_MAX;
    if (type == kTaskTypeNormal) return normal_.setNextStageId(adjustSmallTaskId(firstCandidate, normal_.chapters()));

    // The normal chapters of the login open the elite ones.
    elite_.setNextStageId(adjustEliteSmallTaskId(firstCandidate, elite_.chapters(), normal_.chapters(),
                                                 campaignProgress().getCurTaskId()));
}

void LLTaskManager::requestForFight(int chapterId, int stageId, eTaskType type, Success success, Failure failure) {
    ask(jsonObject({{"action", "fighting"}, {"type", type}, {"taskid", stageId}, {"btaskid", chapterId}}),
        &LLTaskManager::startBattle, std::move(success), std::move(failure))
        .onCodes({kCodeRoleBagFull, kCodeEquipBagFull}, [this](LLJson answer) {
            // A full bag ends the request as a failure with the answer's code, so the success
            // callback is dropped uncalled.
            success_ = {};
            std::exchange(failure_, {})(answer["code"].toInt());
        });
}

void LLTaskManager::requestForSubTasks(int chapterId, eTaskType type, Success success, Failure failure) {
    ask(jsonObject({{"action", "taskdetaillist"}, {"type", type}, {"btaskid", chapterId}}),
        &LLTaskManager::readStageProgress, std::move(success), std::move(failure))
        .needs({"type", "btid", "info"});
}

void LLTaskManager::requestForReward(int rewardId, int chapterId, eTaskType type, Success success, Failure failure) {
    ask(jsonObject({{"action", "receivereward"}, {"eid", rewardId}, {"type", type}, {"btaskid", chapterId}}),
        &LLTaskManager::readReward, std::move(success), std::move(failure));
}

// Keeps the callbacks as members until the request ends. `read` is the member that takes in the
// answer before success is reported.
ServerCall LLTaskManager::ask(Json::Value request, AnswerReader read, Success success, Failure failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    return server_.send(std::move(request))
        .onFailure([this] {
            success_ = {};
            // The callback is moved out before it runs, so it may start another request, whose own
            // callbacks are then not wiped.
            std::exchange(failure_, {})(0);
        })
        .onRefusal([this] {
            // A refusal drops both callbacks without calling either.
            success_ = {};
            failure_ = {};
        })
        .then([this, read](LLJson answer) {
            failure_ = {};
            (this->*read)(answer);
            // Comes after the reader, so that the callback finds the tables already updated.
            std::exchange(success_, {})();
        });
}

void LLTaskManager::startBattle(const LLJson& answer) {
    // Noted from the answer, not the request, and even when no battle can be made for its type.
    fightChapterId_ = answer["btaskid"].toInt();
    lastFightId_ = answer["taskid"].toInt();
    if (LLBattleManager* battle = prepareBattle(answer)) LLGameManager::replaceScene(LLBattleScene::create(battle));
}

void LLTaskManager::readStageProgress(const LLJson& answer) {
    if (ChapterTable* table = tableOf(answer["type"].toInt())) table->loadUserInfoInSubTasks(answer);
}

void LLTaskManager::readReward(const LLJson& answer) {
    player().setShouldReloadEquipCard(true);
    player().setShouldReloadRoleCard(true);
    updatetaskInfoAfterReward(answer["btaskid"].toInt(), answer["type"].toInt());
}

void LLTaskManager::updateTaskInfoAfterFight(const LLJson& answer, int chapterId, int stageId, int type) {
    ChapterTable* table = tableOf(type);
    if (!table) return;
    table->recordWin(answer, chapterId, stageId);
    // Counts from the campaign's progress and not from `stageId`: winning stage 5 again with the
    // progress at 12 still searches from 13.
    findNextStage(type,
                  type == kTaskTypeNormal ? campaignProgress().getCurTaskId() : campaignProgress().getCurEliteTaskid());
}

void LLTaskManager::updatetaskInfoAfterReward(int chapterId, int type) {
    if (ChapterTable* table = tableOf(type)) table->recordRewardClaimed(chapterId);
}

}  // namespace drel
