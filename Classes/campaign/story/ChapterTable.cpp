/*
 * Keeps one campaign's chapters in memory and the answer they came from in storage, with its
 * version. load adopts and stores a new table or falls back on the one kept. The player's stars
 * and fights are laid over it afterwards, as adopting a table builds the chapters afresh, and wins
 * and claimed rewards change it in between. Screens get copies cut off at nextStageId_, so nothing
 * they do to them reaches the table.
 */
#include "campaign/story/ChapterTable.h"

#include <algorithm>
#include <iterator>

namespace drel {

int ChapterTable::version() {
    // The store is read only while no positive version is known, so later calls cost nothing once
    // one is.
    if (version_ <= 0) {
        const std::optional<LLJson> stored = readStoredAnswer();
        version_ = stored ? (*stored)["taskversion"].toInt() : kNoVersion;
    }
    return version_;
}

bool ChapterTable::load(const LLJson& answer) {
    if (answer.isNull()) return false;
    // An answer without chapters is no failure: the table already kept is used, and the result is
    // false only if there is none.
    if (!answer["tasklist"].isArray()) return loadStored();
    saveTaskInfoToUserDefault(answer);
    adopt(answer);
    return true;
}

bool ChapterTable::loadStored() {
    // A table in memory is not read again, since adopting the stored one would wipe the progress
    // laid over it.
    if (loaded_) return true;
    if (const std::optional<LLJson> stored = readStoredAnswer()) adopt(*stored);
    return loaded_;
}

void ChapterTable::saveTaskInfoToUserDefault(const LLJson& answer) const {
    saveStringForKey(storeKey_, answer.write());
}

std::optional<LLJson> ChapterTable::readStoredAnswer() const {
    const LLJson stored = LLJson::parse(getStringForKey(storeKey_));
    // A version without its chapters counts as nothing stored; otherwise version() would name a
    // table that can't be shown.
    if (!stored.has("taskversion") || !stored["tasklist"].isArray()) return std::nullopt;
    return stored;
}

void ChapterTable::adopt(const LLJson& answer) {
    version_ = answer["taskversion"].toInt();
    chapters_.clear();
    for (LLJson record : answer["tasklist"]) chapters_.push_back(Chapter::read(record));
    loaded_ = true;
}

void ChapterTable::loadUserInfoInBigTasks(const LLJson& stars) {
    for (int index = 0; index < std::ssize(chapters_); ++index) {
        Chapter& chapter = chapters_[index];
        const LLJson progress = stars[index];
        // Entries are matched by position. With three for five chapters, the last two fall to 0
        // stars; an entry whose id differs leaves its chapter as it was.
        if (index >= stars.size()) {
            chapter.stars = 0;
        } else if (progress["btid"].toInt() == chapter.id) {
            chapter.stars = readStars(progress["star"]);
            if (progress.has("reward")) chapter.reward = ChapterReward::read(progress["reward"]);
        }
    }
}

void ChapterTable::loadUserInfoInSubTasks(const LLJson& answer) {
    Chapter* chapter = answer.isNull() ? nullptr : find(answer["btid"].toInt());
    if (!chapter) return;
    auto stage = chapter->stages.begin();
    for (LLJson progress : answer["info"]) {
        // Stages too are matched by position, not id, and the shorter of the two lists ends the
        // loop.
        if (stage == chapter->stages.end()) break;
        stage++->readProgress(progress);
    }
}

void ChapterTable::recordWin(const LLJson& answer, int chapterId, int stageId) {
    Chapter* chapter = find(chapterId);
    if (!chapter) return;
    const auto stage = std::ranges::find(chapter->stages, stageId, &Stage::id);
    // Written before the chapter is tested below, because this win may bring the last stars it
    // needs.
    if (stage != chapter->stages.end() && answer["state"].isObject()) stage->readProgress(answer["state"]);
    // The rating moves only when the win makes the chapter perfect; any other change waits for the next "stars".
    if (chapter->reward.state != ChapterReward::kNotEarned) return;
    if (!std::ranges::all_of(chapter->stages, &Stage::isPerfect)) return;
    chapter->reward.state = ChapterReward::kClaimable;
    if (answer.has("btaskstar")) chapter->stars = readStars(answer["btaskstar"]);
}

void ChapterTable::recordRewardClaimed(int chapterId) {
    for (Chapter& chapter : chapters_) {
        if (chapter.id == chapterId) chapter.reward.state = ChapterReward::kClaimed;
    }
}

Chapters ChapterTable::visibleChapters() const {
    Chapters visible;
    std::ranges::copy_if(chapters_, std::back_inserter(visible),
                         [this](const Chapter& chapter) { return chapter.id <= nextStageId_; });
    return visible;
}

Chapter ChapterTable::withVisibleStages(int chapterId) const {
    const auto found = std::ranges::find(chapters_, chapterId, &Chapter::id);
    if (found == chapters_.end()) return {};
    Chapter chapter = *found;
    const auto isClosed = [this](const Stage& stage) { return stage.id > nextStageId_; };
    // Everything from the first closed stage on goes, which is right only because the stages stand
    // in the order of their ids. If none is closed, nothing is erased.
    chapter.stages.erase(std::ranges::find_if(chapter.stages, isClosed), chapter.stages.end());
    return chapter;
}

// The pointer is good until adopt rebuilds the chapters.
Chapter* ChapterTable::find(int chapterId) {
    const auto found = std::ranges::find(chapters_, chapterId, &Chapter::id);
    return found == chapters_.end() ? nullptr : &*found;
}

}  // namespace drel
