// What tells the normal campaign from the elite one, for the screens that serve both.
#pragma once

#include "campaign/story/CampaignProgress.h"
#include "campaign/story/LLTaskManager.h"
#include "engine/scene/Node.h"
#include "hub/LayerType.h"

namespace drel {

struct CampaignKind {
    eTaskType type;
    const char* title;
    const char* rowFrame;  // a nine-patch behind each chapter and stage
    LLLayerType chapterList;
    LLLayerType otherChapterList;

    Chapters (LLTaskManager::*visibleChapters)() const;
    Chapter (LLTaskManager::*visibleStages)(int chapterId) const;
    int (LLTaskManager::*nextStage)() const;
    int (LLTaskManager::*highestStage)() const;
    int (CampaignProgress::*stageWon)() const;

    // The normal chapter list stands still while the new-player guide points into it.
    bool heldByGuide;

    static const CampaignKind& of(int type);
};

inline constexpr CampaignKind kNormalCampaign{
    .type = kTaskTypeNormal,
    .title = "普通关卡",
    .rowFrame = "common_titlebg_opaque.png",
    .chapterList = kLayerTask,
    .otherChapterList = kLayerEliteTask,
    .visibleChapters = &LLTaskManager::readVisableBigNormalTasks,
    .visibleStages = &LLTaskManager::readVisableSubNormalTasks,
    .nextStage = &LLTaskManager::getNextNormalTaskid,
    .highestStage = &LLTaskManager::maxNormalSmallTaskid,
    .stageWon = &CampaignProgress::getCurTaskId,
    .heldByGuide = true,
};

inline constexpr CampaignKind kEliteCampaign{
    .type = kTaskTypeElite,
    .title = "精英关卡",
    .rowFrame = "common_frame4.png",
    .chapterList = kLayerEliteTask,
    .otherChapterList = kLayerTask,
    .visibleChapters = &LLTaskManager::readVisableBigEliteTasks,
    .visibleStages = &LLTaskManager::readVisableSubEliteTasks,
    .nextStage = &LLTaskManager::getNextEliteTaskid,
    .highestStage = &LLTaskManager::maxEliteSmallTaskd,
    .stageWon = &CampaignProgress::getCurEliteTaskid,
    .heldByGuide = false,
};

inline const CampaignKind& CampaignKind::of(int type) {
    return type == kTaskTypeElite ? kEliteCampaign : kNormalCampaign;
}

// Puts the next screen where this one is, and takes this one away, for screens that lead to their siblings.
void replaceScreen(Node& screen, Node* next);

}  // namespace drel
