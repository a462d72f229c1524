/*
 * Walks through the battle screens and takes pictures of them. A tour builds an answer with the
 * helpers from Battles.h, makes a manager from it and starts the scene, then waits for a picture
 * or text to appear before each screenshot or tap. The result layers are also shown on an empty
 * scene, without a fight before them. Changes to the player and to the prepared answers come
 * before the battle starts, because the scene runs by itself from then on.
 */
#include "Battles.h"
#include "battle/LLBattleRole.h"
#include "battle/effects/LLArrow.h"
#include "battle/result/LLBattleLoseLayer.h"
#include "battle/result/LLBattleWinLayer.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(Battle) {
    logIn();
    Json::Value answer = fightAnswer(kBattleTypeTask, fullArmy(false, 60), fullArmy(true, 45));
    answer["mapid"] = 1;
    // This has to be in place before the fight ends and its result is asked for. Its three cards
    // are the ones turned over at the end of the tour.
    wire.replaceNext("fightresult", LLJson::parse(R"({"code":1000,"exp":1260,"money":8400,
        "cards":[{"tid":10002},{"tid":1000400},{"tid":16111}]})")
                                        .value());
    player().setIsUpPlayerLv(true);
    player().setVipLv(0);
    const RefPtr battle = LLBattleManager::create(answer, kBattleTypeTask, kSceneInitSubTask);
    // With two actions behind it, a fighter takes its super skill as the next one.
    for (LLBattleRole* role : battle->getPlayerArray()) role->fighter().actionCount = 2;  // super skills first
    startBattle(battle);
    until("fightworld.png");
    wait(0.3);
    screenshot("battle_opening", InMotion{});
    until("effect_22_13.png");
    screenshot("battle_buff", InMotion{});
    // The popup's picture is named after the skill, so the id is read from the role and follows
    // any change of the army.
    until(strf("font_%d.png", battle->getPlayerArray()[1]->getSuperSkillID()), 60);
    wait(0.3);
    screenshot("battle_super_skill", InMotion{});
    until("effect_23_7.png", 200);
    screenshot("battle_rebirth", InMotion{});
    until("winlight.png", 200);
    screenshot("battle_won");

    until("解锁:");
    screenshot("battle_level_up");
    tap("点击屏幕任意位置继续");
    // Waiting for the counter after a tap makes sure that the card has been turned before the next
    // one is tapped.
    for (const char* count : {"1/3", "2/3", "3/3"}) {
        wait(1.5);
        tap("cardback.png");
        until(count);
    }
    screenshot("battle_win_cards");
    tap("点击屏幕任意位置继续");
    until("nav_bottom_bg.png");
}

DREL_TOUR(BattleLesson) {
    logIn();
    player().setGuideRunning(true);
    player().setVipLv(0);
    // The player sends no troop, since the manager brings allies of its own to the guided first
    // stage.
    Json::Value answer = fightAnswer(kBattleTypeGuideTask, {}, fullArmy(true, 1));
    answer["taskid"] = kTutorialStage;
    startBattle(LLBattleManager::create(answer, kBattleTypeGuideTask, kSceneInitSubTask));
    until("点击加速按钮可以加快战斗速度");
    screenshot("battle_lesson");
    tap("speed_up_btn_1.png");
    absent("点击加速按钮可以加快战斗速度");
    // The tip shows while the finger stays on the button.
    until("speed_up_btn_2.png");
    // The press is held until the release below, with the screenshot in between.
    driver.press(rectOf("speed_up_btn_2.png").center());
    wait(0.3);
    screenshot("battle_speed_tip");
    driver.release();
}

DREL_TOUR(BattleReplay) {
    logIn();
    Json::Value answer = fightAnswer(kBattleTypeReplay, fullArmy(false), fullArmy(true));
    answer["username"] = "常山子龙";
    answer["rivalusername"] = "乱世奸雄";
    for (const int area : {2, 3, 4}) {
        answer["mapid"] = area;
        startBattle(LLBattleManager::create(answer, kBattleTypeReplay, kSceneInitThrone));
        wait(1);
        until("先手");
        // The waits of 6, 9 and 12 seconds catch a different moment of the fight in each area.
        wait(area * 3);
        screenshot(strf("battle_area_%d", area), InMotion{});
    }
    // The four factories share one signature, so a pointer can run through them. The arrows fly
    // over the scene that the last replay left running.
    for (auto* const make :
         {LLArrow::createArrow, LLArrow::createFlameArrow, LLArrow::createFrostArrow, LLArrow::createLightningArrow}) {
        director().runningScene()->addChild(make({320, 480}, 0.3));
        wait(0.5);
    }
}

// The two bosses fight alone, in the middle of their grid.
DREL_TOUR(BattleBosses) {
    logIn();
    for (const int boss : {15005, 15006}) {
        Json::Value alone;
        // Location 5 is the middle of the grid. Attack 1 and speed 1 keep the boss from deciding
        // the fight, and 100000 hit points keep it standing for the picture.
        alone["troop"].append(server::fighterRecord(boss, 5, 0, {.atk = 1, .hp = 100000, .speed = 1}));
        startBattle(LLBattleManager::create(fightAnswer(kBattleTypeTask, fullArmy(false), alone), kBattleTypeTask,
                                            kSceneInitSubTask));
        // The picture's number is the boss's id with a zero behind it: 15005 waits for
        // b_150050.png.
        until(strf("b_%d.png", boss * 10));
        until("bprocessbg.png");
        screenshot(strf("battle_boss_%d", boss), InMotion{});
    }
}

DREL_TOUR(BattleResults) {
    logIn();
    const LLJson gains = LLJson::parse(R"({"exp":12,"exploit":30})");
    player().setIsUpPlayerLv(false);
    emptyScene()->addChild(LLBattleWinLayer::create(gains, kBattleTypePk, kSceneInitArena));
    until("点击屏幕任意位置继续");
    screenshot("battle_win_duel");
    emptyScene()->addChild(LLBattleLoseLayer::create(kBattleTypePk, kSceneInitArena, gains));
    screenshot("battle_lose_duel");
    emptyScene()->addChild(LLBattleLoseLayer::create(kBattleTypeTask, kSceneInitSubTask, gains));
    screenshot("battle_lose");
    const LLJson unionGains = LLJson::parse(R"({"exp":5,"getdevote":20,"attribute":300})");
    emptyScene()->addChild(LLBattleWinLayer::create(unionGains, kBattleTypeUnionHero, kSceneInitUnionHero));
    until("点击屏幕任意位置继续");
    screenshot("battle_win_unionGainshero");

    // Here the loss comes from a real fight: the player has speed 1 against 24000, and one blow of
    // 900 exceeds his 300 hit points.
    startBattle(LLBattleManager::create(shortFightAnswer(kBattleTypeTask, false), kBattleTypeTask, kSceneInitSubTask));
    until("loselight.png", 60);
    screenshot("battle_lost");
}

}  // namespace
}  // namespace drel
