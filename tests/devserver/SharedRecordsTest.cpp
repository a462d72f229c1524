// The records that many players share, damaged on the disk value by value: the server reads each when it starts, sets
// aside what it can't count with and leaves out the players and unions that are gone, and answers every action with
// the game's own codes.
#include <climits>
#include <filesystem>

#include "devserver/Feature.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* kNobodysId = "99999";  // a role id that no save holds

enum Outcome { kSetAside, kMended };

struct Damage {
    const char* key;
    const char* path;   // within the record, as SQLite's json_set takes it
    const char* value;  // JSON
    Outcome outcome;
};

// clang-format off
const Damage kDamages[] = {
    {"acts", R"($.lastTurns."notices:news")", "9223372036854775807", kSetAside},
    {"acts", R"($.lastTurns."notices:news")", "-9223372036854775808", kSetAside},
    {"acts", "$.lastTurns", "\"every minute\"", kSetAside},
    {"bosses", "$.runs.evil.hp", "9223372036854775807", kSetAside},
    {"bosses", "$.runs.evil.totalHp", "0", kSetAside},
    {"bosses", "$.runs.evil.totalHp", "-1", kSetAside},
    {"bosses", "$.runs.evil.bossLevel", "2147483647", kSetAside},
    {"bosses", "$.runs.evil.start", "-9223372036854775808", kSetAside},
    {"bosses", "$.runs.evil.start", "9223372036854775807", kSetAside},
    {"bosses", "$.runs.evil.last", "7", kSetAside},
    {"bosses", "$.runs.hulao.last.killtime", "9223372036854775807", kSetAside},
    {"bosses", "$.runs.immortal.last.top", "[-1]", kSetAside},
    {"chatLines", "$.lines.world[0].dateline", "9223372036854775807", kSetAside},
    {"chatLines", "$.lines.world[0].dateline", "-1", kSetAside},
    {"chatLines", "$.lines.world[0].content", "{}", kSetAside},
    {"chatLines", "$.lines.world[0].rid", kNobodysId, kMended},
    {"friendships", "$.friends.\"10001\"[0]", kNobodysId, kMended},
    {"friendships", "$.friends.\"10001\"[0]", "-1", kMended},
    {"friendships", "$.lastMailId", "2147483647", kSetAside},
    {"friendships", "$.mail.\"10001\"[0].from", kNobodysId, kMended},
    {"friendships", "$.mail.\"10001\"[0].rewards", R"([{"tid": 0, "num": 5}])", kSetAside},
    {"friendships", "$.mail.\"10001\"[0].rewards", R"([{"tid": 21000, "num": -5}])", kSetAside},
    {"friendships", "$.mail.\"10001\"[0].rewards", R"([{"tid": 21000, "num": 2147483647}])", kSetAside},
    {"guilds", "$.guilds.\"9\".level", "2147483647", kSetAside},
    {"guilds", "$.guilds.\"9\".level", "-1", kSetAside},
    {"guilds", "$.guilds.\"9\".exp", "2147483647", kSetAside},
    {"guilds", "$.guilds.\"9\".devotion.\"10001\"", "2147483647", kSetAside},
    {"guilds", "$.guilds.\"9\".supplies.\"10001\"", "-1", kSetAside},
    {"guilds", "$.guilds.\"9\".supplies.\"10001\"", "2147483647", kSetAside},
    {"guilds", "$.guilds.\"9\".applicants", "[99999]", kMended},
    {"guilds", "$.guilds.\"99\"", "{}", kMended},
    {"guilds", "$.guilds.\"9\".news", "7", kSetAside},
    {"hegemony", "$.number", "2147483647", kSetAside},
    {"hegemony", "$.shift", "2147483647", kSetAside},
    {"hegemony", "$.signUps[0].rid", kNobodysId, kMended},
    {"hegemony", "$.divisions.\"1\".eight[0]", "9999", kSetAside},
    {"hegemony", "$.divisions.\"1\".matches[0].entrants[0]", "9999", kSetAside},
    {"hegemony", "$.divisions.\"1\".matches[6].winner", "7", kSetAside},
    {"hegemony", "$.divisions.\"1\".matches", "[]", kSetAside},
    {"hegemony", "$.divisions.\"1\".groups[0].entrants[0]", "-7", kSetAside},
    {"ladder", "$.rids[0]", kNobodysId, kMended},
    {"ladder", "$.rids[1]", "10001", kMended},
    {"ladder", "$.rids", "{}", kSetAside},
    {"notices:news", "$.latest", "[]", kSetAside},
    {"orders", "$.next", "2147483647", kSetAside},
    {"orders", "$.next", "-1", kSetAside},
    {"throne", "$.day", "2147483647", kSetAside},
    {"throne", "$.day", "-1", kSetAside},
    {"throne", "$.matches[0].entrants[0]", "9999", kSetAside},
    {"throne", "$.matches[6].winner", "7", kSetAside},
    {"throne", "$.matches[0].entrants", "[1, 2, 3]", kSetAside},
    {"throne", "$.entrants", "[]", kSetAside},
    {"unionRoll", "$.lastId", "2147483647", kSetAside},
    {"unionRoll", "$.unions.\"9\".members[0]", kNobodysId, kMended},
    {"unionRoll", "$.unions.\"9\".leader", kNobodysId, kMended},
    {"unionRoll", "$.unions.\"9\".members", "[]", kMended},
    {"unionRoll", "$.unions.\"9\".id", "5", kSetAside},
    {"unionRoll", "$.unions.\"1\".members[0]", "500002", kSetAside},
    {"unionWar", "$.towns[0].holder", "99", kMended},
    {"unionWar", "$.towns[2].posts.\"1\"", kNobodysId, kMended},
    {"unionWar", "$.towns[0].troops", "2147483647", kSetAside},
    {"unionWar", "$.towns[0].troops", "-1", kSetAside},
    {"unionWar", "$.towns[2].eggs", "2147483647", kSetAside},
    {"unionWar", "$.towns[2].fedAt", "-9223372036854775808", kSetAside},
    {"unionWar", "$.towns", "[]", kSetAside},
    {"unionWar", "$.reserves.\"1\"", "2147483647", kSetAside},
    {"unionWar", "$.reinforcements.\"9\"", "2147483647", kSetAside},
};
// clang-format on

// The damages are dealt out over the slices, which run side by side.
constexpr int kSlices = 16;

class SharedRecords : public ServerTest, public ::testing::WithParamInterface<int> {
protected:
    static std::vector<std::string> everyAction() {
        std::vector<std::string> all;
        for (const Feature& feature : features()) {
            for (const auto& [action, handler] : feature.actions) {
                if (!action.starts_with("test:")) all.push_back(action);
            }
        }
        return all;
    }

    // Keeps the first value of each member's name that an answer gives, for requests that name a thing.
    void harvest(const Json::Value& value) {
        forEachMember(value, [this](const std::string& key, const Json::Value& member) {
            if ((member.isInt() || member.isString()) && !known.isMember(key)) known[key] = member;
        });
    }

    // Every action once bare, and once with the members that answers named. The bare ones name nobody, so none of
    // them may miss a player.
    std::vector<std::string> playEverything() {
        known = jsonObject();
        std::vector<std::string> faults;
        for (const bool named : {false, true}) {
            for (const std::string& action : everyAction()) {
                Json::Value request = named ? known : jsonObject();
                request["action"] = action;
                request["cname"] = "tester";
                request["service"] = 1;
                const LLJson answer = server->answer(request);
                harvest(answer.value());
                if (const auto fault = faultIn(request, answer, named)) faults.push_back(*fault);
            }
        }
        return faults;
    }

    // The veteran signs up for the hegemony on its Monday, talks, orders gold, and plays until the Thursday; the
    // records are kept aside as they are then.
    void fillRecords() {
        now = startOfDay(20094) + 12 * kHour;
        playEverything();
        ask("competesign");
        ask("chatsend", {{"content", "有人一起打副本吗"}});
        ask("order", {{"amount", 6}, {"point", 1200}});
        now += 3 * kDay;
        playEverything();
        server.reset();  // so that the saved records are whole on the disk
        std::filesystem::copy(home.path(), filled.path(), std::filesystem::copy_options::recursive);
    }

    void startFilled() {
        namespace fs = std::filesystem;
        server.reset();
        for (const auto& entry : fs::directory_iterator(home.path())) fs::remove_all(entry);
        fs::copy(filled.path(), home.path(), fs::copy_options::recursive);
    }

    TempFolder filled;
    Json::Value known = jsonObject();
};

TEST_P(SharedRecords, ADamagedValueIsSetAsideOrMendedAndTheServerKeepsAnswering) {
    warnings.allowAll();
    fillRecords();
    for (std::size_t index = GetParam(); index < std::size(kDamages); index += kSlices) {
        const Damage& damage = kDamages[index];
        SCOPED_TRACE(strf("%s at %s: %s", damage.key, damage.path, damage.value));
        startFilled();
        onRecords("UPDATE shared SET save = json_set(save, ?, json(?)) WHERE key = ?",
                  {damage.path, damage.value, damage.key});
        const Json::Value damaged = records()["shared"][damage.key];
        const std::size_t setAside = records()["setAside"].size();
        restart();

        const std::string named =
            strf("the shared record %s %s", damage.key, damage.outcome == kSetAside ? "is set aside" : "leaves out");
        EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr(named)));
        const Json::Value records = this->records();
        EXPECT_EQ(records["setAside"].size(), setAside + (damage.outcome == kSetAside));
        if (damage.outcome == kMended) {
            EXPECT_NE(records["shared"][damage.key], damaged);
            EXPECT_TRUE(records["shared"][damage.key].isObject());
        }
        EXPECT_THAT(playEverything(), ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, SharedRecords, ::testing::Range(0, kSlices));

}  // namespace
}  // namespace drel::server
