// The chapters of one kind, normal or elite: the stored table, the player's progress in it, and what is open.
#pragma once

#include <optional>

#include "campaign/story/Chapter.h"
#include "core/store/LocalStore.h"

namespace drel {

class ChapterTable {
public:
    static constexpr int kNoVersion = -1;

    explicit ChapterTable(ekeyName storeKey) : storeKey_(storeKey) {}

    // That of the stored table, which the server resends only when its own differs.
    int version();

    // Takes the table of a "tasklist" answer and stores it; without one, keeps its own or reads the stored one.
    // False when there is none anywhere.
    bool load(const LLJson& answer);

    // Reads the stored table unless one is loaded already.
    bool loadStored();

    // The "stars" of a "tasklist" answer, and a "taskdetaillist" answer. Both are matched by position.
    void loadUserInfoInBigTasks(const LLJson& stars);
    void loadUserInfoInSubTasks(const LLJson& answer);

    // The answer to a won fight or a sweep.
    void recordWin(const LLJson& answer, int chapterId, int stageId);
    void recordRewardClaimed(int chapterId);

    int nextStageId() const { return nextStageId_; }
    void setNextStageId(int id) { nextStageId_ = id; }

    const Chapters& chapters() const { return chapters_; }
    Chapters visibleChapters() const;

    // Cut after the next stage. An unknown chapter has no stages.
    Chapter withVisibleStages(int chapterId) const;

private:
    void saveTaskInfoToUserDefault(const LLJson& answer) const;
    std::optional<LLJson> readStoredAnswer() const;
    void adopt(const LLJson& answer);
    Chapter* find(int chapterId);

    ekeyName storeKey_;
    Chapters chapters_;
    bool loaded_ = false;
    int version_ = kNoVersion;
    int nextStageId_ = 0;
};

}  // namespace drel
