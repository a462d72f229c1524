/*
 * Connects the three boss events to the hub and to the battles. addBossScreens registers how the
 * event states are read from the player's record, what the campaign panel shows for them, how the
 * entry and fight screens are built, and where a finished attack leads. linkBossBattles registers
 * what each battle type reports and its home scene; the home constants are the same ones under
 * which addBossScreens registers the returns, so the two must be changed together.
 */
#include "campaign/boss/BossScreens.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "campaign/boss/BossEvent.h"
#include "campaign/boss/BossStates.h"
#include "campaign/boss/LLBossBeginLayer.h"
#include "campaign/boss/LLBossFightLayer.h"
#include "core/player/FeatureState.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"

namespace drel {
namespace {

// Back from an attack: the fight screen while the event goes on, otherwise its entry.
Screens::Return backFromAttack(LLLayerType fight, LLLayerType begin) {
    // The layer types are copied into the function, which runs long after this call has ended. An
    // answer with neither "fight" nor "begin" still shows its reward but opens no screen.
    return [fight, begin](LLGameScene& scene, const LLJson& answer) {
        scene.showBossRewardDelay(answer);
        if (answer.has("fight")) {
            // The screen gets the inner object alone, which has to look like the answer it would
            // be opened with otherwise.
            hub().openWithAnswer(fight, answer["fight"]);
        } else if (answer.has("begin")) {
            scene.showMsgBarDelay("大哥,活动已结束");
            hub().openWithAnswer(begin, answer["begin"]);
        }
    };
}

}  // namespace

void addBossScreens(Screens& screens) {
    readRoleMember("bossstate", [](const LLJson& value) { loginState<BossStates>().hulaoPass = roleCount(value); });
    readRoleMember("immortalstate", [](const LLJson& value) { loginState<BossStates>().immortal = roleCount(value); });
    readRoleMember("evilbossstate", [](const LLJson& value) { loginState<BossStates>().evilBoss = roleCount(value); });
    const auto status = [](int BossStates::*state, const char* closed) {
        // The state is read through the member pointer at each call, so the panel follows later
        // changes of the record; a state other than 0 counts as fighting. The closed text is kept
        // as a bare pointer, which suits the string literals passed below.
        return [state, closed] { return Screens::PanelStatus{loginState<BossStates>().*state ? "战斗中" : closed}; };
    };
    screens.setPanelStatus(kLayerHuLaoGuan, status(&BossStates::hulaoPass, "12:30开启"));
    screens.setPanelStatus(kLayerZhanXianRen, status(&BossStates::immortal, "19:30开启"));
    screens.setPanelStatus(kLayerWorldBoss, status(&BossStates::evilBoss, "尚未开启"));
    using enum ScreenRow::Way;
    constexpr auto withAnswer = ScreenRow::Needs::answer;
    // The entry screens name the action that fetches their answer, while the fight screens below
    // must be opened with an answer already in hand.
    screens.add({.type = kLayerHuLaoGuan, .way = request, .action = "worldboss", .pictures = {"xuezhan_bg.png"}},
                [](const Opening& opening) -> Node* { return LLXuezhanBeginLayer::create(opening.answer); });
    screens.add({.type = kLayerZhanXianRen, .way = request, .action = "immortalboss", .pictures = {"xuezhan_bg.png"}},
                [](const Opening& opening) -> Node* { return LLDefeatGodBeginLayer::create(opening.answer); });
    screens.add({.type = kLayerWorldBoss, .way = request, .action = "evilboss", .pictures = {"common_bg10.png"}},
                [](const Opening& opening) -> Node* { return LLWorldBossBeginLayer::create(opening.answer); });
    screens.add({.type = kLayerHuLaoGuanFight, .needs = withAnswer},
                [](const Opening& opening) -> Node* { return LLXuezhanFightLayer::create(opening.answer); });
    screens.add({.type = kLayerZhanXianRenFight, .needs = withAnswer},
                [](const Opening& opening) -> Node* { return LLDefeatGodFightLayer::create(opening.answer); });
    screens.add({.type = kLayerWorldBossFight, .needs = withAnswer},
                [](const Opening& opening) -> Node* { return LLWorldBossFightLayer::create(opening.answer); });

    // The fight type goes first and the entry type second; swapped, each screen would be opened
    // with the other's part of the answer.
    screens.addReturn(kSceneInitHuLaoGuan, backFromAttack(kLayerHuLaoGuanFight, kLayerHuLaoGuan));
    screens.addReturn(kSceneInitZhanXianRen, backFromAttack(kLayerZhanXianRenFight, kLayerZhanXianRen));
    screens.addReturn(kSceneInitWorldBoss, backFromAttack(kLayerWorldBossFight, kLayerWorldBoss));
}

// An attack reports only that it is over, and goes back with the goods that its own answer gave.
void linkBossBattles(BattleLink& link) {
    foreseeFights({kHulaoPass.attackAction, kImmortal.attackAction, kEvilBoss.attackAction});
    const auto withGoods = [](const LLJson& answer, const LLBattleManager& battle, bool) {
        // The goods come from the battle, which was created from the attack's answer, and are put
        // into the home answer under "goods".
        return answer.with("goods", battle.getReceivedValue()["goods"].value());
    };
    link.reports[kBattleTypeHuLaoGuan] = {
        .action = "worldbosssyn", .homeAnswer = withGoods, .home = kSceneInitHuLaoGuan};
    link.reports[kBattleTypeZhanXianRen] = {
        .action = "immortalbosssyn", .homeAnswer = withGoods, .home = kSceneInitZhanXianRen};
    link.reports[kBattleTypeWorldBoss] = {
        .action = "evilbosssyn", .homeAnswer = withGoods, .home = kSceneInitWorldBoss};
}

}  // namespace drel
