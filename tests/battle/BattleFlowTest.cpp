#include <gmock/gmock.h>

#include "Battles.h"
#include "battle/BattleLink.h"
#include "battle/FightAnswer.h"
#include "battle/LLBattleLayer.h"
#include "battle/LLBattleRole.h"
#include "battle/effects/LLBattleWord.h"
#include "battle/effects/SkillShows.h"
#include "battle/result/LLBattleLoseLayer.h"
#include "battle/result/LLBattleWinLayer.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "desktop/headless/Screen.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/draw/ProgressBar.h"
#include "engine/picture/TextureCache.h"
#include "tests/support/GameTest.h"
#include "tests/support/Places.h"
#include "union/dungeon/UnionChapter.h"

namespace drel {
namespace {

constexpr const char* kContinue = "点击屏幕任意位置继续";
constexpr Point kAnywhere{20, 600};

Json::Value json(std::string_view text) { return LLJson::parse(text).value(); }

// The way home ends in an empty scene here, so that every type can be tried whatever its own screen needs.
class BattleFlow : public GameTest {
protected:
    BattleFlow() {
        logIn();
        player().setIsUpPlayerLv(false);
        battleLink().makeHomeScene = [this](eGameSceneInitType type, LLJson answer) {
            homeType = type;
            homeAnswer = answer;
            return Scene::create();
        };
    }

    RefPtr<LLBattleManager> start(eBattleType type, Json::Value answer, eGameSceneInitType home = kSceneInitSubTask) {
        homeType.reset();
        const RefPtr battle = LLBattleManager::create(std::move(answer), type, home);
        startBattle(battle);
        driver.step();
        return battle;
    }

    const battle::Fight& fight() { return nodeOf<LLBattleLayer>()->fight(); }

    void untilRunning() {
        until([&] { return fight().isRunning(); });
    }

    void untilHome() {
        until([&] { return homeType.has_value(); });
        driver.step();
    }

    void showWin(eBattleType type, std::string_view answer, eGameSceneInitType home = kSceneInitSubTask) {
        homeType.reset();
        emptyScene()->addChild(LLBattleWinLayer::create(json(answer), type, home));
    }

    std::optional<eGameSceneInitType> homeType;
    LLJson homeAnswer;
};

TEST_F(BattleFlow, EachTypeReportsInItsOwnWordsAndGoesItsOwnWay) {
    const struct {
        eBattleType type;
        const char* action;
        const char* won;
        const char* lost;
        std::optional<eGameSceneInitType> home = std::nullopt;  // for the types without a result screen
    } cases[] = {
        {kBattleTypeEliteTask, "fightresult", R"({"taskid":11,"result":1,"btaskid":12,"type":13,"dienum":0})",
         R"({"taskid":11,"result":0})"},
        {kBattleTypeDungeons, "fightresult", R"({"taskid":11,"result":1,"type":2})",
         R"({"taskid":11,"result":0,"type":2})"},
        {kBattleTypePk, "fightuserresult", R"({"prid":18,"pkid":14,"result":1})",
         R"({"prid":18,"pkid":14,"result":0})"},
        {kBattleTypeAdventure, "adventurefightresult", R"({"missionid":16,"result":"1"})",
         R"({"missionid":16,"result":0,"enemyLife":[{"loc":2,"hp":300}]})"},
        {kBattleTypeUnionTask, "guildtaskfightresult", R"({"taskid":11,"btaskid":19,"result":"1"})",
         R"({"taskid":11,"btaskid":19,"result":"0"})"},
        {kBattleTypeUnionHero, "guildherochallengeresult", R"({"targettid":17,"result":"1"})",
         R"({"targettid":17,"result":0})"},
        {kBattleTypeRob, "minerobresult", R"({"robid":15,"result":"win"})", R"({"robid":15,"result":"lose"})",
         kSceneInitGrabMine},
        {kBattleTypeUnionWar, "strongholdmap", "{}", "{}", kSceneInitUnionWar},
        {kBattleTypeHuLaoGuan, "worldbosssyn", "{}", "{}", kSceneInitHuLaoGuan},
        {kBattleTypeZhanXianRen, "immortalbosssyn", "{}", "{}", kSceneInitZhanXianRen},
        {kBattleTypeWorldBoss, "evilbosssyn", "{}", "{}", kSceneInitWorldBoss},
    };
    const LLJson ids = json(R"({"taskid":11,"btaskid":12,"type":13,"pkid":14,"robid":15,"missionid":16,
                                "targettid":17,"getdevote":40,"goods":"of the fight"})");
    unionChapterId() = 19;
    std::vector<int> campaignUpdates;
    FightReport& elite = battleLink().reports.at(kBattleTypeEliteTask);
    elite.onWin = [&, campaign = elite.onWin](const LLJson& answer, const LLBattleManager& battle) {
        campaign(answer, battle);
        campaignUpdates.push_back(battle.getBattleType());
    };
    for (const auto& test : cases) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(strf("type %d, won %d", test.type, won));
            Json::Value answer = shortFightAnswer(test.type, won);
            for (const auto& [key, value] : ids.members()) answer[key] = value.value();
            wire.forget();
            wire.replaceNext(test.action, json(R"({"code":1000,"getdevote":3,"goods":"of the report"})"));
            player().setShouldReloadRoleCard(false);
            start(test.type, answer)->setContext(json(R"({"prid":18})"));
            until([&] { return wire.count(test.action) == 1; });
            driver.settle();

            Json::Value sent = wire.sent(test.action).value();
            for (const char* common : {"action", "rid", "uuid", "channel", "service", "gameversion", "chatdateline",
                                       "token", "timestamp", "cname", "cuid"}) {
                sent.removeMember(common);
            }
            EXPECT_EQ(writeJson(sent), writeJson(json(won ? test.won : test.lost)));
            EXPECT_EQ(player().getShouldReloadRoleCard(), won);
            EXPECT_EQ(homeType, test.home);
            if (!test.home) {
                shows(won ? "battle_win_bg.png" : "returngame.png");
                continue;
            }
            const bool wonWar = won && test.type == kBattleTypeUnionWar;
            EXPECT_EQ(homeAnswer["getdevote"].toInt(), wonWar ? 40 : 3);
            EXPECT_EQ(homeAnswer["goods"].toText(),
                      wonWar || test.type == kBattleTypeRob ? "of the report" : "of the fight");
        }
    }
    EXPECT_THAT(campaignUpdates, testing::ElementsAre(kBattleTypeEliteTask)) << "only the won stage";
}

TEST_F(BattleFlow, AReportIsSentFourTimesAtMostAndARefusalGoesHome) {
    for (int loss = 0; loss < 4; ++loss) wire.loseNext("minerobresult");
    start(kBattleTypeRob, shortFightAnswer(kBattleTypeRob, true));
    untilHome();
    EXPECT_EQ(wire.count("minerobresult"), 4);
    EXPECT_EQ(homeType, kSceneInitHome);
    EXPECT_TRUE(homeAnswer.isNull());

    wire.refuseNext("minerobresult", 2002, "矿脉已空");
    start(kBattleTypeRob, shortFightAnswer(kBattleTypeRob, true));
    untilHome();
    EXPECT_EQ(wire.count("minerobresult"), 5);
    EXPECT_EQ(homeType, kSceneInitHome);
    EXPECT_EQ(homeAnswer["errorMsg"].toText(), "矿脉已空");
}

// The verdict's ground, a whole screen's picture, decodes while the result is out.
TEST_F(BattleFlow, TheVerdictsGroundIsDecodedWhileTheResultIsOut) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        const std::string ground = won ? "battle_win_bg.png" : "battle_lose_bg.png";
        wire.replaceNext("fightuserresult", json(R"({"code":1000})"));
        start(kBattleTypePk, shortFightAnswer(kBattleTypePk, won));
        const PictureWatch watch;
        until(ground, 400);
        EXPECT_THAT(watch.waited(), testing::Not(testing::Contains(ground)));
    }
}

TEST_F(BattleFlow, TheScreenEndsWhereTheServerDidWhateverTheSpeed) {
    player().setVipLv(2);
    const auto battle = start(kBattleTypePkContest, fightAnswer(kBattleTypePkContest, fullArmy(false), fullArmy(true)));
    untilRunning();
    wait(5);
    for (const char* next : {"speed_up_btn_1.png", "speed_up_btn_2.png"}) {
        until([&] {
            if (isShown(next)) tap(rectOf(next).center());
            return !isShown(next);
        });
        wait(5);
    }
    EXPECT_EQ(scheduler().timeScale(), 2);
    until(battle->getIsWin() ? kContinue : "returngame.png", 400);

    for (const BattleRoles* side : {&battle->getPlayerArray(), &battle->getEnemyArray()}) {
        for (const LLBattleRole* role : *side) EXPECT_EQ(role->getHp(), role->fighter().hpFromServer);
    }
    EXPECT_EQ(scheduler().timeScale(), 1);
    EXPECT_EQ(LLAccount::Instance()->getFightSpeed(), 2);
}

TEST_F(BattleFlow, TheScreenEndsWhereTheServerDidAtAnyFrameLength) {
    player().setVipLv(2);
    const Json::Value answer = fightAnswer(kBattleTypePkContest, fullArmy(false), fullArmy(true));
    FightAnswer unseen = FightAnswer::read(LLJson(answer), kBattleTypePkContest, *LLCardDataFactory::Instance());
    battle::Fight rules({unseen.players, unseen.playerMorale}, {unseen.enemies, unseen.enemyMorale},
                        battle::Chance(unseen.random.toInts()));
    rules.playOut();

    for (const auto& [frame, speed] : {std::pair(1.0 / 60, "2.0"), {1.0 / 7, "1.5"}, {0.5, "1.0"}}) {
        SCOPED_TRACE(strf("frames of %f s at speed %s", frame, speed));
        director().setFrameInterval(frame);
        LLAccount::Instance()->setFightSpeed(speed);
        const auto battle = start(kBattleTypePkContest, answer);
        until([&] { return isShown("winlight.png") || isShown("loselight.png"); }, 400);
        EXPECT_EQ(fight().drawCount(), rules.drawCount());
        until(battle->getIsWin() ? kContinue : "returngame.png");
        for (const BattleRoles* side : {&battle->getPlayerArray(), &battle->getEnemyArray()}) {
            for (const LLBattleRole* role : *side) EXPECT_EQ(role->getHp(), role->fighter().hpFromServer);
        }
    }
    director().setFrameInterval(1.0 / 30);
}

TEST_F(BattleFlow, TheGuideHoldsTheFirstFightUntilTheSpeedIsRaisedWhichStopsShortOfTwoWithoutVip) {
    player().setVipLv(1);
    player().setGuideRunning(true);
    Json::Value answer = fightAnswer(kBattleTypeGuideTask, {}, fullArmy(true, 1));
    answer["taskid"] = kTutorialStage;
    start(kBattleTypeGuideTask, answer);
    untilRunning();
    wait(10);
    EXPECT_EQ(fight().drawCount(), 0);

    tap("speed_up_btn_1.png");
    EXPECT_EQ(scheduler().timeScale(), 1.5);
    tap("speed_up_btn_2.png");
    EXPECT_EQ(scheduler().timeScale(), 1);
    until("speeduptip.png");
    untilGone("speeduptip.png");
    until([&] { return fight().drawCount() > 0; });
}

TEST_F(BattleFlow, TheSpeedTipClosesAsSoonAsTheTouchEnds) {
    player().setVipLv(1);
    LLAccount::Instance()->setFightSpeed("1.5");
    start(kBattleTypeTask, fightAnswer(kBattleTypeTask, fullArmy(false, 1), fullArmy(true, 80)));
    untilRunning();
    tap("speed_up_btn_2.png");
    wait(0.25);
    absent("speeduptip.png");
}

TEST_F(BattleFlow, ASkippedTrialShowsTheServersOutcomeAndASkippedReplayItsOverlay) {
    Json::Value trial = fightAnswer(kBattleTypeBaZhen, fullArmy(false, 1), fullArmy(true, 80));
    trial["result"] = true;
    start(kBattleTypeBaZhen, trial);
    tap("跳过战斗");
    until("win.png");
    EXPECT_EQ(countOf("grave.png"), 6);
    untilHome();
    EXPECT_EQ(homeType, kSceneInitBaZhen);

    int overlays = 0;
    battleLink().showReplayResult = [&](LLBattleManager&) { ++overlays; };
    start(kBattleTypeReplay, fightAnswer(kBattleTypeReplay, fullArmy(false), fullArmy(true)));
    tap("跳过战斗");
    wait(10);
    EXPECT_EQ(overlays, 1);
    absent("跳过战斗");
    EXPECT_FALSE(homeType);
}

TEST_F(BattleFlow, TheSceneTakesItsSheetsAndEveryTextureThatNothingHoldsWithItWhenItGoes) {
    const RefPtr<Texture> held = textureCache().get("win.png");
    textureCache().get("cardback.png");
    const RefPtr part = create<Texture>("part_2.png", Image(4, 4));
    textureCache().add(part);

    Json::Value trial = fightAnswer(kBattleTypeBaZhen, fullArmy(false, 1), fullArmy(true, 80));
    trial["result"] = true;
    RefPtr battle = LLBattleManager::create(trial, kBattleTypeBaZhen, kSceneInitSubTask);
    battle->getPlayerArray()[0]->fighter().superSkill = battle::kShotSkill;
    homeType.reset();
    startBattle(std::exchange(battle, nullptr));
    until([] { return frameCache().find("effect_40_1.png") != nullptr; });
    tap("跳过战斗");
    untilHome();
    wait(0.1);

    for (const char* frame : {"effect_40_1.png", "grave.png", "w_d_0.png"})
        EXPECT_FALSE(frameCache().find(frame)) << frame;
    for (const char* picture :
         {"battleEffect40.pvr.ccz", "battleEffect16.pvr.ccz", "b_110030.png", "cardback.png", "part_2.png"}) {
        EXPECT_FALSE(textureCache().contains(picture)) << picture;
    }
    EXPECT_TRUE(textureCache().contains("win.png")) << "what is still held stays";
}

// A fight begun straight from another holds the sheets of every fight before the other lets its own go.
TEST_F(BattleFlow, AFightBegunFromAnotherKeepsTheSheetsItShares) {
    start(kBattleTypeTask, shortFightAnswer(kBattleTypeTask, true));
    start(kBattleTypeTask, shortFightAnswer(kBattleTypeTask, true));
    wait(0.1);
    for (const char* frame : {"grave.png", "bprocessbg.png", "w_d_0.png", "effect_23_7.png"}) {
        EXPECT_TRUE(frameCache().find(frame)) << frame;
    }
}

TEST_F(BattleFlow, AFightOfAbsurdTroopsStillComesToAnEnd) {
    start(kBattleTypeBaZhen, json(R"({"random":"none","result":[],"roledata":{"troop":[
        {"tid":10101,"loc":5,"round":99,"atk":2147483647,"speed":2147483647,"hp":"9223372036854775807","crit":-1},
        {"tid":10007,"loc":5,"atk":-2147483648,"speed":9000,"hp":0},
        {"tid":21000,"loc":-3,"speed":24000,"hp":-5}, 7, null]},
        "enemydata":{"troop":[{"tid":10100,"loc":2,"round":30,"def":-2147483648,"hp":1e30,"speed":{}},
                              {"tid":10004,"loc":2147483647,"speed":-1}]}})"));
    until([&] { return homeType.has_value(); }, 300);
    EXPECT_EQ(homeType, kSceneInitBaZhen);
}

TEST_F(BattleFlow, TheWinScreenIsLeftOnceEveryFlipIsUsed) {
    showWin(kBattleTypeTask, R"({"exp":45,"money":"300","cards":[{"tid":1000200},{"tid":21000}]})");
    until("0/2");
    shows("45");
    shows("300");
    wait(1.5);
    const Point card = rectOf(Thing("cardback.png").nth(5)).center();
    tap(card);
    until(Thing("赵云碎片").exactly());
    until("1/2");
    tap(card);
    tap(kAnywhere);
    wait(1);
    shows("1/2");
    EXPECT_FALSE(homeType);

    tap("cardback.png");
    tap(kContinue);
    EXPECT_EQ(homeType, kSceneInitSubTask);
    EXPECT_EQ(homeAnswer["exp"].toInt(), 45);
}

TEST_F(BattleFlow, TheLongestTurnedNamesStayClearOfTheirNeighbours) {
    // Seven characters at 20 points reach past the 140 between the cards' centres.
    const std::string name = "照夜玉狮子碎片";
    showWin(kBattleTypeTask, R"({"cards":[{"tid":1900700},{"tid":1900700}]})");
    until("0/2");
    wait(1.5);
    const Point left = rectOf(Thing("cardback.png").nth(0)).center();
    const Point right = rectOf(Thing("cardback.png").nth(1)).center();
    tap(left);
    until("1/2");
    tap(right);
    until("2/2");
    const Rect first = rectOf(Thing(name).exactly().nth(0));
    const Rect second = rectOf(Thing(name).exactly().nth(1));
    EXPECT_NEAR(second.center().x - first.center().x, 140, 1);
    EXPECT_LT(first.right(), second.x);
}

TEST_F(BattleFlow, TheWinScreenCanBeLeftWhateverCardsTheAnswerHas) {
    showWin(kBattleTypePk, R"({"exp":-5,"cards":[{"tid":21000}]})");
    tap(kContinue);
    EXPECT_TRUE(homeType);

    showWin(kBattleTypeTask, R"({"cards":[{},{},{},{},{},{},{},{},{}]})");
    for (int flips = 0; flips < 8; ++flips) {
        until(strf("%d/8", flips));
        wait(1.5);
        tap("cardback.png");
    }
    tap(kContinue);
    EXPECT_TRUE(homeType);

    for (const eBattleType type : {kBattleTypeTask, kBattleTypePk}) {
        player().setIsUpPlayerLv(true);
        showWin(type, R"({"cards":[{"tid":21000}]})");
        tap(kContinue);
        shows(type == kBattleTypePk ? "0/0" : "0/1");
        EXPECT_FALSE(player().getIsUpPlayerLv());
        wait(1.5);
        if (type == kBattleTypeTask) {
            tap("cardback.png");
            tap(kContinue);
        } else {
            // Nothing to turn, and no word to touch: the next touch leaves all the same.
            absent(kContinue);
            tap(kAnywhere);
        }
        EXPECT_TRUE(homeType) << type;
    }
}

TEST_F(BattleFlow, TheLevelUpPanelStandsUnderTheGains) {
    for (const eBattleType type : {kBattleTypeTask, kBattleTypePk}) {
        player().setIsUpPlayerLv(true);
        player().setGold(250);
        showWin(type, R"({"exp":45,"money":300,"exploit":7})");
        until("解锁:");
        const std::string second = type == kBattleTypePk ? "获得战功:" : "获得银币:";
        ASSERT_EQ(player().getLevel(), 80);
        const float left = (winSize().width - 640) / 2;
        const Rect title = rectOf("L E V E L");
        const Rect gold = rectOf("gold.png");
        const Rect unlock = rectOf("解锁:");
        expectPlaces(
            {
                {"the title, 80 under the second gain", title.center().y, rectOf(second).center().y - 80},
                {"the gold, 110 under the title", gold.center().y, title.center().y - 110},
                {"the level, 50 above the gold", rectOf("lv.png").center().y, gold.center().y + 50},
                {"\"解锁:\", 50 under the gold", unlock.center().y, gold.center().y - 50},
                {"\"解锁:\" from 190", unlock.x, left + 190},
                {"what opens, from 300", rectOf(Thing("无").exactly()).x, left + 300},
            },
            1, ::testing::PrintToString(type) + ": ");

        // The values stand on either side of the arrows.
        for (const auto& [before, after] : {std::pair("79", "80"), std::pair("240", "250")}) {
            const Rect arrow = rectOf(Thing("greenarrow.png").near(Thing(before).exactly()));
            EXPECT_LT(rectOf(Thing(before).exactly()).x + rectOf(Thing(before).exactly()).width, arrow.x) << before;
            EXPECT_GT(rectOf(Thing(after).exactly()).x, arrow.x + arrow.width) << after;
        }
        tap(kContinue);
        EXPECT_FALSE(player().getIsUpPlayerLv());
    }
}

TEST_F(BattleFlow, AnAdventureAsksForItsNextMissionAndMayTryAgain) {
    showWin(kBattleTypeAdventure, R"({"missions":{"missionid":"9"}})", kSceneInitAdventureEvent);
    wire.loseNext("adventuremission");
    tap(kContinue);
    shows(LLTools::getUItextForKey("request_error_msg"));
    EXPECT_FALSE(homeType);

    wire.replaceNext("adventuremission", json(R"({"code":1000,"event":4})"));
    tap(kContinue);
    EXPECT_EQ(wire.sent("adventuremission")["missionid"].value(), 9);
    EXPECT_EQ(homeType, kSceneInitAdventureEvent);
    EXPECT_EQ(homeAnswer["event"].toInt(), 4);
}

TEST_F(BattleFlow, TheLoseScreenGoesBackToWhereTheFightBegan) {
    const std::tuple<eGameSceneInitType, const char*, eGameSceneInitType, bool> cases[] = {
        {kSceneInitSubTask, "returngame.png", kSceneInitSubTask, false},
        {kSceneInitUnionSmallTask, "returngame.png", kSceneInitUnionSmallTask, true},
        {kSceneInitAdventureEvent, "returngame.png", kSceneInitHome, false},
        {kSceneInitThrone, "returngame.png", kSceneInitHome, false},
        {kSceneInitSubTask, "rolelevelup.png", kSceneInitRoleUpLevel, false},
        {kSceneInitSubTask, "equiplevelup.png", kSceneInitEquipUpLevel, false},
    };
    for (const auto& [began, button, expected, withAnswer] : cases) {
        emptyScene()->addChild(LLBattleLoseLayer::create(kBattleTypeTask, began, json(R"({"code":1000})")));
        tap(button);
        EXPECT_EQ(homeType, expected);
        EXPECT_EQ(homeAnswer.isNull(), !withAnswer);
    }

    // A shortcut held down shows its picture a tenth larger about the same middle.
    homeType.reset();
    emptyScene()->addChild(LLBattleLoseLayer::create(kBattleTypeTask, kSceneInitSubTask, {}));
    const Rect resting = rectOf("rolelevelup.png");
    driver.press(resting.center());
    wait(0.2);
    const Rect pressed = rectOf("rolelevelup.png");
    EXPECT_NEAR(pressed.width, resting.width * 1.1f, 0.5);
    EXPECT_NEAR(pressed.height, resting.height * 1.1f, 0.5);
    EXPECT_NEAR(pressed.center().x, resting.center().x, 0.5);
    EXPECT_NEAR(pressed.center().y, resting.center().y, 0.5);
    driver.release();
    EXPECT_EQ(homeType, kSceneInitRoleUpLevel);
}

// A fight in which one general on each side has nothing but this skill, as the first action of all, the own first.
RefPtr<LLBattleManager> fightOfOneSkill(int skillId) {
    const RefPtr battle = LLBattleManager::create(fightAnswer(kBattleTypeRob, fullArmy(false), fullArmy(true)),
                                                  kBattleTypeRob, kSceneInitHome);
    for (const BattleRoles* side : {&battle->getPlayerArray(), &battle->getEnemyArray()}) {
        for (LLBattleRole* role : *side) {
            battle::Fighter& fighter = role->fighter();
            fighter.normalSkill = fighter.superSkill = fighter.buffSkill = fighter.actionCount = fighter.speed = 0;
            fighter.hp = fighter.maxHp * 9 / 10;
        }
        battle::Fighter& actor = (*side)[1]->fighter();
        actor.superSkill = skillId;
        actor.normalSkill = battle::kHackingSkill;  // the berserk goes on with it, and an unknown one never ends
        actor.actionCount = 2;
        actor.speed = battle::kFullGauge;
        actor.announcesSuperSkill = false;
    }
    return battle;
}

class BattleSkills : public BattleFlow, public testing::WithParamInterface<battle::Skill> {};

TEST_P(BattleSkills, HasEveryFrameAndSoundFromEitherSide) {
    const battle::Skill& skill = GetParam();
    const RefPtr battle = fightOfOneSkill(skill.id);
    const SkillShow* show = findSkillShow(skill.id);
    ASSERT_TRUE(show);
    startBattle(battle);
    wait(1);  // the skills' sheets join one a frame after the first, all within a second, before the march ends
    for (const SkillEffect& effect : show->effects) {
        for (int frame = effect.frames.first; frame <= effect.frames.last; ++frame) {
            EXPECT_TRUE(frameCache().find(strf("effect_%d_%d.png", effect.frames.sheet, frame))) << frame;
        }
    }
    EXPECT_TRUE(!skill.announced || frameCache().find(strf("font_%d.png", skill.id)));

    const std::size_t soundsBefore = sounds().size();
    for (const BattleRoles* side : {&battle->getPlayerArray(), &battle->getEnemyArray()}) {
        const LLBattleRole* actor = (*side)[1];
        until([&] { return actor->fighter().actionCount == 3; });
        wait(std::max(skill.landsAfter, 300) / 1000.0 + 0.12);
        screenshot(strf("skill_%d_%s", skill.id, actor->getIsEnemy() ? "enemy" : "own"), InMotion{});
    }
    EXPECT_GE(sounds().size(), soundsBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(Each, BattleSkills, testing::ValuesIn(battle::allSkills().begin(), battle::allSkills().end()),
                         [](const auto& info) { return std::to_string(info.param.id); });

// The shield call's circle comes with the shields, a tenth of a second into the call, as the cure calls' circle comes
// after its wait.
TEST_F(BattleFlow, AShieldCallsCircleComesWithItsShields) {
    const RefPtr battle = fightOfOneSkill(battle::kAoeShieldSkill);
    const battle::Fighter& caller = battle->getPlayerArray()[1]->fighter();
    startBattle(battle);
    const auto circleShows = [this] {
        for (int frame = 1; frame <= 10; ++frame) {
            if (isShown(strf("effect_3_%d.png", frame))) return true;
        }
        return false;
    };
    until([&] { return caller.actionCount == 3; });
    wait(0.06);
    EXPECT_FALSE(circleShows());
    EXPECT_EQ(caller.shield, 0);
    wait(0.1);
    EXPECT_TRUE(circleShows());
    EXPECT_GT(caller.shield, 0);
}

// Both grids full, with a general who stands taller than the rest in the middle of each.
Json::Value fullGrid(bool isEnemy) {
    // The tallest figures: the two bosses in the middle, where they fight, and 吕布 in a corner.
    constexpr int kOwn[] = {10000, 10002, 10100, 10001, 15005, 10004, 10007, 10003, 14000};
    constexpr int kEnemy[] = {14000, 12001, 11001, 11002, 15006, 10101, 11004, 12002, 13001};
    Json::Value side;
    for (int location = 1; location <= 9; ++location) {
        const auto* general = makeCard<LLRoleCardData>((isEnemy ? kEnemy : kOwn)[location - 1], 30);
        side["troop"].append(server::fighterRecord(general->getCardId(), location, 0, general->attributes()));
    }
    return side;
}

struct Card {
    Rect picture;
    Rect bars;
    Rect whole() const {
        const float left = std::min(picture.x, bars.x), bottom = std::min(picture.y, bars.y);
        return {left, bottom, std::max(picture.right(), bars.right()) - left,
                std::max(picture.top(), bars.top()) - bottom};
    }
};

// What a role shows of itself, on the screen: its picture and the troughs of its two bars.
Card cardOf(const LLBattleRole& role) {
    Card card;
    for (const Node* part : role.children()) {
        if (part->shownPicture().starts_with("b_")) card.picture = part->worldBounds();
        if (!dynamic_cast<const ProgressBar*>(part)) continue;
        for (const Node* trough : part->children()) {
            const Rect box = trough->worldBounds();
            card.bars = card.bars.isEmpty() ? box : Card{card.bars, box}.whole();
        }
    }
    return card;
}

Rect grown(const Rect& box, float factor) {
    const Size size = box.size() * factor;
    return {box.center() - Point{size.width / 2, size.height / 2}, size};
}

class BattleCards : public GameTest, public testing::WithParamInterface<Size> {
protected:
    BattleCards() : GameTest(GetParam()) { logIn(); }
};

TEST_P(BattleCards, EachRoleAndItsBarsKeepToTheirPlaceWithTheBarsAboveTheFace) {
    const RefPtr battle = LLBattleManager::create(fightAnswer(kBattleTypeTask, fullGrid(false), fullGrid(true)),
                                                  kBattleTypeTask, kSceneInitSubTask);
    startBattle(battle);
    until("bprocessbg.png");
    BattleRoles roles = battle->getPlayerArray();
    roles.insert(roles.end(), battle->getEnemyArray().begin(), battle->getEnemyArray().end());
    ASSERT_EQ(roles.size(), 18u);
    std::vector<Card> cards;
    for (const RefPtr<LLBattleRole>& role : roles) {
        role->returnHome();
        cards.push_back(cardOf(*role));
    }

    constexpr float kGap = 8;
    const Rect window{{}, GetParam()};
    for (std::size_t one = 0; one < cards.size(); ++one) {
        const Card& card = cards[one];
        SCOPED_TRACE(strf("role %d of %s", roles[one]->getLocation(), roles[one]->getIsEnemy() ? "the enemy" : "ours"));
        EXPECT_EQ(window.intersection(card.whole()), card.whole());
        // The top quarter of a general's picture is the lintel, which holds no face.
        EXPECT_GE(card.bars.y, card.picture.top() - card.picture.height / 4);
        EXPECT_LE(card.bars.top(), card.picture.top() + 1);
        for (std::size_t other = one + 1; other < cards.size(); ++other) {
            const Rect near = cards[other].whole();
            const Rect spaced{near.x - kGap, near.y - kGap, near.width + 2 * kGap, near.height + 2 * kGap};
            EXPECT_TRUE(spaced.intersection(card.whole()).isEmpty()) << "and role " << roles[other]->getLocation();
            // At the peak of their breathing two pictures still don't meet.
            EXPECT_TRUE(grown(card.picture, 1.1f).intersection(grown(cards[other].picture, 1.1f)).isEmpty());
        }
    }
}

TEST_P(BattleCards, EachSideStandsOnItsGridTheEnemysTurnedByHalfACircle) {
    const RefPtr battle = LLBattleManager::create(fightAnswer(kBattleTypeTask, fullGrid(false), fullGrid(true)),
                                                  kBattleTypeTask, kSceneInitSubTask);
    startBattle(battle);
    driver.step();
    const float top = GetParam().height, plank = (GetParam().width - 640) / 2;
    struct Place {
        bool enemy;
        int location;
        Point at;
    };
    for (const Place& place : {Place{false, 1, {175, 390}},
                               {false, 5, {320, 240}},
                               {false, 9, {465, 90}},
                               {true, 9, {175, top - 70}},
                               {true, 5, {320, top - 220}},
                               {true, 1, {465, top - 370}}}) {
        const BattleRoles& side = place.enemy ? battle->getEnemyArray() : battle->getPlayerArray();
        const auto role = std::ranges::find(side, place.location, &LLBattleRole::getLocation);
        ASSERT_NE(role, side.end());
        EXPECT_EQ((*role)->getOriginalPos(), (place.at + Point{plank, 0})) << place.enemy << " " << place.location;
    }
}

TEST_P(BattleCards, AWordRestsOverItsOwnRoleAndGoesBeforeTheVerdict) {
    startBattle(LLBattleManager::create(shortFightAnswer(kBattleTypeTask, true), kBattleTypeTask, kSceneInitSubTask));
    driver.step();
    const Size cell = LLBattleRole::kCellSize;
    const Rect place{Point{320, 480} - Point{cell.width / 2, cell.height / 2}, cell};
    for (LLBattleWord* word : {LLBattleWord::createDamageWord("987"), LLBattleWord::createCritDamageWord("1234"),
                               LLBattleWord::createCritHealWord("55"), LLBattleWord::createMissWord()}) {
        for (const Point shift : {Point{40, 40}, Point{-40, -40}, Point{40, -40}}) {
            const Rect box = word->restingBounds();
            const Point at = FightShow::wordPlace(*word, place.center(), shift);
            const Rect rests{at + box.origin(), box.size()};
            if (box.width <= cell.width) EXPECT_NEAR(place.intersection(rests).width, box.width, 0.01) << shift.x;
            if (box.width > cell.width) EXPECT_FLOAT_EQ(rests.center().x, place.center().x);
            EXPECT_NEAR(place.intersection(rests).height, box.height, 0.01) << shift.y;
        }
    }

    const auto anyWord = [](const auto& self, const Node& node) -> bool {
        return std::ranges::any_of(node.children(), [&](const Node* child) {
            return dynamic_cast<const LLBattleWord*>(child) || self(self, *child);
        });
    };
    until("win.png", 60);
    wait(0.15);
    EXPECT_FALSE(anyWord(anyWord, *director().runningScene()));
}

TEST_P(BattleCards, AReplaysNamesStandOnOneLineOnPlatesClearOfTheCardsAndAShortOneKeepsItsPlace) {
    struct Names {
        const char* own;
        const char* rival;
    };
    // The longest names that a player may take: six Chinese characters or ten Latin letters.
    for (const Names names :
         {Names{"子龙", "常山赵子龙云"}, Names{"常山子龙", "Zhaozilong"}, Names{"赵伯言", "曹孟德"}}) {
        SCOPED_TRACE(strf("%s and %s", names.own, names.rival));
        Json::Value answer = fightAnswer(kBattleTypeReplay, fullGrid(false), fullGrid(true));
        answer["username"] = names.own;
        answer["rivalusername"] = names.rival;
        const RefPtr battle = LLBattleManager::create(answer, kBattleTypeReplay, kSceneInitThrone);
        startBattle(battle);
        until(Thing(names.rival).exactly());
        std::vector<Card> cards;
        for (const auto* roles : {&battle->getPlayerArray(), &battle->getEnemyArray()}) {
            for (const RefPtr<LLBattleRole>& role : *roles) {
                role->returnHome();
                cards.push_back(cardOf(*role));
            }
        }
        for (const char* name : {names.own, names.rival}) {
            const Rect box = rectOf(Thing(name).exactly());
            const Rect plate = rectOf(Thing("battle_plate.png").near(Thing(name).exactly()));
            SCOPED_TRACE(name);
            EXPECT_EQ(Rect({}, GetParam()).intersection(plate), plate);
            EXPECT_EQ(plate.intersection(box), box);
            EXPECT_LE(box.height, 45) << "one line";
            EXPECT_GE(box.height, 16) << "no smaller than the smallest texts of the game";
            for (const Card& card : cards) EXPECT_TRUE(plate.intersection(card.whole()).isEmpty());
        }
        // The clock is black, on a light plate of its own.
        until(":");
        const Rect clock = rectOf(Thing(":"));
        EXPECT_EQ(rectOf(Thing("battle_clock_plate.png").near(Thing(":"))).intersection(clock), clock);
        const std::vector<desktop::Shown> shown = desktop::everythingShown();
        const auto time =
            std::ranges::find_if(shown, [](const auto& one) { return one.text.find(':') != std::string::npos; });
        ASSERT_NE(time, shown.end());
        EXPECT_EQ(time->node->color(), kBlack);
        // As long as it fits, a name stands 4 points above the morale icon's top left corner.
        if (std::string_view(names.own) != "子龙") continue;
        const Rect icon = rectOf(Thing("moraleicon.png").near(Thing(names.own).exactly()));
        const Rect own = rectOf(Thing(names.own).exactly());
        EXPECT_NEAR(own.y, icon.top() + 4, 0.5);
        EXPECT_NEAR(own.x, icon.x, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, BattleCards, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

}  // namespace
}  // namespace drel
