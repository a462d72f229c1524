// Tempering and levelling equipment, and cultivating horses, against the dev server.
#include "cards/growth/equipment/LLHorseNirvanaLayer.h"
#include "cards/growth/equipment/LLTemperEquipLayer.h"
#include "cards/growth/equipment/LLTemperRetAlertLayer.h"
#include "cards/growth/equipment/LLUpEquipLvLayer.h"
#include "cards/growth/general/LLRoleNirvanaLayer.h"
#include "cards/rows/CardCells.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLPackage.h"
#include "tests/cards/GrowthFlows.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "tests/support/Places.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr int kAxe = 16004;   // three stars
constexpr int kDilu = 19005;  // a horse of four stars
// Feeds a horse in place of a second horse of its name; the screens show it as "培养丹".
constexpr int kPill = 21062;

// Fills the account on the dev server, then opens a piece's screen from the equipment list. The
// helpers that edit the account come before the login, so that the client loads what they gave.
class GrowthEquipment : public GameTest {
protected:
    // Silver is set to the amount given, whatever was there, while the goods are added to those
    // held.
    void giveGoods(const server::Rewards& goods, int silver = 1'000'000) {
        devServer().edit([=](server::Player& player) {
            player.account.silver = silver;
            player.grant(goods);
        });
    }
    // The piece as package id 2 at level 40, worn by the general of the first seat.
    void wear(int tid) {
        // The id is the next free one, so this has to run before logInWithSpares adds its cards;
        // the tests then rely on 2.
        devServer().edit([tid](server::Player& player) { player.place(player.addCard(tid, 40), 0); });
    }
    void openFromList(const char* button, const char* piece) {
        tap("home_equipbtn.png");
        // Each row of the list has the same buttons, so the piece's name picks the row.
        tap(Thing(button).near(piece));
    }
    // The horse of package id 2 at stage 1 on its screen, with a pill chosen to feed it.
    void openHorseWithAPill() {
        // Three pills cover the 2 that the step from stage 1 to 2 takes, so tapping "培 养" sends a
        // request instead of being refused.
        giveGoods({{kPill, 3}});
        logInWithSpares(*this, {kDilu}, 1);
        openFromList("培 养", "的卢");
        tap("item_cell2.png");
        tap(Thing("选中").near("培养丹"));
        tap("确 定");
    }
    // What the tempering screen holds, not what the server has, so the screen must be open. The
    // first entry of that id decides, and no entry counts as 0.
    int heldCrystals() {
        for (const LLBaseCardData* item : nodeOf<LLTemperEquipLayer>()->materials()) {
            if (item->getCardId() == kRefineMaterialLow) return item->getNum();
        }
        return 0;
    }
};

// Under the effect's line, the ten-level caption one step lower ends at the middle, and the attribute caption two
// steps lower 40 left of it, each followed by what it names; a step is a name's height and 10.
TEST_F(GrowthEquipment, TheTemperResultsLinesStandAStepApart) {
    logIn();
    // Any piece will do, as the places are worked out from its own name's height; the starter
    // account must hold at least one.
    LLBaseCardData* piece = player().getPackage()->cardArrayByType(kCardTypeEquip).front();
    // 120 stands for the attribute before tempering and is shown to the left of the piece's
    // present one.
    LLTemperRetAlertLayer::create(piece, 120)->show();
    const float step = rectOf(piece->getCardName() + "+" + std::to_string(piece->getRound())).height + 10;
    const float effect = rectOf("淬炼等级效果提升").center().y;
    const float middle = winSize().width / 2;
    const Rect tenLevels = rectOf("每10级额外加");
    const Rect total = rectOf("总属性提升");
    EXPECT_NEAR(effect - tenLevels.center().y, step, 1);
    EXPECT_NEAR(effect - total.center().y, 2 * step, 1);
    EXPECT_FLOAT_EQ(tenLevels.right(), middle);
    EXPECT_FLOAT_EQ(total.right(), middle - 40);
    const Rect before = rectOf(Thing("120").exactly());
    EXPECT_GT(before.x, total.right());
    EXPECT_LT(before.right(), rectOf(Thing(std::to_string(piece->as<LLEquipCardData>()->getTemperAttr())).exactly()).x);
}

TEST_F(GrowthEquipment, TheTemperingPanelsSetTheirLinesByTheirOwnSteps) {
    giveGoods({{kRefineMaterialLow, 40}});
    logInWithSpares(*this, {kAxe});
    openFromList("淬 炼", "开山斧");
    const Rect title = rectOf("淬炼说明");
    // Kept for its height as well: the next level's caption, which appears after the tempering, is
    // compared with it to show that both have one text size.
    const Rect now = rectOf("当前淬炼等级提升");
    const float left = rectOf("common_titlebg_transparent.png").x;
    expectPlaces({
        {"\"当前淬炼等级提升\" 30 under the title", now.top(), title.y - 30},
        {"\"当前淬炼等级提升\" 20 in", now.x, left + 20},
        {"\"当前淬炼等级提升\" in 28 pt", now.height, rectOf("淬炼说明").height},
    });

    // The result panel appears with a tempering, so its places can be read from here on.
    tap(Thing("淬 炼").exactly());
    const Rect panel = rectOf("touming_frame.png");
    // Tied to the result's title, to take the arrow that belongs to this panel.
    const Rect arrow = rectOf(Thing("greenarrow.png").near("temperret_title.png"));
    expectPlaces({
        {"\"lv.png\" centred 60 in", rectOf(Thing("lv.png").near("temperret_title.png")).center().x, panel.x + 60},
        {"the arrow at 58 %", arrow.center().x, panel.x + panel.width * 0.58f},
        {"the line, 24 pt high, 50 under the title", arrow.center().y, rectOf("temperret_title.png").y - 50 - 14},
        {"\"下一淬炼等级提升\" in 28 pt", rectOf("下一淬炼等级提升").height, now.height},
    });
}

TEST_F(GrowthEquipment, TemperingTakesTheCrystalsThatItShowsAndKeepsTheRound) {
    // One tempering takes 10 of the low crystals, so 40 are enough for both of this test's.
    giveGoods({{kRefineMaterialLow, 40}, {kRefineMaterialMiddle, 3}});
    wear(kAxe);
    logInWithSpares(*this, {16006});
    const int attackBefore = firstUnitAttack(*this).second;
    openFromList("淬 炼", "开山斧");
    shows("淬炼说明");
    tap(Thing("淬 炼").exactly());
    EXPECT_EQ(wire.sent("refineequip")["cid"].toInt(), 2);
    EXPECT_EQ(bagCard(2)->getRound(), 1);
    EXPECT_EQ(serverCard(*this, 2).round, 1);
    // The screen's 30 and the server's 30 are checked apart, since the client takes the crystals
    // off its own list.
    EXPECT_EQ(heldCrystals(), 30);
    EXPECT_EQ(devServer().account().amountOf(kRefineMaterialLow), 30);
    // The flag would make the client fetch its equipment again. It can stay down because the new
    // round went into the very card that the package holds.
    EXPECT_FALSE(player().getShouldReloadEquipCard()) << "the piece shown is the one tempered";
    shows("temperret_title.png");
    shows(Thing("22").exactly());
    // The server works out its figure from the stored account and the client from its own cards,
    // so equal figures show that both apply the round in the same way.
    const auto [serverAttack, clientAttack] = firstUnitAttack(*this);
    EXPECT_EQ(serverAttack, clientAttack);
    EXPECT_GT(clientAttack, attackBefore);

    // The server carries this one out and its answer goes missing. The client stays at round 1
    // with 30 crystals until it loads the account again.
    wire.loseNext("refineequip");
    tap(Thing("淬 炼").exactly());
    shows(kNetworkFailure);
    EXPECT_EQ(std::tuple(bagCard(2)->getRound(), heldCrystals()), std::tuple(1, 30));

    relaunch();
    logIn(Profile::pastGuide);
    tap("home_equipbtn.png");
    EXPECT_EQ(bagCard(2)->getRound(), 2) << "the lost answer's round, from the server";
    // The rate is a float widened to double. 0.03 written as a double differs from it by far more
    // than the few last places that this comparison allows.
    EXPECT_DOUBLE_EQ(bagCard(2)->getRoundPercent(), double(0.03f));
}

// A success that lacks the new level or stage is a failure: the piece keeps what it had.
TEST_F(GrowthEquipment, ATemperingWithoutItsNewLevelChangesNothing) {
    giveGoods({{kRefineMaterialLow, 40}});
    logInWithSpares(*this, {kAxe});
    openFromList("淬 炼", "开山斧");
    // The code of the answer still says success, so the missing member alone has to stop the
    // change.
    wire.changeNext("refineequip", [](Json::Value& answer) { answer.removeMember("lv"); });
    tap(Thing("淬 炼").exactly());
    until([&] { return wire.count("refineequip") == 1; });
    // Leaves time for the answer to be handled after the request was counted; without it the piece
    // would be unchanged in any case.
    wait(0.5);
    EXPECT_EQ(bagCard(2)->getRound(), 0);
    absent("temperret_title.png");
}

TEST_F(GrowthEquipment, AHorsesStageWithoutItsNewStageChangesNothing) {
    openHorseWithAPill();
    // A horse's new stage comes as "round", where a tempering's comes as "lv".
    wire.changeNext("mountadvanced", [](Json::Value& answer) { answer.removeMember("round"); });
    tap("培 养");
    until([&] { return wire.count("mountadvanced") == 1; });
    wait(0.5);
    // The stage it was given at the login, neither raised nor set to 0 for the lack of a value.
    EXPECT_EQ(bagCard(2)->getRound(), 1);
}

TEST_F(GrowthEquipment, ALostHorseStageIsToldInTheToolkitsWordsAndChangesNothing) {
    openHorseWithAPill();
    wire.loseNext("mountadvanced");
    tap("培 养");
    // This screen takes its words from the table of interface texts, where tempering and levelling
    // show kNetworkFailure.
    until(Thing(LLTools::getUItextForKey("request_error_msg")).exactly());
    EXPECT_EQ(bagCard(2)->getRound(), 1);
}

TEST_F(GrowthEquipment, TemperingNeedsEnoughCrystalsAndAnotherPieceShowsItsOwn) {
    // One short of the 10 that a tempering takes, the nearest amount that must be refused.
    giveGoods({{kRefineMaterialLow, 9}});
    logInWithSpares(*this, {kAxe, 16006});
    openFromList("淬 炼", "开山斧");
    tap(Thing("淬 炼").exactly());
    shows("淬炼材料不足");
    // The client counts the crystals by itself and turns the tap down before anything is sent.
    EXPECT_EQ(wire.count("refineequip"), 0);
    EXPECT_EQ(Thing("9").exactly().near("当前").find()->node->color(), palette::kValue) << "short, in its own colour";

    tap("card_sprite_bg.png");
    tap(Thing("选中").near("古锭刀"));
    tap("确 定");
    // The material's picture has to change along with the piece, or the screen would show the
    // crystals of the one before.
    shows("tempermaterial_21025.png");
    EXPECT_EQ(nodeOf<LLTemperEquipLayer>()->getEquipToTemper()->getCardId(), 16006);
}

TEST_F(GrowthEquipment, DecomposingForCrystalsAddsThemToWhatIsHeld) {
    giveGoods({{kRefineMaterialLow, 3}});
    logInWithSpares(*this, {kAxe, 16001});
    openFromList("淬 炼", "开山斧");
    tap("材料获取");
    tap(Thing("分 解").exactly());
    nodeOf<LLAlertLayerNew>()->closeBtnOnTouched();
    tap(Thing("分 解").exactly());
    // The 3 held and the 2 gained must be one entry of the list. Had the 2 been added as a second
    // entry, heldCrystals would stop at the first and give 3.
    EXPECT_EQ(heldCrystals(), 3 + 2);
    shows(Thing("5").exactly());
}

TEST_F(GrowthEquipment, LevellingAddsTheLevelsOfTheAnswerUpToThreeTimesThePlayers) {
    // Enough silver to go from level 40 to the cap, so that the level ends the climb and not the
    // price.
    giveGoods({}, 20'000'000);
    wear(kAxe);
    logInWithSpares(*this, {});
    openFromList("升 级", "开山斧");
    tap(Thing("升 级").exactly());
    // How many levels a tap brings is up to the server, so the expected figure is read from its
    // answer.
    const int gained = wire.answered("equipgrade")["lv"].toInt();
    EXPECT_EQ(bagCard(2)->getLevel(), 40 + gained);
    EXPECT_EQ(serverCard(*this, 2).level, 40 + gained);
    EXPECT_TRUE(nodeOf<LLUpEquipLvLayer>()->showsResult());
    EXPECT_FALSE(player().getShouldReloadEquipCard()) << "the piece shown is the one levelled";
    // One level has its own picture, and two or more share another.
    shows(gained < 2 ? "normal_uplv.png" : "special_uplv.png");

    tap("一键升级");
    // Three times the player's level of 60.
    EXPECT_EQ(bagCard(2)->getLevel(), 180) << "as far as the player's level allows";
    EXPECT_EQ(serverCard(*this, 2).level, 180);
    // The client has to take off the same silver as the server over both requests; a difference
    // would show here.
    EXPECT_EQ(player().getCopper(), devServer().account().silver);
    EXPECT_EQ(firstUnitAttack(*this).first, firstUnitAttack(*this).second);
    shows("special_uplv.png");
    tap("一键升级");
    shows("已强化到最高等级");
    // The second tap at the cap is answered by the client, so the count stays at the first one's.
    EXPECT_EQ(wire.count("fastequipgrade"), 1);
}

TEST_F(GrowthEquipment, ALostLevellingIsToldWithAFullWidthCommaAndChangesNothing) {
    giveGoods({}, 20'000'000);
    wear(kAxe);
    logInWithSpares(*this, {});
    openFromList("升 级", "开山斧");
    // Both the level and the silver would come with the answer; without it the piece must stay at
    // the 40 that wear gave it.
    wire.loseNext("equipgrade");
    tap(Thing("升 级").exactly());
    until(Thing(kNetworkFailure).exactly());
    EXPECT_EQ(bagCard(2)->getLevel(), 40);
}

TEST_F(GrowthEquipment, TheLevellingPanelsSetTheirLinesWhereTheyShould) {
    giveGoods({});
    logInWithSpares(*this, {kAxe});
    openFromList("升 级", "开山斧");
    // The result panel has nothing to measure before a levelling, so one is made first.
    tap(Thing("升 级").exactly());
    // Both panels use title backgrounds, so each is found by something that stands in it.
    const Rect cost = rectOf(Thing("common_titlebg_opaque.png").near("升级消耗:"));
    const Rect result = rectOf(Thing("common_titlebg_transparent.png").near("lv.png"));
    const Rect lv = rectOf(Thing("lv.png").near("equip_uplv_title.png"));
    const Rect arrow = rectOf(Thing("greenarrow.png").near("lv.png"));
    expectPlaces({
        {"\"当前\" at 50", rectOf("当前").x, cost.x + 50},
        {"\"升级消耗:\" at 54 %", rectOf("升级消耗:").x, cost.x + cost.width * 0.54f},
        {"\"lv.png\" centred 50 in", lv.center().x, result.x + 50},
        {"\"lv.png\" at 40 % up", lv.center().y, result.y + result.height * 0.4f},
        {"the arrow 100 right of it", arrow.center().x, lv.center().x + 100},
    });
    EXPECT_EQ(countOf("copper.png"), 1) << "the cost stands right after its caption, with no coin";
}

TEST_F(GrowthEquipment, TheResultStaysForTheSamePieceAndGoesForAnother) {
    giveGoods({});
    logInWithSpares(*this, {kAxe, 16006});
    openFromList("升 级", "开山斧");
    tap(Thing("升 级").exactly());
    // Goes through the chooser to the piece of that name and tells whether the result is still
    // shown afterwards. Choosing the same piece takes the same path, so the difference comes from
    // the piece and not from the visit.
    const auto choose = [this](const char* name) {
        tap("card_sprite_bg.png");
        tap(Thing("选中").near(name));
        tap("确 定");
        return nodeOf<LLUpEquipLvLayer>()->showsResult();
    };
    EXPECT_TRUE(choose("开山斧"));
    EXPECT_FALSE(choose("古锭刀"));
    EXPECT_EQ(nodeOf<LLUpEquipLvLayer>()->levelsGained(), 1);
}

// Where the levelling screen puts its face, cost panel, buttons and hint, with a piece chosen: each hangs under the
// one above by half of both heights and a gap, grown with the window's height from 960.
struct LevellingPlaces {
    Size screen;
    // Heights of the centres, counted upwards from the foot of the window.
    float face, cost, buttons, hint;
};

// The size goes to the base's constructor, so the window has it before the test's body runs.
class EquipLevellingAtSize : public GameTest, public testing::WithParamInterface<LevellingPlaces> {
public:
    EquipLevellingAtSize() : GameTest(GetParam().screen) {}
};

// From face to cost panel is 264 at a height of 960 and 312.4 at 1136, which is 264 times 1136 /
// 960. The gap to the buttons is 95 at 960, which would put them at 157; the hint, itself held up
// at 113, lifts them to 161.
TEST_P(EquipLevellingAtSize, EachPartHangsUnderTheOneAboveByItsScaledGap) {
    logInWithSpares(*this, {kAxe});
    tap("home_equipbtn.png");
    tap(Thing("升 级").near("开山斧"));
    const LevellingPlaces& expected = GetParam();
    EXPECT_NEAR(rectOf("card_sprite_bg.png").center().y, expected.face, 1);
    EXPECT_NEAR(rectOf("common_titlebg_opaque.png").center().y, expected.cost, 1);
    EXPECT_NEAR(rectOf("一键升级").center().y, expected.buttons, 1);
    EXPECT_NEAR(rectOf(Thing("升 级").exactly()).center().y, expected.buttons, 1);
    const Rect hint = rectOf("征战“塞外马场”可以赢得大量银币");
    EXPECT_NEAR(hint.center().y, expected.hint, 1);
    // The two limits behind the lifted places: the hint stays above the bottom bar, and the
    // buttons do not reach down into the hint.
    EXPECT_GE(hint.y, ui::kAboveBottomBar);
    EXPECT_GE(rectOf("一键升级").y, hint.top());
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, EquipLevellingAtSize,
                         // Below 1136 high the hint keeps clear of the bottom bar, and at 960 the buttons of the hint.
                         testing::Values(LevellingPlaces{kSmallPhone, 516, 252, 161, 113},
                                         LevellingPlaces{kTallPhone, 643.6f, 331.2f, 218.8f, 138.3f},
                                         LevellingPlaces{kTablet, 562.4f, 280.8f, 179.5f, 113}),
                         [](const auto& info) {
                             // A case's name may hold letters, digits and underscores, so the
                             // sizes are written without a decimal point.
                             return strf("%.0fx%.0f", info.param.screen.width, info.param.screen.height);
                         });

// A class of its own because the window's size is fixed on construction, and the other tests here
// use the usual one.
class TemperingOnATallPhone : public GameTest {
public:
    TemperingOnATallPhone() : GameTest(kTallPhone) {}
};

// The buttons' centre: half their height and 35, grown with the window's height, over the 90 at the foot; the crystal
// panel 20 over them, grown as well.
TEST_F(TemperingOnATallPhone, TheButtonsStandTheirScaledGapOverTheFoot) {
    logInWithSpares(*this, {kAxe});
    tap("home_equipbtn.png");
    tap(Thing("淬 炼").near("开山斧"));
    // Divided as floats: in whole numbers the quotient would be 1 and nothing would be stretched.
    const float stretch = 1136 / 960.0f;
    // 70 grown by 1.183 is 82.8, which with the foot's 90 gives 172.8. The panel's 90 grow to
    // 106.5 and put it at 279.3.
    const float buttons = (35 + 35) * stretch + 90;
    EXPECT_NEAR(rectOf("材料获取").center().y, buttons, 0.5);
    EXPECT_NEAR(rectOf(Thing("淬 炼").exactly()).center().y, buttons, 0.5);
    EXPECT_NEAR(rectOf("common_titlebg_opaque.png").center().y, buttons + (35 + 35 + 20) * stretch, 0.5);
}

TEST_F(GrowthEquipment, LevellingWithTooLittleSilverSendsNothing) {
    // One less than the 4 that the screen asks for the next level.
    devServer().edit([](server::Player& player) { player.account.silver = 3; });
    logInWithSpares(*this, {kAxe});
    openFromList("升 级", "开山斧");
    shows(Thing("4").exactly());
    tap(Thing("升 级").exactly());
    shows("没有更多的银币了");
    // The refusal comes from the client, which compares the price with its own silver.
    EXPECT_EQ(wire.count("equipgrade"), 0);
}

// Without a card, the advancement screens ask for one on a 300 x 400 cell at 56 % of the height, in one line.
TEST_F(GrowthEquipment, WithoutACardTheAdvancementScreensAskOnACellOfTheirOwnSize) {
    logIn();
    const std::vector<std::pair<std::function<Node*()>, const char*>> screens{
        {[] { return LLRoleNirvanaLayer::create(nullptr, {}); }, "选择进阶武将"},
        {[] { return LLHorseNirvanaLayer::create(nullptr); }, "选择进阶坐骑"}};
    for (const auto& [make, words] : screens) {
        // Clears the stage between the two, so that the cell and the words found belong to the
        // screen just made.
        emptyScene();
        Node* screen = show(make());
        driver.settle();
        const Rect cell = nodesUnder<LLCellMenu>(screen)[0]->worldBounds();
        EXPECT_EQ(cell.size(), Size(300, 400)) << words;
        EXPECT_EQ(cell.center(), Point(winSize().width / 2, winSize().height * 0.56f)) << words;
        // Two lines of 40 would be 80 high, so anything under that is a single line.
        EXPECT_LT(rectOf(words).height, 2 * 40) << words;
    }
}

// Opened with no card, levelling a general writes its request in two green lines that bob; tempering writes it green
// and still, the others in the colour of a button's title and still. The hub opens the horse's screen only with a
// horse, so that one is pushed without.
TEST_F(GrowthEquipment, EachEmptyGrowthScreenWritesItsRequestInItsOwnLook) {
    logIn();
    // Makes a step to run later, inside the loop. The layer is captured by value because the
    // argument is gone by then.
    const auto through = [this](LLLayerType layer) { return [this, layer] { open(layer); }; };
    const struct {
        std::function<void()> reach;
        const char* words;
        Color color;
        // Tells of the bobbing too: of these screens, the one with two lines is also the one that
        // moves.
        bool twoLines;
    } screens[] = {
        {through(kLayerRoleUpLevel), "选择升级武将", palette::kGreen, true},
        {through(kLayerRoleNirvana), "选择进阶武将", palette::kValue, false},
        {through(kLayerEquipUpLevel), "选择升级装备", palette::kValue, false},
        {[] { hub().pushLayer(LLHorseNirvanaLayer::create(nullptr)); }, "选择进阶坐骑", palette::kValue, false},
        {through(kLayerTemperEquip), "选择淬炼装备", palette::kGreen, false},
    };
    for (const auto& screen : screens) {
        // Starts from home each time, so that the words of the screen before are gone and "选择进阶坐骑"
        // is laid over a known screen.
        open(kLayerHome);
        screen.reach();
        driver.settle();
        const auto shown = Thing(screen.words).exactly().find();
        ASSERT_TRUE(shown) << screen.words;
        const auto* words = dynamic_cast<const Label*>(shown->node);
        ASSERT_NE(words, nullptr) << screen.words;
        EXPECT_EQ(words->color(), screen.color) << screen.words;
        // The font size gives the height of about one line; more than one and a half of it means
        // that the text broke into two.
        EXPECT_EQ(words->height() > 1.5f * words->fontSize(), screen.twoLines) << screen.words;
        EXPECT_EQ(words->hasActions(), screen.twoLines) << screen.words;
    }
}

TEST_F(GrowthEquipment, TheHorseFaceStandsAt56PercentWithItsPipsUnderIt) {
    logInWithSpares(*this, {kDilu});
    openFromList("培 养", "的卢");
    const float height = winSize().height;
    // The places are taken from the frame around the face, and the height is the same 56 % at
    // which the empty cell stands.
    const Rect face = rectOf("card_sprite_frame.png");
    expectPlaces({
        {"the face at 56 %", face.center().y, height * 0.56f},
        {"the speed row 90 left of the face's middle", rectOf("speed_icon.png").x, face.center().x - 90},
        {"the pips 35 in from the face's left edge", rectOf(Thing("role_graypro.png").nth(0)).x, face.x + 35},
    });
}

TEST_F(GrowthEquipment, AHorseGrowsByANamesakeOrByPills) {
    giveGoods({{kPill, 3}});
    // Two of the same horse, so that either can be fed to the other.
    logInWithSpares(*this, {kDilu, kDilu});
    openFromList("培 养", "的卢");
    shows(Thing("192000").exactly());
    tap("item_cell2.png");
    tap(Thing("选中").near("的卢"));
    tap("确 定");
    tap("培 养");
    // The rows look alike, so which one is raised and which is used up is read from the request
    // instead of being assumed.
    const int target = wire.sent("mountadvanced")["target"].toInt();
    const int used = wire.sent("mountadvanced")["oblation"].toInt();
    EXPECT_NE(target, used);
    EXPECT_EQ(bagCard(target)->getRound(), 1);
    EXPECT_EQ(serverCard(*this, target).round, 1);
    // The horse fed leaves the bag, while the one raised keeps its id.
    EXPECT_EQ(bagCard(used), nullptr);

    tap("item_cell2.png");
    // From stage 1 the next step takes 2 pills, and 3 are held.
    shows("需要：2");
    // "需要" centred at 220 of its row, what is held 50 after it.
    const Rect need = rectOf("需要：2");
    EXPECT_FLOAT_EQ(need.center().x - nodeOf<LLCardChooseCellNew>()->worldBounds().x, 220);
    EXPECT_FLOAT_EQ(rectOf("拥有：").x - need.right(), 50);
    tap(Thing("选中").near("培养丹"));
    tap("确 定");
    shows("培养丹 X2");
    tap("培 养");
    EXPECT_EQ(wire.sent("mountadvanced")["item"].toInt(), kPill);
    EXPECT_EQ(bagCard(target)->getRound(), 2);
    // 3 less the 2 spent. That one is too few for the step after, which the end of this test
    // tries.
    EXPECT_EQ(devServer().account().amountOf(kPill), 1);
    EXPECT_NE(bagCard(target), nullptr) << "the pill's id names no card to remove";

    tap("item_cell2.png");
    tap(Thing("选中").near("培养丹"));
    shows("大哥，培养丹不足！");
    // The pill was turned down as it was ticked, so this confirms an empty choice and the next tap
    // finds nothing to feed.
    tap("确 定");
    tap("培 养");
    shows("大哥,请先选择祭品或培养丹");
    relaunch();
    logIn(Profile::pastGuide);
    tap("home_equipbtn.png");
    // Read after a new start, so it is the stage that the server kept.
    EXPECT_EQ(bagCard(target)->getRound(), 2);
}

TEST_F(GrowthEquipment, AUsedUpPillRemovesNoCardThatSharesItsId) {
    giveGoods({{kPill, 10}});
    logInWithSpares(*this, {kDilu});
    openFromList("培 养", "的卢");
    // Gives the pill the id of the horse itself. Items and cards are numbered apart, so the same
    // number may name one of both.
    wire.changeNext("mountchoice", [](Json::Value& answer) { answer["item"][0]["lid"] = 2; });
    tap("item_cell2.png");
    tap(Thing("选中").near("培养丹"));
    tap("确 定");
    // The answer is written here because the request names 2, which is not the pill's id on the
    // dev server.
    wire.replaceNext("mountadvanced", jsonObject({{"code", 1000}, {"round", 1}, {"roundrate", 0.04}}));
    tap("培 养");
    EXPECT_EQ(wire.sent("mountadvanced")["item"].toInt(), 2);
    // The horse must still be there: removing the offering by its id alone would have taken the
    // card being raised.
    ASSERT_NE(bagCard(2), nullptr);
    EXPECT_EQ(bagCard(2)->getRound(), 1);
}

}  // namespace
}  // namespace drel
