// The dev server as a process of its own, killed at random moments under several clients on loopback and started
// again: every request that was answered is found saved whole, and every other one whole or not at all, record by
// record. DREL_KILL_SEED picks the moments and DREL_KILLS their number; a failure names both.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/LLJson.h"
#include "core/cipher/Cipher.h"
#include "desktop/Folders.h"
#include "engine/base/Format.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

namespace drel::server {
namespace {

constexpr int kClients = 3;
constexpr int kRequestsARole = 40;  // then the client goes on as a new role, on the next server id
constexpr int kVeteranHorns = 30;
constexpr int kVeteranDevotion = 2600;
constexpr int kVeteranSupplies = 600;
constexpr int kDonatedSilver = 100000;
constexpr int kDonatedSupplies = 10;
constexpr std::size_t kKeptLines = 20;
constexpr int kMostAnswersBeforeAKill = 30;
constexpr int kLongestDelay = 300000;  // microseconds: longer than a request takes

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

// Runs the server's program with these arguments; its output comes through a pipe, its log goes to a file.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::string& log) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // Ends with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            const int logged = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(logged, STDERR_FILENO);
            close(ends[0]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        output_ = ends[0];
        if (pid_ < 0) throw std::runtime_error("cannot start " + arguments[0]);
    }

    ~Process() {
        if (pid_ > 0) kill();
        close(output_);
    }

    // The output up to the first line's end, or all of it; empty if nothing comes within a minute.
    std::string read(bool line) {
        std::string text;
        char letter;
        pollfd waiting{output_, POLLIN, 0};
        while (poll(&waiting, 1, 60000) == 1 && ::read(output_, &letter, 1) == 1) {
            if (line && letter == '\n') break;
            text += letter;
        }
        return text;
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        wait();
    }

    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

// What one role of a client sent and learned. Each client asks one request at a time, so at most one is in doubt.
struct Role {
    std::map<std::string, int> done;  // by action: those that the saves show, or that were answered with success
    std::vector<std::string> world;   // the lines said that are saved, in order
    std::vector<std::string> union_;
    std::optional<std::pair<std::string, std::string>> inDoubt;  // action and content of one that got no answer
};

struct Client {
    std::string owner;
    int sent = 0;
    std::map<int, Role> roles;  // by server id

    int service() const { return 1 + sent / kRequestsARole; }
};

class KilledServer : public ::testing::Test {
protected:
    const int seed = fromEnvironment("DREL_KILL_SEED", static_cast<int>(std::random_device()() % 1000000));
    const int kills = fromEnvironment("DREL_KILLS", 8);
    const std::string repeat = strf("repeat it with DREL_KILL_SEED=%d DREL_KILLS=%d ./check KilledServer", seed, kills);
    TempFolder home;
    std::string log = home.path() + "server.log";
    std::mt19937 dice{static_cast<std::uint32_t>(seed)};
    std::array<Client, kClients> clients;
    int requests = 0;
    int inDoubt = 0;

    std::unique_ptr<Process> start(std::string& url) {
        auto server = std::make_unique<Process>(
            std::vector<std::string>{DREL_SERVER, "--home", home.path() + "server/", "--pack", desktop::packFolder(),
                                     "--profile", "veteran", "--seed", std::to_string(seed)},
            log);
        url = server->read(true);
        return server;
    }

    Json::Value dump() {
        Process dumping({DREL_SERVER, "--home", home.path() + "server/", "--dump"}, log);
        const std::string text = dumping.read(false);
        EXPECT_EQ(dumping.wait(), 0) << "the dump ends well";
        return LLJson::parse(text).value();
    }

    // One request of the client's over the wire; null when no answer came back.
    static Json::Value ask(httplib::Client& http, Json::Value request) {
        const auto result = http.Post("/", encipher(writeJson(request)), "application/octet-stream");
        if (!result || result->status != 200) return {};
        std::string body = result->body;
        if (body.starts_with("\x1f\x8b")) body = decompress(body).value_or("");
        if (!result->has_header("No-Encrypt")) body = decipher(body);
        return LLJson::parse(body).value();
    }

    // A client asks until its connection breaks: a line for all, a line for the union, and a donation of silver.
    void play(Client& client, const std::string& url, std::atomic<int>& answers) {
        httplib::Client http(url.substr(0, url.size() - 1));
        http.set_read_timeout(60);
        for (;;) {
            static constexpr const char* kActions[] = {"chatsend", "guildchatsend", "guilddonate"};
            const std::string action = kActions[client.sent % std::size(kActions)];
            const int service = client.service();
            const std::string content = strf("%s:%d:%d", client.owner, service, client.sent);
            Json::Value request = jsonObject({{"action", action}, {"cname", client.owner}, {"service", service}});
            if (action == "guilddonate") {
                request["type"] = 1;
            } else {
                request["content"] = content;
            }
            ++client.sent;
            const Json::Value answer = ask(http, request);
            Role& role = client.roles[service];
            if (answer.isNull()) {
                role.inDoubt = {action, content};
                return;
            }
            const int code = answer["code"].asInt();
            EXPECT_TRUE(code == 1000 || code == 1001) << action << " answered " << writeJson(answer);
            if (code == 1000) {
                ++role.done[action];
                if (action == "chatsend") role.world.push_back(content);
                if (action == "guildchatsend") role.union_.push_back(content);
            }
            ++answers;
        }
    }

    // Each record of every role against what its client knows, after which nothing is in doubt.
    void check(const Json::Value& records) {
        SCOPED_TRACE(repeat);
        ASSERT_TRUE(records.isObject()) << "the dump is JSON";
        EXPECT_EQ(records["setAside"].size(), 0u) << writeJson(records["setAside"]);
        for (const std::string& rid : records["roles"].getMemberNames()) {
            EXPECT_TRUE(records["roles"][rid].isObject()) << "role " << rid << " parses";
        }
        const Json::Value& chat = records["shared"]["chatLines"]["lines"];
        const Json::Value& unions = records["shared"]["unionRoll"]["unions"];
        const Json::Value& guilds = records["shared"]["guilds"]["guilds"];
        for (Client& client : clients) {
            for (auto& [service, role] : client.roles) {
                SCOPED_TRACE(strf("%s on server %d", client.owner, service));
                const Json::Value* save = nullptr;
                for (const std::string& rid : records["roles"].getMemberNames()) {
                    const Json::Value& each = records["roles"][rid];
                    if (each["owner"] == client.owner && each["service"] == service) save = &each;
                }
                if (!save) {
                    EXPECT_TRUE(role.done.empty()) << "an answered request is lost with its role";
                    role.inDoubt.reset();
                    continue;
                }
                const int rid = (*save)["rid"].asInt();
                const Json::Value& deeds = (*save)["deeds"];
                for (const char* action : {"chatsend", "guildchatsend", "guilddonate"}) {
                    const int saved = deeds[action].asInt();
                    const bool doubted = role.inDoubt && role.inDoubt->first == action;
                    EXPECT_GE(saved, role.done[action]) << action << ": every answered one is saved";
                    EXPECT_LE(saved, role.done[action] + (doubted ? 1 : 0)) << action << ": nothing more";
                    if (doubted && saved > role.done[action]) {
                        ++savedInDoubt;
                        if (role.inDoubt->first == "chatsend") role.world.push_back(role.inDoubt->second);
                        if (role.inDoubt->first == "guildchatsend") role.union_.push_back(role.inDoubt->second);
                    }
                    role.done[action] = saved;
                }
                role.inDoubt.reset();
                ++checkedRoles;

                // The horns and the silver in the role's own record, the lines and the union in the shared ones.
                const int said = role.done["chatsend"];
                const int donated = role.done["guilddonate"];
                EXPECT_EQ((*save)["items"]["21009"].asInt(), kVeteranHorns - said) << "a horn for each line";
                EXPECT_EQ(deeds["spent:21000"].asInt64(), Json::Int64{kDonatedSilver} * donated);
                std::string channel;
                for (const std::string& id : unions.getMemberNames()) {
                    if (unions[id]["leader"].asInt() == rid) channel = id;
                }
                ASSERT_FALSE(channel.empty()) << "the role's union is saved with it";
                const Json::Value& guild = guilds[channel];
                EXPECT_EQ(guild["devotion"][std::to_string(rid)].asInt(),
                          kVeteranDevotion + kDonatedSupplies * donated);
                EXPECT_EQ(guild["supplies"][std::to_string(rid)].asInt(),
                          kVeteranSupplies + kDonatedSupplies * donated);
                expectLines(chat["world"], rid, role.world);
                expectLines(chat["union:" + channel], rid, role.union_);
            }
        }
    }

    // The newest line of the role's that the channel keeps is the last one saved, and none is one that wasn't.
    void expectLines(const Json::Value& lines, int rid, const std::vector<std::string>& said) {
        std::vector<std::string> kept;
        for (const Json::Value& line : lines) {
            if (line["rid"].asInt() == rid) kept.push_back(line["content"].asString());
        }
        for (const std::string& line : kept)
            EXPECT_TRUE(std::ranges::count(said, line) == 1) << line << " was not said";
        if (said.empty()) return;
        if (kept.empty()) {
            EXPECT_EQ(lines.size(), kKeptLines) << said.back() << " is lost, not pushed out by newer lines";
        } else {
            EXPECT_EQ(kept.front(), said.back()) << "the last line saved is there";
        }
    }

    int checkedRoles = 0;
    int savedInDoubt = 0;
};

TEST_F(KilledServer, FindsEveryRequestWholeOrAbsentAfterEachKill) {
    SCOPED_TRACE(repeat);
    std::cout << "Killing the dev server " << kills << " times: DREL_KILL_SEED=" << seed << '\n';
    for (int index = 0; index < kClients; ++index) clients[index].owner = strf("client%d", index);
    int killed = 0;
    for (; killed < kills && !HasFailure(); ++killed) {
        std::string url;
        auto server = start(url);
        ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << "the server starts: " << files::readPath(log).value_or("");

        std::atomic<int> answers = 0;
        std::atomic<int> ended = 0;
        const int killAfter = std::uniform_int_distribution(1, kMostAnswersBeforeAKill)(dice);
        std::vector<std::thread> playing;
        for (Client& client : clients) {
            playing.emplace_back([&, &client = client] {
                play(client, url, answers);
                ++ended;
            });
        }
        // After so many answers and a moment more, wherever the clients' requests are then: being read, carried out,
        // saved or answered.
        while (answers < killAfter && ended < kClients) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, kLongestDelay)(dice)));
        server->kill();
        for (std::thread& thread : playing) thread.join();
        requests += answers;
        for (const Client& client : clients) {
            for (const auto& [service, role] : client.roles) inDoubt += role.inDoubt ? 1 : 0;
        }
        check(dump());
    }
    std::cout << strf(
        "%d kills, %d requests answered, %d in doubt at a kill of which %d were saved, %d role records "
        "checked\n",
        killed, requests, inDoubt, savedInDoubt, checkedRoles);
}

}  // namespace
}  // namespace drel::server
