#include "battle/result/ResultReport.h"

#include <algorithm>

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/result/LLBattleLoseLayer.h"
#include "battle/result/LLBattleWinLayer.h"
#include "core/player/LLPlayerManager.h"
#include "core/player/LLStateStore.h"

namespace drel {
namespace {

using Battle = LLBattleManager;

constexpr int kResends = 3;

// The server wants "result" as a number in some reports and as a text in others.

Json::Value stageReport(const Battle& battle, bool won) {
    if (!won) return jsonObject({{"taskid", battle.getTaskId()}, {"result", 0}});
    const auto hasFallen = [](const LLBattleRole* role) { return role->getHp() <= 0; };
    return jsonObject({{"taskid", battle.getTaskId()},
                       {"result", 1},
                       {"btaskid", battle.getBTaskId()},
                       {"type", battle.getTaskType()},
                       {"dienum", std::ranges::count_if(battle.getPlayerArray(), hasFallen)}});
}

Json::Value dungeonReport(const Battle& battle, bool won) {
    return jsonObject({{"taskid", battle.getDungenonsId()}, {"result", won ? 1 : 0}, {"type", 2}});
}

Json::Value arenaReport(const Battle& battle, bool won) {
    return jsonObject({{"prid", battle.getPkRoleID()}, {"pkid", battle.getPkId()}, {"result", won ? 1 : 0}});
}

Json::Value robberyReport(const Battle& battle, bool won) {
    return jsonObject({{"robid", battle.getRobId()}, {"result", won ? "win" : "lose"}});
}

Json::Value adventureReport(const Battle& battle, bool won) {
    if (won) return jsonObject({{"missionid", battle.getMissionId()}, {"result", "1"}});
    std::vector<Json::Value> enemyLife;
    for (const LLBattleRole* enemy : battle.getEnemyArray()) {
        enemyLife.push_back(jsonObject({{"loc", enemy->getLocation()}, {"hp", enemy->getHp()}}));
    }
    return jsonObject({{"missionid", battle.getMissionId()}, {"result", 0}, {"enemyLife", enemyLife}});
}

Json::Value unionStageReport(const Battle& battle, bool won) {
    return jsonObject({{"taskid", battle.getUnionTaskId()},
                       {"btaskid", stateStore().getUnionBigTaskID()},
                       {"result", won ? "1" : "0"}});
}

Json::Value unionHeroReport(const Battle& battle, bool won) {
    return jsonObject({{"targettid", battle.getUnionHeroId()}, {"result", won ? Json::Value("1") : Json::Value(0)}});
}

Json::Value emptyReport(const Battle&, bool) { return jsonObject(); }

// What a fight that goes straight home takes along from its own answer.

LLJson nothingAdded(const LLJson& answer, const Battle&, bool) { return answer; }

LLJson withGoods(const LLJson& answer, const Battle& battle, bool) {
    return answer.with("goods", battle.getReceivedValue()["goods"].value());
}

LLJson withWarSpoils(const LLJson& answer, const Battle& battle, bool won) {
    return won ? answer.with("getdevote", battle.getUnionDevote()) : withGoods(answer, battle, won);
}

struct Report {
    eBattleType type;
    const char* action;
    Json::Value (*members)(const Battle& battle, bool won);

    // Set for the kinds without a result screen.
    LLJson (*homeAnswer)(const LLJson& answer, const Battle& battle, bool won) = nullptr;
    eGameSceneInitType home = kSceneInitHome;
};

constexpr Report kReports[] = {
    {kBattleTypeTask, "fightresult", stageReport},
    {kBattleTypeGuideTask, "fightresult", stageReport},
    {kBattleTypeEliteTask, "fightresult", stageReport},
    {kBattleTypeDungeons, "fightresult", dungeonReport},
    {kBattleTypePk, "fightuserresult", arenaReport},
    {kBattleTypeAdventure, "adventurefightresult", adventureReport},
    {kBattleTypeUnionTask, "guildtaskfightresult", unionStageReport},
    {kBattleTypeUnionHero, "guildherochallengeresult", unionHeroReport},
    {kBattleTypeRob, "minerobresult", robberyReport, nothingAdded, kSceneInitGrabMine},
    {kBattleTypeUnionWar, "strongholdmap", emptyReport, withWarSpoils, kSceneInitUnionWar},
    {kBattleTypeHuLaoGuan, "worldbosssyn", emptyReport, withGoods, kSceneInitHuLaoGuan},
    {kBattleTypeZhanXianRen, "immortalbosssyn", emptyReport, withGoods, kSceneInitZhanXianRen},
    {kBattleTypeWorldBoss, "evilbosssyn", emptyReport, withGoods, kSceneInitWorldBoss},
};

void giveUp() {
    if (player().shouldRunGuider() && battleLink().setGuideStep) battleLink().setGuideStep(1);
    leaveBattle(kSceneInitHome);
}

}  // namespace

void ResultReport::send(bool won) {
    const eBattleType type = battle_.getBattleType();
    if (type == kBattleTypePkContest) return showResult(won, battle_.getReceivedValue());
    const Report* report = std::ranges::find(kReports, type, &Report::type);
    if (report == std::end(kReports)) return leaveBattle(type == kBattleTypeBaZhen ? kSceneInitBaZhen : kSceneInitHome);

    Json::Value request = report->members(battle_, won);
    request["action"] = report->action;
    server_.send(std::move(request))
        .resends(kResends)
        .withoutFailureToast()
        .withoutRefusalToast()
        .onFailure(giveUp)
        .onRefusal([](LLJson answer) { leaveBattle(kSceneInitHome, answer); })
        .then([this, report, won](LLJson answer) {
            if (won) recordWin(answer);
            if (report->homeAnswer) return leaveBattle(report->home, report->homeAnswer(answer, battle_, won));
            showResult(won, answer);
        });
    if (won) {
        player().setShouldReloadRoleCard(true);
        player().setShouldReloadEquipCard(true);
    }
}

void ResultReport::recordWin(const LLJson& answer) const {
    const BattleLink& link = battleLink();
    const eBattleType type = battle_.getBattleType();
    if (type == kBattleTypeGuideTask && link.finishBattleGuiderStep) link.finishBattleGuiderStep(battle_.getTaskId());
    if (type == kBattleTypeDungeons) stateStore().updateDungeonsFightCount(battle_.getDungenonsId());
    if (isCampaignFight(type) && link.updateTaskInfoAfterFight) {
        link.updateTaskInfoAfterFight(answer, battle_.getBTaskId(), battle_.getTaskId(), battle_.getTaskType());
    }
}

void ResultReport::showResult(bool won, const LLJson& answer) {
    Node* scene = battleScreen_.parent();
    if (!scene) return;
    if (won) {
        scene->addChild(LLBattleWinLayer::create(answer, battle_.getBattleType(), battle_.getGameSceneInitType()));
    } else {
        scene->addChild(LLBattleLoseLayer::create(battle_.getBattleType(), battle_.getGameSceneInitType(), answer));
    }
    battleScreen_.removeFromParent();
}

}  // namespace drel
