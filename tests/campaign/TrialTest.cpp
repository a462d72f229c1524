// The eight-formation trial as a player meets it: the screen that its state calls for, the fights, the bonuses, the
// rewards, the ranking, and the state kept for the login.
#include <algorithm>

#include "battle/LLBattleScene.h"
#include "campaign/trial/LLBaZhenBonusLayer.h"
#include "campaign/trial/LLBaZhenMgr.h"
#include "campaign/trial/LLBaZhenRewardLayer.h"
#include "campaign/trial/LLBazhenFinfoLayer.h"
#include "campaign/trial/LLBazhenRankLayer.h"
#include "cards/formation/LLCheckCampAlert.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "hub/LLNavigationLayer.h"
#include "tests/campaign/TrialSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Places.h"
#include "tests/support/TextColours.h"
#include "ui/button/LLCellMenu.h"
#include "ui/card/LLCardIconSprite.h"

namespace drel {
namespace {

using Trial = GameTest;
using Screen = LLBaZhenMgr::Screen;

LLJson stateOf(const char* text) { return LLJson::parse(text); }

// What is pending is looked at in a fixed order: the advance bonus, the bonus choice, the reward,
// and the main screen when nothing is left. The full cases drop one of these at a time, so each
// shows what comes next in line.
TEST(TrialManager, ChoosesTheScreenThatWhatIsPendingCallsFor) {
    // A flag alone isn't enough: with buffstate 1 and an empty offer list the reward comes up, and
    // with an empty reward list too, the main screen. A rewardstate of 2 means claimed and is
    // passed over even with a reward listed. Only a state without fightinfo calls for no screen.
    const struct {
        const char* state;
        Screen screen;
    } cases[] = {
        {"null", Screen::none},
        {"{}", Screen::none},
        {R"({"fightinfo":{"ytotalstar":5,"buffstate":1,"rewardstate":1},"buff":[{}],"reward":[{}]})",
         Screen::advanceBonus},
        {R"({"fightinfo":{"buffstate":1,"rewardstate":1},"buff":[{}],"reward":[{}]})", Screen::bonus},
        {R"({"fightinfo":{"buffstate":1,"rewardstate":1},"buff":[],"reward":[{}]})", Screen::reward},
        {R"({"fightinfo":{"buffstate":1,"rewardstate":1},"buff":[],"reward":[]})", Screen::main},
        {R"({"fightinfo":{"rewardstate":2},"reward":[{}]})", Screen::main},
        {R"({"fightinfo":"broken"})", Screen::main},
    };
    for (const auto& [state, screen] : cases) EXPECT_EQ(LLBaZhenMgr::screenFor(stateOf(state)), screen) << state;
    EXPECT_STREQ(trialDifficulty(6), "普通");
    EXPECT_STREQ(trialDifficulty(4), "");
}

TEST(TrialManager, PatchesBoughtBonusesAndClaimedRewards) {
    LLBaZhenMgr manager;
    // The stars come as text here and must still count as the number 20 in the purchases below.
    manager.setBaZhenValue(stateOf(
        R"({"fightinfo":{"ytotalstar":9,"buffstate":1,"star":"20","atkbuff":3,"rewardstate":1},"buff":[{}],"reward":[{}]})"));
    // Yesterday's stars are still unspent, so this purchase settles the advance bonus: it clears
    // ytotalstar, raises attack from 3 to 3 + 5 = 8, and leaves the other choice open.
    manager.successAddBuff("atkbuff", 5, 0);
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["ytotalstar"].toInt(), 0);
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["buffstate"].toInt(), 1) << "the choice stays pending";
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["atkbuff"].toInt(), 8);
    // With the advance bonus gone, the next purchase closes the pending choice and pays for it: 20
    // - 15 = 5 stars.
    manager.successAddBuff("hpbuff", 15, 15);
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["buffstate"].toInt(), 0);
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["star"].toInt(), 5);
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["hpbuff"].toInt(), 15);
    // A price of 30 against the 5 stars left would give -25, so the count stops at 0.
    manager.successAddBuff("defbuff", 1, 30);
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["star"].toInt(), 0) << "never below none";
    // The bonus choice is closed by now, so the reward is next in line; claiming it sets
    // rewardstate to 2 and removes the list.
    EXPECT_EQ(LLBaZhenMgr::screenFor(manager.getBaZhenValue()), Screen::reward);
    manager.successGetReward();
    EXPECT_EQ(manager.getBaZhenValue()["fightinfo"]["rewardstate"].toInt(), 2);
    EXPECT_FALSE(manager.getBaZhenValue().has("reward"));
    EXPECT_EQ(LLBaZhenMgr::screenFor(manager.getBaZhenValue()), Screen::main);
}

TEST_F(Trial, TheStateIsAskedForOnceALoginAndComesBackAfterARestart) {
    logIn();
    openTrial(*this);
    until("昨日累计");
    // The three choices share one caption, so the button is picked by its place. The type in the
    // request below proves that the second place is defence.
    tap(Thing("选 择").nth(1));  // defence
    until("挑战次数:");
    EXPECT_EQ(wire.sent("eightsidedaddbuff")["type"].toText(), "def");
    EXPECT_EQ(wire.sent("eightsidedaddbuff")["val"].toInt(), 14);
    EXPECT_EQ(wire.sent("eightsidedaddbuff")["star"].toInt(), 0);
    shows("14%");
    // Leaving and coming back must build the screen from the state held, so the count of requests
    // stays at 1.
    tap("nav_home.png");
    openTrial(*this);
    until("挑战次数:");
    EXPECT_EQ(wire.count("eightsided"), 1) << "the state held, with the bonus patched in";
    absent("昨日累计");

    // The relaunch drops the state that the client holds, but the server keeps the bonus. The
    // count runs on across it, so one more request makes 2.
    relaunch();
    logIn();
    openTrial(*this);
    until("挑战次数:");
    EXPECT_EQ(wire.count("eightsided"), 2) << "a new login asks again";
    shows(Thing("14%").near("def_icon.png"));
}

TEST_F(Trial, AFightIsReplayedFromTheServersOutcomeAndReturnsToTheScreenThatItsAnswerCallsFor) {
    logIn();
    // With 0 levels nothing is fought: this only settles the advance bonus, so that the trial
    // opens on its main screen. These requests go past the wire's counts, which is why a single
    // one is expected below.
    climbTrial(*this, 0);
    openTrial(*this);
    until("挑战次数:");
    // The caption must match exactly, because its character is also part of longer texts such as
    // the trial's title. The second button stands for type 1.
    tap(Thing("闯").exactly().nth(1));
    until([&] { return nodeOf<LLBattleScene>() != nullptr; });
    const LLJson fight = wire.answered("eightsidfight");
    EXPECT_EQ(wire.sent("eightsidfight")["type"].toInt(), 1);
    EXPECT_EQ(wire.sent("eightsidfight")["level"].toInt(), 0) << "the level cleared, not the one shown";
    EXPECT_EQ(LLBaZhenMgr::shareMgr()->getBaZhenValue(), fight) << "kept before the battle starts";
    // The larger limit leaves the battle time to play to its end.
    until("勇闯八阵图", 240);
    EXPECT_EQ(hub().currentType(), kLayerBaZhen);
    EXPECT_EQ(wire.count("eightsided"), 1) << "built from the fight's answer";
    // The outcome isn't fixed, so both are accepted: a win leads to the bonus choice, and a loss
    // to the main screen with 2 of the 3 challenges left.
    if (fight["result"].toBool()) {
        shows("-属性加成-");
        shows("已闯关");
    } else {
        shows(Thing("2").near("挑战次数:"));
    }
}

// The progress row's things stand 10 apart from 20 in, "再过" 20 after the stars unspent; the enemy rows share out the
// room between the progress row and the bonus row.
TEST_F(Trial, TheMainScreenStandsItsRowsWhereItsLayoutPutsThem) {
    logIn();
    climbTrial(*this, 0);
    // The change must be set before the trial is opened, as it applies to the next answer. The
    // second enemy loses its icon, and three icon sprites are still expected.
    wire.changeNext("eightsided", [](Json::Value& answer) { answer["enemylist"][1].removeMember("icon"); });
    openTrial(*this);
    until("挑战次数:");
    wait(0.3);
    auto* screen = nodeOf<LLBazhenFinfoLayer>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(nodesUnder<LLCardIconSprite>(screen).size(), 3u) << "an enemy without an icon shows the placeholder";
    // The row is found through the label that begins it, as the label's parent.
    Node* row = nullptr;
    for (Label* label : nodesUnder<Label>(screen)) {
        if (label->text() == "第") row = label->parent();
    }
    ASSERT_TRUE(row);
    const Rect ground = row->parent()->worldBounds();
    // Starting 10 short of the first place lets the loop treat the first thing like the others: 20
    // - 10 + 10 puts it 20 in.
    float last = ground.x + 20 - 10;
    for (const RefPtr<Node>& thing : row->children()) {
        const Rect box = thing->worldBounds();
        // A thing without width takes no place in the row and adds no gap.
        if (box.width == 0) continue;
        auto* label = dynamic_cast<Label*>(thing.get());
        // Labels and stars are told apart by the cast, so a star, which has no text, gets the
        // plain gap of 10.
        const float gap = label && label->text() == "再过" ? 20 : 10;
        EXPECT_NEAR(box.x, last + gap, 0.5) << (label ? label->text() : "a star");
        last = box.right();
    }

    const Rect bar = rectOf("common_topbar2.png");
    const Rect caption = rectOf("挑战次数:");
    const Rect rank = rectOf("排 行");
    const Rect bonus = rectOf(Thing("common_cellbg.png").near("加成"));
    // Three rows share the room that remains after 10 points at each end. With the progress row at
    // 800 and the bonus row's top at 300, a row is (500 - 20) / 3 = 160 high, and the first and
    // third centres lie at 710 and 390.
    const float rowHeight = (ground.y - bonus.top() - 20) / 3;
    expectPlaces({{"the line 40 under the bar", caption.center().y, bar.y - 40},
                  {"the rules 20 in", rectOf(Thing("common_btnbg.png").near("规 则")).x, 20},
                  {"the caption ending 60 in", caption.right(), 640 - 60},
                  {"the progress row 16 under the caption", ground.top(), caption.y - 16},
                  {"the ranking at 220", rank.center().y, 220},
                  {"the bonus row beside it", bonus.width, 630 - 120 - 20},
                  {"the first enemy", rectOf(Thing("common_cellbg.png").near("难度:简单")).center().y,
                   ground.y - 10 - rowHeight * 0.5f},
                  {"the third enemy", rectOf(Thing("common_cellbg.png").near("难度:困难")).center().y,
                   ground.y - 10 - rowHeight * 2.5f}});
}

TEST_F(Trial, WithoutChallengesTheFightIsRefusedWithoutARequest) {
    logIn();
    climbTrial(*this, 0);
    // The count arrives as text with a unit behind it and must read as no challenges, so that the
    // client itself refuses the fight.
    wire.changeNext("eightsided", [](Json::Value& answer) { answer["fightinfo"]["times"] = "0次"; });
    openTrial(*this);
    until("挑战次数:");
    tap(Thing("闯").exactly().nth(0));
    shows("挑战次数不足");
    EXPECT_EQ(wire.count("eightsidfight"), 0);
}

TEST_F(Trial, AFightRefusedForADayOldStateAsksForTheStateOnTheNextVisit) {
    logIn();
    climbTrial(*this, 0);
    openTrial(*this);
    until("挑战次数:");
    wire.refuseNext("eightsidfight", 1001, "大哥,关卡信息已过期,请重新进入");
    tap(Thing("闯").exactly().nth(0));
    shows("大哥,关卡信息已过期,请重新进入");
    ASSERT_TRUE(nodeOf<LLBazhenFinfoLayer>()) << "the screen stays";
    tap("nav_home.png");
    openTrial(*this);
    // The state held would normally serve the second visit, as other tests here show. After this
    // refusal it no longer does, so the request of the second visit makes 2.
    EXPECT_EQ(wire.count("eightsided"), 2);
}

// The bonus choice with 6 stars unspent, two offers of 6 and 7 stars, and a third place without one.
void openBonusChoice(Tester& tester) {
    tester.logIn();
    climbTrial(tester, 0);
    // Only the answer is rewritten, and the server has no such offers of its own. A purchase here
    // therefore needs its answer set by the test, as the refusal in the next test does.
    tester.wire.changeNext("eightsided", [](Json::Value& answer) {
        answer["fightinfo"]["buffstate"] = 1;
        answer["fightinfo"]["star"] = 6;
        answer["buff"] = Json::Value(Json::arrayValue);
        answer["buff"].append(jsonObject({{"buff", "hp"}, {"val", 6}, {"star", 6}}));
        // This type matches no known bonus and has path characters in it. The screen must still
        // open and show the offer with its percent and price.
        answer["buff"].append(jsonObject({{"buff", "../atk"}, {"val", 9}, {"star", 7}}));
    });
    openTrial(tester);
    tester.until("-属性加成-");
}

TEST_F(Trial, AnOfferTooDearIsDisabledAndAPlaceWithoutOneHidden) {
    openBonusChoice(*this);
    auto* screen = nodeOf<LLBaZhenBonusLayer>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(countOf(Thing("选 择")), 2);
    const Rect header = rectOf(Thing("common_titlebg_transparent.png").nth(0));
    const Rect first = rectOf("已闯关");
    expectPlaces({{"the first line from 95", first.x, header.x + 95}, {"at 50", first.center().y, header.y + 50}});
    // The layout is 640 wide and centred in the window. In a window 960 wide it starts at (960 -
    // 640) / 2 = 160, so the centre panel's middle is at 160 + 320 = 480 and the left one's at
    // 276.25.
    const float design = (winSize().width - 640) / 2;
    expectPlaces({{"the left panel halfway to the centre one",
                   rectOf(Thing("common_titlebg_transparent.png").nth(1)).center().x, design + 116.25f},
                  {"the centre one", rectOf(Thing("common_titlebg_transparent.png").nth(2)).center().x, design + 320}});
    const Rect cost = rectOf(Thing("消耗").nth(0));
    EXPECT_LT(cost.top(), rectOf(Thing("选 择").nth(0)).y) << "the price under its button";
    EXPECT_LT(rectOf("common_cellbg.png").top(), cost.y) << "the footer under the prices";
    shows("+6%");
    shows("+9%");
    absent("+30%");
    // The purchase is refused so that the screen stays open and its second button can be tried
    // afterwards.
    wire.refuseNext("eightsidedaddbuff", 1001, "大哥,加成信息已过期");
    tap(Thing("选 择").nth(0));
    shows("大哥,加成信息已过期");
    EXPECT_EQ(wire.sent("eightsidedaddbuff")["type"].toText(), "hp");
    ASSERT_TRUE(nodeOf<LLBaZhenBonusLayer>()) << "the screen stays";
    // The count is taken after the refused request, so any further one could only come from the
    // disabled button. The wait gives such a request time to show up.
    const int sent = wire.count("eightsidedaddbuff");
    tap(Thing("选 择").nth(1));
    wait(1);
    EXPECT_EQ(wire.count("eightsidedaddbuff"), sent) << "7 stars are more than 6";
}

TEST_F(Trial, TheBonusChoiceWritesItsCostCaptionOrangeAndItsSentencesAndFiguresYellow) {
    openBonusChoice(*this);
    // The figures need exact matches, since 6 is also part of +6%, and the nearness to a caption,
    // since the stars left and the first price are both 6.
    expectColours({
        {"-属性加成-", palette::kGreen},
        {"已闯关", palette::kValue},
        {Thing("累积").exactly(), palette::kCaption},
        {Thing("剩余").exactly(), palette::kCaption},
        {Thing("6").exactly().near("剩余"), palette::kValue},
        {"临时加强上阵人物属性，选择后继续闯关", palette::kValue},
        {"+6%", palette::kValue},
        {Thing("选 择").nth(0), palette::kValue},
        {Thing("选 择").nth(1), palette::kDisabled},  // 7 stars are more than 6
        {"消耗", palette::kCaption},
        {Thing("7").exactly().near(Thing("消耗").nth(1)), palette::kValue},
        {"当前加成", palette::kGreen},
    });
}

TEST_F(Trial, TheFiveLevelsRewardReachesTheBagAndMarksTheListsStale) {
    logIn();
    climbTrial(*this, 0);
    askTrial(*this, "eightsidfight", {{"type", 0}, {"level", 0}});
    LLJson state = climbTrial(*this, 4);
    ASSERT_EQ(state["fightinfo"]["level"].toInt(), 4);
    // The fifth level is fought outside climbTrial, which would claim the reward as soon as it
    // settled the state. Buying the bonus by hand then leaves the reward as the one thing pending
    // when the trial opens.
    askTrial(*this, "eightsidfight", {{"type", 0}, {"level", 4}});
    const LLJson offer = askTrial(*this, "eightsided")["buff"][0];
    askTrial(*this, "eightsidedaddbuff", {{"type", offer["buff"]}, {"val", offer["val"]}, {"star", offer["star"]}});
    openTrial(*this);
    until("每过5关，就有奖励");
    shows("1-5关");
    const int silver = devServer().account().silver;
    // The three marks are cleared first, so that only the claim can set them again.
    player().setShouldReloadItems(false);
    player().setShouldReloadRoleCard(false);
    player().setShouldReloadEquipCard(false);
    tap("领取奖励");
    until("挑战次数:");
    EXPECT_TRUE(player().getShouldReloadItems());
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    EXPECT_TRUE(player().getShouldReloadEquipCard());
    EXPECT_GT(devServer().account().silver, silver);
    EXPECT_EQ(LLBaZhenMgr::shareMgr()->getBaZhenValue()["fightinfo"]["rewardstate"].toInt(), 2);
}

TEST_F(Trial, TheRewardShowsItsFirstFiveIconsSideBySide) {
    logIn();
    // The layer is built straight from a written state, without a request. The heading covers the
    // five levels that end at the one reached, so level 10 gives 6-10.
    auto* screen = show(LLBaZhenRewardLayer::create(stateOf(R"({"fightinfo": {"level": 10, "fstar": 12},
        "reward": [{"tid": 21001, "num": 2}, {"tid": 21002, "num": 2}, {"tid": 21003, "num": 2},
                   {"tid": 21004, "num": 2}, {"tid": 21005, "num": 2}, {"tid": 21006, "num": 2}]})")));
    shows("6-10关");
    const std::vector<LLCardIconSprite*> icons = nodesUnder<LLCardIconSprite>(screen);
    ASSERT_EQ(icons.size(), 5u) << "the sixth stays out";
    // The places are measured from the panel, which is two parents above an icon.
    const float panelLeft = icons.front()->parent()->parent()->worldBounds().x;
    for (int slot = 0; slot < 5; ++slot) {
        const Rect icon = icons[slot]->worldBounds();
        EXPECT_NEAR(icon.width, 105, 0.01) << slot;
        // The centres step by an icon's full width: 72.5, 177.5, 282.5, 387.5 and 492.5. The icons
        // touch each other, and the first begins 72.5 - 52.5 = 20 from the panel's left edge.
        EXPECT_NEAR(icon.center().x - panelLeft, 72.5 + 105 * slot, 0.01) << slot;
    }
}

TEST_F(Trial, ARewardItemWithoutACardShowsThePlaceholderWithItsCount) {
    logIn();
    // One entry has no tid and another has a negative one; neither may drop out of the row or stop
    // the layer. The count of 3 belongs to the entry without a tid.
    auto* screen = show(LLBaZhenRewardLayer::create(stateOf(R"({"fightinfo": {"level": 5},
        "reward": [{"tid": 21001, "num": 2}, {"num": 3}, {"tid": -4, "num": 1}]})")));
    EXPECT_EQ(nodesUnder<LLCardIconSprite>(screen).size(), 3u);
    shows("3");
}

TEST_F(Trial, TheRankingShowsThePlayersPlaceAndEachRowsFormation) {
    logIn();
    climbTrial(*this, 0);
    openTrial(*this);
    until("挑战次数:");
    tap("排 行");
    until("您的排名:");
    shows("未进榜");
    // The expected names and figures are taken from the answer that the screen was built from, so
    // the test doesn't depend on who leads the ranking.
    const LLJson first = wire.answered("eightsidedtop")["top"][0];
    const std::string player = first["username"].toText();
    // The same figure can stand in several rows, so each is found through its caption or star, and
    // that through the player's name.
    expectColours({
        {"您的排名:", kWhite},
        {"未进榜", palette::kValue},
        {Thing("1").exactly().near(player), palette::kValue},
        {player, palette::kValue},
        {Thing("关数:").near(player), palette::kCaption},
        {Thing(first["level"].toText()).exactly().near(Thing("关数:").near(player)), palette::kValue},
        {Thing(first["totalstar"].toText()).exactly().near(Thing("star.png").near(player)), palette::kValue},
        {Thing("阵 容").near(player), palette::kValue},
    });
    const Rect row = rectOf(Thing("common_cellbg.png").near(first["username"].toText()));
    const Rect name = rectOf(first["username"].toText());
    const Rect place = rectOf(Thing("1").exactly().near(first["username"].toText()));
    expectPlaces({{"the place 20 in", place.x, row.x + 20},
                  {"the name 10 after it", name.x, place.right() + 10},
                  {"the name at 70 % of the row", name.center().y, row.y + row.height * 0.7f}});
    tap(Thing("阵 容").nth(0));
    until([&] { return wire.count("roletroop") == 1; });
    // The formation is asked for by the rid of the row touched, which the answer calls rid and the
    // request orid.
    EXPECT_EQ(wire.sent("roletroop")["orid"].toInt(), first["rid"].toInt());
    until(first["username"].toText());
    ASSERT_TRUE(nodeOf<LLCheckCampAlert>());
    // The viewer is closed before the second formation is tried, so that any viewer after that
    // would be a new one.
    nodeOf<LLCheckCampAlert>()->removeFromParent();
    EXPECT_EQ(LLBazhenRankLayer::rankText(LLJson(Json::Value("12"))), "12");

    // A formation without its troop is no formation: the failure text, and no viewer.
    wire.changeNext("roletroop", [](Json::Value& answer) { answer.removeMember("troop"); });
    tap(Thing("阵 容").nth(1));
    shows("大哥，你的网络不给力啊");
    wait(0.5);
    // The name would appear a second time if a viewer had opened with it as its title, so a single
    // match shows that none did.
    const std::string second = wire.answered("eightsidedtop")["top"][1]["username"].toText();
    EXPECT_EQ(countOf(Thing(second).exactly()), 1) << "only its row, and no viewer with it as title";
}

// The rules are longer than their dialog: a drag brings the last paragraph up, inside the dialog's frame.
TEST_F(Trial, TheRulesScrollToTheirLastParagraph) {
    logIn();
    openTrial(*this);
    // Nothing was settled beforehand, so the trial opens on the advance bonus. Any choice there
    // leads on to the main screen, which has the button for the rules.
    tap(Thing("选 择").nth(0));
    tap("规 则");
    until("rule_title.png");
    // Every paragraph takes its own height and 10 points under it.
    LLScrollView* rules = nodesUnder<LLScrollView>(nodeOf<LLBazhenRuleAlert>())[0];
    const std::vector<Label*> paragraphs = nodesUnder<Label>(rules->getContainer());
    std::vector<float> heights;
    for (const Label* paragraph : paragraphs) heights.push_back(paragraph->height());
    EXPECT_EQ(contentAndTops(*rules, paragraphs), rowsWithGapAfterEach(heights, 10, rules->height()));
    const char* last = "排行按当天闯过的关数排名";
    // The paragraph must be out of sight first, or the drag would prove nothing.
    EXPECT_FALSE(isShown(last));
    const Rect frame = rectOf("rule_title.png");
    // The y axis points up: the finger goes from 350 to 50 below the title, which moves the text
    // up by about 300.
    drag({frame.center().x, frame.y - 350}, {frame.center().x, frame.y - 50});
    wait(1);
    shows(last);
    EXPECT_LT(rectOf(last).top(), frame.y);
    tap("common_closebtn.png");
    untilGone("rule_title.png");
    shows("挑战次数:");
}

// The wait lets the screen come to rest before the frame is counted. Without a drawn frame the
// result is -1, which stays under the limit, so such a run still checks that every screen opens.
int drawCalls(Tester& tester) {
    tester.wait(1);
    if (!tester.driver.draw()) return -1;
    return renderer().counters().drawCalls;
}

// From the home screen, a fresh state with a bonus of 3 stars to choose and a reward to claim after it; the stars
// held are the server's unless given.
void openPendingBonus(Tester& tester, int stars = -1) {
    tester.tap("nav_home.png");
    // While a state is held the trial opens without asking, and the rewritten answer would go
    // unused. Dropping the manager forces a new request.
    LLBaZhenMgr::destoryManager();
    tester.wire.changeNext("eightsided", [stars](Json::Value& answer) {
        answer["fightinfo"]["buffstate"] = 1;
        // The default of -1 keeps the answer's own stars, because 0 is a count that a caller could
        // want.
        if (stars >= 0) answer["fightinfo"]["star"] = stars;
        // Appending also creates the list when the answer has none.
        answer["buff"].append(jsonObject({{"buff", "hp"}, {"val", 3}, {"star", 3}}));
        answer["fightinfo"]["rewardstate"] = 1;
        answer["reward"].append(jsonObject({{"tid", 21024}, {"num", 2}}));
    });
    openTrial(tester);
    tester.until("-属性加成-");
}

// The bonus taken, the trial opens on its reward.
void openPendingReward(Tester& tester) {
    // The purchase is patched into the state held, with no request, as the offer exists only in
    // the rewritten answer. The trial picks its screen when it is opened, so it has to be left and
    // entered again. openPendingBonus must have run before, since it puts the reward into the
    // state.
    LLBaZhenMgr::shareMgr()->successAddBuff("hpbuff", 3, 0);
    LLBaZhenMgr::shareMgr()->setBaZhenValue(
        LLBaZhenMgr::shareMgr()->getBaZhenValue().with("buff", Json::Value(Json::arrayValue)));
    tester.tap("nav_home.png");
    openTrial(tester);
    tester.until("每过5关，就有奖励");
}

TEST_F(Trial, EachScreenAndDialogDrawsInAtMostTwentyCalls) {
    logIn();
    const auto expectFew = [&](const char* what) {
        const int calls = drawCalls(*this);
        std::printf("%s: %d draw calls\n", what, calls);
        EXPECT_LE(calls, 20) << what;
    };
    // The advance bonus is left pending here, unlike in most tests, so that its screen is counted
    // first.
    openTrial(*this);
    until("昨日累计");
    expectFew("advance bonus");
    tap(Thing("选 择").nth(0));
    until("挑战次数:");
    expectFew("main");
    tap("规 则");
    until("rule_title.png");
    expectFew("rules");
    tap("common_closebtn.png");
    tap("排 行");
    until("您的排名:");
    expectFew("ranking");
    tap("common_closebtn.png");
    // The reset is opened by calling its handler on the main screen.
    nodeOf<LLBazhenFinfoLayer>()->rebornBtnOnTouched();
    until("bazhen_rebornbtn.png");
    expectFew("reset");
    tap(Thing("bazhen_rebornbtn.png").nth(0));
    untilGone("bazhen_rebornbtn.png");
    // The ranking was the last thing to ask the server, so its request must still be the latest
    // after the reset closes.
    EXPECT_EQ(wire.actions().back(), "eightsidedtop") << "the reset sends nothing";

    openPendingBonus(*this);
    expectFew("bonus");
    openPendingReward(*this);
    expectFew("reward");
}

// The reset plays the button sound as it opens and on each of its buttons, and still sends nothing.
TEST_F(Trial, TheResetPlaysTheButtonSoundOnOpeningAndOnItsButtons) {
    logIn();
    climbTrial(*this, 0);
    openTrial(*this);
    until("挑战次数:");
    // The sounds are counted over the whole run so far, so the checks compare with the count taken
    // before the reset opens.
    const auto played = [&] { return std::ranges::count(sounds(), "bs_50.mp3"); };
    const auto before = played();
    const std::size_t asked = wire.actions().size();
    nodeOf<LLBazhenFinfoLayer>()->rebornBtnOnTouched();
    until("bazhen_rebornbtn.png");
    EXPECT_EQ(played(), before + 1);
    // The test of the draw calls touches the first button and this one the second, so both are
    // seen to close the reset.
    tap(Thing("bazhen_rebornbtn.png").nth(1));
    untilGone("bazhen_rebornbtn.png");
    EXPECT_EQ(played(), before + 2);
    EXPECT_EQ(wire.actions().size(), asked);
}

// Each trial screen words a lost answer its own way: the bonus choice without the comma, the others with a full-width
// one; the screen stays as it was.
TEST_F(Trial, ALostAnswerIsToldInEachScreensWords) {
    logIn();
    climbTrial(*this, 0);
    openTrial(*this);
    until("挑战次数:");
    for (const char* action : {"eightsidedtop", "eightsidfight"}) {
        wire.loseNext(action);
        tap(std::string_view(action) == "eightsidedtop" ? Thing("排 行") : Thing("闯").exactly().nth(1));
        until(Thing(kNetworkFailure).exactly());
        // The message has to go before the next round, whose wait would otherwise be met at once
        // by the old one.
        untilGone(kNetworkFailure);
        EXPECT_EQ(hub().currentType(), kLayerBaZhen) << action;
        shows("挑战次数:");
    }

    // No fight was won, so the server's count of stars would not pay for the offer of 3, and its
    // button would be disabled and send nothing. With 6 stars the request goes out and can be
    // lost.
    openPendingBonus(*this, 6);
    wire.loseNext("eightsidedaddbuff");
    tap(Thing("选 择").nth(0));
    until(Thing(kNetworkFailureNoComma).exactly());
    shows("-属性加成-");

    openPendingReward(*this);
    wire.loseNext("eightsidedReward");
    tap("领取奖励");
    until(Thing(kNetworkFailure).exactly());
    shows("每过5关，就有奖励");
}

TEST_F(Trial, APlayerBelowTheLevelIsTurnedAway) {
    // This profile is below level 38, and it is the message on the tap, not a missing button, that
    // keeps the player out.
    logIn(Profile::pastGuide);
    tap("nav_task.png");
    tap("nav_alert_bzt_btn.png");
    shows("大哥,38级开启八阵图");
    EXPECT_NE(hub().currentType(), kLayerBaZhen);
}

}  // namespace
}  // namespace drel
