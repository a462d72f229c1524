// The stronghold war through its screens: the three routes into it, the map and its log, the own stronghold with its
// lineup and garrison, the enemy's with spying and the declaration, the attack, the depot and the rule pages.
#include "battle/BattleType.h"
#include "cards/formation/LLCheckCampAlert.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "devserver/DevServer.h"
#include "devserver/features/UnionSociety.h"
#include "devserver/features/UnionWar.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Renderer.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/navigation/ScreenTable.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/TextColours.h"
#include "ui/list/RowPager.h"
#include "ui/list/SnapStrip.h"
#include "union/war/LLUnionBattleMap.h"
#include "union/war/LLUnionDefCampLayer.h"
#include "union/war/LLUnionWarAttackLayer.h"
#include "union/war/LLUnionWarEnemyFort.h"
#include "union/war/LLUnionWarReforceLayer.h"
#include "union/war/LLUnionWarehouseLayer.h"
#include "union/war/WarScreens.h"
#include "union/war/WarTexts.h"

namespace drel {
namespace {

using UnionWar = GameTest;

// The server's index and the id belong together: holdTown(player, 0) takes the town with this id.
const int kRebelTown = server::war::townId(0);
const int kHeldTown = server::war::townId(3);

// Gives the bare Json::Value, which the wire's replacements and edited answers are made of.
Json::Value parse(const char* text) { return LLJson::parse(text).value(); }

// Declares war on the rebels' town, whose attack screen's reload brings an empty map.
void attackTheRebels(Tester& tester) {
    hub().jumpToLayer(kLayerUnionStronghold, kRebelTown);
    tester.tap("宣 战");
    // The replacement has to be in place before the tap that leads to the request. An empty list
    // without a stronghold or an attack routes to no screen, so the attack screen stays open when
    // its time is up.
    tester.wire.replaceNext("strongholdmap", parse(R"({"code":1000,"list":[]})"));
    tester.tap("确   认");
    tester.until("进攻倒计时：");
}

// Searches depth first for the whole text, the node itself included, and gives null if no label
// has it. Callers that use the result directly must first wait until the text shows.
Label* labelWith(Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<Label*>(node); label && label->text() == text) return label;
    for (const RefPtr<Node>& child : node->children()) {
        if (Label* found = labelWith(child.get(), text)) return found;
    }
    return nullptr;
}

TEST(UnionWarRoutes, TheHubTheCountdownAndTheHomeSceneEachRouteByTheirOwnRules) {
    // This test has no game around it, so it registers the war's screens itself before looking up
    // their rows.
    addUnionWarScreens(screens());
    const auto hubRoute = [](LLLayerType asked, const char* answer) {
        // A missing route becomes kLayerWithoutScreen, so that the table below can name "opens
        // nothing" like any other result.
        const std::optional<Route> route = screenRow(asked)->route(asked, LLJson(parse(answer)));
        return route ? route->screen : kLayerWithoutScreen;
    };
    // One request for a screen, the server's answer to it and the screen that must open.
    struct Case {
        LLLayerType asked;
        const char* answer;
        LLLayerType opens;
    };
    // The answer can override the request. For the map, an own stronghold or a running attack
    // comes first, and a time beside the attack opens nothing. For a stronghold, an id equal to
    // the own one opens the own screen, another id the enemy's, unless an attack is running. The
    // simple map ignores the own stronghold.
    for (const Case& c : {
             Case{kLayerUnionBattleMap, R"({"list":[{"id":1}]})", kLayerUnionBattleMap},
             Case{kLayerUnionBattleMap, R"({"list":[],"mystronghold":null})", kLayerWithoutScreen},
             Case{kLayerUnionBattleMap, R"({"list":[{"id":1}],"mystronghold":{"id":7}})", kLayerUnionStronghold},
             Case{kLayerUnionBattleMap, R"({"myattackinfo":{"id":3}})", kLayerUnionWarAttack},
             Case{kLayerUnionBattleMap, R"({"myattackinfo":{"id":3},"time":5})", kLayerWithoutScreen},
             Case{kLayerUnionStronghold, R"({"id":7,"mystronghold":{"id":7},"strongholdinfo":{"id":7}})",
                  kLayerUnionStronghold},
             Case{kLayerUnionStronghold, R"({"id":8,"mystronghold":{"id":7},"strongholdinfo":{"id":8}})",
                  kLayerUnionEnemyFort},
             Case{kLayerUnionStronghold, R"({"id":8,"myattackinfo":{"id":3},"strongholdinfo":{"id":8}})",
                  kLayerUnionWarAttack},
             Case{kLayerUnionBattleMapSimple, R"({"list":[{"id":1}],"mystronghold":{"id":7}})", kLayerUnionBattleMap},
         }) {
        EXPECT_EQ(hubRoute(c.asked, c.answer), c.opens) << c.answer;
    }

    // The end of the countdown: the stronghold, another attack or the map, and otherwise nothing.
    for (const Case& c : {Case{{}, R"({"mystronghold":{"id":7},"myattackinfo":{"id":3}})", kLayerUnionStronghold},
                          Case{{}, R"({"myattackinfo":{"id":3},"list":[{"id":1}]})", kLayerUnionWarAttack},
                          Case{{}, R"({"list":[{"id":1}]})", kLayerUnionBattleMap},
                          Case{{}, R"({"list":[],"mystronghold":null})", kLayerWithoutScreen}}) {
        // The asked field is left at its default here, because routeAfterAttack decides by the
        // answer alone. A stronghold goes before an attack, and an attack before the list.
        const std::optional<WarTurn> turn = routeAfterAttack(LLJson(parse(c.answer)));
        EXPECT_EQ(turn ? turn->type : kLayerWithoutScreen, c.opens) << c.answer;
    }
}

TEST_F(UnionWar, TheHomeSceneAfterAWarFightOpensWhatItsAnswerHolds) {
    logIn();
    // An answer with the message and the screen it must lead to. The empty list falls back to the
    // home scene, while a list with a town opens the map.
    const struct {
        const char* answer;
        const char* message;
        const char* shows;
    } cases[] = {
        {R"({"mystronghold":{"id":701,"time":0},"myattackinfo":{"id":702}})", "恭喜大哥,成功占领据点", "我方据点"},
        {R"({"myattackinfo":{"id":702,"time":60},"getdevote":5})", "恭喜大哥获得5势力贡献", "进攻倒计时："},
        {R"({"list":[]})", "大哥,数据不同步,请重新登录", "home_unionbtn.png"},
        {R"({"list":[{"id":701,"name":"洛阳"}]})", "大哥,敌人顽强抵抗,进攻失败", "势力争战"},
    };
    for (const auto& [answer, message, screen] : cases) {
        SCOPED_TRACE(answer);
        // Each case builds a fresh scene from its answer, so no screen of the case before is left
        // under it.
        LLGameManager::replaceScene(LLGameScene::create(kSceneInitUnionWar, LLJson(parse(answer))));
        until(message);
        shows(screen);
        // The message has to go before the next scene is built, so that the cases don't run into
        // each other.
        untilGone(message);
    }
}

TEST(UnionWarTexts, PricesBonusesAndAllotmentsFollowTheirRules) {
    // 10000 itself is still written in digits. Above it the amount is divided by ten thousand, so
    // 15000 reads 1.5.
    EXPECT_EQ(war::priceText(10000), "10000");
    EXPECT_EQ(war::priceText(20000), "2万");
    EXPECT_EQ(war::priceText(15000), "1.5万");
    // Fractions of a percent are cut off, not rounded: 15.5 gives 15. Yet 0.29 times 100 is
    // slightly under 29 in binary, as 0.57 times 100 is under 57, so a bare cast to int would show
    // 28 and 56.
    EXPECT_EQ(war::bonusText(LLJson(Json::Value(0.155))), "15%");
    EXPECT_EQ(war::bonusText(LLJson(Json::Value(0.29))), "29%");
    EXPECT_EQ(war::bonusText(LLJson(Json::Value("0.57"))), "57%");
    // A missing bonus reads as nought.
    EXPECT_EQ(war::bonusText(LLJson()), "0%");
    // A reserve of 35: +100, then -10, then -100.
    EXPECT_EQ(LLUnionSuppliesAllocateAlert::stepped(1, 100, 35), 35);
    // The result is kept between 1 and the reserve: 1 + 100 = 101 becomes 35, 35 - 10 stays 25,
    // and 25 - 100 = -75 becomes 1.
    EXPECT_EQ(LLUnionSuppliesAllocateAlert::stepped(35, -10, 35), 25);
    EXPECT_EQ(LLUnionSuppliesAllocateAlert::stepped(25, -100, 35), 1);
    // The sum would not fit an int here, so it has to be formed in a way that can't overflow
    // before it is limited.
    EXPECT_EQ(LLUnionSuppliesAllocateAlert::stepped(INT_MAX - 5, 100, INT_MAX), INT_MAX);
    // Posts are numbered from 1, so 0 has no entry and gives null.
    EXPECT_EQ(LLUnionDefCampLayer::post(0), nullptr);
    EXPECT_EQ(LLUnionDefCampLayer::post(3)->place.x, -30);
}

TEST_F(UnionWar, TheMapPlacesEveryTownCountsItsProtectionDownAndLeavesAHolderItsOwnWay) {
    logIn();
    // The change must be registered before the screen is opened, because opening it sends the
    // request.
    wire.changeNext("strongholdmap", [](Json::Value& answer) {
        answer["list"][9]["time"] = 1;  // near the top, where the map opens
        // Nought is reached within the test's wait, so the end of the protection can be watched.
        for (int k = 10; k < 12; ++k) answer["list"][k] = parse(R"({"id":799,"name":"远方","time":0})");
    });
    open(kLayerUnionBattleMap);
    until("势力争战");
    shows("动 态");
    shows("00:00:01");
    // After its one second the label has to disappear, rather than stay at 00:00:00.
    wait(1.5);
    absent("00:00:01");
    absent(Thing("00:00:00").exactly());
    int towns = 0;
    // Each town is one cell menu directly in the map's container. Other children, such as the
    // land, don't count.
    for (const RefPtr<Node>& node : nodeOf<LLUnionBattleMap>()->map()->getContainer()->children()) {
        towns += dynamic_cast<LLCellMenu*>(node.get()) ? 1 : 0;
    }
    EXPECT_EQ(towns, 12);
    // The place of an index past the tenth town changes from call to call, so one sample would
    // prove little. The loop takes twenty each for 10 and 11 and checks them against the allowed
    // area.
    for (int k = 0; k < 40; ++k) {
        const Point place = LLUnionBattleMap::townPlace(10 + k % 2);
        EXPECT_TRUE(place.x >= 100 && place.x < 620 && place.y >= 130 && place.y < 1130);
    }
    // The same index twice gives two places. Code that needs a town's place again must keep it.
    EXPECT_NE(LLUnionBattleMap::townPlace(10), LLUnionBattleMap::townPlace(10));

    tap("动 态");
    until("势力动态");
    const LLJson log = wire.answered("strongholdfightlog")["list"];
    // The check on the log needs at least one event in the server's answer.
    ASSERT_FALSE(log.empty());
    tap("common_closebtn.png");
    until("势力争战");
    EXPECT_EQ(wire.count("strongholdmap"), 2) << "the log goes back through the war entry";

    devServer().edit([](server::Player& player) { server::war::holdTown(player, 1); });
    // With the stronghold taken out of the answer, the missing buttons below can't be due to it.
    // They must follow from the simple map that was asked for.
    wire.changeNext("strongholdmap", [](Json::Value& answer) { answer.removeMember("mystronghold"); });
    hub().jumpToLayer(kLayerUnionBattleMapSimple);
    // A map with the same title is already showing, so waiting for the title would end at once.
    // The count shows that the new request went out.
    until([&] { return wire.count("strongholdmap") == 3; });
    wait(0.5);
    absent("动 态");
    absent("援 军");
    absent("仓 库");
}

// The defender chooser of the union's own stronghold, with that many members: the real ones, and made-up ones after
// them.
void openDefenderChooser(Tester& tester, int members) {
    // The union must hold the town before the war is opened, or the entry would lead to the map,
    // which has no button for the lineup.
    tester.devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    tester.open(kLayerUnionBattleMap);
    tester.tap("防 守");
    tester.until("伍长");
    // The list is asked for when a post's icon is tapped, so the change goes in after the lineup
    // is open and before that tap.
    tester.wire.changeNext("strongholdgenerallist", [members](Json::Value& answer) {
        // Filling starts behind the server's own members. If there are already enough of them,
        // nothing is added or removed.
        for (int k = answer["list"].size(); k < members; ++k) {
            answer["list"][k] = parse(R"({"name":"路人","lv":10,"battle":100,"jobname":"小弟","jname":""})");
            // Each made-up member needs an id of his own, since a choice is kept and sent by id.
            answer["list"][k]["rid"] = 900000 + k;
        }
    });
    // All posts share the empty icon, so the caption beside it picks this one.
    tester.tap(Thing("default_icon.png").near("伍长"));
    tester.until("选 中");
}

// What their screens give no colour is yellow; what they say is in the default colour stays white.
TEST_F(UnionWar, TheChooserAndTheRecruitsWriteTheirFiguresInThePlainYellow) {
    logIn();
    // Asking for one member adds nobody, and the first row is a real one.
    openDefenderChooser(*this, 1);
    const LLJson member = wire.answered("strongholdgenerallist")["list"][0];
    // The name ties both labels to this member's row, since the same caption stands in each row.
    expectColours({
        {Thing(strf("%d", member["battle"].toInt())).exactly().near(member["name"].toText()), palette::kValue},
        {Thing("战斗力:").near(member["name"].toText()), palette::kGreen},
    });

    open(kLayerUnionAttackReforce);
    until("招募援军");
    expectColours({{Thing("招募+").nth(0), palette::kValue}});
}

TEST_F(UnionWar, TheAttackWritesTheHitPointsInThePlainYellowAndTheBonusesInTheDefaultWhite) {
    logIn();
    attackTheRebels(*this);
    expectColours({
        {Thing("/").near("union_war_hpbg.png"), palette::kValue},
        {Thing("攻击+").near("我方援军："), kWhite},
    });
}

TEST_F(UnionWar, AnEventOfAnyOtherTypeThanNoughtIsRed) {
    logIn();
    wire.replaceNext(
        "strongholdfightlog",
        parse(R"({"code":1000,"list":[{"msg":"甲","type":0,"time":"a"},{"msg":"乙","type":2,"time":"b"}]})"));
    // Both events come in one answer, so once the second shows, labelWith finds the first as well.
    open(kLayerUnionBattleDynamic);
    until("乙");
    Scene* scene = director().runningScene();
    EXPECT_EQ(labelWith(scene, "甲")->color(), palette::kGreen);
    EXPECT_EQ(labelWith(scene, "乙")->color(), palette::kRed);
}

TEST_F(UnionWar, EveryEventAndEveryDefenderTakesItsRowAndAGapUnderIt) {
    logIn();
    Json::Value log = parse(R"({"code":1000,"list":[]})");
    for (int k = 0; k < 12; ++k)
        log["list"].append(jsonObject({{"msg", strf("事件%d", k)}, {"type", 0}, {"time", "t"}}));
    wire.replaceNext("strongholdfightlog", log);
    open(kLayerUnionBattleDynamic);
    until("事件0");
    std::vector<Node*> events;
    // An event's text is a direct child of its row, so the parent gives the height that the row
    // takes.
    for (int k = 0; k < 12; ++k) events.push_back(labelWith(director().runningScene(), strf("事件%d", k))->parent());
    std::vector<float> heights;
    for (const Node* event : events) heights.push_back(event->height());
    // The rows may differ in height, so the expected places are worked out from the measured ones,
    // with 20 points after each.
    EXPECT_EQ(contentAndTops(events), rowsWithGapAfterEach(heights, 20, scrollViewAbove(events[0])->height()));

    openDefenderChooser(*this, 12);
    LLScrollView& page = *nodeOf<LLUnionDefCampChooseLayer>()->pager()->pager()->pageView();
    std::vector<NinePatch*> cells;
    // The rows have no name to look for. They are told apart from other frames by their unscaled
    // size of 620 by 146.
    for (NinePatch* frame : nodesUnder<NinePatch>(page.getContainer())) {
        if (frame->size() == Size(620, 146)) cells.push_back(frame);
    }
    // Of the twelve members the first page holds ten, and two are left for the next.
    ASSERT_EQ(cells.size(), 10u);
    // Where the rows shrink to show whole beside the chat button, their gaps keep their 10 points.
    const float row = cells[0]->worldBounds().height;
    EXPECT_LE(row, 146);
    const std::vector<float> shown = contentAndTops(page, cells);
    const std::vector<float> expected = rowsWithGapAfterEach(std::vector<float>(10, row), 10);
    ASSERT_EQ(shown.size(), expected.size());
    // The shrunken rows bring rounding with them, so the places are compared within a hundredth of
    // a point.
    for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_NEAR(shown[k], expected[k], 0.01f) << k;
}

TEST_F(UnionWar, TheOwnStrongholdCountsItsLastSecondsAndPassesItsIdOn) {
    logIn();
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    // Two seconds are enough to see 2, 1 and 0. The last is shown for a second before the caption
    // goes too.
    wire.changeNext("strongholdmap", [](Json::Value& answer) { answer["mystronghold"]["time"] = 2; });
    open(kLayerUnionBattleMap);
    until("我方据点");
    shows("00:00:02");
    wait(1);
    shows("00:00:01");
    wait(1);
    shows("00:00:00");
    wait(1);
    absent("保护时间:");
    tap("守 军");
    until("招募守军");
    // The button must pass on the stronghold's id, because the garrison is asked for by town.
    EXPECT_EQ(wire.sent("strongholddefendinginfo")["id"].toInt(), kRebelTown);

    // The big map's plate is 20 points wider than its lettering, and leads to the map alone.
    tap("common_closebtn.png");
    until("我方据点");
    // Read now, while the stronghold's own screen is up. The tap below leaves it.
    const Rect lettering = rectOf("union_bigmap_font.png");
    const Rect plate = rectOf("common_btnbg1_n.png");
    EXPECT_FLOAT_EQ(plate.width, lettering.width + 20);
    EXPECT_FLOAT_EQ(plate.x, rectOf("common_topbar.png").x + 20);
    tap("union_bigmap_font.png");
    until("势力争战");
}

TEST_F(UnionWar, TheChoiceOfADefenderStaysCheckedOnEveryPageAndIsWhatIsSent) {
    logIn();
    openDefenderChooser(*this, 25);
    ui::RowPager* pager = nodeOf<LLUnionDefCampChooseLayer>()->pager();
    // At ten members a page, 25 make pages of 10, 10 and 5.
    EXPECT_EQ(pager->pageCount(), 3);
    // Rows and list share their order, so entries 1 and 2 belong to the buttons nth(1) and nth(2).
    const int first = wire.answered("strongholdgenerallist")["list"][1]["rid"].toInt();
    const int second = wire.answered("strongholdgenerallist")["list"][2]["rid"].toInt();

    // A, then B, then B again: nothing is chosen, and "确 认" only closes.
    tap(Thing("选 中").nth(1));
    tap(Thing("选 中").nth(2));
    tap(Thing("选 中").nth(2));
    // At most one member is chosen. B's tap replaced A, and B's second tap cleared the choice,
    // which reads as 0.
    EXPECT_EQ(nodeOf<LLUnionDefCampChooseLayer>()->chosen(), 0);

    tap(Thing("选 中").nth(1));
    EXPECT_EQ(nodeOf<LLUnionDefCampChooseLayer>()->chosen(), first);
    // Along the line of a row's name, where no button is.
    const float y = rectOf(Thing("lv.png").nth(1)).center().y;
    drag({560, y}, {100, y});
    // The page number may change before the strip has come to rest, so half a second follows
    // before the next drag.
    until([&] { return pager->currentPage() == 1; });
    wait(0.5);
    drag({100, y}, {560, y});
    until([&] { return pager->currentPage() == 0; });
    wait(0.5);
    auto* chooser = nodeOf<LLUnionDefCampChooseLayer>();
    EXPECT_EQ(chooser->chosen(), first);
    // Looks through the whole chooser, not just the page in front. One box may be checked, and its
    // tag must be the chosen member's id.
    int checked = 0;
    // A std::function, because the lambda calls itself for the children.
    std::function<void(Node*)> count = [&](Node* node) {
        if (auto* box = dynamic_cast<LLCellMenuChoose*>(node); box && box->isSelected()) {
            ++checked;
            EXPECT_EQ(box->tag(), first);
        }
        for (const RefPtr<Node>& child : node->children()) count(child.get());
    };
    count(chooser);
    EXPECT_EQ(checked, 1) << "the rebuilt page shows the choice";

    // A member's formation, over the chooser, which keeps its choice.
    tap(Thing("阵 容").nth(1));
    until([&] { return nodeOf<LLCheckCampAlert>() != nullptr; });
    // The formation is asked for by the member's id, which goes out as orid.
    EXPECT_EQ(wire.sent("roletroop")["orid"].toInt(), first);
    nodeOf<LLCheckCampAlert>()->close();
    EXPECT_EQ(chooser->chosen(), first);

    tap("确 认");
    until("战斗力:");
    EXPECT_EQ(wire.sent("strongholdchangegeneral")["generalid"].toInt(), first);
    // The post is number 10, the one whose icon opened the chooser.
    EXPECT_EQ(wire.sent("strongholdchangegeneral")["jobid"].toInt(), 10);
    EXPECT_NE(first, second);
    // The one request is from opening the lineup. The changed lineup comes with the order's own
    // answer.
    EXPECT_EQ(wire.count("strongholdgeneraltroop"), 1) << "the answer rebuilds the lineup";
}

// The dialog quotes the amount and price that the screen was built with, whatever later answers quote.
TEST_F(UnionWar, OnlySupplyingSpendsOnEggsAtThePriceTheScreenWasBuiltWith) {
    logIn();
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    // The two odd values mark the answer that the screen is built from. The hiring below brings
    // others, so the dialog shows which of the two it quotes.
    wire.changeNext("strongholddefendinginfo", [](Json::Value& answer) {
        answer["addprice"] = 66;
        answer["addeggnum"] = 9;
    });
    hub().jumpToLayer(kLayerUnionDefReforce, kRebelTown);
    until("招募守军");
    wire.changeNext("strongholdrecruitdefending", [](Json::Value& answer) {
        answer["addprice"] = 77;
        answer["addeggnum"] = 8;
    });
    // The second offer hires ten, and the new head count shows that the answer with 77 and 8 has
    // arrived.
    tap(Thing("招 募").nth(1));
    until("军队人数:  10");
    tap("union_jzpuls_btn.png");
    until("补 充");
    // Matched exactly, since the digits could also be part of a longer number.
    shows(Thing("66").exactly());
    shows(Thing("+9").exactly());
    absent(Thing("77").exactly());
    tap("common_closebtn.png");
    untilGone("补 充");
    tap("union_jzpuls_btn.png");
    until("补 充");
    // A new home scene while the dialog is open.
    LLGameManager::replaceScene(LLGameScene::create(kSceneInitHome));
    until("home_unionbtn.png");
    // Neither closing the dialog nor losing it with its scene may send an order.
    EXPECT_EQ(wire.count("strongholdsupply"), 0);

    // A screen opened afresh, where the confirmation is given this time and sends exactly one
    // order.
    hub().jumpToLayer(kLayerUnionDefReforce, kRebelTown);
    tap("union_jzpuls_btn.png");
    tap("补 充");
    until([&] { return wire.count("strongholdsupply") == 1; });
    EXPECT_EQ(wire.sent("strongholdsupply")["id"].toInt(), kRebelTown);
}

// The garrison shows its bonuses as they came, the reinforcements as whole percentages; an offer's "type" goes back as
// it came, here as a text.
TEST_F(UnionWar, EachScreenReadsItsBonusesItsOwnWayAndSendsTheOffersTypeAsItCame) {
    logIn();
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    // One bonus comes as a number, the other as ready text, and the second offer's type as a text
    // instead of a number.
    const auto tamper = [](Json::Value& answer) {
        answer["atkattr"] = 0.29;
        answer["hpattr"] = "8%";
        answer["list"][1]["type"] = "2";
    };
    wire.changeNext("strongholddefendinginfo", tamper);
    hub().jumpToLayer(kLayerUnionDefReforce, kRebelTown);
    until("招募守军");
    // 0.29 is written with one decimal, as 0.3, and "8%" is passed through unchanged.
    shows("军队加成:  攻击+0.3  血量+8%");
    tap(Thing("招 募").nth(1));
    until("军队人数:  10");
    // The bare JSON values are compared, because toInt() could hide that the text had become a
    // number.
    EXPECT_EQ(wire.sent("strongholdrecruitdefending")["type"].value(), Json::Value("2"));

    // This screen turns fractions into percentages, so its second bonus is the text 0.57 rather
    // than "8%".
    wire.changeNext("strongholdreinforcements", [](Json::Value& answer) {
        answer["atkattr"] = 0.29;
        answer["hpattr"] = "0.57";
        answer["list"][1]["type"] = "2";
    });
    open(kLayerUnionAttackReforce);
    until("招募援军");
    shows("攻击+29% 血量+57%");
    tap(Thing("招 募").nth(1));
    until([&] { return wire.count("strongholdrecruitreinforcements") == 1; });
    EXPECT_EQ(wire.sent("strongholdrecruitreinforcements")["type"].value(), Json::Value("2"));
}

TEST_F(UnionWar, TheGarrisonReloadsWhenItsServiceEndsEvenWhileAnOrderIsOut) {
    logIn();
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    wire.changeNext("strongholddefendinginfo", [](Json::Value& answer) {
        // A garrison that exists and has three seconds left, so that its end falls inside the
        // test.
        answer["reforcenum"] = 5;
        answer["time"] = 3;
    });
    hub().jumpToLayer(kLayerUnionDefReforce, kRebelTown);
    until("持续时间:  00:00:03");
    wait(1);
    shows("持续时间:  00:00:02");

    // The service ends while a hiring order is still unanswered: the reload is sent behind it, and only once.
    auto* screen = nodeOf<LLUnionWarDefReforceLayer>();
    // Answers are held back before the tap, so the order stays open while the clock runs on.
    holdAnswers();
    tap(Thing("招 募").nth(1));
    // Counted with the order already out, so that the reload shows as exactly one more.
    const std::size_t withTheOrder = HttpClient::shared().unanswered();
    EXPECT_FALSE(screen->isReloadPending());
    // About two seconds were left, so this goes past the end of the service.
    wait(2.5);
    EXPECT_TRUE(screen->isReloadPending());
    EXPECT_EQ(HttpClient::shared().unanswered(), withTheOrder + 1) << "the reload went out beside the order";
    // A reload while another is pending must send nothing, and the count stays where it was.
    screen->requestForReload();
    EXPECT_EQ(HttpClient::shared().unanswered(), withTheOrder + 1) << "at most one reload is out";
    releaseAnswers();
    until([&] { return !screen->isReloadPending(); });
    EXPECT_EQ(wire.count("strongholdrecruitdefending"), 1);
    // The first load and the one reload. The extra request left no trace.
    EXPECT_EQ(wire.count("strongholddefendinginfo"), 2);

    // A refused reload clears its mark, so that the next one goes out.
    wire.refuseNext("strongholddefendinginfo", 1001, "大哥,稍后再试");
    screen->requestForReload();
    until("大哥,稍后再试");
    EXPECT_FALSE(screen->isReloadPending());
    screen->requestForReload();
    // The first load, the reload, the refused one and this one. A mark left behind by the refusal
    // would have stopped the fourth.
    until([&] { return wire.count("strongholddefendinginfo") == 4; });
}

TEST_F(UnionWar, SpyingNeedsTheGoldAndSendsThePostThatTheQuestionNamed) {
    logIn();
    hub().jumpToLayer(kLayerUnionStronghold, kHeldTown);
    until("据 点");
    const LLJson posts = wire.answered("strongholdinfo")["strongholdinfo"]["list"];
    const int price = posts[0]["eprice"].toInt();
    // One short of the price on the client. It refuses by itself, before asking the question.
    player().setGold(price - 1);
    tap("刺 探");
    shows("大哥，元宝不足!");
    absent("确定要花费");

    player().setGold(price);
    // The server charges its own account, so it needs the gold as well as the client.
    devServer().edit([price](server::Player& player) { player.account.gold = price; });
    tap("刺 探");
    until(strf("确定要花费%d元宝刺探敌方%s?", price, posts[0]["ejname"].toText()));
    nodeOf<LLUnionWarEnemyFort>()->strip()->select(1);  // the strip moved on meanwhile
    tap("确   认");
    until([&] { return wire.count("strongholdsurvey") == 1; });
    // The order must carry the post from the question, not the one that is in front by now.
    EXPECT_EQ(wire.sent("strongholdsurvey")["jobid"].toInt(), posts[0]["jobid"].toInt());
}

// A garrison that lists no post still offers the spy: the post in front reads as not spied out.
TEST_F(UnionWar, AnEmptyGarrisonOffersTheSpyOfItsPostInFront) {
    logIn();
    // Only the list is emptied. The rest of the answer still describes the enemy's stronghold, so
    // the same screen opens.
    wire.changeNext("strongholdinfo",
                    [](Json::Value& answer) { answer["strongholdinfo"]["list"] = Json::Value(Json::arrayValue); });
    hub().jumpToLayer(kLayerUnionStronghold, kHeldTown);
    until("据 点");
    wait(0.5);
    tap("刺 探");
    // Without an entry the price reads as 0 and the name as empty, and the question is still
    // asked.
    until("确定要花费0元宝刺探敌方?");
}

TEST_F(UnionWar, ARefusedOrLostOrderLeavesTheScreenAsItWas) {
    logIn();
    hub().jumpToLayer(kLayerUnionStronghold, kHeldTown);
    until("据 点");
    // The order gets no answer at all, unlike the refusal further down, which comes with a
    // message.
    wire.loseNext("strongholdsurvey");
    tap("刺 探");
    tap("确   认");
    until("大哥，你的网络不给力");
    // The post must still look unspied once the network message is up.
    shows(Thing("????").exactly());
    EXPECT_TRUE(nodeOf<LLUnionWarEnemyFort>()->strip());

    open(kLayerUnionWarehouse);
    until("储备军资：");
    // Kept as text before the order, to compare with what the screen shows after the refusal.
    const std::string reserve = wire.answered("strongholddepot")["resource"].toText();
    wire.refuseNext("strongholdallottrophy", 1001, "大哥,仓库正在清点");
    tap(Thing("分 配").nth(0));
    tap("确 认");
    until("大哥,仓库正在清点");
    shows(Thing(reserve).exactly());
    // The refusal must not reload the depot either. The one request is from opening it.
    EXPECT_EQ(wire.count("strongholddepot"), 1);
}

TEST_F(UnionWar, TheEnemyStripGlidesToThePostNearestAtItsOwnPace) {
    logIn();
    hub().jumpToLayer(kLayerUnionStronghold, kHeldTown);
    until("据 点");
    const LLJson posts = wire.answered("strongholdinfo")["strongholdinfo"]["list"];
    auto* fort = nodeOf<LLUnionWarEnemyFort>();
    // The posts stand 320 points apart, and the content moves to negative x as the strip goes on.
    ui::SnapStrip* strip = fort->strip();
    // Let go 200 points along, it glides the 120 left to the second post in 120 x 1.5 / 320 seconds.
    strip->setContentOffset({-200, 0});
    strip->snap();
    // The glide takes 0.5625 seconds. The checks at 0.45 and 0.75 lie on either side of its end.
    wait(0.45);
    EXPECT_TRUE(strip->isSnapping());
    // The post in front changes when the glide has ended, not when the strip passes the middle.
    EXPECT_EQ(fort->postInFront(), 0);
    wait(0.3);
    EXPECT_FALSE(strip->isSnapping());
    EXPECT_EQ(strip->getContentOffset().x, -320);
    EXPECT_EQ(fort->postInFront(), 1);
    shows(posts[1]["ejname"].toText());
}

// A new member of a union that holds a town, just past the guide: its lineup and depot are his to see only.
TEST_F(UnionWar, AMemberJustPastTheGuideSeesHisUnionsStrongholdButCommandsNothing) {
    logIn(Profile::pastGuide);
    devServer().edit([](server::Player& player) {
        player.setLevel(20);
        // Joins the first union on the server's roll directly, so that no application has to be
        // approved.
        server::unions::Society society(player);
        society.takeIn(society.roll.unions.begin()->second, player.account.rid);
    });
    tap("home_unionbtn.png");
    tap("union_home_ufbtn.png");
    until("我方据点");
    tap("防 守");
    until("元帅");
    // The server's flag says that he may not change the lineup. The missing plus signs follow from
    // it.
    EXPECT_EQ(wire.answered("strongholdgeneraltroop")["enable"].toInt(), 0);
    absent(Thing("+").exactly());
    const Rect marshal = rectOf("元帅");
    // The point is worked out from the caption, since there is no plus sign to aim at. y grows
    // upwards, so taking 42 away goes down to the icon.
    tap(Point{marshal.x + marshal.width / 2, marshal.y - 42 + marshal.height / 2});  // his icon, under the post's name
    wait(0.5);
    // The half second before this gives a wrongly sent request the time to show up.
    EXPECT_EQ(wire.count("strongholdgenerallist"), 0);
    tap("common_closebtn.png");
    until("我方据点");
    tap("仓 库");
    until("储备军资：");
    absent("分 配");
    shows("贡献:");
}

TEST_F(UnionWar, AUnionThatHoldsAStrongholdCannotDeclareWar) {
    logIn();
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    // Opened by the enemy town's id, since the usual entry would lead to the union's own
    // stronghold.
    hub().jumpToLayer(kLayerUnionStronghold, kHeldTown);
    until("据 点");
    tap("宣 战");
    wait(0.5);
    absent("是否对该据点发起进攻?");
}

TEST_F(UnionWar, TheAttackReadsItsEnemySafelyAndReloadsWhenItsTimeIsUp) {
    logIn();
    // The attack screen is built from the answer to the declaration, so the odd values go in
    // there.
    wire.changeNext("strongproclaimwar", [](Json::Value& answer) {
        answer["myattackinfo"]["etid"] = 0;
        // With a maximum of nought the share of hit points would be 0 divided by 0, which the
        // screen has to handle.
        answer["myattackinfo"]["eMaxHp"] = 0;
        answer["myattackinfo"]["eHp"] = 0;
        answer["myattackinfo"]["atkattr"] = 0.155;
        answer["myattackinfo"]["hpattr"] = 0.29;
        answer["myattackinfo"]["time"] = 2;
    });
    attackTheRebels(*this);
    // No enemy leader belongs to an etid of 0, so the unknown picture takes his place.
    shows("common_unknow.png");
    shows("0/0");
    shows("攻击+15%");
    shows("血量+29%");
    // The reload comes when the two seconds are over, and its empty map keeps this screen open for
    // the checks below.
    until([&] { return wire.count("strongholdmap") == 1; }, 5);
    // Two more seconds at nought, in which a clock that kept running would ask again.
    wait(2);
    shows("00 : 00");
    EXPECT_FALSE(nodeOf<LLUnionWarAttackLayer>()->isCounting());
    EXPECT_EQ(wire.count("strongholdmap"), 1) << "no second reload";
}

// An attack that comes with no time left asks for the war's state on its first step, a second on, and not before.
TEST_F(UnionWar, AnAttackWithNoTimeLeftAsksOnItsFirstStep) {
    logIn();
    // The screen starts with its time already used up, so there is no change to nought that could
    // set off the request.
    wire.changeNext("strongproclaimwar", [](Json::Value& answer) { answer["myattackinfo"]["time"] = 0; });
    attackTheRebels(*this);
    shows("00 : 00");
    EXPECT_EQ(wire.count("strongholdmap"), 0);
    until([&] { return wire.count("strongholdmap") == 1; }, 1.5);
}

TEST_F(UnionWar, TheAttacksReloadWaitsForAFightThatIsOut) {
    logIn();
    wire.changeNext("strongproclaimwar", [](Json::Value& answer) { answer["myattackinfo"]["time"] = 2; });
    // attackTheRebels isn't used here, so the reload gets the dev server's own answer and not an
    // empty map.
    hub().jumpToLayer(kLayerUnionStronghold, kRebelTown);
    tap("宣 战");
    tap("确   认");
    until("进攻倒计时：");
    // The fight is refused so that no battle scene replaces the attack screen before the held
    // reload can go out.
    wire.refuseNext("strongholdfight", 1001, "大哥,稍后再试");
    holdAnswers();
    tap(Thing("进 攻").near("进攻倒计时："));
    // Longer than the attack's two seconds, so the time runs out while the fight has no answer
    // yet.
    wait(3);
    EXPECT_TRUE(nodeOf<LLUnionWarAttackLayer>()->isReloadHeld());
    releaseAnswers();
    until("大哥,稍后再试");
    until([&] { return wire.count("strongholdmap") == 1; });
    // The map must come after the fight: held back, then sent once the refusal was in.
    EXPECT_EQ(wire.actions().back(), "strongholdmap");
}

TEST_F(UnionWar, AFightIsPlayedToTheServersResultAndTheTakenTownOpensAfterIt) {
    logIn();
    hub().jumpToLayer(kLayerUnionStronghold, kRebelTown);
    tap("宣 战");
    tap("确   认");
    // The countdown's caption tells this button from others with the same text.
    tap(Thing("进 攻").near("进攻倒计时："));
    // The battle is really played here, so the wait is given a much higher limit.
    until("我方据点", 240);
    until("恭喜大哥,成功占领据点");
    EXPECT_EQ(wire.count("strongholdmap"), 1) << "the fight's report";
    const LLJson fight = wire.answered("strongholdfight");
    // The answer is read after the fact, to show that the battle on screen belonged to this town
    // and was won.
    EXPECT_EQ(fight["id"].toInt(), kRebelTown);
    EXPECT_TRUE(fight["battleresult"]["result"].toBool());
}

TEST_F(UnionWar, TheDepotPagesItsMembersAndAllotsWhatTheLeaderGives) {
    logIn();
    wire.changeNext("strongholddepot", [](Json::Value& answer) {
        // The second member is repeated until there are 23 rows, which makes pages of 10, 10 and
        // 3.
        for (int k = answer["list"].size(); k < 23; ++k) answer["list"][k] = answer["list"][1];
    });
    open(kLayerUnionWarehouse);
    until("储备军资：");
    ui::RowPager* pager = nodeOf<LLUnionWarehouseLayer>()->pager();
    EXPECT_EQ(pager->pageCount(), 3);
    // Both are taken from the answer before the allotment, since reserve and supplies are checked
    // by their change.
    const int reserve = wire.answered("strongholddepot")["resource"].toInt();
    const LLJson member = wire.answered("strongholddepot")["list"][0];
    // The reserve and each row's figures in the yellow of their captions.
    const std::string name = member["rname"].toText();
    // Figures can repeat across the screen, so each is tied to its row's name or to its caption.
    expectColours({
        {Thing(strf("%d", reserve)).exactly().near("储备军资："), palette::kValue},
        {Thing(strf("%d", member["lv"].toInt())).exactly().near(name), palette::kValue},
        {Thing(strf("%d", member["battle"].toInt())).exactly().near(name), palette::kValue},
        {Thing(member["supplies"].toText()).exactly().near("军资:"), palette::kValue},
        {Thing(member["contribute"].toText()).exactly().near("贡献:"), palette::kValue},
    });
    tap(Thing("分 配").nth(0));
    until("分配军资的数量:");
    expectColours({{Thing("分配军资的数量:"), palette::kValue}});
    // The dialog starts at 1 and this button adds 10, hence the 11 below.
    tap("buyitem_addbtn1.png");
    tap("确 认");
    until([&] { return wire.count("strongholdallottrophy") == 1; });
    EXPECT_EQ(wire.sent("strongholdallottrophy")["num"].toInt(), 11);
    EXPECT_EQ(wire.sent("strongholdallottrophy")["mrid"].toInt(), member["rid"].toInt());
    until(strf("%d", reserve - 11));
    shows(Thing(std::to_string(member["supplies"].toInt() + 11)).exactly());
    // The reserve and the member's row were updated from the order's answer, without asking for
    // the depot again.
    EXPECT_EQ(wire.count("strongholddepot"), 1);

    wire.changeNext("strongholddepot", [](Json::Value& answer) {
        // Without the right to allot, the rows must come without their buttons.
        answer["canuse"] = 0;
        answer["resource"] = 0;
    });
    // Going home first makes the depot open anew, and so ask for the changed answer.
    hub().jumpToLayer(kLayerUnionHome);
    until("洛阳铁卫");
    open(kLayerUnionWarehouse);
    until("储备军资：");
    absent("分 配");
}

TEST_F(UnionWar, TheRulesGoBackWhereTheyWereOpened) {
    logIn();
    open(kLayerUnionAttackReforce);
    until("招募援军");
    tap("common_rule_textpic.png");
    until("援军规则");
    tap("common_closebtn.png");
    until("招募援军");
    // The way back goes through the screen's own entry, which asks the server once more.
    EXPECT_EQ(wire.count("strongholdreinforcements"), 2);
}

TEST_F(UnionWar, EachScreenDrawsInAtMostTwentyCalls) {
    logIn();
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    // Waits a second for the screen to settle before counting one frame. If nothing could be drawn
    // the result is -1, which the first loop's check for more than nought catches.
    const auto drawCalls = [&] {
        wait(1);
        if (!driver.draw()) return -1;
        return renderer().counters().drawCalls;
    };
    const struct {
        LLLayerType type;
        int id;
        const char* shows;
    } screens[] = {{kLayerUnionBattleMapSimple, 0, "势力争战"},
                   {kLayerUnionBattleDynamic, 0, "势力动态"},
                   {kLayerUnionStronghold, kRebelTown, "我方据点"},
                   {kLayerUnionDefCamp, kRebelTown, "伍长"},
                   {kLayerUnionDefReforce, kRebelTown, "招募守军"},
                   {kLayerUnionAttackReforce, 0, "招募援军"},
                   {kLayerUnionWarehouse, 0, "储备军资："},
                   {kLayerUnionStronghold, kHeldTown, "据 点"},
                   {kLayerUnionWarRule, 0, "争战规则"},
                   {kLayerUnionDefRule, kRebelTown, "守军规则"}};
    for (const auto& [type, id, text] : screens) {
        // Home comes between two screens, so that a text left over from the last one can't end the
        // wait early.
        hub().jumpToLayer(kLayerUnionHome);
        until("洛阳铁卫");
        hub().jumpToLayer(type, id);
        until(text);
        const int calls = drawCalls();
        std::printf("%s: %d draw calls\n", text, calls);
        EXPECT_LE(calls, 20) << text;
        EXPECT_GT(calls, 0) << text;
    }

    // The attack, the chooser and the dialogs, each over its screen.
    hub().openWithAnswer(kLayerUnionWarAttack,
                         LLJson(parse(R"({"id":702,"ejname":"守军","etid":10001,"eMaxHp":10,"eHp":5,"time":60})")));
    until("进攻倒计时：");
    const int attackCalls = drawCalls();
    std::printf("the attack: %d draw calls\n", attackCalls);
    EXPECT_LE(attackCalls, 20);
    // A screen, the button on it that opens the dialog, and a text by which the dialog is known.
    const struct {
        LLLayerType type;
        int id;
        Thing button;
        const char* shows;
    } dialogs[] = {{kLayerUnionDefCamp, kRebelTown, Thing("default_icon.png").near("伍长"), "选 中"},
                   {kLayerUnionDefReforce, kRebelTown, Thing("union_jzpuls_btn.png"), "补 充"},
                   {kLayerUnionStronghold, kHeldTown, Thing("刺 探"), "确定要花费"},
                   {kLayerUnionWarehouse, 0, Thing("分 配").nth(0), "分配军资的数量:"}};
    for (const auto& [type, id, button, text] : dialogs) {
        hub().jumpToLayer(kLayerUnionHome);
        until("洛阳铁卫");
        hub().jumpToLayer(type, id);
        tap(button);
        until(text);
        const int calls = drawCalls();
        std::printf("%s: %d draw calls\n", text, calls);
        EXPECT_LE(calls, 20) << text;
        // A new scene clears the dialog away, so that it isn't counted with the next one.
        LLGameManager::replaceScene(LLGameScene::create(kSceneInitHome));
        until("home_unionbtn.png");
    }
}

// Runs its tests once for each window size. The login is in the constructor, so each test starts
// at the home scene.
class UnionWarMapFrame : public GameTest, public testing::WithParamInterface<Size> {
protected:
    UnionWarMapFrame() : GameTest(GetParam()) { logIn(); }
};

TEST_P(UnionWarMapFrame, TheButtonsKeepClearOfTheChatButtonAndTheLandFillsTheWindow) {
    open(kLayerUnionBattleMap);
    until("势力争战");
    const Rect chat = hub().chatButtonCorner();
    // An empty rectangle overlaps nothing, and all the checks against the chat button would pass
    // without testing anything.
    ASSERT_FALSE(chat.isEmpty());
    // Starts empty, so the first button has no neighbour to overlap.
    Rect previous;
    for (const char* button : {"援 军", "动 态", "仓 库"}) {
        const std::optional<desktop::Shown> title = Thing(button).find();
        ASSERT_TRUE(title) << button;
        // The title is found by its text, but the button is larger. The climb ends at the cell
        // menu around it, whose bounds are what counts.
        Node* node = title->node;
        while (node && !dynamic_cast<LLCellMenu*>(node)) node = node->parent();
        ASSERT_TRUE(node) << button;
        const Rect rect = node->worldBounds();
        EXPECT_TRUE(rect.intersection(chat).isEmpty()) << button;
        EXPECT_TRUE(rect.intersection(previous).isEmpty()) << button;
        previous = rect;
        // No town, name or protection time shows under the row.
        const Rect view = nodeOf<LLUnionBattleMap>()->map()->worldBounds();
        for (const RefPtr<Node>& town : nodeOf<LLUnionBattleMap>()->map()->getContainer()->children()) {
            // Cut to the part inside the map's window, since towns scrolled out of it can't meet
            // the buttons.
            const Rect shown = town->worldBounds().intersection(view);
            if (town->isVisible() && !shown.isEmpty()) EXPECT_TRUE(shown.intersection(rect).isEmpty()) << button;
        }
    }
    const Rect land = rectOf("union_war_bg.png");
    // The land has to reach both sides of the window, or go beyond them.
    EXPECT_LE(land.x, 0);
    EXPECT_GE(land.right(), GetParam().width);
}

// The lists end above the chat button where it rests beside their rows, and the stronghold's row of buttons rises.
TEST_P(UnionWarMapFrame, TheListsAndTheStrongholdsButtonsKeepClearOfTheChatButton) {
    const Rect chat = hub().chatButtonCorner();
    const auto expectListClear = [&](const char* screen, float rowWidth) {
        const Rect view = nodeOf<ui::RowPager>()->worldBounds();
        // The pager is wider than its rows, which stand in its middle. In a window 700 wide, rows
        // of 630 reach from 35 to 665, and the chat button may stand beside them.
        const Rect rows{{(GetParam().width - rowWidth) / 2, view.y}, {rowWidth, view.height}};
        EXPECT_TRUE(rows.intersection(chat).isEmpty()) << screen;
        // The list may start less than 10 points above the chat button's top. More would waste
        // height.
        EXPECT_LT(view.y, chat.top() + 10) << screen << " keeps its height where nothing is in the way";
    };
    open(kLayerUnionWarehouse);
    until("储备军资：");
    expectListClear("the depot", 630);

    // Given after the depot was checked. From now on the war's entry leads to the own stronghold.
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    open(kLayerUnionBattleMap);
    until("我方据点");
    for (const char* button : {"防 守", "守 军", "动 态", "仓 库"}) {
        Node* node = Thing(button).find()->node;
        while (node && !dynamic_cast<LLCellMenu*>(node)) node = node->parent();
        ASSERT_TRUE(node) << button;
        EXPECT_TRUE(node->worldBounds().intersection(chat).isEmpty()) << button;
    }
    tap("防 守");
    until("元帅");
    // The chooser opens from a post's icon, and the caption picks the one to tap.
    tap(Thing("default_icon.png").near("元帅"));
    until("选 中");
    expectListClear("the member chooser", 620);
}

// Every post, held or empty, with its names, inside the board's frame, and the board between the top and bottom bars.
TEST_P(UnionWarMapFrame, EveryPostStandsOnTheBoardBetweenTheBars) {
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    open(kLayerUnionBattleMap);
    until("我方据点");
    tap("防 守");
    until("元帅");
    // One post is filled and the others stay empty, so both kinds are on the board when it is
    // measured.
    tap(Thing("default_icon.png").near("副将"));
    until("选 中");
    tap(Thing("选 中").nth(0));
    tap("确 认");
    until("战斗力:");
    Node* board = nodeOf<LLUnionDefCampLayer>()->board();
    const Rect frame = board->worldBounds();
    // y grows upwards, so top() is the frame's upper edge and y its lower one.
    EXPECT_LE(frame.top(), rectOf("common_topbar.png").y) << "under the top bar";
    EXPECT_GE(frame.y, 90) << "above the bottom bar";
    int shown = 0;
    for (const RefPtr<Node>& node : board->children()) {
        const Rect box = node->worldBounds();
        // A node without any area, such as a label with no text, has nothing that could stick out.
        if (box.isEmpty()) continue;
        const Rect inside = box.intersection(frame);
        const auto* label = dynamic_cast<const Label*>(node.get());
        // The part inside the frame must be as large as the whole box. Half a point is allowed for
        // rounding.
        EXPECT_TRUE(inside.width > box.width - 0.5f && inside.height > box.height - 0.5f)
            << (label ? label->text() : "an icon") << " at " << box.x << ", " << box.y;
        ++shown;
    }
    // Guards against a board whose children were all skipped as empty: 10 x 2 + 2 makes at least
    // 22.
    EXPECT_GE(shown, 10 * 2 + 2) << "ten icons and their names, and a holder's name and power";
}

// Each size becomes part of the test's name, so that 640 by 960 would read 640x960. GoogleTest
// needs these names to be unique, so two sizes mustn't round to the same one.
INSTANTIATE_TEST_SUITE_P(AtEachSize, UnionWarMapFrame, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

}  // namespace
}  // namespace drel
