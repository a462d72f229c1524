// Each feature's own state in a player's save, damaged on the disk value by value: the server reads it when it starts,
// mends or sets aside that state alone, and answers every action of the feature with the game's own codes, while the
// player keeps the rest of his save.
#include <filesystem>

#include "devserver/Feature.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Text, because it serves as a member name in the dumped roles; the SQL update turns it into a
// number with std::stoi.
constexpr const char* kTester = "10001";  // the veteran's role id

// How many values of each member's name that answers gave are tried, one of each at a time.
constexpr std::size_t kKnownValues = 6;

// A damage's value "huge:X" is a list of so many X.
constexpr int kHugeList = 100000;

// What the server has to do with a damage at its next start. For kSetAside the list of set-aside
// records grows by one; for kMended it keeps its length and the state stays in place with the bad
// value gone. Each outcome has a log line of its own, worded differently.
enum Outcome { kSetAside, kMended };

// One row of the table below and one test: where a value is put in the saved JSON and how the
// server must take it.
struct Damage {
    // Used in three ways: as the member of the save that holds the struct, as the choice between
    // Feature::state and Feature::stateToday, and as a word of the expected log line. Another text
    // than these two would be taken for "stateToday" by actionsOf.
    const char* kind;   // "state" or "stateToday"
    // Has to equal the key of a SavedRecord that some feature declares. If none does, actionsOf
    // finds no feature and only the four shared actions are played.
    const char* key;    // the feature's struct
    // Starts with "$", which the test cuts off before it hangs the rest on the path of the struct.
    // A member name made of digits stands in double quotes, as in $.stars."30001".
    const char* path;   // within it, as SQLite's json_set takes it
    // Either JSON as it stands or "huge:" and one element, which the test writes out as a long
    // list. A string needs its own quotes, as in "\"yes\"".
    const char* value;  // JSON
    // Decides both which log line is looked for and whether one more set-aside record is expected.
    Outcome outcome;
};

// googletest finds this by argument-dependent lookup and prints a failing test's parameter with
// it, so that the row can be recognised; without it the struct would be shown as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.kind << " " << damage.key << " " << damage.path << ": " << damage.value;
}

// clang-format off
const Damage kDamages[] = {
    {"state", "achievements", "$.gained", "7", kSetAside},
    {"state", "activity:audience", "$.streak", "-5", kSetAside},
    {"state", "activity:calendar", "$.claimedAt", "[99]", kSetAside},
    {"state", "activity:calendar", "$.claimedAt", "huge:0", kSetAside},
    {"state", "activity:exchange", "$.done[0]", "-2147483648", kSetAside},
    {"state", "activity:exchange", "$.done", "huge:0", kSetAside},
    {"state", "activity:levelgold", "$.steps", "[99]", kSetAside},
    {"state", "activity:phone", "$.number", "{}", kSetAside},
    {"state", "activity:recharges", "$.cardUntilDay", "2147483647", kSetAside},
    {"state", "activity:recharges", "$.cardType", "7", kSetAside},
    {"state", "activity:recharges", R"($.tierClaims."60004")", "2147483647", kSetAside},
    {"state", "activity:shake", "$.nextAt", "-9223372036854775808", kSetAside},
    {"state", "activity:signin", "$.times", "-1", kSetAside},
    {"state", "activity:signin", "$.times", "2147483647", kSetAside},
    {"state", "adventure", "$.charges", "2147483647", kSetAside},
    {"state", "adventure", "$.countedAt", "-9223372036854775808", kSetAside},
    {"state", "adventure", "$.lastId", "2147483647", kSetAside},
    {"state", "adventure", "$.events[0].kind", "2147483647", kSetAside},
    {"state", "adventure", "$.events[0].level", "-1", kSetAside},
    {"state", "adventure", "$.events[0].missions[0].hpLeft", "huge:-9223372036854775808", kSetAside},
    {"state", "adventure", "$.events", "huge:{}", kSetAside},
    {"state", "adventure", "$.settled.answer", "[1]", kSetAside},
    {"state", "adventureShops", "$.warriors.offers[0].tid", "0", kSetAside},
    {"state", "adventureShops", "$.pieces.offers[0].cost", "-1", kSetAside},
    {"state", "adventureShops", "$.warriors.lastId", "2147483647", kSetAside},
    {"state", "arena", "$.pending", R"({"pkid": 1, "rival": 99999})", kMended},
    {"state", "arena", "$.lastPk", "2147483647", kSetAside},
    {"state", "arena", "$.answer", "[]", kSetAside},
    {"state", "campaign", R"($.stars."30001")", "2147483647", kSetAside},
    {"state", "campaign", "$.pending", R"({"stage": 30001, "chapter": 9999, "kind": 1})", kMended},
    {"state", "campaign", "$.claimed", "huge:1", kSetAside},
    {"state", "campaign", "$.settled.answer", "5", kSetAside},
    {"state", "cardbook", "$.owned", "[0, 99999999]", kMended},
    {"state", "chat", "$.readUpTo", "9223372036854775807", kSetAside},
    {"state", "contest", "$.challengers[0].rid", "99999", kMended},
    {"state", "contest", "$.round", "9223372036854775807", kSetAside},
    {"state", "contest", "$.challengers", R"(huge:{"rid": 500001})", kSetAside},
    {"state", "drawshop", R"($.lastFreeDraw."1")", "9223372036854775807", kSetAside},
    {"state", "dungeons", "$.pending.dungeon", "99999", kMended},
    {"state", "dungeons", "$.settled.answer", "[1]", kSetAside},
    {"state", "hegemony:entry", R"($.bets."1")", R"({"season": 0, "amount": 2147483647})", kSetAside},
    {"state", "hegemony:entry", R"($.bets."7")", "{}", kSetAside},
    {"state", "mines", "$.dig.mine", "7777", kSetAside},
    {"state", "mines", "$.dig.until", "-9223372036854775808", kSetAside},
    {"state", "mines", "$.robberies", R"([{"rid": 99999, "at": 0, "tid": 21024, "num": 1}])", kMended},
    {"state", "mines", "$.robberies", R"(huge:{"rid": 500001, "tid": 21024})", kSetAside},
    {"state", "mines", "$.targets[0].rid", "99999", kMended},
    {"state", "mines", "$.targetsMade", "-9223372036854775808", kSetAside},
    {"state", "mines", "$.lastRobId", "2147483647", kSetAside},
    {"state", "recharges", R"($.orders."5")", R"({"amount": 2147483647, "point": 1, "paid": false})", kMended},
    {"state", "services", "$.feedback", R"(huge:"x")", kMended},
    {"state", "throne:bets", "$.bets", R"([{"day": 20000, "match": 200001, "round": 1, "amount": 2147483647}])", kSetAside},
    {"state", "throne:bets", "$.bets", R"([{"day": 20000, "match": 7, "round": 1, "amount": 10000}])", kSetAside},
    {"state", "throne:bets", "$.bets", R"([{"day": 2147483647, "match": 1, "round": 1}])", kSetAside},
    {"state", "trial", "$.losses", "-2147483648", kSetAside},
    {"state", "trial", "$.totalStars", "2147483647", kSetAside},
    {"state", "trial", "$.enemies", "huge:2147483647", kSetAside},
    {"state", "trial", "$.enemies[0].troop", "huge:2147483647", kSetAside},
    {"state", "trial", "$.offers", "7", kSetAside},
    {"state", "trial", "$.reward", R"([{"tid": 0, "num": 1}])", kSetAside},
    {"state", "vipmall", R"($.bought."1")", "-2147483648", kSetAside},
    {"stateToday", "activity:dailygold", "$.rows", "[-1]", kSetAside},
    {"stateToday", "activity:grain", "$.meals", "huge:0", kSetAside},
    {"stateToday", "adventureToday", "$.purchases", "-2147483648", kSetAside},
    {"stateToday", "arenaToday", "$.used", "-2147483648", kSetAside},
    {"stateToday", "campaignToday", R"($.fights."30001")", "-2147483648", kSetAside},
    {"stateToday", "contestToday", "$.fights", "-2147483648", kSetAside},
    {"stateToday", "contestToday", "$.refreshes", "-2147483648", kSetAside},
    {"stateToday", "dailyquests", "$.tasks[0].deedsBefore", "-2147483648", kSetAside},
    {"stateToday", "dailyquests", "$.nextId", "2147483647", kSetAside},
    {"stateToday", "dailyquests", "$.nextId", "-2147483648", kSetAside},
    {"stateToday", "dailyquests", "$.tasks", "huge:{}", kSetAside},
    {"stateToday", "dailyquests", "$.openedChests", "[-1]", kSetAside},
    {"stateToday", "dungeonsToday", R"($.wins."1")", "-2147483648", kSetAside},
    {"stateToday", "friends:food", "$.rids", "[99999]", kMended},
    {"stateToday", "minesToday", "$.robs", "-2147483648", kSetAside},
    {"stateToday", "unionDonations", "$.times", "[]", kSetAside},
    {"stateToday", "unionDonations", "$.times[0]", "-2147483648", kSetAside},
    {"stateToday", "unionHero", "$.pending", "2147483647", kMended},
    {"stateToday", "unionHero", "$.settled", "2147483647", kSetAside},
    {"stateToday", "unionHero", "$.free", "-2147483648", kSetAside},
    {"stateToday", "unionStages", "$.pendingStage", "301", kMended},
    {"stateToday", "unionStages", R"($.times."301")", "-2147483648", kSetAside},
    {"stateToday", "unionVisit", "$.done", "\"yes\"", kSetAside},
    {"stateToday", "vipmall", R"($.bought."1")", "2147483647", kSetAside},
    {"stateToday", "warFights", "$.count", "-2147483648", kSetAside},
};
// clang-format on

class OwnState : public ServerTest, public ::testing::WithParamInterface<Damage> {
protected:
    // The actions of the feature that declares the struct, and those that every feature has a share of: the hooks
    // around each action, what "initrole" adds, and the activities' claims.
    static std::vector<Json::Value> actionsOf(const Damage& damage) {
        // Bare requests with just the action and, for some, its type; playFeature adds the player
        // and any other members.
        std::vector<Json::Value> all;
        for (const char* shared : {"initrole", "luggage", "eventlist", "receivereward"})
            all.push_back(jsonObject({{"action", shared}}));
        // A pointer to the member that holds the declared records, so that one loop serves both
        // kinds. The inner loop over feature.kinds has a "kind" of its own that hides this one.
        const auto kind = std::string(damage.kind) == "state" ? &Feature::state : &Feature::stateToday;
        for (const Feature& feature : features()) {
            // Features that don't declare the damaged struct are passed over, which keeps a test
            // to the actions that read it and the four shared ones.
            if (std::ranges::none_of(feature.*kind,
                                     [&](const SavedRecord& record) { return record.key == damage.key; }))
                continue;
            for (const auto& [action, handler] : feature.actions) all.push_back(jsonObject({{"action", action}}));
            // Here one action has several handlers told apart by "type", so each pair gives a
            // request of its own with its type already set.
            for (const auto& [kind, handler] : feature.kinds)
                all.push_back(jsonObject({{"action", kind.first}, {"type", kind.second}}));
        }
        return all;
    }

    // Gathers numbers and texts from an answer under their member names, to be sent back as
    // parameters later. Other values, such as objects, lists and booleans, are passed over.
    void harvest(const Json::Value& value) {
        forEachMember(value, [this](const std::string& key, const Json::Value& member) {
            if (!member.isInt() && !member.isString()) return;
            // This makes an entry for a new name, and the first value goes in at once, since an
            // empty list is neither full nor holds it. So no list in "known" is empty, which the
            // index in playFeature relies on.
            std::vector<Json::Value>& values = known[key];
            if (values.size() < kKnownValues && std::ranges::find(values, member) == values.end())
                values.push_back(member);
        });
    }

    // Each action once bare, and then with the members that answers named, the n-th value of each at the n-th try.
    // The bare ones name nobody, so none of them may miss a player.
    std::vector<std::string> playFeature(const Damage& damage) {
        // Collects the faults and goes on after one, so that a failure shows all the requests that
        // went wrong. The caller decides whether they count: the test drops those of the first
        // play and requires none from the second.
        std::vector<std::string> faults;
        // The player and server are set last and overwrite any "cname" or "service" taken from an
        // answer; otherwise a harvested name could send the request to another player's role.
        const auto send = [&](Json::Value request, bool named) {
            request["cname"] = "tester";
            request["service"] = 1;
            const LLJson answer = server->answer(request);
            // Harvested before it is judged, in the named rounds too, so a later request can use
            // what an earlier one has just returned.
            harvest(answer.value());
            if (const auto fault = faultIn(request, answer, named)) faults.push_back(*fault);
        };
        // The bare round comes first because its answers fill "known", from which the named rounds
        // take their values.
        for (const Json::Value& bare : actionsOf(damage)) send(bare, false);
        for (std::size_t nth = 0; nth < kKnownValues; ++nth) {
            for (const Json::Value& bare : actionsOf(damage)) {
                Json::Value request = bare;
                for (const auto& [key, values] : known) {
                    // Members that the request has already, its action and type, are kept. A name
                    // with fewer values repeats its last one: with two values the six tries use
                    // the first, then the second five times. Without the std::min the index would
                    // run past the list.
                    if (!request.isMember(key)) request[key] = values[std::min(nth, values.size() - 1)];
                }
                send(request, true);
            }
        }
        return faults;
    }

    // Read from the stored records and not from the running server's memory, so it shows what a
    // restart will find.
    Json::Value tester() { return records()["roles"][kTester]; }

    // Kept from the first play to the second within one test, so after the damage the feature is
    // also asked about things that it named before. googletest makes a new fixture for each row,
    // so nothing passes from one row to the next.
    std::map<std::string, std::vector<Json::Value>> known;
};

// Plays the feature to give its state content, stops the server, damages one value in the records,
// starts the server again and compares the save before and after. At the end the feature is played
// once more, now with no fault allowed.
TEST_P(OwnState, ADamagedValueIsSetAsideOrMendedAndThePlayerKeepsTheRestOfHisSave) {
    const Damage& damage = GetParam();
    warnings.allowAll();
    // Many paths point into things that exist only once the feature was used, such as
    // $.events[0].kind, so the state is filled first.
    playFeature(damage);
    server.reset();  // so that the save is whole on the disk
    // For kind "state", key "arena" and path "$.lastPk" this gives $.state."arena".lastPk. The key
    // is quoted since some keys contain a colon, such as "activity:signin".
    const std::string path = strf(R"($.%s."%s"%s)", damage.kind, damage.key, damage.path + 1);
    std::string value = damage.value;
    if (value.starts_with("huge:")) {
        const std::string element = value.substr(5);
        // The first element is written before the loop, which starts at 1, so the list has exactly
        // kHugeList elements and no comma too many: "huge:0" becomes [0,0,...,0].
        value = "[" + element;
        for (int index = 1; index < kHugeList; ++index) value += "," + element;
        value += "]";
    }
    const Json::Value before = tester();
    // json(?) makes SQLite store the parsed value. Bound as plain text, the value 7 would arrive
    // as the string "7", which is another damage than the row names.
    onRecords("UPDATE roles SET save = json_set(save, ?, json(?)) WHERE rid = ?",
              {path, value, std::int64_t{std::stoi(kTester)}});
    const Json::Value damaged = tester();
    // json_set leaves the document alone where a path doesn't fit it. Stopping here keeps such a
    // row from passing without having damaged anything.
    ASSERT_NE(damaged, before) << "the damage reaches the save";
    // Counted before the restart, because what matters is the increase that the damage causes.
    const std::size_t setAside = records()["setAside"].size();
    restart();

    const std::string named = damage.outcome == kSetAside
                                  ? strf("role %s in its %s %s is set aside", kTester, damage.kind, damage.key)
                                  : strf("the %s %s of role %s is mended", damage.kind, damage.key, kTester);
    EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr(named)));
    // The comparison adds 1 for a state set aside and 0 for a mended one.
    EXPECT_EQ(records()["setAside"].size(), setAside + (damage.outcome == kSetAside));
    Json::Value kept = tester();
    Json::Value rest = damaged;
    // On a save that isn't const, operator[] adds a null member where there is none. The removal
    // below takes it out again, so it can't upset the comparison of the rest.
    EXPECT_NE(kept[damage.kind][damage.key], damaged[damage.kind][damage.key]);
    kept[damage.kind].removeMember(damage.key);
    rest[damage.kind].removeMember(damage.key);
    // Compared with the damaged save and not with the one before, as the two differ only in the
    // struct that was just removed from both.
    EXPECT_EQ(kept, rest) << "only the damaged state changes";
    EXPECT_THAT(playFeature(damage), ::testing::IsEmpty());
}

// Each row becomes a test numbered by its place in the table, so a row put in the middle shifts
// the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Damages, OwnState, ::testing::ValuesIn(kDamages));

}  // namespace
}  // namespace drel::server
