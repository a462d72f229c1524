// The general, equipment and fragment lists, and the rows that they are made of.
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/detail/LLRoleBriefLayer.h"
#include "cards/formation/LLCampLayer.h"
#include "cards/formation/LLCheckCampAlert.h"
#include "cards/formation/SeatTable.h"
#include "cards/formation/standarIcon.h"
#include "cards/lists/CardOrders.h"
#include "cards/lists/LLBreakPointLayer.h"
#include "cards/rows/CardCells.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/base/Workers.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/Director.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "model/card/Cards.h"
#include "model/card/LLCamp.h"
#include "model/card/LLFightCardData.h"
#include "model/card/LLPackage.h"
#include "model/card/LLRoleCardData.h"
#include "tests/cards/FormationPlaces.h"
#include "tests/cards/SpareCards.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "ui/button/LLCellMenu.h"
#include "ui/card/LLCardSprite.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using ::testing::ElementsAre;

// Shared ground for the list tests: one helper isolates a single row, the other opens a list's
// fragment tab with chosen counts.
class CardLists : public GameTest {
protected:
    // The scene is emptied first, so that shows, absent and countOf can meet nothing but this row.
    // The caller's RefPtr keeps the row alive meanwhile.
    void showOnly(const RefPtr<Node>& row) {
        emptyScene();
        show(row.get());
    }

    // Call it after the login and on the home screen, as it begins by tapping a home button. The
    // keys are fragment ids, a card's id times kPieceIdFactor, and the values are the counts
    // owned. The server's data is changed before the tab is tapped, because that tap asks for the
    // list.
    void openPiecesOf(const Thing& homeButton, std::map<int, int> pieces) {
        devServer().edit([pieces](server::Player& player) { player.account.pieces = pieces; });
        tap(homeButton);
        tap("piece_textpic.png");
    }
};

// Any feature opens these through the hub, without the cards' headers.
TEST_F(CardLists, DetailPopupsAndFormationsOpenThroughTheHub) {
    logIn();
    // A missing card or formation must do no harm: the calls after these two still have to open
    // their popups.
    screens().showCardDetail(nullptr, nullptr);
    screens().showFormation(nullptr, 0);
    screens().showCardDetail(makeCard(kGuanPing * kPieceIdFactor), player().getCamp());
    until([&] { return nodeOf<LLRoleBriefLayer>() != nullptr; });  // a fragment shows its whole card
    shows(makeCard(kGuanPing)->getCardName());
    absent("更 换");
    // Every tab, the one shown too, builds its page anew.
    const RefPtr<LLScrollView> skills = nodeOf<LLScrollView>();
    ASSERT_NE(skills, nullptr);
    tap("brief_jinengfont.png");
    // The RefPtr keeps the old page alive after the popup has dropped it. Without a parent it is
    // out of the popup, which shows that tapping the selected tab really built another page.
    EXPECT_EQ(skills->parent(), nullptr);
    tap("common_closebtn.png");
    untilGone("brief_jibanfont.png");

    screens().showFormation(player().getCamp(), 0);
    until([&] { return nodeOf<LLCheckCampAlert>() != nullptr; });
}

// World y grows upwards, so a rectangle's y is its lower edge and a place further down has a
// negative y offset.
Point topLeftOf(const Rect& rect) { return {rect.x, rect.top()}; }

// Places that are fractions of a frame round differently on two paths.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

// The function buttons keep their places by kind and stars; a piece worn in no seat has no "更 换".
TEST_F(CardLists, EachDetailPopupPutsItsBoxAndButtonsWhereItsKindSays) {
    logIn();
    struct Case {
        int card;
        bool worn;
        std::vector<std::pair<std::string, float>> buttons;  // title and x as a fraction of the frame
    };
    const Case cases[] = {
        {19002, true, {{"更 换", 0.5f}}},
        {19003, true, {{"更 换", 0.3f}, {"培 养", 0.7f}}},
        {kIronSword, true, {{"更 换", 0.3f}, {"升 级", 0.7f}}},
        {kIronSword, false, {{"升 级", 0.7f}}},
        {16004, true, {{"更 换", 0.2f}, {"升 级", 0.5f}, {"淬 炼", 0.8f}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.card);
        LLBaseCardData* card = makeCard(each.card);
        // Being in a seat is what brings the "更 换" button. The iron sword is tried both ways: worn
        // it has buttons at 0.3 and 0.7, unworn just the one at 0.7, which does not move into the
        // gap.
        if (each.worn) card->as<LLFightCardData>()->setCampIdx(0);
        LLBaseBriefLayer* popup = LLBriefLayerFactory::create(card, nullptr);
        popup->show();
        const Rect frame = popup->frame()->worldBounds();
        for (const auto& [title, x] : each.buttons) {
            // The fractions count from the frame's lower left corner, so 0.12 of the height is
            // near the bottom. In a frame 600 wide, 0.3 and 0.7 would put the buttons 180 and 420
            // in.
            expectNear(rectOf(title).center(), frame.origin() + Point(frame.width * x, frame.height * 0.12f));
        }
        if (!each.worn) absent("更 换");
        expectNear(rectOf("common_blackframe.png").center(),
                   frame.origin() + Point(frame.width * 0.76f, frame.height * 0.54f));
        expectNear(topLeftOf(rectOf("简介")), topLeftOf(rectOf("common_blackframe.png")) + Point(10, -30));
        // Taken away before the next case, whose lookups by title and picture would otherwise find
        // this popup's buttons and box as well.
        popup->removeFromParent();
    }

    // The skill popup's box is 440 x 120 at 0.38 of its height, its heading 0.1 of the box in and 10 down.
    LLBaseBriefLayer* skill = LLBriefLayerFactory::create(makeCard(20000), nullptr);
    ASSERT_NE(skill, nullptr);
    skill->show();
    const Rect frame = skill->frame()->worldBounds();
    const Rect box = rectOf("common_blackframe.png");
    EXPECT_EQ(box.size(), Size(440, 120));
    expectNear(box.center(), frame.origin() + Point(frame.width / 2, frame.height * 0.38f));
    expectNear(topLeftOf(rectOf("简介")), topLeftOf(box) + Point(44, -10));
}

// The general's description box is 280 wide, 10 in from the right; the attribute boxes stand 10 in from the page's
// sides, their middles 60 under its top and 80 apart.
TEST_F(CardLists, TheGeneralPopupsBoxesStandWhereItsFrameSays) {
    logIn();
    LLBaseBriefLayer* popup = LLBriefLayerFactory::create(makeCard(kGuanPing), nullptr);
    popup->show();
    const Rect frame = popup->frame()->worldBounds();
    // The description and the panel under test share one picture. The narrower of the two is the
    // description, whatever order the search returns them in.
    Rect description = rectOf(Thing("common_blackframe.png").nth(0));
    Rect panel = rectOf(Thing("common_blackframe.png").nth(1));
    if (description.width > panel.width) std::swap(description, panel);
    EXPECT_FLOAT_EQ(description.width, 280);
    EXPECT_FLOAT_EQ(frame.right() - description.right(), 10);

    tap("brief_attrfont.png");
    // The page begins 10 above the panel's lower edge and is 330 high.
    const float pageTop = panel.y + 10 + 330;
    for (int index = 0; index < 8; ++index) {
        const Rect box = rectOf(Thing("common_frame5.png").nth(index));
        SCOPED_TRACE(index);
        // Two boxes to a row, by integer division: boxes 0 and 1 lie 60 under the page's top, 2
        // and 3 lie 140 under it, and 6 and 7 lie 300 under it.
        EXPECT_FLOAT_EQ(box.center().y, pageTop - 60 - 80 * (index / 2));
        // Even boxes are measured from the panel's left side, odd ones from its right: 10 from
        // panel to page and 10 more from page to box.
        EXPECT_FLOAT_EQ(index % 2 == 0 ? box.x - panel.x : panel.right() - box.right(), 10 + 10);
    }
}

// The viewer's arrows stand 50 in from its sides and 140 under its top, beside the seats 90 under it.
TEST_F(CardLists, TheFormationViewersArrowsStandBesideItsSeats) {
    logIn();
    LLCheckCampAlert::createWithCamp(player().getCamp())->show();
    // The frame's upper left corner, reached from its centre at 0.5 and 0.55 of the window by
    // going half of 620 left and half of 760 up.
    const Point topLeft = winSize().at({0.5, 0.55}) + Point(-310, 380);
    EXPECT_EQ(rectOf(Thing("arrow2.png").nth(0)).center(), topLeft + Point(50, -140));
    EXPECT_EQ(rectOf(Thing("arrow2.png").nth(1)).center(), topLeft + Point(620 - 50, -140));
    EXPECT_FLOAT_EQ(topLeft.y - nodesUnder<SeatTable>(nodeOf<LLCheckCampAlert>())[0]->worldBounds().top(), 90);
}

// The slots stand 100 and 520 in, their top row 130 above the card's middle and 134 apart; the seats' icons fill
// their 120-point cells.
TEST_F(CardLists, TheFormationViewersSlotsFlankItsCard) {
    logIn();
    LLCheckCampAlert* viewer = LLCheckCampAlert::createWithCamp(player().getCamp());
    viewer->show();
    const Point frame = viewer->frame()->worldBounds().origin();
    const float top = nodesUnder<LLRoleSpriteCard>(viewer)[0]->worldBounds().center().y + 130;
    // Keyed by the slots' tags, from the top down: 12, 11, 10 on the left and 7, 8, 9 on the
    // right. The x values count from the frame, while the y values are already world places. A
    // slot with any other tag makes at() throw, which fails the test.
    const std::map<int, Point> expected = {{12, {100, top}}, {11, {100, top - 134}}, {10, {100, top - 268}},
                                           {7, {520, top}},  {8, {520, top - 134}},  {9, {520, top - 268}}};
    for (const standarIcon* icon : nodesUnder<standarIcon>(viewer)) {
        const Point place = expected.at(icon->tag());
        EXPECT_EQ(icon->worldBounds().center(), Point(frame.x + place.x, place.y)) << icon->tag();
    }
    const Rect seat = rectOf(player().getCamp()->roleAtIndex(0)->getIconName());
    EXPECT_FLOAT_EQ(seat.height, 120);
    // Half of a 120-point cell each way, so the first seat's icon must sit exactly in the middle
    // of the first cell.
    EXPECT_EQ(seat.center(), nodesUnder<SeatTable>(viewer)[0]->worldBounds().origin() + Point(60, 60));
}

// Decoded ahead, whichever seat is shown: with equipment and skills, another general's, or one without a general.
TEST_F(CardLists, TheFormationViewerFindsEveryPictureDecodedAhead) {
    logIn();
    LLCamp& camp = *player().getCamp();
    // Seats fill from the front, so the number of generals fielded is also the index of the first
    // empty seat; the assertions below make sure of it.
    const int emptySeat = camp.getCurrentFightCount();
    ASSERT_NE(camp.unitAtIndex(0).weapon, nullptr);
    ASSERT_EQ(camp.roleAtIndex(emptySeat), nullptr);
    for (const int seat : {0, 1, emptySeat}) {
        // The order matters. Draining lets go of objects from the round before that may still hold
        // textures, and trimming to 0 then empties the cache, so that only what preparePictures
        // decodes can be there. The workers must have finished before the watch starts.
        AutoreleasePool::drain();
        textureCache().trimTo(0);
        LLCheckCampAlert::preparePictures(camp, seat);
        workers::waitForAll();
        const PictureWatch watch;
        // Built but not shown: creating the viewer is already what asks for its pictures.
        LLCheckCampAlert::createWithCamp(&camp, seat);
        EXPECT_THAT(watch.waited(), testing::IsEmpty()) << "seat " << seat;
        // The empty seat has no general and so no portrait to look for. For the others this proves
        // that the watch saw the viewer's requests, since an empty list of waits would also come
        // from a watch that saw nothing.
        if (const LLRoleCardData* role = camp.roleAtIndex(seat))
            EXPECT_THAT(watch.pictures(), testing::Contains(role->getBigPicName()));
    }
}

// The chooser's ground, a whole screen's picture, decodes while the equipment is out.
TEST_F(CardLists, TheEquipmentChoosersGroundIsDecodedWhileTheEquipmentIsOut) {
    logIn();
    tap("nav_camp.png");
    tap(slotPlace(kCardSubTypeWeapon));
    // Emptied once the weapon's popup is open, so the ground cannot be left over from an earlier
    // screen when the chooser asks for it.
    AutoreleasePool::drain();
    textureCache().trimTo(0);
    const PictureWatch watch;
    tap("更 换");
    until("更换装备");
    EXPECT_THAT(watch.pictures(), testing::Contains(ui::kListBackground));
    // The ground has to be asked for, yet must not be among the pictures that were waited for;
    // either check alone would miss the other half.
    EXPECT_THAT(watch.waited(), testing::Not(testing::Contains(ui::kListBackground)));
}

// On the formation screen's strip the arrows stand 15 above its middle, 3 in from its side and 3 over the seats'
// right end, and the seats 14 above where they would be centred.
TEST_F(CardLists, TheSeatStripsArrowsAndSeatsStandWhereTheStripSays) {
    logIn();
    tap("nav_camp.png");
    // The lower left corner of a strip 640 wide and 150 high, centred in the window and 24 under
    // its top.
    const Point strip = {winSize().width / 2 - 320, winSize().height - 24 - 150};
    const Rect left = rectOf(Thing("arrow2.png").nth(0));
    // Half the strip's height is 75, and 15 above that gives 90.
    EXPECT_EQ(left.center(), strip + Point(left.width / 2 + 3, 90));
    const Rect seats = nodesUnder<SeatTable>(director().runningScene())[0]->worldBounds();
    // Centred, the 124-high seats would stand 75 - 62 = 13 above the strip's lower edge; 14 more
    // makes 27.
    EXPECT_EQ(seats.origin(), strip + Point(40, 150 / 2.0f - 124 / 2.0f + 14));
    // The arrow's left edge reaches 3 over the seats, so its centre is half its width less 3
    // beyond their end.
    EXPECT_FLOAT_EQ(rectOf(Thing("arrow2.png").nth(1)).center().x, seats.right() + left.width / 2 - 3);
}

// The strip's table sounds a tapped seat, and so does the strip as it frames it.
TEST_F(CardLists, ATappedSeatSoundsOnceForItsCellAndOnceForTheStrip) {
    logIn(Profile::pastGuide);
    tap("nav_camp.png");
    // The log already holds sounds from the login and the way here, so the test compares counts
    // instead of expecting exactly two.
    const std::size_t before = std::ranges::count(sounds(), "bs_50.mp3");
    // 62 is half of the strip's 124-point height and falls inside the first cell.
    tap(nodesUnder<SeatTable>(director().runningScene())[0]->worldBounds().origin() + Point(62, 62));
    EXPECT_EQ(std::ranges::count(sounds(), "bs_50.mp3"), before + 2);
}

TEST_F(CardLists, AnEmptySeatStaysSelectedWhenItsBagCannotCome) {
    logIn(Profile::pastGuide);
    tap("nav_camp.png");
    const int empty = player().getCamp()->getCurrentFightCount();
    ASSERT_GT(empty, 0);
    // Marks the generals as out of date, so that tapping the empty seat has to ask the server for
    // the bag. That request is then the one to be lost.
    player().setShouldReloadRoleCard(true);
    wire.loseNext("bag");
    tap("camp_empty.png");
    // Without this count the test would also pass if no request had been sent and nothing had
    // failed.
    EXPECT_EQ(wire.count("bag"), 1);
    EXPECT_EQ(nodeOf<LLCampLayer>()->getSelectedIdx(), empty);
}

TEST_F(CardLists, ARowShowsWhatItsKindOfCardHas) {
    logIn();
    LLRoleCardData* divine = makeCard<LLRoleCardData>(kGuanPing, 82);
    divine->setRound(13);
    divine->setCampIdx(0);  // where another general stands
    showOnly(create<LLCardListCellRole>(divine));
    // Round 13 shows on this general as three and a half stars, and the row leaves out a "+0".
    EXPECT_EQ(countOf("star.png"), 3);
    EXPECT_EQ(countOf("halfstar.png"), 1);
    shows(Thing("82").exactly());
    shows(Thing(std::to_string(divine->getAtk())).exactly());
    absent("+0");
    // A seat number on the card is not enough: seat 0 holds another general, so this one must not
    // be called fielded.
    absent("已上阵");

    const LLCamp* camp = player().getCamp();
    showOnly(create<LLCardListCellRole>(camp->roleAtIndex(1)));
    shows("已上阵");
    shows("+12");
    // A fielded general's row shows the attack of the whole unit; the loose one above showed the
    // card's own getAtk().
    shows(Thing(std::to_string(camp->totalAtkOfUnit(1))).exactly());

    LLEquipCardData* weapon = camp->unitAtIndex(1).weapon;
    showOnly(create<LLCardListCellEquip>(weapon));
    shows("张飞装备中");
    // The weapon still lies in its unit, but the wearer's name comes from the owner's id, so
    // changing the id alone takes the words away.
    weapon->setOwnerId(9999);
    showOnly(create<LLCardListCellEquip>(weapon));
    absent("装备中");

    showOnly(create<LLCardListCellNew>(makeCard(kRefineMaterialLow)));
    absent("lv.png");
    // A chooser row without a card still has its button, and tapping it must not set a tick.
    showOnly(create<LLCardChooseCellRole>(nullptr));
    tap("选中");
    absent("common_dagou.png");
}

TEST_F(CardLists, ARowsTextHangsFromItsIconAndItsSeparator) {
    logIn();
    const LLCamp* camp = player().getCamp();
    LLRoleCardData* role = camp->roleAtIndex(1);
    RefPtr<LLCardListCellRole> row = create<LLCardListCellRole>(role);
    showOnly(row);
    // The frame's picture goes by whole stars, and lround takes a half upwards: 3.5 stars would
    // use frame 4.
    const Rect icon = rectOf(strf("iconframe_%ld.png", std::lround(role->getRealStar())));
    const Rect separator = rectOf("common_cellline.png");
    const Rect name = rectOf(Thing(role->getCardName()).exactly());
    EXPECT_NEAR(name.x, icon.right() + 4, 0.5);
    EXPECT_NEAR(name.y, separator.top(), 0.5) << "standing on the separator";
    EXPECT_NEAR(separator.right(), row->worldBounds().x + 630, 0.5);
    const Rect atk = rectOf("atk_icon.png");
    EXPECT_NEAR(atk.x, icon.right() + 4, 0.5);
    // The attack icon's y is its lower edge, and the defence icon's top has to meet it.
    EXPECT_NEAR(rectOf("def_icon.png").top(), atk.y, 0.5) << "under the attack icon, touching it";
    EXPECT_NEAR(rectOf("hp_icon.png").x - atk.x, 100, 0.5);

    LLEquipCardData* weapon = camp->unitAtIndex(1).weapon;
    RefPtr<LLCardListCellEquip> equipRow = create<LLCardListCellEquip>(weapon);
    showOnly(equipRow);
    const Rect main = rectOf(weapon->getAttrPicName());
    const Rect mainValue = rectOf(Thing(std::to_string(weapon->getTemperAttr())).exactly());
    EXPECT_NEAR(main.x, rectOf(strf("iconframe_%ld.png", std::lround(weapon->getRealStar()))).right(), 0.5);
    EXPECT_NEAR(main.center().y - equipRow->worldBounds().y, 50, 0.5);
    // Measured from the left edge of the first value to the middle of the second picture, so the
    // length of the number does not move the second attribute.
    EXPECT_NEAR(rectOf(weapon->getAttrPicName2()).center().x, mainValue.x + 100, 0.5);
}

TEST_F(CardLists, EachListHasItsOrder) {
    logIn();
    CardArray generals = cardsOf({kScarecrow, kSoldier, kMaChao, kMerchant, kGuanPing, kSoul});
    // A seat does not by itself put a card in front. Guan Ping in seat 0 leads, yet the scarecrow
    // in seat 1 stays behind Ma Chao and the soldier, who have no seat.
    generals[0]->as<LLRoleCardData>()->setCampIdx(1);
    generals[4]->as<LLRoleCardData>()->setCampIdx(0);
    EXPECT_THAT(idsOf(generalListOrder(generals)),
                ElementsAre(kGuanPing, kMaChao, kSoldier, kScarecrow, kMerchant, kSoul));
    // Here the merchant and the soldier come before Ma Chao, who stands ahead of both in the list
    // above.
    EXPECT_THAT(idsOf(decomposeOrder(cardsOf({kSmallScarecrow, kMaChao, kSoldier, kMerchant}))),
                ElementsAre(kMerchant, kSoldier, kMaChao, kSmallScarecrow));

    const CardArray equipment = cardsOf({18704, kIronSword, 16006, 16013});
    // The flag turns the first three round: 16013, 16006, 18704 become 18704, 16006, 16013. The
    // iron sword stays last either way.
    EXPECT_THAT(idsOf(equipListOrder(equipment, false)), ElementsAre(16013, 16006, 18704, kIronSword));
    EXPECT_THAT(idsOf(equipListOrder(equipment, true)), ElementsAre(18704, 16006, 16013, kIronSword));

    CardArray pieces;
    // A complete set comes first, so the soldier's 2 of 2 leads. The rest go by the number owned:
    // 4 before 3. How near a set is to complete does not count, as Ma Chao with 3 of 30 precedes
    // Guan Ping with 3 of 5.
    for (auto [id, owned, needed] :
         {std::tuple{kGuanPing, 3, 5}, {kMaChao, 3, 30}, {kArcher, 4, 9}, {kSoldier, 2, 2}}) {
        auto* piece = makeCard<LLPieceCardData>(id * kPieceIdFactor);
        piece->setNum(owned);
        piece->setTnum(needed);
        pieces.push_back(piece);
    }
    EXPECT_THAT(idsOf(pieceListOrder(pieces)), ElementsAre(kSoldier, kArcher, kMaChao, kGuanPing));
}

TEST_F(CardLists, RowButtonsOpenTheGrowthScreensWithTheirCard) {
    logInWithSpares(*this, {kSmallScarecrow, 16004, 19003, 19002});
    std::vector<std::pair<LLLayerType, int>> opened;
    for (LLLayerType type :
         {kLayerRoleUpLevel, kLayerRoleNirvana, kLayerEquipUpLevel, kLayerTemperEquip, kLayerHorseNirvana}) {
        // A recorder takes the place of each growth screen. Returning no node keeps the list on
        // show for the next tap. The type is captured by value, because the loop's variable is
        // gone by the time a button is tapped.
        screens().add(type, [&opened, type](const Opening& opening) -> Node* {
            opened.emplace_back(type, opening.card->getCardId());
            return nullptr;
        });
    }

    tap("home_rolebtn.png");
    shows("小稻草人");
    // Exactly one row may offer this button, so the tap cannot reach another general's.
    EXPECT_EQ(countOf(Thing("升级").exactly()), 1);
    tap(Thing("升级").exactly());
    tap(Thing("进阶").exactly());

    open(kLayerEquipList);
    shows("黄骠马");
    // Two horses are among the spares, but "培 养" is counted once: it belongs to 19003, and 19002
    // adds no button. The other two belong to 16004.
    for (const char* button : {"升 级", "淬 炼", "培 养"}) {
        EXPECT_EQ(countOf(button), 1);
        tap(button);
    }
    using Opened = std::pair<LLLayerType, int>;
    EXPECT_THAT(opened, ElementsAre(Opened{kLayerRoleUpLevel, 10102}, Opened{kLayerRoleNirvana, 10102},
                                    Opened{kLayerEquipUpLevel, 16004}, Opened{kLayerTemperEquip, 16004},
                                    Opened{kLayerHorseNirvana, 19003}));
}

// At 640 x 960 the general list ends above the chat button and keeps whole the four rows that its area shows at rest:
// the header and three generals; the fourth scrolls in below them.
TEST_F(CardLists, TheRowsAListShowsAtRestStayWholeClearOfTheChatButton) {
    logInWithSpares(*this, {10102, 10102, 10102});
    tap("home_rolebtn.png");
    LLScrollView* view = scrollViewAbove(nodesUnder<LLCardListCellNew>(director().runningScene()).front());
    ASSERT_NE(view, nullptr);
    const Rect shown = view->worldBounds();
    // The list's lower edge must not come below the top of the chat button's corner.
    EXPECT_GE(shown.y, hub().chatButtonCorner().top());
    std::map<int, Rect> rows;
    for (LLTableViewCell* row : nodesUnder<LLTableViewCell>(view)) {
        // Cells whose index is below 0 stand for no row and would spoil the map.
        if (row->getIdx() >= 0) rows[row->getIdx()] = row->worldBounds();
    }
    ASSERT_GE(rows.size(), 4u);
    EXPECT_NEAR(rows[0].top(), 740, 0.01);
    EXPECT_GE(rows[3].y, shown.y - 0.01) << "the third general shows whole";
    // The fourth general need not have a cell yet; if it has one, it must begin no higher than the
    // lower edge of the area.
    if (rows.contains(4)) EXPECT_LT(rows[4].top(), shown.y + 0.01);
}

TEST_F(CardLists, AnIconOpensItsDetailsExceptAmongGeneralsToDecompose) {
    logInWithSpares(*this, {kGuanPing});
    const std::string icon = makeCard(kGuanPing)->getIconName();
    const std::string portrait = makeCard(kGuanPing)->getBigPicName();
    open(kLayerSellRole);
    tap(icon);
    // The icon is in the row anyway, so the large portrait is the sign that the details have
    // opened.
    absent(portrait);
    open(kLayerRoleList);
    tap(icon);
    until(portrait);
}

TEST_F(CardLists, AGuidedListStandsStill) {
    logIn();
    // The same drag is made twice. With the guide running the header with its "分解" button must
    // stay; without it the header must scroll out of sight, which proves that the drag does move a
    // list that is free.
    for (bool guided : {true, false}) {
        open(kLayerHome);
        guided ? runGuideWithoutMasks() : player().setGuideRunning(false);
        open(kLayerRoleList);
        drag({300, 200}, {300, 600});
        wait(1);
        EXPECT_EQ(isShown(Thing("分解").exactly()), guided);
    }
}

TEST_F(CardLists, AnOverfullBagIsRedUntilItIsEnlarged) {
    logInWithSpares(*this, std::vector(50, kSoldier));
    tap("home_rolebtn.png");
    // The 50 spare soldiers join the one general already there, making 51 for 50 places. Enlarging
    // adds 5, so 51 of 55 fits and the usual colour returns.
    EXPECT_EQ(Thing("51 / 50").find()->node->color(), palette::kRed);
    tap(Thing("common_add.png").near("51 / 50"));
    tap(Thing("要").exactly());
    EXPECT_EQ(Thing("51 / 55").find()->node->color(), palette::kValue);
}

TEST_F(CardLists, OnlyTheEquipmentListAsksAgainForItsSelectedTab) {
    logIn(Profile::pastGuide);
    // The one fragment owned is equipment, so the generals' list has to call itself empty while
    // the equipment list below shows it.
    openPiecesOf("home_rolebtn.png", {{16013 * kPieceIdFactor, 3}});
    shows("还没有碎片");
    tap("piece_textpic.png");
    // The helper's tap sent this request; the second tap on the tab, now selected, must not send
    // another.
    EXPECT_EQ(wire.count("cardpiecelist"), 1);

    open(kLayerEquipList);
    absent("分解");
    wire.loseNext("cardpiecelist");
    tap("piece_textpic.png");
    absent("倚天剑碎片");
    tap("piece_textpic.png");
    tap("piece_textpic.png");
    shows("倚天剑碎片");
    // One request came from the generals' list and three from the equipment list: the lost one,
    // the one that filled the tab, and one more from tapping the tab while it was selected.
    EXPECT_EQ(wire.count("cardpiecelist"), 4);
}

// A lost or refused fragment list leaves the cards' tab as it was, with each list's own words for a lost one.
TEST_F(CardLists, AFragmentListThatFailsLeavesTheCardsShowing) {
    logIn(Profile::pastGuide);
    for (const auto& [home, lost] : {std::pair{"home_rolebtn.png", "大哥你的网络不给力啊"},
                                     std::pair{"home_equipbtn.png", "大哥，网络连接失败，请稍后再试"}}) {
        open(kLayerHome);
        tap(home);
        wire.loseNext("cardpiecelist");
        tap("piece_textpic.png");
        shows(Thing(lost).exactly());
        wire.refuseNext("cardpiecelist", 1001, "碎片暂不可看");
        tap("piece_textpic.png");
        shows("碎片暂不可看");
        // Neither failure may leave a half-built fragment list behind, and the selection must stay
        // on the cards' tab, index 0.
        EXPECT_TRUE(nodesUnder<LLBreakPointLayer>(director().runningScene()).empty()) << home;
        EXPECT_EQ(nodeOf<ui::Tabs>()->selectedIndex(), 0) << home;
    }
}

// The centres of the buttons right of the icon on the first row that has any, in its row, left to right.
std::vector<Point> rowButtonsOf() {
    for (const LLCardListCellNew* row : nodesUnder<LLCardListCellNew>(director().runningScene())) {
        std::vector<Point> found;
        for (Node* child : row->children()) {
            // An icon is a cell menu too, but it stands further left than 200.
            if (dynamic_cast<LLCellMenu*>(child) && child->x() > 200) found.push_back(child->position());
        }
        std::ranges::sort(found, {}, &Point::x);
        if (!found.empty()) return found;
    }
    return {};
}

// A general's buttons stand at 54, a piece of equipment's at 56, 10 in from the ground's right edge; a fragment's
// compose button at the ground's width - 80, on its count's line at 0.4 of the ground's height.
TEST_F(CardLists, EachRowPutsItsButtonsWhereItsKindSays) {
    logInWithSpares(*this, {kSmallScarecrow, 16004});
    tap("home_rolebtn.png");
    until("进阶");
    // Two buttons in one row lie 120 apart, and the places are the row's own, so scrolling does
    // not change them.
    EXPECT_THAT(rowButtonsOf(), ElementsAre(Point{445, 54}, Point{565, 54}));

    open(kLayerEquipList);
    until("升 级");
    EXPECT_EQ(rowButtonsOf().back(), (Point{565, 56}));

    open(kLayerHome);
    openPiecesOf("home_rolebtn.png", {{kMaChao * kPieceIdFactor, 7}});
    until("合并");
    // With a ground 630 wide and 150 high this is 630 - 80 = 550 and 0.4 x 150 = 60.
    EXPECT_THAT(rowButtonsOf(), ElementsAre(Point{550, 60}));
    // The start of the count is enough to find it, without the number that the fragment needs.
    EXPECT_FLOAT_EQ(rectOf("7 / ").center().y - rectOf("合并").center().y, 0);
}

// On the bar: the first tab's centre 120 in, the count 20 after the second tab, the "+" right against the count; in
// the header, in its own points (the rows may be shown shrunk), the button as large as its picture, 10 after the frame.
TEST_F(CardLists, TheBarAndTheHeaderStandWhereTheListSays) {
    logIn();
    for (const auto& [home, type] :
         {std::pair{"home_rolebtn.png", kCardTypeRole}, std::pair{"home_equipbtn.png", kCardTypeEquip}}) {
        open(kLayerHome);
        tap(home);
        const LLPackage& bag = *player().getPackage();
        const int capacity = type == kCardTypeRole ? bag.getRoleCapacity() : bag.getEquipCapacity();
        const std::string count = strf("%zu / %d", bag.cardArrayByType(type).size(), capacity);
        const ui::Tabs* tabs = nodeOf<ui::Tabs>();
        ASSERT_TRUE(tabs) << home;
        Node* label = Thing(count).exactly().find()->node;
        // The line places its children when it is arranged, so without this call the label's place
        // could still be the old one. The cast to a reference throws if the label's parent is no
        // ui::Line.
        dynamic_cast<ui::Line&>(*label->parent()).arrange();  // as the next frame draws it

        const Rect bar = rectOf("common_topbar.png");
        const Rect first = tabs->tab(0)->worldBounds();
        EXPECT_FLOAT_EQ(first.center().x - bar.x, 120) << home;
        EXPECT_FLOAT_EQ(first.center().y, bar.center().y) << home;
        const Rect second = tabs->tab(1)->worldBounds();
        EXPECT_FLOAT_EQ(second.x, first.right()) << home;
        EXPECT_FLOAT_EQ(label->worldBounds().x - second.right(), 20) << home;
        EXPECT_FLOAT_EQ(label->worldBounds().center().y, bar.center().y) << home;
        EXPECT_FLOAT_EQ(rectOf(Thing("common_add.png").near(count)).x, label->worldBounds().right()) << home;

        const Node* frame = Thing("common_blackframe.png").find()->node;
        const Node* button = Thing("分解").exactly().find()->node->parent();
        // bounds() is in the parent's points, so the two can be compared only when they share a
        // parent. Unlike worldBounds(), it is not affected by rows shown shrunk.
        ASSERT_EQ(button->parent(), frame->parent()) << home;
        EXPECT_EQ(button->bounds().size(), (Size{130, 60})) << home;
        EXPECT_FLOAT_EQ(button->bounds().x - frame->bounds().right(), 10) << home;
        EXPECT_FLOAT_EQ(button->y(), frame->y()) << home;
    }
}

// As a screen of its own the list starts 250 under the window's top, as wide as the design.
TEST_F(CardLists, TheFragmentScreenListsFrom250UnderTheTop) {
    logIn();
    open(kLayerCardPieces);
    until("合并");
    // No tabs or home button lead here; the layer is opened directly, so the table's place depends
    // on the screen itself.
    const Rect list = nodesUnder<LLTableView>(nodeOf<LLBreakPointLayer>())[0]->worldBounds();
    EXPECT_FLOAT_EQ(list.top(), winSize().height - 250);
    EXPECT_FLOAT_EQ(list.x, (winSize().width - 640) / 2);
    EXPECT_FLOAT_EQ(list.width, 640);
}

TEST_F(CardLists, ComposingSpendsFragmentsAndFillsTheBag) {
    logIn(Profile::pastGuide);
    openPiecesOf("home_rolebtn.png", {{kGuanPing * kPieceIdFactor, 40}, {kMaChao * kPieceIdFactor, 7}});
    // Ma Chao's 7 fragments are too few, so the tap must be turned down in the game before any
    // request goes out.
    tap(Thing("合并").near("马超碎片"));
    EXPECT_EQ(wire.count("cardpiececompound"), 0);

    // Complete sets are listed first, so the first button belongs to Guan Ping.
    tap(Thing("合并").nth(0));
    EXPECT_EQ(wire.sent("cardpiececompound")["tid"].toInt(), kGuanPing * kPieceIdFactor);
    shows("大哥,恭喜合成成功");
    // 20 of the 40 fragments are spent, which leaves 20 of 20, and the new general raises the bag
    // from 1 to 2.
    shows("20 / 20");
    shows("2 / 50");
    // This spends the last 20, so the row goes away and the bag counts 3.
    tap(Thing("合并").nth(0));
    absent("关平碎片");
    shows("3 / 50");

    tap("role_textpic.png");
    // The cards' tab must list both new generals without another login.
    EXPECT_EQ(countOf("关平"), 2);
}

TEST_F(CardLists, ALostCompositionIsToldWithAnAsciiCommaAndKeepsTheCounts) {
    logIn(Profile::pastGuide);
    openPiecesOf("home_rolebtn.png", {{kGuanPing * kPieceIdFactor, 40}});
    wire.loseNext("cardpiececompound");
    tap(Thing("合并").nth(0));
    until(Thing(kNetworkFailureNarrow).exactly());
    // With the reply lost the game must not take the fragments off, even though the request went
    // out.
    shows("40 / 20");
}

// A row composed away leaves the content's offset as it was: the rows below it stay where they stood.
TEST_F(CardLists, ComposingARowAwayKeepsTheListsOffset) {
    logIn();
    Json::Value list(Json::arrayValue);
    for (const CardEntry& entry : LLCardDataFactory::Instance()->getAllCardInfo()) {
        // Eight generals' fragments, each with exactly the 10 needed, so that one composition uses
        // up a whole row and the rest still overflow the screen.
        if (list.size() == 8) break;
        if (LLTools::cardTypeByCardid(entry.id) != kCardTypeRole) continue;
        list.append(jsonObject({{"tid", entry.id * kPieceIdFactor}, {"tnum", 10}, {"cnum", 10}}));
    }
    wire.replaceNext("cardpiecelist", jsonObject({{"code", 1000}, {"list", list}}));
    open(kLayerCardPieces);
    until("合并");
    LLTableView* table = nodesUnder<LLTableView>(nodeOf<LLBreakPointLayer>())[0];
    // The least offset shows the top of the content; adding two rows of 160 scrolls 320 down, away
    // from an end where the table might move by itself.
    const Point scrolled{table->getContentOffset().x, table->minContainerOffset().y + 2 * 160};
    table->setContentOffset(scrolled);

    wire.replaceNext("cardpiececompound", jsonObject({{"code", 1000}}));
    tap(Thing("合并").nth(0));
    shows("大哥,恭喜合成成功");
    // Each row still shown has both a full count and a button, so equal numbers mean that no row
    // is left half updated.
    EXPECT_EQ(countOf("10 / 10"), countOf("合并"));
    EXPECT_EQ(table->getContentOffset(), scrolled);
}

TEST_F(CardLists, AFullBagKeepsItsFragments) {
    // With the general already there the 49 soldiers make 50, which fills the bag exactly.
    logInWithSpares(*this, std::vector(49, kSoldier));
    openPiecesOf("home_rolebtn.png", {{kGuanPing * kPieceIdFactor, 25}});
    tap("合并");
    shows("武将背包已满");
    shows("25 / 20");
    // The count on screen could be right by itself, so the server's account is checked as well:
    // all 25 fragments must still be there.
    EXPECT_EQ(devServer().account().amountOf(kGuanPing * kPieceIdFactor), 25);
}

}  // namespace
}  // namespace drel
