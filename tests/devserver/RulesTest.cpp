/*
 * Checks the rules that the dev server's features share: what a request may ask, how payments and
 * full bags are refused, and what survives a restart or a damaged save. Most tests send requests
 * to a server within the test process, look at its account or change it through server->edit, and
 * move its clock by changing "now". Those about damage write to the SQLite records with onRecords
 * or rewriteSave and then call restart(), since the saves are read when the server starts. The
 * account service's tests go over HTTP instead and damage its JSON file between two requests,
 * without a restart.
 */
#include <httplib.h>

#include <filesystem>

#include "core/cipher/Md5.h"
#include "core/tools/Texts.h"
#include "devserver/Feature.h"
#include "devserver/rules/Records.h"
#include "devserver/rules/Rivals.h"
#include "engine/io/Files.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using DevServerRules = ServerTest;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A feature state that exists for these tests alone: it shows that a struct with a kKey and a
// fields() is saved and read back with the player without any other code for it.
struct Diary {
    static constexpr const char* kKey = "diary";

    // Numbered keys and nested rewards, so the round trip covers more than plain values.
    std::map<int, Rewards> pages;
    std::set<std::string> friends;

    // One list of names and members describes the struct. The calls chain, so a further member is
    // a further pair of brackets.
    void fields(Fields& field) { field("pages", pages)("friends", friends); }
};

// The initializer is what matters: it registers the feature during static initialisation, before a
// test makes its server.
const bool declared = addFeature({.state = {record<Diary>()}});

// Among his own roles alone, whoever else has roles on the servers.
TEST_F(DevServerRules, TheServerListOffersTheServerLastEntered) {
    // The clock moves on after each entry, so no two entries share a time and "last" has one
    // answer.
    const auto enter = [&](const std::string& owner, int service) {
        server->answer(jsonObject({{"action", "initrole"}, {"cname", owner}, {"service", service}}));
        now += kMinute;
    };
    const auto lastOf = [&](const std::string& owner) {
        return server->answer(jsonObject({{"action", "login"}, {"cname", owner}}))["lastlogin"]["service"].toInt();
    };
    EXPECT_EQ(lastOf("tester"), 5) << "the newest for one who has entered none";
    enter("tester", 2);
    enter("tester", 4);
    // These two names differ from "tester" by one letter more or less, and both enter after him.
    // If owners were matched by a part of the name, the answer below would be 1 or 3 instead of 4.
    enter("tester!", 1);
    enter("test", 3);
    EXPECT_EQ(lastOf("tester"), 4);
    // Going back to server 2 shows that the time of entry decides and not the highest server
    // number.
    enter("tester", 2);
    EXPECT_EQ(lastOf("tester"), 2);
    EXPECT_EQ(lastOf("test"), 3);
}

TEST_F(DevServerRules, ABadRequestIsRefusedAndChangesNothing) {
    // Asked before the snapshot, so anything that this request itself changes is in "before"
    // already.
    role();
    const Json::Value before = store(server->account());
    // The requests are sent while this array is filled, from top to bottom; the loop below only
    // judges the answers. They cover a body that isn't an object, an action that doesn't exist,
    // and a parameter that is missing, half a number, a fraction, out of range or of the wrong
    // type.
    const std::pair<LLJson, ServerCode> cases[] = {
        {server->answer({}), kCodeBadRequest},
        {server->answer(LLJson::parse("[1]")), kCodeBadRequest},
        {ask("nonsense"), kCodeUnknownAction},
        {ask("buybagcapacity"), kCodeBadRequest},
        {ask("buybagcapacity", {{"type", "1x"}}), kCodeBadRequest},
        {ask("buybagcapacity", {{"type", 1.5}}), kCodeBadRequest},
        {ask("buybagcapacity", {{"type", 3}}), kCodeBadRequest},
        {ask("buybagcapacity", {{"type", 1}, {"service", true}}), kCodeBadRequest},
        {ask("chatsend", {{"content", 5}}), kCodeBadRequest},
        {ask("roletroop", {{"orid", 1}}), kCodeRefused},
        {ask("restoreprovender"), kCodeRefused},
    };
    for (const auto& [answer, code] : cases) {
        EXPECT_EQ(answer["code"].toInt(), code) << answer.write();
        EXPECT_NE(answer["errorMsg"].toText(), "");
    }
    // One comparison after all the cases: the whole account is as it was, so none of the refusals
    // left a trace.
    EXPECT_EQ(store(server->account()), before);
    EXPECT_THROW(Params(jsonObject({{"cards", "4,5,4"}})).ids("cards"), Refusal) << "one card must not pay twice";
}

// Each shortage is made through the player's own methods first, then two real actions show that
// the features pass the same codes on.
TEST_F(DevServerRules, ShortagesAndFullBagsAreRefusedWithTheCodesThatTheClientAnswers) {
    role();
    // Food and gold have codes of their own, while silver and items share kCodeCannotPay. The two
    // bags are told apart as well.
    const struct {
        const char* what;
        // The charges for food, gold and silver ask for one more than the account holds, so they
        // fall short whatever the profile starts with.
        World::Edit act;
        int code;
    } cases[] = {
        {"food", [](Player& player) { player.chargeFood(player.account.food + 1); }, kCodeTooLittleFood},
        {"gold", [](Player& player) { player.chargeGold(player.account.gold + 1); }, kCodeTooLittleGold},
        {"silver", [](Player& player) { player.chargeSilver(player.account.silver + 1); }, kCodeCannotPay},
        {"an item",
         [](Player& player) {
             player.charge(Reward{21006, 1000});
         },
         kCodeCannotPay},
        {"generals",
         [](Player& player) {
             // Capacity equal to the count is a bag that is exactly full: room must be refused at
             // equality and not just beyond it.
             player.account.generalCapacity = player.account.cardCount(kCardTypeRole);
             player.requireRoom(kCardTypeRole);
         },
         kCodeRoleBagFull},
        {"equipment",
         [](Player& player) {
             player.account.equipCapacity = player.account.cardCount(kCardTypeEquip);
             player.requireRoom(kCardTypeEquip);
         },
         kCodeEquipBagFull},
    };
    for (const auto& [what, act, code] : cases) {
        // If the act isn't refused this stays kCodeSuccess and the comparison below fails.
        int refused = kCodeSuccess;
        server->edit([&](Player& player) {
            // Caught inside the edit, because a Refusal that leaves the act comes out of
            // server->edit as well and would end the test.
            try {
                act(player);
            } catch (const Refusal& refusal) {
                refused = refusal.code;
            }
        });
        EXPECT_EQ(refused, code) << what;
    }

    // Every feature refuses so, as they all pay and make room through the player.
    server->edit([](Player& player) {
        // Both shortages hold at once. Buying bag space reports the gold, while buying a card
        // reports the full bag even though the gold is gone too.
        player.account.gold = 0;
        player.account.generalCapacity = player.account.cardCount(kCardTypeRole);
    });
    EXPECT_EQ(codeOf("buybagcapacity", {{"type", 1}}), kCodeTooLittleGold);
    EXPECT_EQ(codeOf("buycard", {{"goodsid", 1}}), kCodeRoleBagFull);
}

TEST_F(DevServerRules, WhatWasPaidForOutlastsTheServer) {
    server->edit([](Player& player) {
        // Enough for one purchase and one short of a second: 99 - 50 leaves 49, and the next 50
        // can't be paid.
        player.account.gold = 99;
        // The name isn't ASCII, so the save has to keep UTF-8 text too.
        player.state<Diary>() = {{{3, {{kGold, 2}}}}, {"关羽"}};
    });
    EXPECT_EQ(ask("buybagcapacity", {{"type", 2}})["role"]["ebmax"].toInt(), 105);
    // The same request again, now refused for want of gold; the 49 found after the restart shows
    // that it took nothing.
    EXPECT_EQ(ask("buybagcapacity", {{"type", 2}})["errorMsg"].toText(), "大哥,元宝不足");
    const Json::Value before = store(server->account());

    restart();
    EXPECT_EQ(role()["gold"].toInt(), 49);
    EXPECT_EQ(store(server->account())["cards"], before["cards"]);
    EXPECT_EQ(server->account().state.get<Diary>().pages.at(3), (Rewards{{kGold, 2}}));
    // 50 and not 100: the refused purchase isn't counted as spent.
    EXPECT_EQ(server->account().deeds.at(Player::spent(kGold)), 50);
    EXPECT_EQ(ask("luggage", {{"service", 2}})["role"]["gold"].toInt(), 20000) << "each server has its own role";
    // An owner's name may look like a path and is still just a name. The id depends on the order
    // here: 10001 is the tester's role, 10002 the one that the line above made on server 2, and
    // this is the third.
    EXPECT_EQ(ask("luggage", {{"cname", "../other"}})["role"]["rid"].toInt(), 10003);
}

// A save that doesn't parse, holds another role or holds values that the rules can't count with is set aside, and the
// role starts anew under a role id that nobody had.
TEST_F(DevServerRules, AnUnusableSaveIsSetAsideAndItsRoleIdIsNeverGivenAgain) {
    // A second role of the same owner. Its save serves as one of the damages, and it has to come
    // through all the rounds unchanged.
    const int other = ask("luggage", {{"service", 2}})["role"]["rid"].toInt();
    const std::string othersSave = writeJson(records()["roles"][std::to_string(other)]);
    // Makes a damage out of a change to the parsed save. The save comes by value, so the change
    // works on a copy and the result is JSON that still parses.
    const auto with = [](auto change) {
        return [change](Json::Value save) {
            change(save);
            return writeJson(save);
        };
    };
    // The other sort of damage: a fixed text in place of the save, whatever the save was.
    const auto as = [](std::string text) { return [text](const Json::Value&) { return text; }; };
    // Functions and not ready texts, because each damage is applied to the save of the role that
    // the round has just started, with its own role id.
    const std::pair<const char*, std::function<std::string(const Json::Value&)>> damages[] = {
        {"cut short", [](const Json::Value& save) { return writeJson(save).substr(0, 200); }},
        {"emptied", as("")},
        {"a list", as("[]")},
        {"no account", as("{}")},
        {"another role's", as(othersSave)},
        {"a level past the highest", with([](Json::Value& save) { save["level"] = INT_MAX; })},
        {"negative VIP points", with([](Json::Value& save) { save["vipPoints"] = INT_MIN; })},
        {"a card of id 0", with([](Json::Value& save) { save["cards"][0]["tid"] = 0; })},
        {"a card's level", with([](Json::Value& save) { save["cards"][0]["lv"] = 2'000'000'000; })},
        {"a card's round", with([](Json::Value& save) { save["cards"][0]["round"] = INT_MAX; })},
        {"a deed about to overflow",
         with([](Json::Value& save) { save["deeds"]["luggage"] = Json::Int64(INT64_MAX); })},
        {"a date before any clock", with([](Json::Value& save) { save["foodCountedAt"] = Json::Int64(INT64_MIN); })},
        {"an unknown item", with([](Json::Value& save) { save["items"]["7"] = 5; })},
        {"a last card id that the next card overflows", with([](Json::Value& save) { save["lastCid"] = INT_MAX; })},
        {"a card's id past the counted", with([](Json::Value& save) { save["cards"][0]["cid"] = INT_MAX; })},
        {"a card's id at the bottom of its range", with([](Json::Value& save) { save["cards"][0]["cid"] = INT_MIN; })},
        {"a level at the bottom of its range", with([](Json::Value& save) { save["level"] = INT_MIN; })},
        {"a date at the top of its range", with([](Json::Value& save) { save["createdAt"] = Json::Int64(INT64_MAX); })},
        {"a gift's id past the luggage's", with([](Json::Value& save) { save["gifts"][0]["spreeid"] = INT_MAX; })},
    };
    // The role ids handed out so far. insert() reports false for an id that was there already,
    // which is how one given twice would show.
    std::set<int> given = {other};
    // The rounds build on each other: the role that starts anew after one damage is the one
    // damaged next, so each round needs a fresh id and adds one record to those set aside.
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        const int rid = role()["rid"].toInt();
        EXPECT_TRUE(given.insert(rid).second) << "role id " << rid << " was given before";
        // A mark on the old save: a role with 7 gold after the restart would be the damaged one
        // taken back.
        server->edit([](Player& player) { player.account.gold = 7; });
        const std::string damaged = change(records()["roles"][std::to_string(rid)]);
        rewriteSave(rid, damaged);
        restart();

        EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr(strf("the save of role %d is set aside", rid))));
        // New records go to the end of the list, so the last one belongs to this round.
        const LLJson setAside = records()["setAside"][records()["setAside"].size() - 1];
        EXPECT_EQ(setAside["rid"].toInt(), rid);
        // What parses is kept as JSON and what doesn't as the raw text. A damage that parses is
        // written anew here before the comparison, so that spacing and the like can't make a
        // difference.
        EXPECT_EQ(setAside["save"].isText() ? setAside["save"].toText() : writeJson(setAside["save"].value()),
                  LLJson::tryParse(damaged) ? writeJson(LLJson::parse(damaged).value()) : damaged);
        EXPECT_EQ(codeOf("initrole"), kCodeSuccess);
        EXPECT_NE(role()["gold"].toInt(), 7) << "the role starts anew";
        EXPECT_EQ(ask("luggage", {{"service", 2}})["role"]["rid"].toInt(), other) << "the other role is kept";
    }

    // A shared record that doesn't parse starts anew, and the roles are kept.
    onRecords("UPDATE shared SET save = '{\"lines\": ' WHERE key = 'chatLines'");
    // Remembered to show that the loss of a shared record leaves the role under its id, unlike the
    // loss of its own save.
    const int rid = role()["rid"].toInt();
    restart();
    EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr("the shared record chatLines is set aside")));
    EXPECT_EQ(codeOf("chat"), kCodeSuccess);
    EXPECT_EQ(role()["rid"].toInt(), rid);
}

// A save's last card id may lie below its cards' own: a new card still takes an id that no card has.
TEST_F(DevServerRules, ANewCardTakesAnIdThatNoCardHasWhateverTheSaveSaysOfTheLast) {
    role();
    int made = 0;
    server->edit([&](Player& player) {
        // Set so that the next id in line, lastCid + 1, is the first card's own: if that card had
        // id 1, lastCid would be 0. Adding a card has to notice that and go on to a free one.
        player.account.lastCid = player.account.cards.front().cid - 1;
        made = player.addCard(16001, 1, 0).cid;  // an iron sword
        // A count of 1 is the new card itself; 2 would mean that it shares its id with an older
        // card.
        EXPECT_EQ(std::ranges::count(player.account.cards, made, &Card::cid), 1);
    });
    EXPECT_GT(made, 0);
}

// The records' count of role ids, and the role ids of the saves themselves, may be damaged on the disk: a new role
// still takes an id that no client and no invented player has.
TEST_F(DevServerRules, ANewRoleTakesAClientsRoleIdWhateverTheRecordsSay) {
    const int tester = role()["rid"].toInt();
    // Numbers the names newcomer0, newcomer1 and so on across both loops, so each call is a new
    // client who needs a new role id.
    int made = 0;
    const auto newcomer = [&] {
        return ask("luggage", {{"cname", strf("newcomer%d", made++)}})["role"]["rid"].toInt();
    };
    // The counter at the top of int, past what 32 bits hold, at the first invented player's id,
    // and below zero. In each case the new id must lie above the tester's and below the invented
    // players'.
    for (const std::int64_t next :
         {std::int64_t{INT_MAX}, std::int64_t{1} << 40, std::int64_t{kFirstInventedRid}, std::int64_t{-5}}) {
        SCOPED_TRACE(next);
        onRecords("UPDATE counters SET value = ? WHERE name = 'nextRoleId'", {next});
        restart();
        const int rid = newcomer();
        EXPECT_GT(rid, tester);
        EXPECT_LT(rid, kFirstInventedRid);
    }

    // Now the damage is in a role's own id. Taken as the highest id given, it would push the next
    // one out of int's range or in among the invented players.
    for (const int rid : {INT_MAX, kFirstInventedRid + 1000}) {
        SCOPED_TRACE(rid);
        const int damaged = newcomer();
        // The column and the save get the same id, so they agree with each other and the role is
        // set aside for the id itself and not for a mismatch.
        onRecords("UPDATE roles SET rid = ?, save = json_set(save, '$.rid', ?) WHERE rid = ?",
                  {std::int64_t{rid}, std::int64_t{rid}, std::int64_t{damaged}});
        restart();
        EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr(strf("the save of role %d is set aside", rid))));
        const int next = newcomer();
        // No row holds the damaged role's first id any more, and still it isn't given again.
        EXPECT_GT(next, damaged);
        EXPECT_LT(next, kFirstInventedRid);
    }
}

// The account service's pages, asked over the wire as the login boxes ask them.
class AccountService : public ServerTest {
protected:
    // Asks one page and returns its parsed answer, or an empty one if none came, so a caller's
    // checks fail instead of crashing. The values go into the query as they are, so they must need
    // no escaping, and "more" brings its own "&".
    LLJson page(const std::string& path, const std::string& name, const std::string& password,
                const std::string& more = "") {
        // The server starts listening at the first page that a test asks for, and later pages use
        // the same address.
        if (url.empty()) url = server->start();
        // Keeps the scheme, host and port and drops the path: the search for the next slash begins
        // after the two that follow the scheme. With no further slash, substr takes the whole
        // text.
        httplib::Client http(url.substr(0, url.find('/', url.find("//") + 2)));
        const auto answer = http.Get(path + "?user=" + name + "&password=" + password + more);
        EXPECT_TRUE(answer && answer->status == 200) << path << " " << (answer ? answer->status : 0);
        return answer ? LLJson::parse(answer->body) : LLJson();
    }

    LLJson signUp(const std::string& name) { return page("/ApiRegister.php", name, digest); }
    LLJson logIn(const std::string& name) { return page("/ApiLogin.php", name, digest); }

    // Replaces the whole file, including users that signed up before. The tests call it between
    // two requests and expect the very next page to go by the new content. A null "next" leaves
    // the member out.
    void writeFile(const Json::Value& users, const Json::Value& next = {}) {
        Json::Value file = jsonObject({{"users", users}});
        if (!next.isNull()) file["next"] = next;
        files::writePath(home.path() + "account-service.json", writeJson(file));
    }

    // The one password of these tests. It stands in the file in the same form in which the pages
    // are sent it, so a user written by hand can log in.
    const std::string digest = std::string(32, 'a');
    // Empty until the first page is asked for.
    std::string url;
};

// The account service's file names the next uid; a damaged one is passed over, and no uid is given twice.
TEST_F(AccountService, ASignUpTakesAUidOfItsOwnWhateverTheAccountFileSays) {
    // Three numbers that no counter could hold rightly and one that is merely too low, as 100005
    // is taken. All lead to 100006, one past the highest uid among the users.
    for (const int next : {INT_MAX, INT_MIN, -1, 100002}) {
        SCOPED_TRACE(next);
        // The file is written anew in each round, so "second" is unknown again and can sign up
        // under the same name.
        writeFile(jsonObject({{"first", jsonObject({{"uid", "100005"}, {"password", digest}})}}), next);
        const LLJson answer = signUp("second");
        ASSERT_TRUE(answer.isObject());
        EXPECT_EQ(answer["code"].toInt(), 0) << answer.write();
        EXPECT_EQ(answer["uid"].toText(), "100006");
    }
}

// A user's entry that the pages can't use is set aside alone: he is then unknown to them, the others log in as before,
// and his uid is not given again.
TEST_F(AccountService, AUserWhoseEntryCannotBeUsedIsSetAsideAlone) {
    // The user who must stay untouched; his uid is also the highest one that is sure to be
    // readable.
    const Json::Value good = jsonObject({{"uid", "100005"}, {"password", digest}});
    // A good entry with uid 100007 in which one member is then replaced. The order matters: a
    // damaged uid has to overwrite the good one and not the other way round.
    const auto with = [&](const char* member, const Json::Value& value) {
        Json::Value user = good;
        user["uid"] = "100007";
        user[member] = value;
        return user;
    };
    // Wrong types for both members, then uids that are texts but not in the form that the service
    // writes, such as one with a leading zero, and last an entry that is no object at all.
    const Json::Value damages[] = {
        with("password", 12345),
        with("password", Json::Value()),
        with("password", jsonObject()),
        with("password", Json::arrayValue),
        with("uid", 100007),
        with("uid", Json::Value()),
        with("uid", jsonObject()),
        with("uid", Json::arrayValue),
        with("uid", ""),
        with("uid", "0100007"),
        with("uid", "99999999999"),
        Json::Value("100007"),
    };
    for (const Json::Value& damaged : damages) {
        SCOPED_TRACE(writeJson(damaged));
        writeFile(jsonObject({{"first", good}, {"damaged", damaged}}));
        // He gets the same code and text as for a wrong password, so the answer doesn't tell that
        // his entry was damaged.
        const LLJson refused = logIn("damaged");
        EXPECT_EQ(refused["code"].toInt(), 1) << refused.write();
        EXPECT_EQ(refused["err_msg"].toText(), "账号或密码错误");
        EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr("the account service's user damaged is set aside")));
        // Setting aside goes to the file at once, so the entry can be read from there while the
        // service runs.
        const LLJson file = LLJson::parse(files::readPath(home.path() + "account-service.json").value_or(""));
        EXPECT_EQ(file["setAside"][0]["user"].value(), damaged) << "kept";
        EXPECT_EQ(page("/ApiModifyPass.php", "damaged", digest, "&newpassword=" + digest)["code"].toInt(), 1);
        EXPECT_EQ(logIn("first")["uid"].toText(), "100005");

        // His name is free again, and signing up makes a new entry beside the one set aside.
        const LLJson again = signUp("damaged");
        EXPECT_EQ(again["code"].toInt(), 0) << again.write();
        // The next uid counts the damaged entry's where it can be read as a number. With only the
        // password damaged, 100007 is taken and 100008 follows; with a null uid only 100005
        // counts, which gives 100006.
        EXPECT_EQ(again["uid"].toText(), LLJson(damaged)["uid"].toInt64() == 100007 ? "100008" : "100006")
            << "not given twice";
        EXPECT_EQ(logIn("damaged")["uid"], again["uid"]);
    }
}

// A file that is no list of users is kept beside it, a second one beside the first, and the service starts anew with
// uids that no player of the game server holds.
TEST_F(AccountService, AFileThatIsNoListOfUsersIsKeptAsideAndTheServiceStartsAnew) {
    // The only trace of uid 100009 is this role's owner, so the service has to look at the game
    // server's players too.
    ask("luggage", {{"cname", "100009"}});  // a player of the game server, his uid lost with the file
    const std::string file = home.path() + "account-service.json";
    // The first is cut off and doesn't parse; the second parses, but its "users" is no object.
    const std::string damages[] = {"{\"users\": {\"first\": ", "{\"users\": 5}"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(damages[round]);
        files::writePath(file, damages[round]);
        const LLJson answer = signUp(strf("player%d", round));
        EXPECT_EQ(answer["code"].toInt(), 0) << answer.write();
        // The same uid in both rounds: the second damage wipes out the first sign-up, and that
        // player never entered the game server, so 100009 is again the highest one known.
        EXPECT_EQ(answer["uid"].toText(), "100010") << "after the game server's players";
        // The first copy must not be overwritten by the second, which therefore gets a number.
        const std::string aside = file + (round == 0 ? ".damaged" : ".damaged-2");
        EXPECT_EQ(files::readPath(aside), damages[round]);
        EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr("the account service's file is set aside as " + aside)));
        EXPECT_EQ(logIn(strf("player%d", round))["uid"], answer["uid"]);
    }
}

// The last uid that the service gives is given once; past it a sign-up is refused, and no entry is made that could
// not be read back.
TEST_F(AccountService, PastTheLastUidASignUpIsRefused) {
    // One below the last uid that is given, so the next sign-up takes the last one and the one
    // after it finds none.
    writeFile(jsonObject({{"last", jsonObject({{"uid", "999999998"}, {"password", digest}})}}));
    EXPECT_EQ(signUp("second")["uid"].toText(), "999999999");
    const LLJson refused = signUp("third");
    EXPECT_EQ(refused["code"].toInt(), 4) << refused.write();
    EXPECT_EQ(refused["err_msg"].toText(), "账号已满,无法注册");
    EXPECT_EQ(logIn("second")["uid"].toText(), "999999999");
    // The log-in above has read the file again after the refusal, and still no entry had to be set
    // aside.
    EXPECT_THAT(warnings.infoLines(), Not(Contains(HasSubstr("is set aside"))));
}

// The files that older servers wrote are taken in once: a player keeps what he had, and a role id that they gave twice
// or to a save that they set aside is given no more.
TEST_F(DevServerRules, TheFilesOfAnOlderServerAreTakenInOnce) {
    // A sum that a new role wouldn't have, by which the imported save is recognised.
    server->edit([](Player& player) { player.account.gold = 1234; });
    const int rid = role()["rid"].toInt();
    const Json::Value saved = records();
    const Json::Value mine = saved["roles"][std::to_string(rid)];
    // A folder apart from the fixture's home, so its server starts without records of its own and
    // finds just the files written here.
    const TempFolder older;
    // Writes a role file as the import expects it: the owner's MD5 and the server number 1 in its
    // name. The owner in the save is set to match, since all the saves here are copies of the
    // tester's.
    const auto write = [&](const std::string& owner, Json::Value save, const char* suffix = "") {
        save["owner"] = owner;
        files::writePath(older.path() + strf("role-%s-1.json%s", LLTools::md5(owner), suffix), writeJson(save));
    };
    write("tester", mine);
    Json::Value twin = mine;
    // The twin has the tester's role id but was created a second later. The older role keeps the
    // id and the twin gets a new one, with his gold unchanged.
    twin["createdAt"] = mine["createdAt"].asInt64() + 1;
    write("twin", twin);
    Json::Value lost = mine;
    // An id that only a set-aside file mentions. New roles have to start beyond it, which is why
    // the checks below compare with rid + 5.
    lost["rid"] = rid + 5;
    write("lost", lost, ".damaged");
    files::writePath(older.path() + "shared.json", writeJson(saved["shared"]));

    // Puts a new server in place of the present one, on the older folder but with the test's own
    // clock.
    const auto startOn = [&] {
        server.emplace(
            Options{older.path(), desktop::packFolder(), Profile::veteran, 1, [this] { return double(now); }});
    };
    startOn();
    EXPECT_EQ(role()["rid"].toInt(), rid);
    EXPECT_EQ(role()["gold"].toInt(), 1234);
    EXPECT_EQ(ask("luggage", {{"cname", "twin"}})["role"]["gold"].toInt(), 1234);
    EXPECT_GT(ask("luggage", {{"cname", "twin"}})["role"]["rid"].toInt(), rid + 5);
    EXPECT_GT(ask("luggage", {{"cname", "fresh"}})["role"]["rid"].toInt(), rid + 5);
    // The files taken in are moved away from where the import looks for them.
    EXPECT_TRUE(files::pathExists(older.path() + "imported-json/shared.json"));
    EXPECT_FALSE(files::pathExists(older.path() + "shared.json"));

    // A role file that turns up after the import. Had the next start taken it in, the role would
    // have 5 gold.
    Json::Value later = mine;
    later["gold"] = 5;
    write("tester", later);
    startOn();
    EXPECT_EQ(role()["gold"].toInt(), 1234) << "only once";
    // The folder is a local variable and goes before the fixture does, so the server that has its
    // records open there must be closed first.
    server.reset();
}

TEST_F(DevServerRules, WhatCannotBeSavedIsNoSuccess) {
    const int gold = role()["gold"].toInt();
    // The trigger lives in the database itself, so it stops the server's own writes as well.
    // Aborting the insert stands in for a disk that takes no more.
    onRecords("CREATE TRIGGER blocked BEFORE INSERT ON roles BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    warnings.expect("the disk is full");
    EXPECT_EQ(codeOf("buybagcapacity", {{"type", 1}}), kCodeServerFault);
    // The purchase is undone in memory too; otherwise the player would see a state that a restart
    // loses.
    EXPECT_EQ(server->account().gold, gold);
    // Removed before the restart, so that the server can write its records again.
    onRecords("DROP TRIGGER blocked");
    restart();
    EXPECT_EQ(role()["gold"].toInt(), gold);
}

// Food comes back one point per 600 seconds up to 100, and "regainprovender" is the wait for the
// next one.
TEST_F(DevServerRules, FoodGrowsBackAndIsSoldAFewTimesADay) {
    const auto food = [&] { return std::pair(role()["provender"].toInt(), role()["regainprovender"].toInt()); };
    server->edit([](Player& player) { player.chargeFood(5); });
    EXPECT_EQ(food(), std::pair(95, 600));
    // Two full waits take 1200 of the 1400 seconds, so 95 becomes 97, and the 200 left over
    // shorten the next wait to 400.
    now += 1400;
    EXPECT_EQ(food(), std::pair(97, 400));
    // A clock set back takes no food away, but the wait starts over at 600.
    now -= kHour;
    EXPECT_EQ(food(), std::pair(97, 600));
    // 7200 seconds are worth 12 points; 97 + 12 stops at 100, and with nothing left to grow the
    // wait is 0.
    now += 2 * kHour;
    EXPECT_EQ(food(), std::pair(100, 0));

    for (int expected : {kCodeSuccess, kCodeSuccess, kCodeRefused}) {
        // Food is emptied before each purchase, so the third refusal comes from the day's limit
        // and not from a full store; without VIP points that limit is two.
        server->edit([](Player& player) { player.account.vipPoints = player.account.food = 0; });
        EXPECT_EQ(codeOf("restoreprovender"), expected);
    }
    // The first second of the next day is enough to have both purchases back.
    now = startOfDay(dayOf(now) + 1);
    EXPECT_EQ(role()["restoreprovendertimes"].toInt(), 2);
}

TEST_F(DevServerRules, RewardsGoWhereTheyBelong) {
    role();
    const Account before = server->account();
    server->edit([](Player& player) {
        // Four kinds of reward that are kept in different places of the account; amountOf finds
        // each of them again by its id.
        player.grant(Rewards{{kExploit, 3}, {21024, 3}, {1000100, 3}, {16001, 3}});
        // Seven more than the level still needs, so the role rises by one level and starts the new
        // one with 7.
        player.gainExp(player.account.expToNextLevel() - player.account.exp + 7);
    });
    const Account after = server->account();
    for (int tid : {kExploit, 21024, 1000100, 16001}) EXPECT_EQ(after.amountOf(tid), before.amountOf(tid) + 3) << tid;
    EXPECT_EQ(std::pair(after.level, after.exp), std::pair(81, 7));
    EXPECT_EQ(after.gold, before.gold + 10) << "as the win screen's level-up panel says";
    // The first general's horse has the role's new level as well.
    EXPECT_EQ(after.wornIn(0, kCardSubTypeHorse)->level, 81);

    // The gold comes before an id that doesn't exist. The edit fails as a whole, so the gold isn't
    // kept either, which the comparison below shows.
    EXPECT_THROW(server->edit([](Player& player) { player.grant(Rewards{{kGold, 1}, {29999, 1}}); }), std::logic_error);
    // The card is the general in the first position, and one in use can't be used up; the player's
    // own mistake is a Refusal, unlike the unknown id above.
    EXPECT_THROW(server->edit([](Player& player) { player.useUpCard(player.account.generalOf(0)->cid); }), Refusal);
    EXPECT_EQ(store(server->account()), store(after));
}

// The client zeroes whatever "role" lacks, so every answer must carry every key, with the type that it reads.
TEST_F(DevServerRules, EveryRoleRecordIsWhole) {
    // A key added to the role record as a number belongs in this list, or its absence from an
    // answer goes unnoticed here.
    const std::vector<std::string> numbers = LLTools::split(
        "rid rolelv exp nextexp gold silver storyid provender regainprovender viplv nextvipsource vipsource bmax ebmax "
        "restoreprovendertimes restoreprovendergold taskid heroictaskid news morale chatnum exploit dailyreward "
        "evilbossstate adventuretimes eightsidedtimes bossstate immortalstate minerobtimes arenatimes guide",
        " ");
    constexpr const char* kFlags[] = {"continuoussign", "dailyquest", "compete", "throne", "firstpayreward"};
    // Three answers that carry the record at different depths, so a feature that builds its own
    // would show.
    for (const LLJson& record : {role(), ask("initrole")["roledata"]["role"], ask("chat")["role"]}) {
        for (const std::string& key : numbers) EXPECT_TRUE(record[key].isNumber()) << key;
        for (const char* key : kFlags) EXPECT_TRUE(record[key].value().isBool()) << key;
        for (const char* key : {"username", "guildname"}) EXPECT_TRUE(record[key].isText()) << key;
        // Only its presence is checked, as no type is required of it here.
        EXPECT_TRUE(record.has("newachievement"));
    }
    EXPECT_GT(role()["restoreprovendergold"].toInt(), 0) << "food is never free";
}

TEST_F(DevServerRules, ALineOfChatCostsAHornAndComesFirst) {
    EXPECT_GT(role()["chatnum"].toInt(), 0);
    const LLJson read = ask("chat");
    // Reading the chat clears the count of unread lines, and the role record in that very answer
    // shows it already.
    EXPECT_EQ(read["role"]["chatnum"].toInt(), 0);
    ask("chatsend", {{"content", "一"}});
    const LLJson sent = ask("chatsend", {{"content", "二"}});
    // "num" is the number of horns left: two lines since it was read, so two fewer.
    EXPECT_EQ(sent["num"].toInt(), read["num"].toInt() - 2);
    EXPECT_EQ(sent["list"][0]["content"].toText(), "二");
    // The times must differ even though the two lines were sent one right after the other.
    EXPECT_GT(sent["list"][0]["dateline"].toInt(), sent["list"][1]["dateline"].toInt());
    // The answer's own time is that of the newest line in it.
    EXPECT_EQ(sent["chatdateline"], sent["list"][0]["dateline"]);
}

TEST_F(DevServerRules, EveryRivalCanFight) {
    role();
    // Nothing is changed here; the edit gives access to the world and the catalogue.
    server->edit([](Player& player) {
        std::set<std::string> names;
        for (const Account& rival : player.world.rivals()) {
            // The rivals' names must differ from one another, and insert() tells when one comes
            // twice.
            EXPECT_TRUE(names.insert(rival.name).second) << rival.name;
            // A set, so two fighters in the same place count once and the total below falls short.
            std::set<int> positions;
            for (LLJson fighter : LLJson(fightSide(player.catalogue, rival))["troop"]) {
                // Fighters without hit points don't count: each position open to the rival needs
                // one who can stand in it.
                if (fighter["hp"].toInt() > 0) positions.insert(fighter["loc"].toInt());
            }
            EXPECT_EQ(std::ssize(positions), rival.openUnits()) << rival.name;
        }
    });
}

}  // namespace
}  // namespace drel::server
