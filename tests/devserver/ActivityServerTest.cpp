// The dev server's activities: what "eventlist" lists, its ids, and the rules behind the claims.
#include <set>

#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using ActivityServer = ServerTest;

// Goes through members and elements at any depth and keeps duplicates, so the caller can find an
// id used twice.
void collectEids(const LLJson& value, std::vector<int>& eids) {
    if (value.isObject()) {
        for (const auto& [key, member] : value.members()) {
            if (key == "eid" || key == "boxEid") eids.push_back(member.toInt());
            collectEids(member, eids);
        }
    }
    for (LLJson element : value) collectEids(element, eids);
}

TEST_F(ActivityServer, TheVeteranMeetsEveryPageAndTheIdsMeetNoOtherFeatures) {
    const LLJson list = ask("eventlist");
    std::set<int> types;
    for (LLJson entry : list["event"]) types.insert(entry["type"].toInt());
    // Sets are compared as a whole, so a missing page fails as much as an additional one.
    EXPECT_EQ(types, (std::set<int>{45000, 50000, 50100, 50200, 50300, 50400, 50500, 50700, 50800, 60000, 62000, 64000,
                                    64300, 72000, 90000, 99999}));

    std::vector<int> eids;
    collectEids(list, eids);
    // A claim names its reward by the id alone, so each id may occur only once; a duplicate would
    // make the set smaller than the list.
    EXPECT_EQ(std::set<int>(eids.begin(), eids.end()).size(), eids.size());
    std::vector<int> others;
    collectEids(ask("dailyquests"), others);
    collectEids(ask("tasklist", {{"type", 1}}), others);
    others.push_back(64101);  // the message box's attachments
    for (int eid : others) EXPECT_EQ(std::ranges::count(eids, eid), 0) << eid;
}

TEST_F(ActivityServer, ANewcomerMeetsTheLevelGates) {
    // At level 3 the pages 50300 and 50500, which the veteran has, must be missing, while 50200 is
    // open already.
    server->edit([](Player& player) { player.setLevel(3); });
    std::set<int> types;
    for (LLJson entry : ask("eventlist")["event"]) types.insert(entry["type"].toInt());
    EXPECT_FALSE(types.contains(50500));
    EXPECT_FALSE(types.contains(50300));
    EXPECT_TRUE(types.contains(50200));
}

TEST_F(ActivityServer, DailyClaimsComeOnceADayOnTheGamesClock) {
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5080000}}), 1000);
    EXPECT_NE(codeOf("receivereward", {{"eid", 5080000}}), 1000);
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5020000}}), 1000);
    EXPECT_NE(codeOf("receivereward", {{"eid", 5020000}}), 1000);
    // Noon: the first meal is served.
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5000000}}), 1000);
    // The other meal's id is refused at this hour, though it hasn't been claimed yet.
    EXPECT_NE(codeOf("receivereward", {{"eid", 5000001}}), 1000);
    // The server reads this clock, so moving it by exactly one day brings noon again and opens all
    // three claims anew.
    now += kDay;
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5080000}}), 1000);
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5020000}}), 1000);
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5000000}}), 1000);
}

TEST_F(ActivityServer, TheShakeCoolsDownAndTheBetChargesItsStake) {
    const LLJson shaken = ask("receivereward", {{"eid", 5040000}});
    EXPECT_EQ(shaken["nexttime"].toInt(), 1800);
    EXPECT_FALSE(shaken["card"].empty());
    EXPECT_NE(codeOf("receivereward", {{"eid", 5040000}}), 1000);
    // Exactly the announced wait: the shake is ready at 1800 seconds and not just after them.
    now += 1800;
    EXPECT_EQ(codeOf("receivereward", {{"eid", 5040000}}), 1000);

    // Read after the shakes, so that whatever they gave doesn't enter the sum below.
    const int gold = ask("luggage")["role"]["gold"].toInt();
    const LLJson bet = ask("receivereward", {{"eid", 5030000}});
    const int win = bet["reward"].toInt();
    EXPECT_GE(win, 10);
    EXPECT_LE(win, 60);
    // The stake of 20 is taken and the win added: a win of 10 leaves the player 10 poorer, one of
    // 60 leaves 40 more.
    EXPECT_EQ(bet["role"]["gold"].toInt(), gold - 20 + win);
    // Each bet has its own id and leads to the next; the one already played is refused.
    EXPECT_EQ(bet["next"]["eid"].toInt(), 5030001);
    EXPECT_NE(codeOf("receivereward", {{"eid", 5030000}}), 1000);
    EXPECT_EQ(ask("gamblerecord")["record"].size(), 3);
}

TEST_F(ActivityServer, AWishNeedsAFourStarHeroHeld) {
    EXPECT_EQ(codeOf("wishinfo", {{"tid", 99999}}), 1001);
    int hero = 0;
    for (LLJson card : ask("bag", {{"type", 1}})["bag"]) {
        // A target of 0 means that this hero can't be wished with, so the loop ends with the last
        // one held that can.
        if (ask("wishinfo", {{"tid", card["tid"].toInt()}})["target"].toInt() != 0) hero = card["tid"].toInt();
    }
    // Stops here if no hero qualifies, since the rest would only test a tid of 0.
    ASSERT_NE(hero, 0);
    const int target = ask("wishinfo", {{"tid", hero}})["target"].toInt();
    EXPECT_NE(target, 0);
    EXPECT_NE(target, hero);
    const LLJson wish = ask("wish", {{"tid", hero}});
    ASSERT_EQ(wish["code"].toInt(), 1000);
    const int piece = wish["reward"]["tid"].toInt();
    // The wish may give a piece of either hero, so both are accepted. A piece's id is the hero's
    // times 100: 1234 would give 123400.
    EXPECT_TRUE(piece == hero * 100 || piece == target * 100);
}

TEST_F(ActivityServer, ABoundNumberIsCheckedAndKept) {
    // Refused for its first digit, the next one for having only ten digits.
    EXPECT_NE(codeOf("bindphoneno", {{"phoneNo", "23812345678"}}), 1000);
    EXPECT_NE(codeOf("bindphoneno", {{"phoneNo", "1381234567"}}), 1000);
    EXPECT_EQ(ask("bindphoneno", {{"phoneNo", "13812345678"}})["phoneNo"].toText(), "13812345678");
    // Well formed, but a number is bound already, and the event list must go on showing the first.
    EXPECT_NE(codeOf("bindphoneno", {{"phoneNo", "13812345679"}}), 1000);
    for (LLJson entry : ask("eventlist")["event"]) {
        if (entry["type"].toInt() == 64000) EXPECT_EQ(entry["phoneNo"].toText(), "13812345678");
    }
}

TEST_F(ActivityServer, AnExchangeTakesWhatItsRulesAskAndNoMore) {
    server->edit([](Player& player) {
        // Plenty of one item and none of the other: the exchange needs both, so it is refused
        // until 21025 is there as well.
        player.account.items[21024] = 5;
        player.account.items.erase(21025);
    });
    EXPECT_NE(codeOf("weekexchange", {{"eid", 4500000}, {"cids", ""}}), 1000);  // no 中级炼晶
    server->edit([](Player& player) { player.account.items[21025] = 2; });
    EXPECT_EQ(codeOf("weekexchange", {{"eid", 4500000}, {"cids", ""}}), 1000);
    // A general in the formation is never taken.
    int placed = 0;
    for (LLJson card : ask("bag", {{"type", 1}})["bag"]) {
        // A floc above 0 marks a card that has a place in the formation.
        if (card["floc"].toInt() > 0) placed = card["cid"].toInt();
    }
    // Without this check a cid of 0 could be refused for being unknown, and the last line would
    // pass without testing the rule.
    ASSERT_NE(placed, 0);
    EXPECT_NE(codeOf("weekexchange", {{"eid", 4500001}, {"cids", std::to_string(placed)}}), 1000);
}

}  // namespace
}  // namespace drel::server
