// The records of the story campaign, and the rules that say which stage comes next.
#pragma once

#include <string>
#include <vector>

#include "core/LLJson.h"

namespace drel {

// The "type" of the campaign's requests.
enum eTaskType : int { kTaskTypeNormal = 1, kTaskTypeElite = 3 };

inline constexpr int kFullStars = 3;

struct Stage {
    int id = 0;
    std::string name;
    int icon = 0;  // a card id
    int suggestedLevel = 0;
    int stars = 0;
    int fightsUsed = 0;
    int fightsAllowed = 0;
    int food = 0;
    int exp = 0;
    int silver = 0;
    std::vector<int> drops;  // card ids

    static Stage read(const LLJson& record);

    // Takes over the "num" and "star" of a record.
    void readProgress(const LLJson& record);

    int fightsLeft() const;
    bool isPerfect() const { return stars == kFullStars; }
};

// What a chapter gives once all its stages have three stars.
struct ChapterReward {
    enum State : int { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

    int id = 0;
    State state = kNotEarned;
    LLJson goods;  // {"tid", "num"} records

    static ChapterReward read(const LLJson& record);
};

struct Chapter {
    // A chapter's stages have the ids from its own to below its own plus this.
    static constexpr unsigned kIdRange = 100;

    int id = 0;
    std::string name;
    int stars = 0;
    ChapterReward reward;
    std::vector<Stage> stages;  // in playing order, which is that of their ids

    static Chapter read(const LLJson& record);

    int lastStageId() const { return stages.empty() ? 0 : stages.back().id; }
};

using Chapters = std::vector<Chapter>;

int readStars(const LLJson& value);

// The last stage of the last chapter; 0 when there is none.
int maxSmallTaskid(const Chapters& table);

// The first chapter whose range holds the id, or the size of the table.
int taskIndexByTaskId(int stageId, const Chapters& table);

// The first stage from this id on, or the last of all.
int adjustSmallTaskId(int stageId, const Chapters& table);

// The same among the open elite chapters: one for each normal chapter that is cleared. 0 while none is open.
int adjustEliteSmallTaskId(int stageId, const Chapters& elite, const Chapters& normal, int lastNormalStageWon);

}  // namespace drel
