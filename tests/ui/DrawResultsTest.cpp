// The layers that show the cards of a draw: one face, or several dealt and turned over.
#include "model/card/LLCardDataFactory.h"
#include "tests/ui/UiTest.h"
#include "ui/HubLink.h"
#include "ui/card/DrawResults.h"
#include "ui/card/LLCardSprite.h"

namespace drel {
namespace {

constexpr int kGuanYu = 10000;
constexpr int kArmour = 17000;
constexpr int kGold = 21001;
// Seconds until ten cards are dealt and turned, 5.1 in all. The test waits to half a second before
// this and then the rest, to see both sides of the moment.
constexpr double kTenCardsDealtAndTurned = 2.0 + 3.1;

class DrawResults : public UiTest {
protected:
    // The links to other screens are replaced by counters, so a test can tell that a screen was
    // asked for without opening it. The card data comes first, as the layers build their cards
    // from ids.
    void SetUp() override {
        ASSERT_TRUE(LLCardDataFactory::Instance()->loadCardJsonDB());
        ui::hubLink().runGuide = [this] { ++guideRuns; };
        ui::hubLink().openGeneralList = [this] { ++listsOpened; };
        ui::hubLink().showCardDetail = [this](LLBaseCardData* card) { detailsShown.push_back(card->getCardId()); };
        emptyScene();
    }

    // Kept, so that the test can look at it once it has closed.
    template <class Layer>
    RefPtr<Layer> showLayer(Layer* layer) {
        // A missing layer fails the check but is not shown, and the null goes back to the caller.
        EXPECT_TRUE(layer);
        if (layer) layer->show();
        return layer;
    }

    int guideRuns = 0;
    int listsOpened = 0;
    std::vector<int> detailsShown;
    Owner caller;
};

// Cards stand 120 apart from the right, so index 2 is at 560 - 2 * 120 = 320. The second row is
// 150 above the first, the third 150 below it: 646.8 + 150 = 796.8 and 646.8 - 150 = 496.8.
TEST_F(DrawResults, CardsComeToRestInRowsOfFiveFromTheRight) {
    const Size window{640, 960};
    const struct {
        int index;
        Point place;
    } cases[] = {
        {0, {560, 646.8}},                                         // the lower row, from the right
        {2, {320, 646.8}}, {4, {80, 646.8}},   {5, {560, 796.8}},  // the upper row
        {9, {80, 796.8}},  {10, {560, 496.8}},                     // below the first
    };
    for (const auto& [index, place] : cases) {
        const Point rest = LLBuyCardRetLayer2::restingPlace(index, window);
        EXPECT_NEAR(rest.x, place.x, 0.01) << index;
        EXPECT_NEAR(rest.y, place.y, 0.01) << index;
    }
}

TEST_F(DrawResults, SeveralCardsShowTheirButtonsOnlyOnceAllAreTurned) {
    auto layer = showLayer(LLBuyCardRetLayer2::create(
        LLJson::parse(R"([10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 17000])")));
    int draws = 0;
    layer->setBuyAgainFunc(caller, [&] { ++draws; });
    shows("cardback.png");
    wait(kTenCardsDealtAndTurned - 0.5);
    absent("再招一次");
    // The tap comes while cards are still being turned; it must neither close the layer nor open a
    // card's details, which the last check confirms.
    tap(Point(320, 700));
    EXPECT_TRUE(layer->isOnStage()) << "no way out during the animation";

    wait(0.5);
    absent("cardback.png");
    // Drawing again both calls the caller and closes the layer, so its other button is gone too.
    tap("再招一次");
    EXPECT_EQ(draws, 1);
    absent("继续招募");
    EXPECT_TRUE(detailsShown.empty());
}

TEST_F(DrawResults, ATurnedCardOpensItsDetails) {
    // Ids of 0 and below are dropped before places are given out, so the armour takes place 0 and
    // the general place 1, with no gap between them.
    showLayer(LLBuyCardRetLayer2::create(LLJson::parse("[17000, 0, -3, 10000]")))->setBuyAgainFunc(caller, [] {});
    wait(0.5);
    const Point lowerRight = LLBuyCardRetLayer2::restingPlace(0, winSize());
    // At half a second the cards still lie face down, and the same tap that opens the details
    // later must do nothing yet.
    tap(lowerRight);
    EXPECT_TRUE(detailsShown.empty());
    shows("cardback.png");

    until([this] { return isShown("武将列表"); });
    tap(lowerRight);
    tap(LLBuyCardRetLayer2::restingPlace(1, winSize()));
    EXPECT_EQ(detailsShown, (std::vector{kArmour, kGuanYu}));
    tap("武将列表");
    EXPECT_EQ(listsOpened, 1);
    absent("再招一次");
}

// No array or an empty one gives no layer. An array with nothing but bad ids does give one,
// without cards, and its buttons have to work or the player could not leave.
TEST_F(DrawResults, WithoutGoodIdsThereIsNoLayerOrOnlyTheButtons) {
    EXPECT_FALSE(LLBuyCardRetLayer2::create(LLJson()));
    EXPECT_FALSE(LLBuyCardRetLayer2::create(LLJson::parse("[]")));
    auto layer = showLayer(LLBuyCardRetLayer2::create(LLJson::parse(R"([0, -1, "x", null])")));
    EXPECT_TRUE(layer->cards().empty());
    shows("继续招募");
    tap("继续招募");
    EXPECT_FALSE(layer->isOnStage());
}

TEST_F(DrawResults, OneCardShowsTheFaceOfItsKind) {
    for (int id : {kGuanYu, kArmour}) {
        emptyScene();
        auto layer = showLayer(LLBuyCardRetLayer::create(makeCard(id), true));
        shows(layer->getShowCard()->getCardName());
        EXPECT_EQ(layer->face()->getCardData(), layer->getShowCard());
        // The face's class depends on the card: equipment gets an equipment face, a general gets a
        // general's face, and each check also rules out the other class.
        EXPECT_EQ(dynamic_cast<LLEquipSpriteCard*>(layer->face()) != nullptr, id == kArmour);
        EXPECT_EQ(dynamic_cast<LLRoleSpriteCard*>(layer->face()) != nullptr, id == kGuanYu);
        tap(Point(320, 900));
        EXPECT_TRUE(layer->isOnStage()) << "with buttons, only they close it";
        tap("继续招募");
        EXPECT_FALSE(layer->isOnStage());
    }

    // The card may also be set after the layer is on stage. Gold still gets a face, but one that
    // holds no card.
    auto layer = showLayer(LLBuyCardRetLayer::create());
    layer->setShowCard(makeCard(kGold));
    EXPECT_TRUE(layer->face());
    EXPECT_FALSE(layer->face()->getCardData()) << "an empty face for what is neither general nor equipment";
    // Closing by a button did not start the guide; that belongs to the form without buttons.
    EXPECT_EQ(guideRuns, 0);
}

TEST_F(DrawResults, WithoutButtonsATapLetsTheGuideGoOn) {
    // Passing false leaves the buttons out, so a tap on the layer is the way to close it. This
    // lets the guide go on and does not count as drawing again.
    auto layer = showLayer(LLBuyCardRetLayer::create(makeCard(kGuanYu), false));
    int draws = 0;
    layer->setBuyAgainFunc(caller, [&] { ++draws; });
    absent("再招一次");
    tap(Point(100, 100));
    EXPECT_FALSE(layer->isOnStage());
    EXPECT_EQ(guideRuns, 1);
    EXPECT_EQ(draws, 0);
}

TEST_F(DrawResults, DrawingAgainReachesNoCallerThatHasGone) {
    auto gone = std::make_unique<Owner>();
    int draws = 0;
    showLayer(LLBuyCardRetLayer::create(makeCard(kGuanYu), true))->setBuyAgainFunc(*gone, [&] { ++draws; });
    // The caller goes while its callback is still registered. The button must skip the callback
    // but close the layer all the same.
    gone.reset();
    tap("再招一次");
    EXPECT_EQ(draws, 0);
    absent("继续招募");
}

}  // namespace
}  // namespace drel
