// The dev server's adventure: charges on the clock, the events that explorations find, their missions' fights with
// progress kept after a loss, tips, and the merit shops.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using AdventureServer = ServerTest;

// Explores until an event is found, and gives its id.
int findEvent(const std::function<LLJson()>& explore) {
    // One exploration may bring no event, so the search is repeated, but at most 40 times. Running
    // out records a failure without stopping the test and returns 0, so a caller that goes on to
    // use the id has to check it.
    for (int tries = 0; tries < 40; ++tries) {
        const LLJson answer = explore();
        // The id is taken from the last entry of the missions list, not from the event block,
        // which relies on the server appending a new event at the end.
        if (!answer["event"].isNull())
            return answer["adventure"]["missions"][answer["adventure"]["missions"].size() - 1]["missionid"].toInt();
    }
    ADD_FAILURE() << "no event in 40 explorations";
    return 0;
}

// The test owns the clock, so each step is exact. Three explorations take 30 charges to 27; after
// 100 seconds the next is due in 360 - 100 = 260, and 260 more bring the 28th. Another 3600
// seconds would be worth ten charges, but the count stops at 30.
TEST_F(AdventureServer, ChargesGrowBackOnTheClockUpToTheCap) {
    LLJson block = ask("adventure")["adventure"];
    EXPECT_EQ(block["times"].toInt(), 30);
    EXPECT_EQ(block["totaltimes"].toInt(), 30);
    EXPECT_EQ(block["nexttime"].toInt(), 360);
    for (int search = 0; search < 3; ++search) ASSERT_EQ(codeOf("adventureexplore"), 1000);
    now += 100;
    block = ask("adventure")["adventure"];
    EXPECT_EQ(block["times"].toInt(), 27);
    EXPECT_EQ(block["nexttime"].toInt(), 260);
    now += 260;
    EXPECT_EQ(ask("adventure")["adventure"]["times"].toInt(), 28);
    now += 3600;
    EXPECT_EQ(ask("adventure")["adventure"]["times"].toInt(), 30);
    EXPECT_EQ(ask("adventure")["role"]["adventuretimes"].toInt(), 30);
}

TEST_F(AdventureServer, BoughtChargesCostGoldAndAreLimitedByTheVipLevel) {
    const LLJson block = ask("adventure")["adventure"];
    const int limit = block["regaintotaltimes"].toInt();
    ASSERT_GT(limit, 0);
    const int gold = role()["gold"].toInt();
    for (int purchase = 0; purchase < limit; ++purchase) ASSERT_EQ(codeOf("adventurerestoretimes"), 1000);
    // One purchase past the limit is refused, and the totals below show that the refusal neither
    // added charges nor took gold.
    EXPECT_EQ(codeOf("adventurerestoretimes"), 1001);
    const LLJson after = ask("adventure");
    // Bought charges go on top of a full 30, so the cap that stops the clock doesn't hold them
    // back: a limit of 2 would give 60. The price is the one quoted before the first purchase and
    // doesn't rise from one to the next.
    EXPECT_EQ(after["adventure"]["times"].toInt(), 30 + 15 * limit);
    EXPECT_EQ(after["adventure"]["regaintimes"].toInt(), limit);
    EXPECT_EQ(after["role"]["gold"].toInt(), gold - limit * block["cost"].toInt());
}

TEST_F(AdventureServer, AnEventIsFoughtWithItsProgressKeptAndThenClaimed) {
    const int id = findEvent([this] { return ask("adventureexplore"); });
    ASSERT_NE(id, 0);
    LLJson event = ask("adventuremission", {{"missionid", id}});
    ASSERT_EQ(event["code"].toInt(), 1000);
    ASSERT_EQ(event["missions"].size(), 3);
    EXPECT_EQ(event["level"].toInt(), 1);
    EXPECT_EQ(event["state"].toInt(), 0);
    for (LLJson mission : event["missions"]) EXPECT_EQ(mission["id"].toInt(), mission["dunid"].toInt());

    // A lost fight keeps the foes' hit points.
    const LLJson fight = ask("adventurefight", {{"missionid", id}});
    ASSERT_EQ(fight["code"].toInt(), 1000);
    EXPECT_EQ(fight["missionid"].toInt(), id);
    Json::Value life = jsonArray();
    for (LLJson foe : fight["enemydata"]["troop"]) {
        // Half of each foe's hit points is reported as what is left, matched to the foe by its
        // loc. The integer division rounds odd values down.
        life.append(jsonObject({{"loc", foe["loc"].toInt()}, {"hp", foe["hp"].toInt64() / 2}}));
    }
    const LLJson lost = ask("adventurefightresult", {{"missionid", id}, {"result", 0}, {"enemyLife", life}});
    EXPECT_EQ(lost["missions"]["missionid"].toInt(), id);
    event = ask("adventuremission", {{"missionid", id}});
    // Half the hit points makes 50, and the tolerance covers the rounding of the halves. The next
    // line also fixes the type: the progress has to travel as a floating-point number, not as an
    // integer or a text.
    EXPECT_NEAR(event["missions"][0]["progress"].toDouble(), 50, 0.2);
    EXPECT_TRUE(event["missions"][0]["progress"].value().isDouble());
    const LLJson again = ask("adventurefight", {{"missionid", id}});
    // The next fight starts from the reported hit points, while the maximum stays what it was, so
    // the foe enters wounded instead of being a weaker one at full health.
    EXPECT_EQ(again["enemydata"]["troop"][0]["hp"].toInt64(), fight["enemydata"]["troop"][0]["hp"].toInt64() / 2);
    EXPECT_EQ(again["enemydata"]["troop"][0]["mhp"].toInt64(), fight["enemydata"]["troop"][0]["mhp"].toInt64());

    // Won, tipped past, won.
    const LLJson won = ask("adventurefightresult", {{"missionid", id}, {"result", "1"}});
    EXPECT_GT(won["exp"].toInt(), 0);
    EXPECT_EQ(won["missions"]["missionid"].toInt(), id);
    const int gold = role()["gold"].toInt();
    const LLJson tipped = ask("adventurebribe", {{"missionid", id}});
    ASSERT_EQ(tipped["code"].toInt(), 1000);
    // The level counts the current mission: 1 at first, 2 after the win, 3 after the tip. The tip
    // costs the price that was quoted while the first mission was still current.
    EXPECT_EQ(tipped["mission"]["level"].toInt(), 3);
    EXPECT_EQ(tipped["role"]["gold"].toInt(), gold - event["bribePrice"].toInt());
    EXPECT_EQ(codeOf("adventurebribe", {{"missionid", id}}), 1001) << "never the third mission";
    EXPECT_EQ(codeOf("adventuremissionreward", {{"missionid", id}}), 1001) << "not cleared yet";
    ask("adventurefight", {{"missionid", id}});
    ask("adventurefightresult", {{"missionid", id}, {"result", "1"}});
    // Winning the third mission turns the state from 0 to 1, and the claim refused a moment ago is
    // now accepted.
    EXPECT_EQ(ask("adventuremission", {{"missionid", id}})["state"].toInt(), 1);
    EXPECT_EQ(codeOf("adventuremissionreward", {{"missionid", id}}), 1000);
    EXPECT_EQ(codeOf("adventuremission", {{"missionid", id}}), 1001) << "claimed and gone";
}

TEST_F(AdventureServer, AnEventEndsWhenAbandonedOrWhenItsTimeRunsOut) {
    const int first = findEvent([this] { return ask("adventureexplore"); });
    // Two events are held at once, so that abandoning the first can be seen to leave the second in
    // place.
    const int second = findEvent([this] { return ask("adventureexplore"); });
    EXPECT_EQ(codeOf("adventureabandon", {{"missionid", first}}), 1000);
    EXPECT_EQ(codeOf("adventuremission", {{"missionid", first}}), 1001);
    const int left = ask("adventuremission", {{"missionid", second}})["time"].toInt();
    EXPECT_GT(left, 0);
    // The clock moves by exactly the seconds left, so the event must be gone when its time reaches
    // 0, not one second later.
    now += left;
    EXPECT_EQ(codeOf("adventuremission", {{"missionid", second}}), 1001);
    for (LLJson mission : ask("adventure")["adventure"]["missions"]) EXPECT_GT(mission["time"].toInt(), 0);
}

TEST_F(AdventureServer, TheMeritShopsSellEachOfferOnceAndRefreshOnTheClockOrForPay) {
    // Both shops answer in the same shape and differ in their action names and the key of their
    // list, so one body covers the two. Type 0 opens the shop, and type 1 pays for a refresh.
    for (const auto& [open, buy, list] : {std::tuple{"recruitwarrior", "recruit", "warriors"},
                                          std::tuple{"heromound", "heromoundExchange", "pieces"}}) {
        const LLJson shop = ask(open, {{"type", 0}});
        ASSERT_EQ(shop[list].size(), 8) << open;
        EXPECT_GT(shop["time"].toInt(), 0);
        const LLJson offer = shop[list][0];
        const int merit = shop["myexploit"].toInt();
        const LLJson bought = ask(buy, {{"id", offer["id"].toInt()}});
        ASSERT_EQ(bought["code"].toInt(), 1000) << bought["errorMsg"].toText();
        EXPECT_EQ(bought["myexploit"].toInt(), merit - offer["cost"].toInt());
        // State 2 marks an offer as exchanged. It is looked for at index 0 again, so a purchase
        // must keep the order of the list.
        EXPECT_EQ(bought[list][0]["state"].toInt(), 2);
        EXPECT_EQ(codeOf(buy, {{"id", offer["id"].toInt()}}), 1001);

        const int tokens = shop["refreshtokennum"].toInt();
        const LLJson refreshed = ask(open, {{"type", 1}});
        EXPECT_NE(refreshed[list][0]["id"].toInt(), offer["id"].toInt());
        // A paid refresh uses up one token while there are some: 3 become 2. With none left the
        // count stays at 0 instead of going negative.
        EXPECT_EQ(refreshed["refreshtokennum"].toInt(), std::max(tokens - 1, 0));
        now += shop["time"].toInt();
        // Once the time quoted at the opening has passed, a plain type 0 request is enough to
        // bring new offers, which show by their new ids.
        EXPECT_NE(ask(open, {{"type", 0}})[list][0]["id"].toInt(), refreshed[list][0]["id"].toInt());
    }
    EXPECT_TRUE(ask("heromound", {{"type", 3}})["myrank"].isText());
}

}  // namespace
}  // namespace drel::server
