/*
 * Turns the server's records into chapters and stages, and finds the stage that comes next.
 * Reading keeps fight counts and food from going below 0 and stars within 0 to 3, so later code
 * needn't check them. The searches change nothing in the tables they are given, and rely on a
 * chapter's stages standing in the order of their ids.
 */
#include "campaign/story/Chapter.h"

#include <algorithm>

namespace drel {
namespace {

constexpr int kFirstStageId = 30001;

int readCount(const LLJson& value) { return std::max(value.toInt(), 0); }

// Null when the chapter has no stages or all lie below the id. The result points into the
// chapter's own vector, so it lasts only while that is unchanged.
const Stage* firstStageFrom(int stageId, const Chapter& chapter) {
    const auto found = std::ranges::find_if(chapter.stages, [&](const Stage& stage) { return stage.id >= stageId; });
    return found == chapter.stages.end() ? nullptr : &*found;
}

}  // namespace

int readStars(const LLJson& value) { return std::clamp(value.toInt(), 0, kFullStars); }

Stage Stage::read(const LLJson& record) {
    Stage stage{
        .id = record["stid"].toInt(),
        .name = record["sname"].toText(),
        .icon = record["icon"].toInt(),
        .suggestedLevel = record["suggestlv"].toInt(),
        .fightsAllowed = readCount(record["times"]),
        .food = readCount(record["provender"]),
        .exp = record["exp"].toInt(),
        .silver = record["money"].toInt(),
    };
    stage.readProgress(record);
    for (LLJson item : record["items"]) stage.drops.push_back(item["iid"].toInt());
    return stage;
}

void Stage::readProgress(const LLJson& record) {
    fightsUsed = readCount(record["num"]);
    stars = readStars(record["star"]);
}

// More fights used than allowed, say 5 of 3, count as 0 left, not -2.
int Stage::fightsLeft() const { return std::max(fightsAllowed - fightsUsed, 0); }

ChapterReward ChapterReward::read(const LLJson& record) {
    return {record["eid"].toInt(), static_cast<State>(record["state"].toInt()), record["rewards"]};
}

Chapter Chapter::read(const LLJson& record) {
    Chapter chapter{
        .id = record["btid"].toInt(),
        .name = record["bname"].toText(),
        .stars = readStars(record["star"]),
        .reward = ChapterReward::read(record["event"]),
    };
    for (LLJson stage : record["info"]) chapter.stages.push_back(Stage::read(stage));
    return chapter;
}

int maxSmallTaskid(const Chapters& table) { return table.empty() ? 0 : table.back().lastStageId(); }

int taskIndexByTaskId(int stageId, const Chapters& table) {
    const auto holdsStage = [stageId](const Chapter& chapter) {
        // One comparison checks both ends: for chapter 30100, stage 30199 gives 99 and is held,
        // while 30099 wraps round to a huge number and isn't.
        return static_cast<unsigned>(stageId) - static_cast<unsigned>(chapter.id) < Chapter::kIdRange;
    };
    return static_cast<int>(std::ranges::find_if(table, holdsStage) - table.begin());
}

int adjustSmallTaskId(int stageId, const Chapters& table) {
    if (table.empty()) return 0;
    const int lastIndex = static_cast<int>(table.size()) - 1;
    // An id that no chapter holds gives the table's size, which the minimum turns into the last
    // chapter.
    const int index = std::min(taskIndexByTaskId(std::max(stageId, kFirstStageId), table), lastIndex);

    const Chapter& chapter = table[index];
    const Stage* stage = firstStageFrom(stageId, chapter);
    // With stages 30001 to 30005, id 30003 gives itself. Id 30006 finds no stage and goes on to
    // the next chapter's first, or in the last chapter back to 30005. The null test must come
    // first, as front() needs a chapter with stages.
    if (stage && stage->id != 0 && chapter.stages.front().id <= stageId) return stage->id;
    if (index == lastIndex) return maxSmallTaskid(table);
    const Chapter& following = table[index + 1];
    return following.stages.empty() ? 0 : following.stages.front().id;
}

int adjustEliteSmallTaskId(int stageId, const Chapters& elite, const Chapters& normal, int lastNormalStageWon) {
    const auto isCleared = [&](const Chapter& chapter) {
        // A chapter without stages has 0 as its last id and would pass as cleared, hence the first
        // test.
        return !chapter.stages.empty() && chapter.lastStageId() <= lastNormalStageWon;
    };
    // Elite chapters open by number, not by id: four cleared normal chapters open the first four,
    // or all three if there are only three.
    const auto openCount = std::min(std::ranges::count_if(normal, isCleared), std::ssize(elite));

    int lastOpenStage = 0;
    for (int index = 0; index < openCount; ++index) {
        if (const Stage* stage = firstStageFrom(stageId, elite[index])) return stage->id;
        // Remembered for an id beyond all open stages, which ends at the last open one.
        if (!elite[index].stages.empty()) lastOpenStage = elite[index].lastStageId();
    }
    return lastOpenStage;
}

}  // namespace drel
