// Every action that the server knows, and every kind of one, with each member that it reads set in turn to the ends
// of what a member can hold: the server answers each with a code, and stays up.
#include <climits>
#include <filesystem>

#include "devserver/Feature.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

// The actions are dealt out over the slices, which run side by side.
constexpr int kSlices = 8;

// How far a value that gets past one member leads on to the members that are read after it.
constexpr int kDeepest = 3;

// Values of a member's name that answers gave, tried beside the ends so that a request gets past the checks of its
// first members: the ids of the player's cards, his union, the tasks.
constexpr std::size_t kKnownValues = 4;

// What every request carries, which the server reads before it picks a handler: tried with one action only.
const std::set<std::string> kEnvelope = {"action", "cname", "uuid", "service"};

struct Asked {
    std::string action;
    std::optional<int> kind;
};

std::vector<Asked> everyAction() {
    std::vector<Asked> all;
    for (const Feature& feature : features()) {
        for (const auto& [action, handler] : feature.actions) {
            if (!action.starts_with("test:")) all.push_back({action, std::nullopt});  // the tests' own
        }
        for (const auto& [kind, handler] : feature.kinds) all.push_back({kind.first, kind.second});
        for (const auto& [action, handler] : feature.guestActions) all.push_back({action, std::nullopt});
    }
    std::ranges::sort(all, {}, [](const Asked& asked) { return std::pair(asked.action, asked.kind.value_or(-1)); });
    return all;
}

const std::vector<Json::Value>& ends() {
    static const std::vector<Json::Value> values = {
        INT_MIN,
        INT_MAX,
        -1,
        0,
        1,
        Json::Int64{1} << 32,
        1e300,
        -1e300,
        2147483648.0,
        0.5,
        "-2147483648",
        "2147483647",
        "99999999999",
        "",
        "text",
        std::string("a\0b", 3),
        "\xff\xfe",
        "\xe2\x80\xae"
        "right to left",
        std::string(5000, '9'),
        Json::Value(Json::arrayValue),
        Json::Value(Json::objectValue),
        Json::Value(),
        true,
    };
    return values;
}

class DevServerMembers : public ServerTest, public ::testing::WithParamInterface<int> {
protected:
    struct Tried {
        std::string member;
        Json::Value request;  // the request in which the member was read
        int depth;
    };

    LLJson send(const Json::Value& request, std::set<std::string>& read) {
        const LLJson answer = server->answer(request, &read);
        ++sent;
        harvest(answer.value());
        return answer;
    }

    void harvest(const Json::Value& value) {
        forEachMember(value, [this](const std::string& key, const Json::Value& member) {
            std::vector<Json::Value>& known = knownValues[key];
            if ((member.isInt() || member.isString()) && known.size() < kKnownValues &&
                std::ranges::find(known, member) == known.end())
                known.push_back(member);
        });
    }

    // A new world for each action, so that what one of them does leaves the next the veteran's way in.
    void startAfresh() {
        namespace fs = std::filesystem;
        const bool first = fs::is_empty(pristine.path());
        if (first) {
            std::set<std::string> read;
            send(jsonObject({{"action", "luggage"}, {"cname", "tester"}, {"service", 1}}), read);
        }
        server.reset();  // so that the saved records are whole on the disk
        if (first) fs::copy(home.path(), pristine.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(home.path())) fs::remove_all(entry);
        fs::copy(pristine.path(), home.path(), fs::copy_options::recursive);
        restart();
    }

    // Sends the ends and the known values in place of the member, and queues what that reads that nothing read before.
    void tryMember(const Tried& tried, std::set<std::string>& seen, std::vector<Tried>& queue) {
        std::vector<Json::Value> values = ends();
        const std::vector<Json::Value> known = knownValues[tried.member];
        values.insert(values.end(), known.begin(), known.end());
        for (const Json::Value& value : values) {
            Json::Value request = tried.request;
            request[tried.member] = value;
            std::set<std::string> read;
            const LLJson answer = send(request, read);
            ASSERT_TRUE(answer["code"].value().isInt()) << writeJson(request);
            EXPECT_NE(answer["code"].toInt(), kCodeServerFault) << writeJson(request) << "\n" << answer.write();
            if (tried.depth >= kDeepest) continue;
            for (const std::string& member : read) {
                if (!kEnvelope.contains(member) && seen.insert(member).second)
                    queue.push_back({member, request, tried.depth + 1});
            }
        }
    }

    TempFolder pristine;  // the veteran as the first request made him
    std::map<std::string, std::vector<Json::Value>> knownValues;
    int sent = 0;
};

TEST_P(DevServerMembers, EveryActionAnswersEveryMemberAtTheEndsOfItsRange) {
    const std::vector<Asked> all = everyAction();
    ASSERT_GT(all.size(), 100u);
    startAfresh();
    // What the veteran's screens show him, for the ids of his things.
    for (const Asked& asked : all) {
        std::set<std::string> read;
        if (!asked.kind) send(jsonObject({{"action", asked.action}, {"cname", "tester"}, {"service", 1}}), read);
    }

    int actions = 0;
    for (std::size_t index = GetParam(); index < all.size(); index += kSlices) {
        const Asked& asked = all[index];
        startAfresh();
        Json::Value base = jsonObject({{"action", asked.action}, {"cname", "tester"}, {"service", 1}});
        if (asked.kind) base["type"] = *asked.kind;
        std::set<std::string> read;
        send(base, read);
        ++actions;

        std::set<std::string> seen = read;
        std::vector<Tried> queue;
        for (const std::string& member : read) {
            if (!kEnvelope.contains(member) || (index == 0 && member != "action")) queue.push_back({member, base, 1});
        }
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const Tried tried = queue[next];
            tryMember(tried, seen, queue);
            if (HasFatalFailure()) return;
        }
    }
    RecordProperty("requests", sent);
    std::printf("%d actions, %d requests\n", actions, sent);
}

INSTANTIATE_TEST_SUITE_P(Slices, DevServerMembers, ::testing::Range(0, kSlices));

}  // namespace
}  // namespace drel::server
