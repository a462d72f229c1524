/*
 * Plays whole fights by the rules alone, without a scene, and compares the log of events with the
 * expected lines. BattleFight sets up a hero among idle bystanders; play() builds a Fight over
 * them, attaches a FightLog, begins, advances and returns the lines. The Fight works directly on
 * the fixture's fighters, so tests can read the results from them, and a second play() starts from
 * what the first one left. A recorded fight at the end shows that the outcome doesn't depend on
 * how time is cut into frames.
 */
#include <gmock/gmock.h>

#include "RecordedFight.h"

namespace drel::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Lines = std::vector<std::string>;

// A hero at location 2 who is ready after one second, among bystanders who never act.
class BattleFight : public testing::Test {
protected:
    // The hero lacks 1000 hit points, which makes him the weakest of his side and leaves room for
    // heals and stolen life. His gauge is full at 2400, so a speed of 2400 takes one second.
    BattleFight() {
        players = {bystander(2, false), bystander(5, false)};
        for (int location : {1, 2, 5, 7, 8}) enemies.push_back(bystander(location, true));
        hero().speed = 2400;
        hero().hp = 9000;
    }

    // No speed is given, so a bystander's gauge doesn't fill. The popup is off because it would
    // delay a super skill by 1.15 s.
    static Fighter bystander(int location, bool isEnemy) {
        return {.location = location,
                .isEnemy = isEnemy,
                .atk = 1000,
                .hp = 10000,
                .maxHp = 10000,
                .normalSkill = kHackingSkill,
                .announcesSuperSkill = false};
    }

    Fighter& hero() { return players[0]; }

    // The super skill is the third action, so a count of 2 makes it the first one of the play.
    void openWith(int superSkill) {
        hero().superSkill = superSkill;
        hero().actionCount = 2;
    }

    Lines play(double seconds, int playerMorale = 0, int enemyMorale = 0) {
        // The draws are small, but the fighters have no dodge or critical stat for them to pass,
        // so they matter only where targets are picked at random.
        fight.emplace(Side(players, playerMorale), Side(enemies, enemyMorale), Chance(std::vector{0, 1, 2}));
        FightLog log(*fight);
        fight->begin();
        fight->advance(seconds);
        // The log dies on return while the fight lives on in the fixture, and some tests advance
        // it further.
        fight->setListener(nullptr);
        return log.lines;
    }

    // The hero's first action, without the line that names its skill.
    std::string firstAction() {
        std::string action;
        const Lines lines = play(10);
        // The first line names the skill. At least one line must exist, or the subspan would be
        // out of bounds.
        for (const std::string& line : std::span(lines).subspan(1)) {
            // Of the closing line only the time is kept, so "1800 p2 ends 3" adds "1800". An
            // action that never ends returns its events without a closing time.
            if (line.find(" ends ") != std::string::npos) return action + line.substr(0, line.find(' '));
            action += line + ", ";
        }
        return action;
    }

    std::vector<Fighter> players;
    std::vector<Fighter> enemies;
    std::optional<Fight> fight;
};

TEST_F(BattleFight, EachSkillReachesItsTargetsAtItsRateAndTime) {
    // The action starts at 1000, so "1100 e2 loses 1000, 1800" means a hit after 0.1 s at rate 1
    // of the hero's 1000 attack and an end after 0.8 s. Groups are hit from the rear of the
    // enemy's grid to its front.
    const std::pair<int, const char*> cases[] = {
        {20400, "1100 e2 loses 1000, 1800"},
        {20401, "1700 e2 loses 1000, 2500"},
        {20402, "1400 p2 gains 800, 2220"},
        {20403, "1500 e2 loses 1000, 1920"},
        {20404, "1600 e2 loses 1000, 2420"},
        {20405, "1300 e2 loses 1000, 2020"},
        {20406,
         "1100 e8 loses 1100, 1100 p2 steals 1100, 1100 e5 loses 1100, 1100 p2 steals 1100, "
         "1100 e2 loses 1100, 1100 p2 steals 1100, 1700"},
        {20408, "1400 e2 loses 2000, 1880"},
        {20409, "1300 e2 loses 1800, 1940"},
        {20410, "1700 p2 gains 1000, 2420"},
        {20412, "1300 e7 loses 1300, 1300 e2 loses 1300, 1300 e1 loses 1300, 1920"},
        {20413, "1450 e5 loses 1300, 2920"},
        {20414, "1200 e2 loses 1300, 1200 e1 loses 1300, 1800"},
        {20415, "1400 e8 loses 1400, 1400 e5 loses 1400, 1400 e2 loses 1400, 1700"},
        {20416, "1600 e8 loses 1200, 1600 e7 loses 1200, 2500"},
        {20417, "1800 e8 loses 1800, 2600"},
        {20418, "1100 e2 loses 1000, 1100 p2 steals 1000, 1700"},
        {20419, "1200 p2 gains 300, 1200 p5 gains 300, 3200"},
        {20420, "1400 p2 gains 500, 1400 p5 gains 500, 1720"},
        {20421,
         "1400 e8 loses 1100, 1400 e7 loses 1100, 1400 e5 loses 1100, 1400 e2 loses 1100, "
         "1400 e1 loses 1100, 2820"},
        {20422, "1300 p2 gains 1400, 2060"},
        {20423, "2420 p2 uses 20400, 2520 e2 loses 1150, 3220"},
        {20424, "1200"},
        {20425, "1800 e2 loses 1100, 2600"},
        {20426,
         "1300 e8 loses 1800, 1300 e7 loses 1800, 1300 e5 loses 1800, 1300 e2 loses 1800, "
         "1300 e1 loses 1800, 2340"},
    };
    const auto start = std::pair(players, enemies);
    for (const auto& [skill, expected] : cases) {
        // Restoring comes before openWith(), which changes the hero again. Without it, damage and
        // the berserk would carry over into the next skill.
        std::tie(players, enemies) = start;
        openWith(skill);
        EXPECT_EQ(firstAction(), expected) << skill;
    }
}

TEST_F(BattleFight, StrengthMultipliesOnlyItsOwnKindOfSkill) {
    openWith(kBerserkerStateSkill);
    hero().strongSuperSkill = true;
    hero().def = 1000;
    // Attack 1000 x 1.15 x 1.2 is 1380. The blow that follows is a normal skill and isn't
    // strengthened once more, or it would take 1656.
    EXPECT_THAT(play(3), Contains("2520 e2 loses 1380"));
    EXPECT_EQ(hero().def, 1248);

    // The shield is built on the attack that the berserk has already raised to 1380.
    openWith(kAoeShieldSkill);
    play(2);
    EXPECT_EQ(players[1].shield, 662);
}

// Attack x 1.15 x M, each product in turn, cut toward zero: shown by the normal blow that follows the berserk.
TEST_F(BattleFight, BerserkGrowsByItsRateAndThenByTheStrength) {
    // Only the final product is cut. For 100, the double 100 x 1.15 falls just under 115, so times
    // 1.2 it stays just under 138 and becomes 137. Cutting in between would give 136, and
    // multiplying by 1.38 at once would give 138.
    const std::tuple<int, bool, int> cases[] = {
        {1000, false, 1150}, {1000, true, 1380}, {100, true, 137}, {50, true, 68}, {150, true, 207}, {400, true, 551},
    };
    const auto start = std::pair(players, enemies);
    for (const auto& [atk, strong, grown] : cases) {
        std::tie(players, enemies) = start;
        openWith(kBerserkerStateSkill);
        hero().atk = atk;
        hero().strongSuperSkill = strong;
        EXPECT_THAT(play(3), Contains(strf("2520 e2 loses %d", grown))) << atk << (strong ? " strengthened" : "");
        EXPECT_EQ(hero().atk, grown);
    }
}

TEST_F(BattleFight, ASkillWithoutTargetsFallsBackOnceAndAnUnknownOneNeverEndsItsAction) {
    // With only location 8 left there is nobody in the rows that the ice can reach, so the normal
    // skill takes over.
    enemies = {bystander(8, true)};
    openWith(kWildIceSkill);
    EXPECT_THAT(play(1), ElementsAre("1000 p2 uses 20400"));

    openWith(kBerserkerStateSkill);
    // Ten stacks leave no room for another berserk, and the normal skill that replaces it finds no
    // target either. There is no second fallback: the action ends at once, without a line for a
    // skill.
    hero().berserkStacks = 10;
    hero().normalSkill = kHorizontalAttackSkill;
    EXPECT_THAT(play(1.5), ElementsAre("1100 p2 ends 3"));

    // The count is now 3, so the normal skill is next. An unknown skill logs nothing and draws
    // nothing, and its action stays open while the clock runs down, which loses the fight.
    hero().gauge = 0;
    hero().normalSkill = 20407;
    EXPECT_THAT(play(2.5), ElementsAre());
    EXPECT_EQ(fight->drawCount(), 0);
    EXPECT_EQ(fight->secondsLeft(), 178);
    EXPECT_FALSE(fight->playOut());
    EXPECT_EQ(fight->secondsLeft(), 0);
}

TEST_F(BattleFight, AnActionThatEndsAtOnceLetsTheGaugesMoveOn) {
    // Nobody stands opposite location 0, so the hero's actions end in the instant they start. At
    // 2000 both gauges are full, and the enemy still gets his turn within that same tick.
    hero().location = 0;
    enemies[0].speed = 1200;
    EXPECT_THAT(play(2), ElementsAre("1000 p0 ends 1", "2000 p0 ends 2", "2000 e1 uses 20400"));
}

TEST_F(BattleFight, ThePopupStopsTheClockAndDrawsTheRandomTargetsTwice) {
    openWith(kThunderSkill);
    hero().announcesSuperSkill = true;
    EXPECT_THAT(play(2.15), ElementsAre("1000 p2 announces 20412", "2150 p2 uses 20412"));
    // Five living enemies take two draws to come down to three targets. This is done once for the
    // popup and again for the use, and the play stops before the hit could draw.
    EXPECT_EQ(fight->drawCount(), 4);
    EXPECT_EQ(fight->secondsLeft(), 180);
}

TEST_F(BattleFight, BuffsAlternateByLocationAndSkipTheUnknown) {
    const auto give = [](Fighter& fighter, int buff) {
        fighter.buffSkill = buff;
        fighter.buffPending = true;
    };
    give(hero(), kBossBuffSkill);
    give(players[1], 20005);
    give(enemies[0], kInsightBuffSkill);
    give(enemies[1], kBrokenBuffSkill);
    give(enemies[2], kToughBuffSkill);
    // A buff that the server has already counted is still shown, but it must not change the stats
    // a second time.
    enemies[1].buffedByServer = true;

    // Location 1 comes first, then both fighters of location 2 with the player ahead, then
    // location 5, where the unknown buff takes no time. The gauges start after the last buff, at
    // 1330, so the hero acts at 2330.
    EXPECT_THAT(play(2.33), ElementsAre("0 e1 casts 20003", "300 p2 casts 20000", "640 e2 casts 20004",
                                        "1000 e5 casts 20001", "2330 p2 uses 20400"));
    EXPECT_EQ(players[1].atk, 1150);
    // This is 1.15 times his maximum of 10000, not of the 9000 he had.
    EXPECT_EQ(hero().hp, 11500);
    EXPECT_EQ(enemies[0].dodge, 100);
    EXPECT_EQ(enemies[1].crit, 0);
    EXPECT_EQ(enemies[2].antiCrit, 100);
}

TEST_F(BattleFight, TheReadyActInOrderOfSpeedWithThePlayerFirstAndMoraleAhead) {
    enemies[0].speed = 2400;
    enemies[1].speed = 2500;
    const auto start = std::pair(players, enemies);
    // All three gauges are full at the tick of 1000, and one action of 0.8 s has to end before the
    // next starts.
    EXPECT_THAT(play(3), IsSupersetOf({"1000 e2 uses 20400", "1800 p2 uses 20400", "2600 e1 uses 20400"}));
    std::tie(players, enemies) = start;
    // The higher morale gives a head start of 0.2 s, enough to overtake the faster enemy.
    EXPECT_THAT(play(0.8, 5, 4), ElementsAre("800 p2 uses 20400"));
}

TEST_F(BattleFight, EndsWithTheLastEnemyOrIsLostToTheClock) {
    enemies.resize(1);
    hero().superSkill = kHackingSkill;
    hero().atk = 1;
    // Each round takes 1.8 s, and 225 of them make 405 s. Their action time alone, 225 x 0.8 s,
    // equals the 180 s on the clock.
    EXPECT_EQ(play(1000).back(), "405100 lost") << "225 actions of 0.8 s, a second apart";
    EXPECT_EQ(fight->secondsLeft(), 0);

    hero().speed = 0;
    EXPECT_THAT(play(1000), ElementsAre("180100 lost")) << "nobody can act";

    hero().speed = 24000;
    hero().atk = 10000;
    // The blow lands at 200, but after that moment's tick, so the victory is noticed by the next
    // tick at 300.
    EXPECT_THAT(play(5), Contains("300 won")) << "the tick at 200 comes before the hit";
}

TEST_F(BattleFight, SkippingTakesTheServersHitPointsAndLandsNothingMore) {
    hero().hpFromServer = 77;
    for (Fighter& enemy : enemies) enemy.hpFromServer = 500;
    play(1.05);  // the hero's blow is on its way
    fight->skip();
    fight->advance(10);
    EXPECT_EQ(hero().hp, 77);
    EXPECT_EQ(hero().actionCount, 1);
    EXPECT_TRUE(hero().alive);
    // No hit points from the server were set for this one, and zero means fallen.
    EXPECT_FALSE(players[1].alive);
    EXPECT_EQ(enemies[1].hp, 500);
    EXPECT_EQ(fight->drawCount(), 0);
}

TEST(BattleFighter, LearnsWhatItsStarAndRoundHaveEarned) {
    // Buff, strong normal skill, strong super skill, share of the rebirth.
    using Earned = std::tuple<bool, bool, bool, double>;
    // The rows sit on both sides of a step: three stars earn the buff between rounds 4 and 5, four
    // stars the rebirth between 25 and 26. The long fraction is the float 0.6 widened to double.
    const std::tuple<int, int, Earned> cases[] = {
        {2, 30, {false, false, false, 0}}, {3, 4, {false, false, false, 0}},
        {3, 5, {true, false, false, 0}},   {3, 26, {true, true, false, 0}},
        {4, 17, {true, true, false, 0}},   {4, 25, {true, true, true, 0}},
        {5, 26, {true, true, true, 1}},    {4, 26, {true, true, true, 0.6000000238418579}},
    };
    for (const auto& [star, round, earned] : cases) {
        Fighter fighter{.round = round};
        fighter.learn({.star = star});
        EXPECT_EQ(Earned(fighter.buffPending, fighter.strongNormalSkill, fighter.strongSuperSkill, fighter.rebornShare),
                  earned)
            << star << " stars, round " << round;
    }
}

// The log, followed by the number of draws and everybody's hit points.
Lines record(const std::function<void(Fight&)>& play) {
    // Declared before the fight, which uses its fighters, and read for their hit points
    // afterwards.
    RecordedFight recorded;
    Fight fight = recorded.fight();
    FightLog log(fight);
    play(fight);
    std::string summary = strf("%d draws:", fight.drawCount());
    for (const auto* troop : {&recorded.players, &recorded.enemies}) {
        for (const Fighter& fighter : *troop) summary += strf(" %d", fighter.hp);
    }
    log.lines.push_back(summary);
    return log.lines;
}

TEST(BattleRecordedFight, IsTheSameAtEveryFrameLengthAndSpeed) {
    const Lines expected = record([](Fight& fight) { fight.playOut(); });
    EXPECT_EQ(expected.back(), "158 draws: 0 208 3967 3588 2024 1639 0 0 0 0 0 0")
        << "the server plays by these rules too";

    // Speed before and after the thirtieth second, as if the player pressed the speed button
    // during the fight.
    const std::pair<double, double> speeds[] = {{1, 1}, {1.5, 1.5}, {2, 2}, {1, 2}, {2, 1.5}};
    for (double frame : {1.0 / 60, 1.0 / 30, 1.0 / 7, 0.5}) {
        for (const auto& [early, late] : speeds) {
            const Lines played = record([&, early = early, late = late](Fight& fight) {
                fight.begin();
                while (fight.now() < 400'000) fight.advance(frame * (fight.now() < 30'000 ? early : late));
            });
            EXPECT_EQ(played, expected) << frame << " s at " << early << " then " << late;
        }
    }
}

}  // namespace
}  // namespace drel::battle
