/*
 * Measures what a six-against-six fight costs, first by the rules alone and then on screen. The
 * first figure times a recorded fight played out without drawing. The second runs the battle
 * screen until it goes away and keeps the highest number of draw calls in one frame.
 */
#include <algorithm>

#include "battle/LLBattleLayer.h"
#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "engine/render/Renderer.h"
#include "tests/battle/Battles.h"
#include "tests/battle/RecordedFight.h"

namespace drel::bench {
namespace {

DREL_FIGURES(BattleRules) {
    const battle::RecordedFight recorded;
    bool won = false;
    const double each = milliseconds([&] {
        // Playing a fight changes it, so each run starts from its own copy, and the copying counts
        // towards the time.
        battle::RecordedFight fresh = recorded;
        won = fresh.fight().playOut();
    });
    require(won, "the fight is played to its end");
    // Milliseconds for one fight become fights a second: 0.2 ms gives 5000.
    figure("six-against-six fights by the rules alone", 1000 / each, "a second").atLeast(5000);
}

DREL_FIGURES(BattleScreen) {
    LaunchedGame launched("battle");
    desktop::Driver& driver = launched.driver;
    require(LLCardDataFactory::Instance()->loadCardJsonDB(), "the cards load");

    const RefPtr battle = LLBattleManager::create(fightAnswer(kBattleTypePkContest, fullArmy(false), fullArmy(true)),
                                                  kBattleTypePkContest, kSceneInitHome);
    startBattle(battle);
    driver.step();
    // A weak reference, so that watching the screen does not keep it alive; it turns empty when
    // the battle removes it, which ends the loop below.
    const WeakRef<Node> screen = director().runningScene()->children().front().get();
    int busiest = 0;
    const bool ended = driver.until(
        [&] {
            if (driver.draw()) busiest = std::max(busiest, renderer().counters().drawCalls);
            return !screen;
        },
        400);
    // Without a drawn frame the count would stay 0 and pass the upper limit unnoticed.
    require(ended && busiest > 0, "the fight is drawn to its end");
    figure("busiest frame of a six-against-six fight", busiest, "draw calls").atMost(20);
}

}  // namespace
}  // namespace drel::bench
