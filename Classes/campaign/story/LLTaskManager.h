// The story campaign of one login: its normal and elite chapters, and the requests that read and change them.
#pragma once

#include "campaign/story/ChapterTable.h"
#include "core/net/Server.h"
#include "engine/base/Ref.h"
#include "ui/Callbacks.h"

namespace drel {

class LLTaskManager : public Ref {
public:
    using Success = OwnedCallback<>;

    // Is given the code of a full bag, or 0 when no answer came.
    using Failure = OwnedCallback<int>;

    // Each takes a "tasklist" answer and the last stage won. False when there is no table.
    bool loadNormalTaskInfo(const LLJson& answer, int lastStageWon) {
        return loadTaskInfo(kTaskTypeNormal, answer, lastStageWon);
    }
    bool loadEliteTaskInfo(const LLJson& answer, int lastStageWon) {
        return loadTaskInfo(kTaskTypeElite, answer, lastStageWon);
    }
    int readTaskInfoVersion() { return normal_.version(); }
    int readEliteTaskInfoVersion() { return elite_.version(); }

    Chapters readVisableBigNormalTasks() const { return normal_.visibleChapters(); }
    Chapters readVisableBigEliteTasks() const { return elite_.visibleChapters(); }
    Chapter readVisableSubNormalTasks(int chapterId) const { return normal_.withVisibleStages(chapterId); }
    Chapter readVisableSubEliteTasks(int chapterId) const { return elite_.withVisibleStages(chapterId); }

    // The elite one is 0 while no elite chapter is open.
    int getNextNormalTaskid() const { return normal_.nextStageId(); }
    int getNextEliteTaskid() const { return elite_.nextStageId(); }

    // The last stage of all, and the last of the visible elite chapters.
    int maxNormalSmallTaskid() const { return maxSmallTaskid(normal_.chapters()); }
    int maxEliteSmallTaskd() const { return maxSmallTaskid(readVisableBigEliteTasks()); }

    // The stage and the chapter of the latest fight of this login; 0 before the first.
    int getLastFightId() const { return lastFightId_; }
    int getFightBtaskid() const { return fightChapterId_; }

    // A request replaces the callbacks of one that is still out. The answer to the first starts the battle.
    void requestForFight(int chapterId, int stageId, eTaskType type, Success success, Failure failure);
    void requestForSubTasks(int chapterId, eTaskType type, Success success, Failure failure = {});
    void requestForReward(int rewardId, int chapterId, eTaskType type, Success success, Failure failure = {});

    // The "stars" of a "tasklist" answer, and a "taskdetaillist" answer, matched by position.
    void loadUserInfoInNormalBigTasks(const LLJson& stars) { normal_.loadUserInfoInBigTasks(stars); }
    void loadUserInfoInEliteBigTasks(const LLJson& stars) { elite_.loadUserInfoInBigTasks(stars); }
    void loadUserInfoInNormalSubTasks(const LLJson& answer) { normal_.loadUserInfoInSubTasks(answer); }
    void loadUserInfoInEliteSubTasks(const LLJson& answer) { elite_.loadUserInfoInSubTasks(answer); }

    // The first also serves for a sweep. Neither does anything for a type that isn't the campaign's.
    void updateTaskInfoAfterFight(const LLJson& answer, int chapterId, int stageId, int type);
    void updatetaskInfoAfterReward(int chapterId, int type);

private:
    using AnswerReader = void (LLTaskManager::*)(const LLJson& answer);

    ChapterTable* tableOf(int type);
    bool loadTaskInfo(eTaskType type, const LLJson& answer, int lastStageWon);
    void findNextStage(int type, int lastStageWon);
    ServerCall ask(Json::Value request, AnswerReader read, Success success, Failure failure);
    void startBattle(const LLJson& answer);
    void readStageProgress(const LLJson& answer);
    void readReward(const LLJson& answer);

    Server server_;
    Success success_;
    Failure failure_;
    ChapterTable normal_{kKeyNormalTaskInfo};
    ChapterTable elite_{kKeyEliteTaskInfo};
    int lastFightId_ = 0;
    int fightChapterId_ = 0;
};

// That of the current player.
LLTaskManager& taskManager();

}  // namespace drel
