// The guardian beasts and their feeding, against the dev server.
#include "cards/choose/MultiCardChooser.h"
#include "cards/growth/beasts/LLGodAnimalUplvLayer.h"
#include "core/net/Server.h"
#include "hub/LLNavigationLayer.h"
#include "tests/cards/GrowthFlows.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using ::testing::ElementsAre;

// Opens the feeding screen from home and reads what it previews and has ticked. The accessors look
// the layer up on stage at each call, so they need the screen to be open and keep working after it
// has been left and entered again.
class GrowthBeasts : public GameTest {
protected:
    void feedTheTiger() {
        tap("home_godanimalbtn.png");
        // The list has one such button for each beast; the first belongs to the tiger.
        tap(Thing("升级").exactly().nth(0));
    }
    // A reference into the layer on stage, so the tests read it afresh after each tap instead of
    // holding it.
    const growth::BeastPreview& preview() { return nodeOf<LLGodAnimalUplvLayer>()->preview(); }
    std::vector<int> ticked() { return idsOf(nodeOf<MultiCardChooser>()->selection()); }
};

TEST_F(GrowthBeasts, FeedingGivesTheBeastThePreviewedLevelAndTheFightItsBonus) {
    logInWithSpares(*this, {kSoldier, kArcher, kGuanPing, kScarecrow});
    // Taken before the feeding, as the bonus is checked as a difference and not as a total.
    const int attackBefore = firstUnitAttack(*this).second;
    feedTheTiger();
    EXPECT_THAT(ticked(), ElementsAre(kSoldier, kArcher)) << "no scarecrow, no general of three stars";
    // The two generals are worth 2 each. Of those 4, 1 lifts the beast from level 0 to 1 and 3
    // stay towards the 6 that level 2 takes.
    EXPECT_EQ(std::tuple(preview().level, preview().exp, preview().need), std::tuple(1, 3, 6));
    shows("3 / 6");

    tap(Thing("升级").exactly());
    shows("升级成功");
    EXPECT_EQ(wire.sent("upgodanimal")["type"].toInt(), kGodAnimalAtk);
    // The request names package ids, where the ticks above are card ids. The starter general holds
    // 1, so the spares count from 2 in the order given.
    EXPECT_EQ(wire.sent("upgodanimal")["cards"].toText(), "2,3");
    const LevelProgress tiger = player().getCamp()->getGodAnimal(GodAnimal::atk);
    EXPECT_EQ(std::tuple(tiger.level, tiger.exp), std::tuple(1, 3));
    EXPECT_EQ(std::tuple(devServer().account().beasts[0].level, devServer().account().beasts[0].exp), std::tuple(1, 3));
    EXPECT_THAT(idsOf(nodeOf<MultiCardChooser>()->candidates()), ElementsAre(kGuanPing));

    const auto [serverAttack, clientAttack] = firstUnitAttack(*this);
    EXPECT_EQ(serverAttack, clientAttack);
    EXPECT_EQ(clientAttack, attackBefore + 2) << "2.5 for a level, truncated";
    tap("放弃");
    shows("+2");
    // Starting again drops what the client worked out for itself, so the level below is the one
    // that the server stored.
    relaunch();
    logIn(Profile::pastGuide);
    EXPECT_EQ(player().getCamp()->getGodAnimal(GodAnimal::atk).level, 1);
}

TEST_F(GrowthBeasts, ALostFeedingIsToldWithAnAsciiCommaAndKeepsTheSelection) {
    logInWithSpares(*this, {kSoldier, kArcher});
    feedTheTiger();
    // The answer is lost, not the request, so the client cannot know whether the beast was fed. It
    // has to leave level and ticks alone.
    wire.loseNext("upgodanimal");
    tap(Thing("升级").exactly());
    // Matched exactly, because the wording with the wide comma differs from this one by a single
    // character.
    until(Thing(kNetworkFailureNarrow).exactly());
    EXPECT_THAT(ticked(), ElementsAre(kSoldier, kArcher));
    EXPECT_EQ(player().getCamp()->getGodAnimal(GodAnimal::atk).level, 0);
}

// Each time that it comes back on stage, the generals of one and two stars are chosen again.
TEST_F(GrowthBeasts, EachEntryChoosesTheCommonGeneralsAgain) {
    logInWithSpares(*this, {kSoldier, kArcher, kGuanPing});
    feedTheTiger();
    tap(Thing("选中").exactly().nth(0));
    EXPECT_THAT(ticked(), ElementsAre(kArcher));
    // Covering the screen with an empty layer and taking that away again makes the feeding screen
    // enter a second time without being rebuilt.
    hub().pushLayer(Layer::create());
    hub().popLayer();
    EXPECT_THAT(ticked(), ElementsAre(kSoldier, kArcher));
    EXPECT_EQ(std::tuple(preview().level, preview().exp), std::tuple(1, 3));
}

// A general that takes the beast past twice the player's level runs the bar through every level that it passes.
TEST_F(GrowthBeasts, TheBarRunsThroughEveryLevelPastTheCap) {
    devServer().edit([](server::Player& player) {
        // Level 3 puts the cap at 6, and the beast starts one level under it.
        player.setLevel(3);
        player.account.beasts[0] = {5, 0};
    });
    logIn(Profile::pastGuide);
    LLGodAnimalUplvLayer* feeding = LLGodAnimalUplvLayer::create(kGodAnimalAtk);
    // The screen is built by hand with a single general to offer, in place of the ones that the
    // list screen would hand it.
    feeding->setShowCardArray(cardsOf({kMaChao}));
    hub().pushLayer(feeding);
    tap(Thing("选中").exactly());
    EXPECT_EQ(preview().level, 7) << "26 to level 6 and 31 to level 7 of its 81";
    // Each run of the bar takes half a second, so 0.75 falls inside the second. A bar that had
    // stopped full after the first would read 100 here.
    wait(0.75);
    EXPECT_LT(nodeOf<LLGodAnimalUplvLayer>()->bar().percentage(), 100) << "half-way through its second run";
}

TEST_F(GrowthBeasts, TheFeedingPanelSpacesTheLevelAndItsBarFromTheName) {
    logInWithSpares(*this, {kSoldier});
    feedTheTiger();
    const Thing name = Thing("白虎之力").exactly();
    const Rect lv = rectOf(Thing("lv.png").near(name));
    // A bare digit may stand elsewhere on the screen, so it is looked for beside the "lv.png" that
    // is itself beside the name.
    const Rect level = rectOf(Thing(std::to_string(preview().level)).exactly().near(Thing("lv.png").near(name)));
    const Rect frame = rectOf(Thing("info_frame.png").near(name));
    const Rect title = rectOf(name);
    EXPECT_NEAR(lv.x - title.right(), 60, 0.5);
    EXPECT_NEAR(level.x - lv.right(), 10, 1);
    // The soldier's 2 bring the level to "1" by now, while the frame keeps the place it got from
    // "0". The two digits differ in width, hence the wider tolerance.
    EXPECT_NEAR(frame.x - level.right(), 30, 4) << "placed from the level's first text, \"0\"";
    EXPECT_NEAR(frame.y + frame.height / 2, title.y + title.height / 2, 0.5);
}

// A success without the beasts is a failure: the beast keeps its level and the generals stay.
TEST_F(GrowthBeasts, AFeedingAnsweredWithoutTheBeastsChangesNothing) {
    // Level and experience both start above zero, so a beast that was reset would not pass for one
    // left alone.
    devServer().edit([](server::Player& player) { player.account.beasts[0] = {3, 2}; });
    logInWithSpares(*this, {kSoldier, kArcher});
    feedTheTiger();
    wire.changeNext("upgodanimal", [](Json::Value& answer) { answer.removeMember("godAnimal"); });
    tap(Thing("升级").exactly());
    until([&] { return wire.count("upgodanimal") == 1; });
    // The count rises with the request. The pause gives the answer time to be handled, or the
    // checks would pass before anything could have gone wrong.
    wait(0.5);
    const LevelProgress tiger = player().getCamp()->getGodAnimal(GodAnimal::atk);
    EXPECT_EQ(std::tuple(tiger.level, tiger.exp), std::tuple(3, 2));
    absent("升级成功");
}

TEST_F(GrowthBeasts, ARareGeneralAsksFirstAndASmartPickOfNothingClearsThePreview) {
    logInWithSpares(*this, {kGuanPing});
    feedTheTiger();
    EXPECT_THAT(ticked(), ::testing::IsEmpty());
    tap(Thing("选中").exactly());
    EXPECT_EQ(preview().level, 2);
    // The smart pick takes common generals, and the bag's one spare has three stars. It therefore
    // ends with no ticks, and the preview has to follow.
    tap("智能选取");
    tap("确 定");
    EXPECT_THAT(ticked(), ::testing::IsEmpty());
    EXPECT_EQ(preview().level, 0) << "nothing chosen, nothing previewed";

    tap(Thing("选中").exactly());
    tap(Thing("升级").exactly());
    // Cancelling keeps the tick, which is why the next tap on the same button asks again without a
    // new choice.
    tap("取   消");
    EXPECT_EQ(wire.count("upgodanimal"), 0);
    wire.refuseNext("upgodanimal", 1001, "神兽正在休息");
    tap(Thing("升级").exactly());
    tap("确   认");
    shows("神兽正在休息");
    EXPECT_EQ(player().getCamp()->getGodAnimal(GodAnimal::atk).level, 0);
    // Package id 2 is the general offered; a refusal must leave it in the bag.
    EXPECT_NE(bagCard(2), nullptr);
}

TEST_F(GrowthBeasts, ABeastStopsAtTwiceThePlayersLevel) {
    // The cap for the player's level 60 is 120, so this beast has already reached it and the
    // feeding screen is refused from the list.
    devServer().edit([](server::Player& player) { player.account.beasts[0] = {120, 0}; });
    logInWithSpares(*this, {kSoldier});
    tap("home_godanimalbtn.png");
    tap(Thing("升级").exactly().nth(0));
    shows("等级不能超过人物等级的两倍");

    devServer().edit([](server::Player& player) {
        // One step under the cap and 1 short of the 596 that the step takes.
        player.account.beasts[0] = {119, 595};
        player.addCard(kSoldier);
    });
    relaunch();
    logIn(Profile::pastGuide);
    feedTheTiger();
    // 595 and a soldier's 2 are 597: 596 pay for level 120 and 1 is left over. The preview counts
    // one soldier, although the bag holds two.
    EXPECT_EQ(std::tuple(preview().level, preview().exp), std::tuple(120, 1));
    tap(Thing("选中").exactly().nth(0));
    EXPECT_EQ(preview().level, 120);
    tap(Thing("选中").exactly().nth(0));
    // With the cap already previewed, a further general is turned down as it is ticked, before any
    // request.
    shows("当前不能超过人物等级的两倍");
    tap(Thing("选中").exactly().nth(1));
    EXPECT_THAT(ticked(), ::testing::IsEmpty());
    // Without ticks the preview falls back to the beast's own level.
    EXPECT_EQ(preview().level, 119);
    tap(Thing("升级").exactly());
    absent("放弃");
    shows("595 / 596");
    EXPECT_EQ(wire.count("upgodanimal"), 0) << "nothing chosen closes the screen";
}

}  // namespace
}  // namespace drel
