// The chapters that the player can see, the newest at the top. A tap reads the chapter's progress and opens its stages.
#pragma once

#include "campaign/story/CampaignKind.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"

namespace drel {

class LLCellMenu;

// One chapter: its name, its rating as three stars, and a mark for a new, perfect or reward-ready chapter.
class LLTaskMainCell : public Sprite {
public:
    LLTaskMainCell(const CampaignKind& kind, const Chapter& chapter, bool isNewest, TapHandler onTap);

    LLCellMenu* button() const { return button_; }

private:
    RefPtr<LLCellMenu> button_;
};
using LLTaskEliteCell = LLTaskMainCell;

class ChapterList : public Layer {
public:
    ChapterList(const CampaignKind& kind, const Chapters& chapters);

    const CampaignKind& kind() const { return kind_; }

    // The chapter whose stages are being read; 0 before a tap.
    int selectedChapter() const { return selectedChapter_; }

private:
    void cellBtnOnTouched(int chapterId);
    void successGetDetailTasks();
    void switchBtnOnTouched();

    const CampaignKind& kind_;
    int selectedChapter_ = 0;
};

class LLTaskMainLayer : public ChapterList {
public:
    static LLTaskMainLayer* create(const Chapters& chapters);
    explicit LLTaskMainLayer(const Chapters& chapters) : ChapterList(kNormalCampaign, chapters) {}
};

class LLTaskEliteLayer : public ChapterList {
public:
    static LLTaskEliteLayer* create(const Chapters& chapters);
    explicit LLTaskEliteLayer(const Chapters& chapters) : ChapterList(kEliteCampaign, chapters) {}
};

// The list of that kind, afresh from the campaign model.
ChapterList* makeChapterList(const CampaignKind& kind);

}  // namespace drel
