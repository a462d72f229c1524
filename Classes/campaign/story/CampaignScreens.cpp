/*
 * Registers the chapter and stage lists of both campaigns and ties their fights to the model. The
 * same functions serve both, told apart by a CampaignKind. A chapter list is opened by a
 * "tasklist" request, whose answer goes into the task manager before the screen is made; a stage
 * list is made from the model alone. After a fight the result is reported, and a win is written to
 * the task manager, from which the stage list then reads it.
 */
#include "campaign/story/CampaignScreens.h"

#include <algorithm>

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/LLBattleScene.h"
#include "campaign/story/CampaignProgress.h"
#include "campaign/story/LLSubTaskLayer.h"
#include "campaign/story/LLTaskMainLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/navigation/ReturnTable.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

Node* openChapterList(const CampaignKind& kind, const LLJson& answer) {
    LLTaskManager& campaign = taskManager();
    const bool loaded = kind.type == kTaskTypeElite
                            ? campaign.loadEliteTaskInfo(answer, campaignProgress().getCurEliteTaskid())
                            : campaign.loadNormalTaskInfo(answer, campaignProgress().getCurTaskId());
    // A null screen means that there is nothing to open. A failed load says nothing here, while
    // the two elite cases below tell the player why.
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
    // The chapter is the one the task manager holds as being fought in; 0 means there is none to
    // come back to. Its stages are asked for at each opening, so a stage that a win has opened is
    // among them.
    const int chapterId = taskManager().getFightBtaskid();
    if (chapterId == 0) return nullptr;
    return LLSubTaskLayer::create((taskManager().*kind.visibleStages)(chapterId), kind.type);
}

// The handlers keep a reference to `kind`, which therefore has to outlive the screens; the two
// constants passed in last as long as the program.
void addKind(Screens& screens, const CampaignKind& kind, LLLayerType stageList) {
    // The chapters come on a channel of their own, and only when the version kept is not the server's.
    const auto members = [&kind](int) {
        LLTaskManager& campaign = taskManager();
        // Asked for when the request is built, not when the screens are registered, so a table
        // stored in between counts.
        const int version =
            kind.type == kTaskTypeElite ? campaign.readEliteTaskInfoVersion() : campaign.readTaskInfoVersion();
        return jsonObject({{"type", kind.type}, {"taskversion", version}});
    };
    screens.add({.type = kind.chapterList,
                 .way = ScreenRow::Way::request,
                 .action = "tasklist",
                 .members = members,
                 .ownChannel = true,
                 .pictures = {"common_bg2.png"}},
                [&kind](const Opening& opening) { return openChapterList(kind, opening.answer); });
    screens.add(stageList, [&kind] { return reopenStageList(kind); });
}

}  // namespace

void addCampaignScreens(Screens& screens) {
    readCampaignProgress();
    addKind(screens, kNormalCampaign, kLayerSubTask);
    addKind(screens, kEliteCampaign, kLayerSubEliteTask);
    screens.addReturn(kSceneInitTask, returnJump(kLayerTask));
    screens.addReturn(kSceneInitSubTask, returnJump(kLayerSubTask));
    screens.addReturn(kSceneInitSubEliteTask, returnJump(kLayerSubEliteTask));
}

void linkCampaignBattles(BattleLink& link) {
    foreseeFights({"fighting"});
    // A lost stage says only that; a won one, how many fell.
    const auto members = [](const LLBattleManager& battle, bool won) {
        const LLJson fight = battle.getReceivedValue();
        if (!won) return jsonObject({{"taskid", fight["taskid"].toInt()}, {"result", 0}});
        // A role has fallen at 0 health or below: with two of five there, "dienum" is 2.
        const auto hasFallen = [](const LLBattleRole* role) { return role->getHp() <= 0; };
        return jsonObject({{"taskid", fight["taskid"].toInt()},
                           {"result", 1},
                           {"btaskid", fight["btaskid"].toInt()},
                           {"type", fight["type"].toInt()},
                           {"dienum", std::ranges::count_if(battle.getPlayerArray(), hasFallen)}});
    };
    const auto recordWin = [](const LLJson& answer, const LLBattleManager& battle) {
        // The ids come from what the battle received at its start, so members and recordWin speak
        // of the same stage.
        const LLJson fight = battle.getReceivedValue();
        const int stageId = fight["taskid"].toInt();
        // Only a guide battle moves the new-player guide on; the win itself is recorded for all
        // three battle types.
        if (battle.getBattleType() == kBattleTypeGuideTask) guide().finishBattleGuiderStep(stageId);
        taskManager().updateTaskInfoAfterFight(answer, fight["btaskid"].toInt(), stageId, fight["type"].toInt());
    };
    for (const eBattleType type : {kBattleTypeTask, kBattleTypeGuideTask, kBattleTypeEliteTask}) {
        link.reports[type] = {.action = "fightresult", .members = members, .onWin = recordWin};
    }
    for (const eGameSceneInitType type : {kSceneInitSubTask, kSceneInitSubEliteTask}) link.lossReturns[type] = {};
}

}  // namespace drel
