// The boss events as a player meets them: the countdown to the start, the fight screen's attacks and revives, the
// poll and its feed, and the end of a boss, once, through the kill ranking.
#include "campaign/boss/BossEvent.h"
#include "campaign/boss/LLBossFightLayer.h"
#include "campaign/boss/LLLastFightAlertLayer.h"
#include "core/data/UiText.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "tests/campaign/BossSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "ui/list/LLTableView.h"

namespace drel {
namespace {

using Bosses = GameTest;

// The evil boss's text changes from clock time to whole days at 25 hours exactly: one second less
// still reads 24:59:59. The Hulao Pass stays in clock time at the same 25 hours, and a start that
// has passed reads as zero.
TEST(BossTexts, CountDownInClockTimeOrDays) {
    const struct {
        const BossEvent* event;
        int seconds;
        const char* text;
    } cases[] = {
        {&kHulaoPass, 3661, "01:01:01后开战"}, {&kHulaoPass, 3660, "01:01:00后开战"},
        {&kEvilBoss, 25 * 3600, "1天后开战"},  {&kEvilBoss, 25 * 3600 - 1, "24:59:59后开战"},
        {&kEvilBoss, 50 * 3600, "2天后开战"},  {&kHulaoPass, 25 * 3600, "25:00:00后开战"},
        {&kImmortal, -60, "00:00:00后开战"},
    };
    for (const auto& [event, seconds, text] : cases) EXPECT_EQ(bossStartText(*event, seconds), text) << seconds;
    EXPECT_EQ(bossEndText(59), "距离战斗结束还有00:00:59");
    EXPECT_EQ(joinedNames(LLJson::parse(R"(["a","b","c"])")), "a,b,c");
    EXPECT_EQ(joinedNames(LLJson()), "");
    // Values from 0 to 60 are taken as they are, 61 and -5 both become a full 60, and null means
    // no wait. The first element spells out std::pair because the type of the list is deduced from
    // it; the others convert to it.
    for (const auto& [next, seconds] : {std::pair{"30", 30}, {"0", 0}, {"61", 60}, {"-5", 60}, {"null", 0}}) {
        EXPECT_EQ(reviveSeconds(LLJson::parse(next)), seconds) << next;
    }
    // A player's name may hold a percent sign, so it must come through as plain text and not as a
    // format. The damage is above 32 bits.
    EXPECT_EQ(bossTickerLine(kEvilBoss, "%s张飞", 5'000'000'000), "%s张飞对Boss造成5000000000点伤害");
}

// The answer's three parts become one flat list: one killer, two ranked players and one lucky one
// make 4 rows, with flags that tell the row's kind. An empty killer object and a missing lucky
// list add no row, which leaves 1 in the last check.
TEST(BossKillRanking, ListsTheKillerTheRankingInItsOrderAndTheLuckyPlayers) {
    const auto rows = LLLastFightAlertLayer::addKillToTopValue(LLJson::parse(
        R"({"kill":{"username":"k"},"top":[{"username":"a","rank":7},{"username":"b"}],"lucky":[{"username":"l"}]})"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]["isKiller"].toBool());
    EXPECT_EQ(rows[1]["rank"].toInt(), 1) << "the place in the list, not the answer's own";
    EXPECT_EQ(rows[2]["rank"].toInt(), 2);
    EXPECT_TRUE(rows[3]["isLucky"].toBool());
    EXPECT_EQ(LLLastFightAlertLayer::addKillToTopValue(LLJson::parse(R"({"kill":{},"top":[{"username":"a"}]})")).size(),
              1u);
}

// In the killer's row, 140 high: the mark at half its height, the name and level at 65 %, the damage at 35, the
// button at 48 %, all on the panel centred in it.
TEST_F(Bosses, TheKillRankingsRowStandsItsPartsAtTheRowsHeights) {
    logIn();
    emptyScene();
    LLLastFightAlertLayer::create(
        LLJson::parse(R"({"kill":{"username":"许褚","rid":500001,"damage":123,"rolelv":50}})"), "吕布")
        ->show();
    driver.settle();
    // With neither a ranking nor lucky players in the answer, the first cell is the killer's.
    const Node* row = nodesUnder<LLTableViewCell>(nodeOf<LLLastFightAlertLayer>())[0];
    // Heights are measured from the row's lower edge, so the window's place on the screen doesn't
    // matter: 65 % of 140 is 91, 48 % is 67.2.
    const float foot = row->worldBounds().y;
    const struct {
        Thing thing;
        float middle;
    } cases[] = {
        {Thing("lastfight_finalkill.png"), 70},
        {Thing("许褚").exactly(), 91},
        {Thing("lv.png"), 91},
        {Thing("50").exactly(), 91},
        {Thing("伤害血量："), 35},
        {Thing("123").exactly(), 35},
        {Thing("阵 容"), 67.2f},
    };
    for (const auto& [thing, middle] : cases) EXPECT_NEAR(rectOf(thing).center().y - foot, middle, 0.01f) << middle;
    EXPECT_FLOAT_EQ(rectOf("伤害血量：").x, rectOf(Thing("许褚").exactly()).x);
}

// The kill ranking words a lost formation in its own way, without "你的", and stays.
TEST_F(Bosses, TheKillRankingWordsALostFormationItsOwnWay) {
    logIn();
    emptyScene();
    LLLastFightAlertLayer::create(
        LLJson::parse(R"({"kill":{"username":"许褚","rid":500001,"damage":123,"rolelv":50}})"), "吕布")
        ->show();
    // Set before the tap, since it is the tap that sends the request whose answer is to be lost.
    wire.loseNext("roletroop");
    tap("阵 容");
    until(Thing("大哥，网络不给力啊").exactly());
    EXPECT_NE(nodeOf<LLLastFightAlertLayer>(), nullptr);
}

// Opens the Hulao Pass while it runs, and its fight screen.
LLBossFightLayer* openFight(Tester& tester) {
    // Goes to one minute after the opening: 1860 seconds, which passTime splits into 1500 and 360.
    // The wait for the totals' caption makes sure that the fight screen is up before it is looked
    // for; callers still check the pointer.
    tester.logIn();
    passTime(tester, kToHulaoPass + 60);
    openFromCampaignPanel(tester, "nav_alert_hlg_btn.png", "距离战斗结束还有");
    tester.tap("开 战");
    tester.until("次,总伤害");
    return tester.nodeOf<LLBossFightLayer>();
}

// Uses the game's own formula on the player's present formation, so the tests hold no fixed
// damage. The multiplier is 1 for a plain attack and 1.2 for the stronger revive.
int damageOfFormation(float multiplier) { return formationDamage(*player().getCamp(), multiplier); }

TEST_F(Bosses, TheEntryCountsDownToTheStartAndAsksOnceWhenItComes) {
    logIn();
    openFromCampaignPanel(*this, "nav_alert_hlg_btn.png", "00:30:00后开战");
    absent("前三名:");  // no run has ended yet
    absent("上次战况");
    // Stops ten seconds short, so that the last of the countdown runs in the foreground and the
    // start is met by the screen's own steps. The count of 1 is the request that opened the entry.
    passTime(*this, kToHulaoPass - 10);
    until("00:00:05后开战");
    EXPECT_EQ(wire.count("worldboss"), 1);
    until("距离战斗结束还有", 30);
    EXPECT_EQ(wire.count("worldboss"), 2);
    // Three more seconds would bring further requests to light if the screen went on asking after
    // the start.
    wait(3);
    EXPECT_EQ(wire.count("worldboss"), 2);
}

TEST_F(Bosses, AnAttackIsReportedWithTheFormationsDamageAndComesBackToTheRevive) {
    ASSERT_TRUE(openFight(*this));
    // A fresh screen has no feed yet, so its first request asks from dateline 0.
    EXPECT_EQ(wire.sent("worldbossinfo")["lastdateline"].toInt(), 0);
    tap("攻 击");
    EXPECT_EQ(wire.sent("attackboss")["damage"].toInt(), damageOfFormation(1));
    EXPECT_EQ(wire.sent("attackboss")["tid"].toInt(), player().getCamp()->roleAtIndex(0)->getCardId());
    // The whole fight plays out before the countdown shows, hence the long limit. By then one
    // worldbosssyn has gone out, and the player is back on the fight screen with the revive button
    // in place of the attack.
    until("秒后复活", 240);
    EXPECT_EQ(wire.count("worldbosssyn"), 1);
    EXPECT_EQ(hub().currentType(), kLayerHuLaoGuanFight);
    shows(Thing("1").near("已进攻"));
    shows("复     活");
    absent("攻 击");
}

// Each event words a lost answer as its own entry and fight screens do: the immortal's entry with a full-width comma,
// its fight with an ASCII one and no last word, the other two with the toolkit's interface text.
TEST_F(Bosses, EachEventsScreensWordTheirOwnLostAnswer) {
    const std::string toolkit = LLTools::getUItextForKey("request_error_msg");
    const struct {
        double opensAt;
        const char* button;
        const char* info;
        const char* attack;
        std::string entryText;
        std::string fightText;
    } events[] = {
        {kToHulaoPass, "nav_alert_hlg_btn.png", "worldbossinfo", "attackboss", toolkit, toolkit},
        {kToImmortal, "nav_alert_zxr_btn.png", "immortalbossinfo", "attackimmortalboss", kNetworkFailure,
         kNetworkFailureNarrowShort},
        {kToEvilBoss, "nav_alert_mlv_btn.png", "evilbossinfo", "attackevilboss", toolkit, toolkit},
    };
    logIn();
    // The opening times all count from noon while passTime takes a stretch, so what has already
    // passed is taken off: 1860 seconds for the first event, then 27060 - 1860 = 25200, then 28860
    // - 27060 = 1800.
    double passed = 0;
    for (const auto& event : events) {
        open(kLayerHome);
        passTime(*this, event.opensAt + 60 - passed);
        passed = event.opensAt + 60;
        openFromCampaignPanel(*this, event.button, "距离战斗结束还有");
        wire.loseNext(event.info);
        tap("开 战");
        until(Thing(event.entryText).exactly());
        // The text must leave before the next step, because two of the events use the same one on
        // both screens and a leftover would pass for the fight's.
        untilGone(event.entryText);
        tap("开 战");
        until("次,总伤害");
        wire.loseNext(event.attack);
        tap("攻 击");
        until(Thing(event.fightText).exactly());
        untilGone(event.fightText);
        // A lost attack leaves the player able to attack again, not reviving.
        shows("攻 击");
    }
}

TEST_F(Bosses, TheStrongerAttackHoldsForItsReviveOnlyAndGoldIsCheckedFirst) {
    // Has to come before openFight, whose opening request takes this answer: the screen then
    // starts in the middle of a revive.
    wire.changeNext("worldbossinfo", [](Json::Value& answer) { answer["nexttime"] = 30; });
    LLBossFightLayer* screen = openFight(*this);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->state(), LLBossFightLayer::State::reviving);
    shows("29");
    // The stronger revive is sent and refused by the server, so its 1.2 must not carry over to the
    // attack further down.
    wire.refuseNext("worldbossrelive", 1005, "大哥,元宝不足");
    tap("浴血重生");
    until([&] { return wire.count("worldbossrelive") == 1; });
    EXPECT_EQ(wire.sent("worldbossrelive")["type"].toInt(), 2);
    EXPECT_EQ(wire.sent("worldbossrelive")["damage"].toInt(), damageOfFormation(1.2f));
    // One gold short of the 5 that a plain revive costs. The screen answers by itself here, and
    // the request count stays at 1.
    player().setGold(4);
    tap("复     活");
    shows("大哥,元宝不足");
    EXPECT_EQ(wire.count("worldbossrelive"), 1);
    player().setGold(100);
    // The revive now runs out by itself; 40 seconds leave room for the rest of the 30.
    until([&] { return screen->state() == LLBossFightLayer::State::ready; }, 40);
    tap("攻 击");
    EXPECT_EQ(wire.sent("attackboss")["damage"].toInt(), damageOfFormation(1)) << "no bonus that wasn't paid for";
}

TEST_F(Bosses, AnOpeningAnswerWithoutTheInfoStillRevivesFromItsCountdown) {
    wire.changeNext("worldbossinfo", [](Json::Value& answer) {
        // Without its log the answer doesn't count as full info, yet its nexttime must still be
        // used. One step has passed when the screen is read, so 30 shows as 29, and two seconds
        // later as 27.
        answer.removeMember("log");
        answer["nexttime"] = 30;
    });
    LLBossFightLayer* screen = openFight(*this);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->state(), LLBossFightLayer::State::reviving);
    EXPECT_EQ(screen->reviveCountdown(), 29);
    wait(2);
    EXPECT_EQ(screen->reviveCountdown(), 27) << "the first steps keep the countdown";
}

TEST_F(Bosses, TheBossesDeathOnThePollAndAnAttackAsksForTheRankingOnceAndGoesBack) {
    ASSERT_TRUE(openFight(*this));
    // Both refusals are set after the screen has opened, because opening it sends a worldbossinfo
    // of its own.
    wire.refuseNext("worldbossinfo", 1003, "大哥,BOSS已被击杀");
    wire.refuseNext("attackboss", 1003, "大哥,BOSS已被击杀");
    // Holding the answers lets the poll ask while the attack is still unanswered, so that on
    // release the screen hears of the death twice. It may still ask for the ranking once and show
    // one window.
    holdAnswers();
    tap("攻 击");
    wait(6);
    releaseAnswers();
    until("title_lastfight.png");
    wait(8);
    EXPECT_EQ(wire.count("worldbosskilltop"), 1);
    EXPECT_EQ(countOf("title_lastfight.png"), 1);
    EXPECT_EQ(hub().currentType(), kLayerHuLaoGuan);
}

TEST_F(Bosses, ARefusedRankingShowsItsTextAndGoesBack) {
    ASSERT_TRUE(openFight(*this));
    // The end of the event, code 1001, leads to the ranking just as a death does. When that is
    // refused too, its text shows, no window opens and the player lands on the entry.
    wire.refuseNext("worldbossinfo", 1001, "大哥,活动已结束");
    wire.refuseNext("worldbosskilltop", 1003, "大哥,暂无战况");
    until("大哥,暂无战况", 10);
    wait(6);
    EXPECT_EQ(wire.count("worldbosskilltop"), 1);
    absent("title_lastfight.png");
    EXPECT_EQ(hub().currentType(), kLayerHuLaoGuan);
}

TEST_F(Bosses, TheFeedTakesEachAttackOnceInTheOrderOfItsDateLinesAndTickerShowsTheNewest) {
    LLBossFightLayer* screen = openFight(*this);
    ASSERT_TRUE(screen);
    // Newest first, as the server sends them; the feed must append them from the oldest, so the
    // highest dateline ends up last. The second entry's tid of 0 makes it a line without an icon,
    // hence two more waiting and not three.
    const LLJson entries = LLJson::parse(R"([
        {"username":"甲","tid":10000,"damage":3,"dateline":2000000030},
        {"username":"乙","tid":0,"damage":2,"dateline":2000000020},
        {"username":"丙","tid":10001,"damage":1,"dateline":2000000010}])");
    BossFeed& feed = screen->feed();
    const int waiting = feed.waitingCount();
    feed.addLogs(entries);
    ASSERT_GE(feed.lines().size(), 3u);
    const auto last = feed.lines().end();
    EXPECT_EQ(*(last - 3), "玩家丙对Boss造成1点伤害");
    EXPECT_EQ(*(last - 1), "玩家甲对Boss造成3点伤害");
    EXPECT_EQ(feed.lastDateline(), 2000000030u);
    EXPECT_EQ(feed.waitingCount(), waiting + 2) << "no icon without a general";
    const std::size_t lines = feed.lines().size();
    // None of these datelines is above the last one taken, so the same answer adds nothing.
    feed.addLogs(entries);
    EXPECT_EQ(feed.lines().size(), lines) << "taken once";

    Json::Value many(Json::arrayValue);
    // Damages run from 25 down to 1 with falling datelines. The feed keeps 20 lines, so 6 to 25
    // remain and the five oldest drop out.
    for (int entry = 25; entry > 0; --entry) {
        many.append(jsonObject({{"username", "丁"}, {"tid", 0}, {"damage", entry}, {"dateline", 2000000100 + entry}}));
    }
    feed.addLogs(many);
    ASSERT_EQ(feed.lines().size(), 20u);
    EXPECT_EQ(feed.lines().back(), "玩家丁对Boss造成25点伤害");
    // Each line shown goes back in before the last, so the newest stays last and the nineteen before it come round.
    std::vector<std::string> shown;
    std::vector<std::string> expected;
    // Forty calls go twice round the nineteen lines and two beyond: call 0 gives 6, call 18 gives
    // 24, call 19 gives 6 again. The 25 stays at the back and isn't handed out.
    for (int line = 0; line < 40; ++line) {
        shown.push_back(feed.getLog());
        expected.push_back(strf("玩家丁对Boss造成%d点伤害", 6 + line % 19));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(feed.lines().back(), "玩家丁对Boss造成25点伤害");
}

TEST_F(Bosses, TheEntryShowsTheLastRunAsTheContentHasIt) {
    logIn();
    // A missing killtime reads as 0 minutes, a missing killer's name shortens the sentence, and a
    // missing lucky list shows the placeholder. An empty top list hides the whole last run, even
    // with a killer and a lucky player present. In state 1 the same starttime counts to the end.
    const struct {
        const char* content;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        {R"({"state":0,"starttime":3661,"bosslv":41,"top":["甲","乙"],"lucky":["丙"],"killusername":"丁"})",
         {"01:01:01后开战", "甲,乙", "丙", "开战0分钟后被丁击杀", "41"},
         {"距离战斗结束还有"}},
        {R"({"state":2,"starttime":60,"top":["甲"],"killtime":12})", {"暂无数据", "开战12分钟后被击杀"}, {}},
        {R"({"state":0,"starttime":60,"top":[],"lucky":["丙"],"killusername":"丁"})",
         {"00:01:00后开战"},
         {"前三名:", "幸运玩家:", "击杀", "上次战况"}},
        {R"({"state":1,"starttime":59})", {"距离战斗结束还有00:00:59", "开 战"}, {"后开战"}},
    };
    for (const auto& [content, shown, hidden] : cases) {
        hub().openWithAnswer(kLayerHuLaoGuan, LLJson::parse(std::string(R"({"content":)") + content + "}"));
        wait(0.1);
        for (const char* text : shown) shows(text);
        for (const char* text : hidden) absent(text);
        tap("nav_home.png");
    }
}

// A window as tall as the design wants shows the boss where the design puts it; a lower one stacks the lines from the
// hub's bar up and gives the boss what room is left, so that nothing lies under either bar.
class BossEntryAtSize : public GameTest, public testing::WithParamInterface<Size> {
public:
    // Hands the parameter to the base as the window's size, so the screen is laid out at that size
    // from the start.
    BossEntryAtSize() : GameTest(GetParam()) {}
};

TEST_P(BossEntryAtSize, TheBossIsWhereTheDesignPutsItWhereTheWindowHasTheRoom) {
    logIn();
    hub().openWithAnswer(kLayerHuLaoGuan, LLJson::parse(R"({"content":{"state":0,"starttime":60,"top":["甲"],)"
                                                        R"("lucky":["乙"],"killusername":"丙","killtime":3}})"));
    wait(0.1);
    const Rect boss = rectOf("b_140000.png");
    const Rect bar = rectOf("common_topbar.png");
    const Rect killer = rectOf("开战3分钟后被丙击杀");
    EXPECT_LE(boss.top(), bar.y + 1);
    EXPECT_GE(killer.y, rectOf("nav_bottom_bg.png").top());
    for (const char* line : {"前三名:", "幸运玩家:", "开战3分钟后被丙击杀"}) {
        EXPECT_GE(rectOf(line).x, hub().chatButtonCorner().right()) << line;
    }
    if (GetParam().height >= 1136) {
        // Its centre at 0.73 of the panel, which reaches from 70 points up to 20 under the bar's lower edge.
        EXPECT_NEAR(boss.center().y, 70 + 0.73f * (bar.y + 20 - 70), 1);
        // The full height is 412.5. Windows of 960 or less must come out smaller, and for heights
        // in between neither branch checks anything.
        EXPECT_NEAR(boss.height, 330 * 1.25f, 1);
    } else if (GetParam().height <= 960) {
        EXPECT_LT(boss.height, 330 * 1.25f);
    }
}

// The suffix holds digits and an x alone, since a test's name may not contain a point or a space.
INSTANTIATE_TEST_SUITE_P(AtEachSize, BossEntryAtSize, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

// Texts of any length keep to the window, and the names of the last run stop short of the button beside them.
TEST_F(Bosses, LongTextsOfTheLastRunStayClearOfTheWindowsEdgeAndTheButton) {
    logIn();
    const std::string many = R"(["诸葛孔明先生","司马仲达先生","周公瑾大都督","陆伯言大都督","赵子龙将军"])";
    hub().openWithAnswer(kLayerHuLaoGuan,
                         LLJson::parse(R"({"content":{"state":0,"starttime":60,"killtime":21,)"
                                       R"("des":"吕布独守虎牢关,每日十二点半与天下群雄一战,胜者可得重赏,败者亦有犒劳",)"
                                       R"("killusername":"一位名字非常非常长的玩家","top":)" +
                                       many + R"(,"lucky":)" + many + "}}"));
    wait(0.1);
    const Rect button = rectOf("上次战况");
    // What a label shows is cut at the window's edges.
    EXPECT_GT(rectOf("胜者可得重赏").x, 0);
    EXPECT_LT(rectOf("胜者可得重赏").right(), winSize().width);
    for (const char* line : {"诸葛孔明先生", "一位名字非常非常长的玩家"}) {
        // The same names stand in the ranking and among the lucky players, so every occurrence is
        // measured and not just the first.
        for (int nth = 0; nth < countOf(line); ++nth) EXPECT_LT(rectOf(Thing(line).nth(nth)).right(), button.x) << line;
    }
}

TEST_F(Bosses, AServerThatKeepsAnsweringZeroIsAskedOnceASecond) {
    logIn();
    wire.changeAll([](const std::string& action, Json::Value& answer) {
        if (action == "worldboss") answer["content"]["starttime"] = 0;
    });
    hub().openWithAnswer(kLayerHuLaoGuan, LLJson::parse(R"({"content":{"state":0,"starttime":0}})"));
    // Half a second past the third step: one request for each whole second, and none at every
    // frame, although each answer says zero again.
    wait(3.5);
    EXPECT_EQ(wire.count("worldboss"), 3);
    shows("00:00:00后开战");
}

// The background comes off the start time at once, and shows with the next step, which asks once.
TEST_F(Bosses, TheBackgroundShowsWithTheNextStepWhichAsksOnce) {
    logIn();
    hub().openWithAnswer(kLayerHuLaoGuan, LLJson::parse(R"({"content":{"state":0,"starttime":60}})"));
    until("00:01:00后开战");
    // Twice the 60 seconds that were left, so the start passes in the background. The old text
    // stands until a step runs, and no request has gone out by then.
    background(120);
    shows("00:01:00后开战");
    EXPECT_EQ(wire.count("worldboss"), 0);
    wait(1);
    EXPECT_EQ(wire.count("worldboss"), 1);
    wait(2);
    EXPECT_EQ(wire.count("worldboss"), 1);
}

TEST_F(Bosses, TheEvilBossesTotalsBeyond32BitsShowWhole) {
    logIn();
    // The large numbers come as text, and 2,250,000,000 of 9,000,000,000 must give 25 %. Even the
    // smaller of the two is above a signed 32-bit number.
    hub().openWithAnswer(kLayerWorldBossFight, LLJson::parse(R"({"nexttime":0,"damage":"5000000000","attacknum":2,
        "totalhp":"9000000000","bosshp":"2250000000","lastdateline":5,
        "top":[{"username":"张辽","rolelv":70,"damage":"6000000000"}],"log":[]})"));
    until("5000000000");
    shows("6000000000");
    shows(Thing("2").near("已进攻"));
    EXPECT_FLOAT_EQ(nodeOf<LLBossFightLayer>()->bossHpPercentage(), 25);
}

TEST_F(Bosses, TheOpeningTotalsAreTakenAsSentButTheWorldBossesDamageNotBelow0) {
    logIn();
    const char* answer = R"({"nexttime":0,"damage":-7,"attacknum":-3,"totalhp":100,"bosshp":50,"top":[],"log":[]})";
    hub().openWithAnswer(kLayerHuLaoGuanFight, LLJson::parse(answer));
    until("次,总伤害");
    shows("-7");
    shows(Thing("-3").near("已进攻"));
    hub().openWithAnswer(kLayerWorldBossFight, LLJson::parse(answer));
    // Waits for the screen's type, because the totals' caption of the screen before would satisfy
    // a wait for text.
    until([&] { return hub().currentType() == kLayerWorldBossFight; });
    wait(1);
    absent("-7");
    shows(Thing("-3").near("已进攻"));
}

TEST_F(Bosses, EachScreenAndTheRankingDrawInAtMostTwentyCalls) {
    const auto expectFew = [&](const char* what) {
        wait(1);
        // A failed ASSERT leaves just this lambda, so the test goes on with the next screen.
        ASSERT_TRUE(driver.draw());
        const int calls = renderer().counters().drawCalls;
        std::printf("%s: %d draw calls\n", what, calls);
        EXPECT_LE(calls, 20) << what;
    };
    ASSERT_TRUE(openFight(*this));
    wait(4);  // an attacker flies in
    expectFew("fight");
    hub().jumpToLayer(kLayerHuLaoGuan);
    until("距离战斗结束还有");
    expectFew("entry");
    hub().jumpToLayer(kLayerWorldBoss);
    until("后开战");
    expectFew("world boss entry");
    tap("nav_home.png");
    LLLastFightAlertLayer::create(
        LLJson::parse(
            R"({"kill":{"username":"张辽","rid":500001},"top":[{"username":"许褚","rank":1}],"lucky":[{"username":"典韦"}]})"),
        "吕布")
        ->show();
    until("title_lastfight.png");
    expectFew("kill ranking");
}

}  // namespace
}  // namespace drel
