#include "hub/navigation/ReturnTable.h"

#include "core/net/ServerCodes.h"
#include "engine/base/Format.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/navigation/ScreenTable.h"

namespace drel {
namespace {

void stayHome(LLGameScene&, const LLJson&) {}

void reportRefusal(LLGameScene& scene, const LLJson& answer) {
    if (answer.has("code") && answer.has("errorMsg") && answer["code"].toInt() != kCodeSuccess) {
        scene.showMsgBarDelay(answer["errorMsg"].toText());
    }
}

template <LLLayerType type>
void jump(LLGameScene&, const LLJson&) {
    hub().jumpToLayer(type);
}

template <LLLayerType type, int division = 0>
void show(LLGameScene&, const LLJson& answer) {
    hub().openWithAnswer(type, answer, division);
}

void toActivities(LLGameScene& scene, const LLJson&) {
    scene.after(0, [&scene] { scene.toActivilayer(); });
}

void toMineRobbery(LLGameScene&, const LLJson& answer) { hub().jumpToLayer(kLayerGrabMine, answer); }

void reportContribution(LLGameScene& scene, const LLJson& answer) {
    if (answer.has("getdevote")) scene.showMsgBarDelay(strf("恭喜大哥获得%d势力贡献", answer["getdevote"].toInt()));
}

template <LLLayerType type>
void toUnion(LLGameScene& scene, const LLJson& answer) {
    reportContribution(scene, answer);
    hub().openWithAnswer(type, answer);
}

void toHegemony(LLGameScene&, const LLJson& answer) {
    if (const auto route = routeHegemony(kLayerHegemonyRegistration, answer)) {
        hub().openWithAnswer(route->type, route->answer);
    }
}

void toUnionWar(LLGameScene& scene, const LLJson& answer) {
    if (const LLJson stronghold = answer["mystronghold"]; !stronghold.isNull()) {
        scene.showMsgBarDelay("恭喜大哥,成功占领据点");
        hub().openWithAnswer(kLayerUnionStronghold, stronghold);
    } else if (const LLJson attack = answer["myattackinfo"]; !attack.isNull()) {
        hub().openWithAnswer(kLayerUnionWarAttack, attack);
        reportContribution(scene, answer);
    } else if (answer["list"].empty()) {
        scene.showMsgBarDelay("大哥,数据不同步,请重新登录");
    } else {
        scene.showMsgBarDelay("大哥,敌人顽强抵抗,进攻失败");
        hub().openWithAnswer(kLayerUnionBattleMap, answer);
    }
}

template <LLLayerType fight, LLLayerType begin>
void toBoss(LLGameScene& scene, const LLJson& answer) {
    scene.showBossRewardDelay(answer);
    if (answer.has("fight")) {
        hub().openWithAnswer(fight, answer["fight"]);
    } else if (answer.has("begin")) {
        scene.showMsgBarDelay("大哥,活动已结束");
        hub().openWithAnswer(begin, answer["begin"]);
    }
}

struct Return {
    eGameSceneInitType type;
    void (*go)(LLGameScene&, const LLJson& answer);
};

constexpr Return kReturns[] = {
    {kSceneInitHome, reportRefusal},
    {kSceneInitCamp, jump<kLayerCamp>},
    {kSceneInitTask, jump<kLayerTask>},
    {kSceneInitArena, jump<kLayerArena>},
    {kSceneInitActivity, toActivities},
    {kSceneInitEmploy, jump<kLayerEmploy>},
    {kSceneInitDungeons, jump<kLayerDungeons>},
    {kSceneInitRoleUpLevel, jump<kLayerRoleUpLevel>},
    {kSceneInitEquipUpLevel, jump<kLayerEquipUpLevel>},
    {kSceneInitBaZhen, jump<kLayerBaZhen>},
    {kSceneInitGrabMine, toMineRobbery},
    {kSceneInitAdventureEvent, show<kLayerAdventureEvent>},
    {kSceneInitNone, stayHome},
    {kSceneInitSubTask, jump<kLayerSubTask>},
    {kSceneInitSubEliteTask, jump<kLayerSubEliteTask>},
    {kSceneInitUnionSmallTask, toUnion<kLayerUnionSmallTask>},
    {kSceneInitUnionHero, toUnion<kLayerUnionHero>},
    {kSceneInitThrone, show<kLayerThrone>},
    {kSceneInitHegemonyHeaven, toHegemony},
    {kSceneInitHegemonyEarth, toHegemony},
    {kSceneInitHegemonyReport1, show<kLayerHegemonyReport, 1>},
    {kSceneInitHegemonyReport2, show<kLayerHegemonyReport, 2>},
    {kSceneInitQuarterFinals1, show<kLayerQuarterFinalsReport, 1>},
    {kSceneInitQuarterFinals2, show<kLayerQuarterFinalsReport, 2>},
    {kSceneInitUnionWar, toUnionWar},
    {kSceneInitPkContest, jump<kLayerPkContest>},
    {kSceneInitHuLaoGuan, toBoss<kLayerHuLaoGuanFight, kLayerHuLaoGuan>},
    {kSceneInitZhanXianRen, toBoss<kLayerZhanXianRenFight, kLayerZhanXianRen>},
    {kSceneInitWorldBoss, toBoss<kLayerWorldBossFight, kLayerWorldBoss>},
};

}  // namespace

void returnTo(eGameSceneInitType type, LLGameScene& scene, const LLJson& answer) {
    for (const Return& row : kReturns) {
        if (row.type == type) row.go(scene, answer);
    }
}

}  // namespace drel
