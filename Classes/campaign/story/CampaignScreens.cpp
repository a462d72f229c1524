#include "campaign/story/CampaignScreens.h"

#include "battle/BattleLink.h"
#include "campaign/story/LLSubTaskLayer.h"
#include "campaign/story/LLTaskMainLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

Node* openChapterList(const CampaignKind& kind, const LLJson& answer) {
    LLTaskManager& campaign = taskManager();
    const bool loaded = kind.type == kTaskTypeElite ? campaign.loadEliteTaskInfo(answer, player().getCurEliteTaskid())
                                                    : campaign.loadNormalTaskInfo(answer, player().getCurTaskId());
    if (!loaded) return nullptr;
    if (kind.type == kTaskTypeElite) {
        if (campaign.getNextEliteTaskid() < 1) {
            LLTools::showAlertBar("大哥,尚未开启可打的精英关卡");
            return nullptr;
        }
        if (campaign.readVisableBigEliteTasks().empty()) {
            LLTools::showAlertBar("大哥,暂无相关的任务信息");
            return nullptr;
        }
    }
    return makeChapterList(kind);
}

Node* reopenStageList(const CampaignKind& kind) {
    const int chapterId = taskManager().getFightBtaskid();
    if (chapterId == 0) return nullptr;
    return LLSubTaskLayer::create((taskManager().*kind.visibleStages)(chapterId), kind.type);
}

void addKind(Screens& screens, const CampaignKind& kind, LLLayerType stageList) {
    screens.add(kind.chapterList, [&kind](const Opening& opening) { return openChapterList(kind, opening.answer); });
    screens.setRequestMembers(kind.chapterList, [&kind] {
        LLTaskManager& campaign = taskManager();
        const int version =
            kind.type == kTaskTypeElite ? campaign.readEliteTaskInfoVersion() : campaign.readTaskInfoVersion();
        return jsonObject({{"taskversion", version}});
    });
    screens.add(stageList, [&kind] { return reopenStageList(kind); });
}

}  // namespace

void addCampaignScreens(Screens& screens) {
    addKind(screens, kNormalCampaign, kLayerSubTask);
    addKind(screens, kEliteCampaign, kLayerSubEliteTask);
}

void linkCampaignBattles(BattleLink& link) {
    link.updateTaskInfoAfterFight = [](LLJson answer, int chapterId, int stageId, int taskType) {
        taskManager().updateTaskInfoAfterFight(answer, chapterId, stageId, taskType);
    };
}

}  // namespace drel
