// The card book: what it lists, in which order, and what the player has owned.
#include "cards/book/LLCardBookLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/cards/SpareCards.h"
#include "tests/hub/GuideSteps.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using ::testing::ElementsAre;

// The database's own, with other stars.
CardEntry entry(int id, int star = 0) {
    // An id that the database lacks gives a blank entry that still gets its id; star 0 leaves the
    // stars as they were.
    CardEntry entry = LLCardDataFactory::Instance()->getCardInfoById(id).value_or(CardEntry{});
    entry.id = id;
    if (star > 0) entry.star = star;
    return entry;
}

class CardBookTest : public GameTest {};

TEST_F(CardBookTest, ListsGeneralsAndEquipmentByKindAndStars) {
    // This test does not log in, so it loads the database itself, before entry() reads from it.
    ASSERT_TRUE(LLCardDataFactory::Instance()->loadCardJsonDB());
    const std::vector entries{entry(10005, 5), entry(10002, 5), entry(10001, 3),   entry(10007, 4), entry(16001, 1),
                              entry(21005, 3), entry(20001, 3), entry(1000300, 3), entry(15000, 1), entry(11000, 5)};
    // Owned ids may come as numbers or as strings: 10001 and "11000" both count. The ids in
    // braces, 10007 and 15000, are entries too, yet must turn up in none of the lists checked
    // below.
    const CardBook book(entries, {10007, 15000}, LLJson::parse(R"([10001, "11000", 99])"));
    // More stars come first and equal stars go by id: 10002 and 10005 have five, 10001 has three,
    // although 10005 was entered first.
    EXPECT_THAT(idsOf(book.cardsOf(kCardSubTypeShu)), ElementsAre(10002, 10005, 10001));
    EXPECT_THAT(idsOf(book.cardsOf(kCardSubTypeWeapon)), ElementsAre(16001));
    EXPECT_TRUE(book.cardsOf(kCardSubTypeLegend).empty());
    EXPECT_TRUE(book.cardsOf(kCardSubTypeLeaderSkill).empty());
    EXPECT_TRUE(book.owns(10001));
    EXPECT_TRUE(book.owns(11000));
    EXPECT_FALSE(book.owns(10002));
    EXPECT_FALSE(CardBook(entries, {}, LLJson()).owns(10001));
}

TEST_F(CardBookTest, ShowsWhatWasOwnedInColourFourToARow) {
    logInWithSpares(*this, {kMaChao});
    tap("home_cardbk_btn.png");
    until("book_shubtn.png");
    auto* layer = nodeOf<LLCardBookLayer>();
    absent("26240");  // the information bar is hidden
    const CardArray& shu = layer->catalogue().cardsOf(kCardSubTypeShu);
    ASSERT_FALSE(shu.empty());
    EXPECT_EQ(shu.front()->getStar(), 5);
    shows(shu.front()->getCardName());
    // The colour sits on the icon picture's parent: white for a card once owned, something else
    // for the rest.
    const auto tint = [](int id) { return Thing(makeCard(id)->getIconName()).find()->node->parent()->color(); };
    EXPECT_EQ(tint(kMaChao), kWhite);
    EXPECT_NE(tint(10000), kWhite);

    const Point strip = rectOf("book_shubtn.png").center();
    scrollTo("book_weabtn.png", strip + Point(300, 0), strip);
    tap("book_weabtn.png");
    EXPECT_EQ(layer->shownCategory(), kCardSubTypeWeapon);
    tap(makeCard(16001)->getIconName());
    shows(makeCard(16001)->getDesc());
    // This popup has an upgrade button for equipment elsewhere; opened from the book it must not.
    absent("升 级");
}

// The arrows stand at the header's ends; the first category clear of the left one.
TEST_F(CardBookTest, TheHeadersArrowsStandAtItsEnds) {
    logIn();
    tap("home_cardbk_btn.png");
    until("book_shubtn.png");
    const Rect header = rectOf("nav_playinfo_bg.png");
    Rect left = rectOf(Thing("book_arrow.png").nth(0));
    Rect right = rectOf(Thing("book_arrow.png").nth(1));
    // Both arrows use the same picture, so their x tells which is the left one.
    if (left.x > right.x) std::swap(left, right);
    EXPECT_FLOAT_EQ(left.x, header.x);
    EXPECT_FLOAT_EQ(right.right(), header.right());
    EXPECT_FLOAT_EQ(left.center().y, header.center().y);
    EXPECT_GT(rectOf("book_shubtn.png").x, left.right());
}

TEST_F(CardBookTest, AFewCardsFillTheirLastRowFromTheLeft) {
    logIn(Profile::pastGuide);
    emptyScene();
    auto* layer = create<LLCardBookLayer>(LLJson());
    const std::vector entries{entry(16001), entry(16002), entry(16003), entry(16004), entry(16005)};
    // Replaced before the layer is shown, so the grid holds just these five weapons: one full row
    // of four and one card over.
    layer->setCatalogue(CardBook(entries, {}, LLJson()));
    show(layer);
    layer->reloadData(kCardSubTypeWeapon);
    shows(makeCard(16001)->getCardName());
    for (const CardEntry& shown : entries) shows(makeCard(shown.id)->getIconName());
    EXPECT_LT(rectOf(makeCard(16001)->getIconName()).x, 100) << "the fifth at the left of the second row";
    // The table stands 10 in from the design's left edge, its entries 72 in and 156 apart.
    const float left = (winSize().width - 640) / 2 + 10;
    std::vector<float> names;
    for (const CardEntry& shown : entries) names.push_back(rectOf(makeCard(shown.id)->getCardName()).center().x);
    // By the measures above the middles lie 72, 72, 228, 384 and 540 in from the table's edge. Two
    // cards share the first column, so the second column is found at index 2.
    std::ranges::sort(names);
    EXPECT_NEAR(names[0], left + 72, 1);
    EXPECT_NEAR(names[2] - names[0], 156, 1) << "the first two of a row, 156 apart (the fifth stands under the first)";
    // None of the five is a horse, so changing the category must clear the weapons away.
    layer->reloadData(kCardSubTypeHorse);
    absent(makeCard(16001)->getCardName());
}

// A newcomer who has just come through the guide opens the book from the home screen and its generals one by one: the
// book stays, in the same scene, also after the notices' poll has come round.
TEST_F(CardBookTest, ANewcomerJustPastTheGuideStaysInTheBookAsHeOpensItsGenerals) {
    devServer().setProfile(Profile::newcomer);
    until("game_startbtn.png");
    driver.settle();
    tap("game_startbtn.png");
    until([] { return director().runningScene()->tag() == kSceneTagHome; });
    GuideWalk walk(*this);
    // The limit of 200 steps ends a guide that gets stuck; the assertion after the loop then
    // reports it.
    for (int steps = 0; guide().isGuiding() && steps < 200; ++steps) walk.advance();
    ASSERT_FALSE(guide().isGuiding());
    wait(2);
    if (isShown("nav_alert_cg_btn.png")) tap("nav_task.png");  // the guide leaves the campaign's panel open
    wait(1);
    tap("home_cardbk_btn.png");
    until("book_shubtn.png");
    // Kept for the comparison at the end: the type alone would not show that the book had been
    // opened anew in another scene.
    const Scene* scene = director().runningScene();
    // An array of its own, so the loop does not walk the layer's catalogue while popups open and
    // close.
    const CardArray shu = nodeOf<LLCardBookLayer>()->catalogue().cardsOf(kCardSubTypeShu);
    for (size_t index = 0; index < std::min<size_t>(shu.size(), 8); ++index) {
        tap(shu[index]->getIconName());
        shows("武将信息");
        tap("common_closebtn.png");
        untilGone("武将信息");
        EXPECT_EQ(hub().currentType(), kLayerCardBook) << shu[index]->getCardName();
    }
    wait(70);
    EXPECT_EQ(hub().currentType(), kLayerCardBook);
    EXPECT_EQ(director().runningScene(), scene);
}

}  // namespace
}  // namespace drel
