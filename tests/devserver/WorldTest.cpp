// The world that the players share: a request changes several accounts and shared records together or not at all.
#include "devserver/Feature.h"
#include "devserver/rules/Rivals.h"
#include "devserver/rules/Society.h"
#include "tests/devserver/ServerTest.h"
#include "tests/support/TempFolder.h"

namespace drel::server {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

// Shared by all accounts and stored under its key. It is declared with the test feature below,
// which is what lets an action ask for it.
struct Pot {
    static constexpr const char* kKey = "test:pot";
    int coins = 0;

    void fields(Fields& field) { field("coins", coins); }
};

// Shaped like a proper record but deliberately left out of the feature's declarations, so that
// asking for it, as a shared record or as a state of the day, ends in a server fault.
struct Undeclared {
    static constexpr const char* kKey = "test:undeclared";
    void fields(Fields&) {}
};

// Gives gold of the caller's to another role and drops a coin into the pot; with "refuse", it refuses after all that.
void give(Call& call) {
    const int gold = call.params.whole("gold", 1);
    // An id that belongs to nobody, such as 777, is refused here, before any gold has moved.
    Player& other = call.other(call.params.whole("to"));
    call.chargeGold(gold);
    other.grant(Reward{kGold, gold});
    call.shared<Pot>().coins += 1;
    // Comes last on purpose: by now both players and the pot are changed in memory, so a refusal
    // here shows whether all three are taken back.
    require(!call.params.has("refuse"), "不给了");
}

void useUndeclared(Call& call) { call.shared<Undeclared>(); }
void useUndeclaredState(Call& call) { call.stateToday<Undeclared>(); }

// Initialised before main runs, so the actions and the pot are known by the time a test starts a
// server. The variable only gives the call a place to run.
const bool added = addFeature({
    .actions = {{"test:give", give}, {"test:undeclared", useUndeclared}, {"test:undeclaredState", useUndeclaredState}},
    .records = {record<Pot>()},
});

class DevServerWorld : public ServerTest {
protected:
    // The tester asks last, so that `edit` is his.
    DevServerWorld() {
        // The friend's account comes into being with this request, and his role id is kept as the
        // target for gifts.
        friends = ask("luggage", {{"cname", "friend"}})["role"]["rid"].toInt();
        role();
    }

    void restartAsTester() {
        restart();
        role();
    }

    // Mine, the friend's, the invented player's, and the coins in the pot, read without writing anything.
    std::array<int, 4> everything() {
        std::array<int, 4> read{};
        server->edit([&](Player& player) {
            read = {player.account.gold, player.other(friends).account.gold,
                    player.other(kFirstInventedRid + 9).account.gold, player.shared<Pot>().coins};
        });
        return read;
    }

    int friends = 0;
};

// Saved with members of every kind that a save has, a key given twice among them.
struct Mixed {
    static constexpr const char* kKey = "test:mixed";
    // The keys run -3, 9, 10 as numbers but "-3", "10", "9" as the names of a JSON object, which
    // sorts them as text. A writer that simply walked the map would give another order.
    std::map<int, int> counts{{9, 1}, {10, 2}, {-3, 4}};
    // The quotes and the line break in a key check that names are escaped as well as values, and
    // "a" checks an empty list.
    std::map<std::string, std::vector<Reward>> rewards{{"b", {{kGold, 5}}}, {"a", {}}, {"\"quoted\"\n", {{1, 2}}}};
    std::vector<std::string> texts{"关羽", "", "a\tb"};
    std::array<Beast, 2> beasts{};
    Json::Value kept = jsonObject({{"z", 0.29}, {"a", Json::Value(Json::arrayValue)}});
    // Below what 32 bits can hold, as the next value is above the largest int but within unsigned.
    std::int64_t large = -9000000000;
    unsigned bits = 4000000000u;
    double real = 1.0 / 3;
    bool on = true;
    Profile profile = Profile::veteran;

    void fields(Fields& field) {
        // The name "on" is given twice, first for the flag and at the end for the large number. A
        // JSON object holds a name once, so the direct writer has to settle on the same one of the
        // two.
        field("counts", counts)("rewards", rewards)("texts", texts)("beasts", beasts)("kept", kept)("large", large)(
            "bits", bits)("real", real)("on", on)("profile", profile)("on", large);
    }
};

TEST(DevServerSaves, AreWrittenAsTheirJsonValueWouldBe) {
    Corner corner(jsonObject({{"test:mixed", 1}, {"old", jsonObject({{"b", 1}, {"a", 2}})}, {"zz", "x"}}));
    // There are two ways to the text: written directly, or by building a JSON value first and
    // writing that. The direct way must match the other to the byte.
    const auto same = [](const auto& value) { EXPECT_EQ(writeStored(value), writeJson(store(value))); };
    same(Mixed());
    same(corner);
    // Opening the state turns it into its struct, while "old" and "zz" stay as the JSON they were
    // read as, so this corner is written from both kinds.
    corner.get<Mixed>().counts[100] = 7;
    same(corner);
    same(Corner());
}

// A copy shares each state with the corner that it came from, and the text it was written as, until one opens it.
TEST(DevServerSaves, ACopyOfAStateIsItsOwnOnceOpened) {
    Corner corner(jsonObject({{"old", jsonObject({{"b", 1}})}}));
    corner.get<Mixed>().counts[100] = 7;
    // Written before the copy is made, so that the copy takes over a finished text too. If opening
    // a state did not drop that text, the copy would still be written with the old count.
    const std::string written = writeStored(corner);
    Corner copy = corner;
    copy.get<Mixed>().counts[100] = 8;
    EXPECT_EQ(writeStored(corner), written);
    EXPECT_EQ(corner.get<Mixed>().counts[100], 7);
    EXPECT_EQ(writeStored(copy), writeJson(store(copy)));
    EXPECT_NE(writeStored(copy), written);
    // The copy has been written since it was last opened, so it has a text again, which this
    // second opening must drop in turn.
    copy.get<Mixed>().on = false;
    EXPECT_EQ(writeStored(copy), writeJson(store(copy))) << "a text is written again once its state is opened";
}

// A state that is opened and left the same keeps its text; any change that the text would show writes it again.
TEST(DevServerSaves, AreTheSameOnlyWhereTheirTextsAre) {
    // Edits a fresh value and returns two verdicts on it against an untouched one: whether
    // sameStored calls them equal, and whether their texts are. A case passes when the verdicts
    // agree, whichever way they fall.
    const auto change = [](auto edit) {
        Mixed changed;
        edit(changed);
        return std::pair(sameStored(changed, Mixed()), writeStored(changed) == writeStored(Mixed()));
    };
    const std::pair<const char*, std::pair<bool, bool>> cases[] = {
        {"nothing", change([](Mixed&) {})},
        {"a count", change([](Mixed& mixed) { mixed.counts[9] = 2; })},
        {"a key", change([](Mixed& mixed) {
             // Key 10 becomes 11 while the size and the values stay, so a comparison that looked
             // only at those would miss it.
             mixed.counts = {{9, 1}, {11, 2}, {-3, 4}};
         })},
        {"a list's length", change([](Mixed& mixed) { mixed.rewards["a"].push_back({}); })},
        {"a text", change([](Mixed& mixed) { mixed.texts[1] = " "; })},
        {"a beast", change([](Mixed& mixed) { mixed.beasts[1].exp = 1; })},
        {"a JSON type", change([](Mixed& mixed) { mixed.kept["a"] = jsonObject(); })},
        {"a JSON whole number as a real", change([](Mixed& mixed) { mixed.kept["z"] = 0; })},
        {"a JSON zero's sign", change([](Mixed& mixed) { mixed.kept["zero"] = -0.0; })},
        {"a JSON member's name", change([](Mixed& mixed) {
             // The same for JSON: "z" is renamed to "y" and keeps its value.
             mixed.kept = jsonObject({{"y", 0.29}, {"a", jsonArray()}});
         })},
        {"the one given twice", change([](Mixed& mixed) { mixed.large = 1; })},
    };
    for (const auto& [changed, same] : cases) {
        EXPECT_EQ(same.first, same.second) << changed;
    }
    // Both sides have the member here and differ in its sign alone. 0.0 == -0.0 holds in C++, yet
    // the texts differ, so a plain comparison of the numbers would wrongly keep the old text.
    Mixed zero;
    zero.kept["zero"] = 0.0;
    Mixed negative = zero;
    negative.kept["zero"] = -0.0;
    EXPECT_FALSE(sameStored(zero, negative));
    EXPECT_NE(writeStored(zero), writeStored(negative));
}

// The row on the disk after each change, which leaves the rest of the save as it was.
TEST_F(DevServerWorld, EachSaveOnTheDiskIsTheWholeAccount) {
    const int rid = role()["rid"].toInt();
    const auto saved = [&] {
        std::string text;
        // Opens the database file on a connection of its own, so what it reads is what reached the
        // file and not what the server has in memory.
        Database(home.path() + AccountStore::kFileName, true)
            .run("SELECT save FROM roles WHERE rid = ?", {std::int64_t{rid}},
                 [&](const Database::Row& row) { text = row.text(0); });
        return text;
    };
    // Each change is made on top of those before it. The card that the first one appends is the
    // one that "a card less" takes off again, after the front card has gone up a level.
    const std::pair<const char*, World::Edit> changes[] = {
        {"a card more", [](Player& player) { player.account.cards.push_back(player.account.cards.front()); }},
        {"a card's level", [](Player& player) { ++player.account.cards.front().level; }},
        {"a card less", [](Player& player) { player.account.cards.pop_back(); }},
        {"an item", [](Player& player) { ++player.account.items[kHorn]; }},
        {"a fragment", [](Player& player) { player.account.pieces.erase(player.account.pieces.begin()); }},
        {"a gift", [](Player& player) { player.account.gifts.push_back({.id = 3, .name = "礼包"}); }},
        {"a beast", [](Player& player) { ++player.account.beasts[2].exp; }},
        {"a deed", [](Player& player) { player.account.deeds["test:deed"] = 1; }},
        {"today's deeds", [](Player& player) { player.account.deedsToday.clear(); }},
        {"the gold", [](Player& player) { player.account.gold += 1; }},
        {"nothing", [](Player&) {}},
    };
    for (const auto& [changed, change] : changes) {
        SCOPED_TRACE(changed);
        server->edit(change);
        EXPECT_EQ(saved(), writeJson(store(server->account())));
        // An ordinary request follows each edit, and the row must still match the account after
        // it.
        ask("chat");
        EXPECT_EQ(saved(), writeJson(store(server->account())));
    }
}

// With each feature's state both as read from the file and as its struct.
TEST_F(DevServerWorld, AVeteransSaveIsWrittenAsItsJsonValueWouldBe) {
    ask("chat");
    EXPECT_EQ(writeStored(server->account()), writeJson(store(server->account())));
    restartAsTester();
    ask("luggage");
    EXPECT_EQ(writeStored(server->account()), writeJson(store(server->account())));
}

TEST_F(DevServerWorld, AGiftChangesBothPlayersAndThePotAtOnce) {
    const auto [myGold, friendsGold, inventedGold, coins] = everything();
    EXPECT_EQ(ask("test:give", {{"gold", 30}, {"to", friends}})["role"]["gold"].toInt(), myGold - 30);
    EXPECT_EQ(codeOf("test:give", {{"gold", 5}, {"to", kFirstInventedRid + 9}}), kCodeSuccess);
    // Two gifts, of 30 to the friend and 5 to the invented player: 35 less for the giver, and one
    // coin in the pot for each.
    const std::array<int, 4> after{myGold - 35, friendsGold + 30, inventedGold + 5, coins + 2};
    EXPECT_EQ(everything(), after);
    restartAsTester();
    EXPECT_EQ(everything(), after) << "all of it is saved";
    // An invented player who was given something has a row among the saved roles like anyone else.
    EXPECT_EQ(records()["roles"][std::to_string(kFirstInventedRid + 9)]["gold"].asInt(), inventedGold + 5);
}

TEST_F(DevServerWorld, WhatIsRefusedOrCannotBeSavedKeepsNothingOfIt) {
    const std::array<int, 4> before = everything();
    // The refusal comes after all the changes, unlike that of the next line, where the receiver
    // isn't found.
    EXPECT_EQ(codeOf("test:give", {{"gold", 30}, {"to", friends}, {"refuse", 1}}), kCodeRefused);
    EXPECT_EQ(codeOf("test:give", {{"gold", 30}, {"to", 777}}), kCodeRefused) << "nobody has that role id";
    EXPECT_EQ(codeOf("test:give", {{"gold", 5}, {"to", kFirstInventedRid + 9}, {"refuse", 1}}), kCodeRefused);
    EXPECT_EQ(everything(), before);

    // The giver's row is written before the friend's and the pot's, and taken back when one of them cannot be.
    const std::pair<const char*, std::string> blocks[] = {
        {"the giver's", strf("INSERT ON roles WHEN NEW.rid = %d", role()["rid"].toInt())},
        {"the friend's", strf("INSERT ON roles WHEN NEW.rid = %d", friends)},
        {"the pot's", "INSERT ON shared WHEN NEW.key = 'test:pot'"},
    };
    for (const auto& [blocked, when] : blocks) {
        SCOPED_TRACE(blocked);
        // SQLite runs the trigger inside the server's own insert and ABORT makes that statement
        // fail with the given message. The condition picks one row, so each round fails at another
        // point of the same save.
        onRecords("CREATE TRIGGER blocked BEFORE " + when + " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        warnings.expect("the disk is full");
        EXPECT_EQ(codeOf("test:give", {{"gold", 30}, {"to", friends}}), kCodeServerFault);
        // Dropped before anything else is asked, or the block would also hit later saves of that
        // row.
        onRecords("DROP TRIGGER blocked");
        EXPECT_EQ(everything(), before);
        // The check before this one sees the accounts in memory; after a restart they come from
        // the file, where a row written before the blocked one would show.
        restartAsTester();
        EXPECT_EQ(everything(), before) << "nor on disk";
    }
}

// Each save builds on those before it: once one can't be written, those after it fail too, whether or not they were
// written with it, until they are all taken back; then the saves are written again.
TEST(DevServerSaving, ASaveThatFailsTakesBackEverySaveAfterIt) {
    const TempFolder home;
    AccountStore store(home.path());
    const AccountKey tester{"tester", 1};
    const auto saveGold = [&](const AccountKey& key, int rid, int gold) {
        return store.save(Account{.key = key, .rid = rid, .gold = gold});
    };
    const int rid = AccountStore::kFirstRoleId;
    // No value means that the save was written; a failed one gives its message.
    ASSERT_EQ(store.waitSaved(saveGold(tester, rid, 1)), std::nullopt);
    EXPECT_FALSE(store.takeBackUnsaved());

    // Matches the saved text with a gold of 2 and nothing else: the comma keeps 20 or 25 out. The
    // trigger stays for the rest of the test.
    Database(home.path() + AccountStore::kFileName)
        .run(R"(CREATE TRIGGER blocked BEFORE INSERT ON roles WHEN NEW.save LIKE '%"gold":2,%'
                BEGIN SELECT RAISE(ABORT, 'the disk is full'); END)");
    // Only this save is blocked by the trigger. The two after it, of another account and of the
    // same one, could be written on their own but must fail with it.
    const auto failed = saveGold(tester, rid, 2);
    const auto newcomer = saveGold({"newcomer", 1}, rid + 1, 3);
    const auto after = saveGold(tester, rid, 3);
    // Waited for from the latest to the earliest: each ticket gives the failure, even once another
    // has reported it.
    for (const auto ticket : {after, newcomer, failed}) {
        EXPECT_THAT(store.waitSaved(ticket), Optional(HasSubstr("the disk is full")));
    }
    EXPECT_EQ(store.find(tester)->gold, 3) << "until they are taken back";
    EXPECT_TRUE(store.takeBackUnsaved());
    // Back to the last gold that was written, skipping both 2 and 3.
    EXPECT_EQ(store.find(tester)->gold, 1);
    EXPECT_EQ(store.find({"newcomer", 1}), nullptr);
    // The newcomer was never written, so he has to be gone from the lookup by role id as well as
    // from the one by key.
    EXPECT_EQ(store.findRole(rid + 1), nullptr);

    // Saving works again after the taking back, with the trigger still there, since 4 doesn't
    // match it.
    EXPECT_EQ(store.waitSaved(saveGold(tester, rid, 4)), std::nullopt);
    EXPECT_EQ(store.waitSaved(store.lastSave()), std::nullopt);
    EXPECT_EQ(AccountStore::dump(home.path())["roles"][std::to_string(rid)]["gold"].asInt(), 4);
}

TEST_F(DevServerWorld, ARecordIsKeptByOneFeature) {
    // The pot already belongs to the feature added at the top, so a second one may not claim it.
    EXPECT_THROW(addFeature({.records = {record<Pot>()}}), std::logic_error);
    EXPECT_THROW(addFeature({.acts = {{.name = "chat:talk", .play = [](Turn&) {}}}}), std::logic_error);
    warnings.expect("no feature keeps test:undeclared");
    EXPECT_EQ(codeOf("test:undeclared"), kCodeServerFault);
    // Twice within one declaration is refused just as it is between two features.
    EXPECT_THROW(addFeature({.stateToday = {record<Pot>(), record<Pot>()}}), std::logic_error);
    EXPECT_EQ(codeOf("test:undeclaredState"), kCodeServerFault) << "a state, too, is declared";
}

// The world chat as one more client reads it after others have asked at these moments, on a new server.
Json::Value chatAfter(std::uint32_t seed, std::initializer_list<Time> moments) {
    const TempFolder home;
    Time clock = 0;
    // The server reads the clock through a reference to the local variable, so setting that moves
    // its time.
    DevServer server(
        Options{home.path(), desktop::packFolder(), Profile::veteran, seed, [&] { return double(clock); }});
    for (Time moment : moments) {
        clock = moment;
        // Each moment asks under a name of its own, so a new account comes in every time and the
        // talk can't hang on who asks.
        server.answer(jsonObject({{"action", "luggage"}, {"cname", strf("at %d", moment)}, {"service", 1}}));
    }
    // The clock still stands at the last moment when the reader asks.
    return server.answer(jsonObject({{"action", "chat"}, {"cname", "reader"}, {"service", 1}}))["list"].value();
}

TEST(DevServerInventedPlayers, TalkOnTheClockAsTheSeedSaysWhoeverAsks) {
    const Time noon = startOfDay(20000) + 12 * kHour;
    const Json::Value late = chatAfter(5, {noon + 12 * kMinute});
    ASSERT_EQ(late.size(), 6u) << "only the latest turns are caught up";
    // Three visits over the same twelve minutes gather nine lines, where the single late visit
    // catches up on six. The list starts with the newest, so the first six must be the same in
    // both.
    const Json::Value paced = chatAfter(5, {noon, noon + 4 * kMinute, noon + 12 * kMinute});
    ASSERT_EQ(paced.size(), 9u);
    for (Json::ArrayIndex index = 0; index < late.size(); ++index) EXPECT_EQ(paced[index], late[index]) << index;
    EXPECT_EQ(late[0]["dateline"].asInt64(), noon + 12 * kMinute);
    EXPECT_NE(chatAfter(6, {noon + 12 * kMinute}), late) << "another seed, other talk";
}

TEST_F(DevServerWorld, InventedPlayersNearThePlayersLevelTalk) {
    // Of those who spoke since then.
    const auto speakersLevels = [&](Time since) {
        std::set<int> levels;
        server->edit([&](Player& player) {
            for (const ChatLine& line : player.shared<ChatChannels>().lines[ChatChannels::kWorld]) {
                // Lines up to that moment are left out, which keeps talk from before a change of
                // level out of the later check.
                if (line.dateLine > since) levels.insert(player.world.rival(line.rid).level);
            }
        });
        return levels;
    };
    const int veteran = role()["rolelv"].toInt();
    for (int level : speakersLevels(0)) EXPECT_LE(std::abs(level - veteran), 3);
    server->edit([](Player& player) { player.setLevel(30); });
    // A day later, the next request lets the invented players speak again, now around level 30.
    now += kDay;
    role();
    const std::set<int> later = speakersLevels(now - kDay);
    // Also keeps the loop below from passing on an empty set.
    EXPECT_GT(later.size(), 1u) << "several speak";
    for (int level : later) EXPECT_LE(std::abs(level - 30), 3);
}

}  // namespace
}  // namespace drel::server
