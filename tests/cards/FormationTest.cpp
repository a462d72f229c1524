// The formation screen's seats, the choosers that fill them and the battle grid, played through as a player does.
#include "cards/formation/LLCampLayer.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "engine/input/Input.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCamp.h"
#include "model/card/LLRoleCardData.h"
#include "tests/cards/FormationPlaces.h"
#include "tests/cards/SpareCards.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

class Formation : public GameTest {
protected:
    // The general in the first seat, and these beside him, for a player of that level.
    void logInAt(int level, const std::vector<int>& spares) {
        devServer().edit([&](server::Player& player) {
            player.setLevel(level);
            for (int id : spares) player.addCard(id);
        });
        logIn(Profile::pastGuide);
        tap("nav_camp.png");
    }

    int selectedSeat() { return nodeOf<LLCampLayer>()->getSelectedIdx(); }
    const LLRoleCardData* general(int seat) { return player().getCamp()->roleAtIndex(seat); }
};

// At levels 9 to 16 the fourth seat is locked: touching it names the level that opens it. During the guide's task
// for the second general, a touch on another seat than the second is ignored. Either way the seat shown stays
// shown, while the strip frames the seat that was touched.
TEST_F(Formation, ALockedOrUnguidedSeatKeepsTheSeatShown) {
    logInAt(10, {});
    shows("17级开启");
    tap(seatPlace(3));
    shows(Thing("17级开启").exactly());
    EXPECT_EQ(selectedSeat(), 0);
    EXPECT_NEAR(rectOf("act_icon_h.png").center().x, seatPlace(3).x, 5);

    player().setGuideRunning(true);
    guide().setGuideTaskId(5);
    tap(seatPlace(2));
    wait(0.5);
    absent("选择上阵武将");
    EXPECT_EQ(selectedSeat(), 0);
    EXPECT_NEAR(rectOf("act_icon_h.png").center().x, seatPlace(2).x, 5);
}

// A general chosen for the third seat, with the second empty, goes to the second, on the first free battle
// position; a namesake of a seated general is refused, and confirming with nothing chosen sends nothing.
TEST_F(Formation, AGeneralForAnEmptySeatFillsTheFirstEmptyOne) {
    logInAt(10, {10102, kMaChao});
    tap(seatPlace(2));
    until("选择上阵武将");
    tap(Thing("选中").near(makeCard(10102)->getCardName()));
    shows("大哥,已上阵其他同名武将了");
    tap("确 定");
    EXPECT_EQ(wire.count("changetroop"), 0);

    tap(seatPlace(2));
    tap(Thing("选中").near(makeCard(kMaChao)->getCardName()));
    tap("确 定");
    const LLJson sent = wire.sent("changetroop");
    EXPECT_EQ(sent["seat"].toInt(), 1);
    EXPECT_EQ(sent["type"].toText(), "a");
    EXPECT_EQ(sent["battle"].value(), jsonObject({{"1", 1}, {"2", 3}}));
    ASSERT_NE(general(1), nullptr);
    EXPECT_EQ(general(1)->getCardId(), kMaChao);
    EXPECT_EQ(general(1)->getFightIdx(), 2);
    EXPECT_EQ(selectedSeat(), 1);
}

// A lost seat change or grid change is told with a full-width comma and leaves the formation as it was.
TEST_F(Formation, ALostSeatOrGridChangeLeavesTheFormation) {
    logInAt(10, {kMaChao});
    tap(seatPlace(1));
    tap(Thing("选中").near(makeCard(kMaChao)->getCardName()));
    wire.loseNext("changetroop");
    tap("确 定");
    until(Thing(kNetworkFailure).exactly());
    EXPECT_EQ(general(1), nullptr);
    untilGone(kNetworkFailure);

    open(kLayerHome);
    tap("nav_camp.png");
    tap("列阵");
    const int before = general(0)->getFightIdx();
    driver.press(gridPlace(before));
    driver.moveTo(gridPlace(before == 5 ? 4 : 5));
    driver.release();
    wait(0.3);
    wire.loseNext("changebattle");
    tap("确 定");
    until(Thing(kNetworkFailure).exactly());
    EXPECT_EQ(general(0)->getFightIdx(), before);
}

// Dropped on another general, a general changes places with him; dropped off the grid, he goes back. Confirming
// sends every general's position and the formation takes them.
TEST_F(Formation, TheGridSwapsGeneralsAndSendsWhereEachStands) {
    logInAt(10, {kMaChao});
    tap(seatPlace(1));
    tap(Thing("选中").near(makeCard(kMaChao)->getCardName()));
    tap("确 定");
    tap("列阵");
    for (auto [from, to] : {std::pair{gridPlace(1), gridPlace(2)}, {gridPlace(1), Point{5, 5}}}) {
        driver.press(from);
        driver.moveTo(to);
        driver.release();
        wait(0.3);
    }
    tap("确 定");
    EXPECT_EQ(wire.sent("changebattle")["battle"].value(), jsonObject({{"1", 2}, {"2", 1}}));
    EXPECT_EQ(general(0)->getFightIdx(), 2);
    EXPECT_EQ(general(1)->getFightIdx(), 1);
}

// Confirming with a second finger while the first drags a general sends where each stands before the drop.
TEST_F(Formation, TheGridConfirmsWhileAGeneralIsDragged) {
    logInAt(10, {});
    tap("列阵");
    driver.press(gridPlace(1));
    driver.moveTo(gridPlace(5));
    const Point confirm = rectOf("确 定").center();
    input().touches().began(1, confirm);
    input().touches().ended(1, confirm);
    until([&] { return wire.count("changebattle") == 1; });
    EXPECT_EQ(wire.sent("changebattle")["battle"].value(), jsonObject({{"1", 1}}));
    driver.release();
}

}  // namespace
}  // namespace drel
