// The dev server's cost: a cheap request, "chat", against the floor of an action that is refused before any work,
// both over the same wire; as the world grows by other accounts, and as more clients ask at once.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "bench/Figure.h"
#include "core/cipher/Cipher.h"
#include "core/net/ServerCodes.h"
#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "engine/base/Format.h"

namespace drel::bench {
namespace {

constexpr const char* kCheap = "chat";
constexpr const char* kRefused = "nosuchaction";
constexpr int kService = 1;
constexpr int kMostSamples = 400;
constexpr int kFewestSamples = 20;
constexpr double kMostSampleSeconds = 4;  // of CPU for one figure, so that a slow world still ends
constexpr double kRateSeconds = 1;
constexpr int kClientCounts[] = {1, 4, 16};
constexpr int kWorldSizes[] = {1000, 10000};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One client's connection, speaking as the game does: the request enciphered, the answer enciphered and perhaps
// compressed.
class Client {
public:
    Client(const std::string& url, std::string owner) : http_(url.substr(0, url.size() - 1)), owner_(std::move(owner)) {
        http_.set_keep_alive(false);
    }

    int ask(const std::string& action) {
        const Json::Value request = jsonObject({{"action", action}, {"cname", owner_}, {"service", kService}});
        const auto answer = http_.Post("/", encipher(writeJson(request)), "application/octet-stream");
        return answer && answer->status == 200 ? LLJson::parse(decipher(answer->body))["code"].toInt() : 0;
    }

private:
    httplib::Client http_;
    std::string owner_;
};

struct Spread {
    double p50 = 0;
    double p99 = 0;
};

// The CPU of the whole process, the client's share included, for each of a number of requests.
Spread cpuPerRequest(Client& client, const std::string& action, int expectedCode) {
    std::vector<double> samples;
    double spent = 0;
    bool answered = true;
    while (std::ssize(samples) < kMostSamples && (std::ssize(samples) < kFewestSamples || spent < kMostSampleSeconds)) {
        const double before = cpuSeconds();
        answered &= client.ask(action) == expectedCode;
        const double cost = cpuSeconds() - before;
        samples.push_back(cost * 1000);
        spent += cost;
    }
    require(answered, strf("\"%s\" is answered with code %d", action, expectedCode));
    std::ranges::sort(samples);
    const auto at = [&](double share) { return samples[static_cast<std::size_t>(share * (samples.size() - 1))]; };
    return {at(0.5), at(0.99)};
}

// Requests a second that `clients` clients, each with an account of his own, have answered together.
double requestsPerSecond(const std::string& url, int clients, const std::string& action, int expectedCode) {
    std::vector<std::unique_ptr<Client>> connections;
    for (int k = 0; k < clients; ++k) {
        connections.push_back(std::make_unique<Client>(url, strf("client-%d", k)));
        connections.back()->ask(kCheap);  // makes his account
    }
    std::atomic<long> answered = 0;
    std::atomic<bool> wrong = false;
    std::atomic<bool> running = true;
    std::vector<std::thread> threads;
    for (const auto& connection : connections) {
        threads.emplace_back([&, client = connection.get()] {
            while (running) {
                if (client->ask(action) == expectedCode) {
                    ++answered;
                } else {
                    wrong = true;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kRateSeconds));
    running = false;
    for (std::thread& thread : threads) thread.join();
    require(!wrong, strf("every \"%s\" of %d clients is answered with code %d", action, clients, expectedCode));
    return static_cast<double>(answered) / kRateSeconds;
}

// Adds accounts to the home's records beside the server, each a copy of the template with its mail and friends, as
// so many players who played as far would have left them.
void addAccounts(const std::string& home, const server::Account& model, int count) {
    server::Database db(home + server::AccountStore::kFileName);
    std::int64_t next = 0;
    db.run("SELECT value FROM counters WHERE name = 'nextRoleId'", {},
           [&](const server::Database::Row& row) { next = row.whole(0); });
    Json::Value friendships;
    db.run("SELECT save FROM shared WHERE key = 'friendships'", {},
           [&](const server::Database::Row& row) { friendships = LLJson::parse(row.text(0)).value(); });
    const std::string modelRid = std::to_string(model.rid);
    db.transact([&] {
        for (int made = 0; made < count; ++made, ++next) {
            server::Account account = model;
            account.rid = static_cast<int>(next);
            account.key.owner = strf("crowd-%d", next);
            db.run("INSERT INTO roles (rid, owner, service, save) VALUES (?, ?, ?, ?)",
                   {next, account.key.owner, std::int64_t{kService}, writeJson(server::store(account))});
            const std::string rid = std::to_string(next);
            if (friendships.isObject()) {
                friendships["mail"][rid] = friendships["mail"][modelRid];
                friendships["friends"][rid] = friendships["friends"][modelRid];
            }
        }
        db.run("UPDATE counters SET value = ? WHERE name = 'nextRoleId'", {next});
        if (friendships.isObject()) {
            db.run("UPDATE shared SET save = ? WHERE key = 'friendships'", {writeJson(friendships)});
        }
    });
}

DREL_FIGURES(DevServer) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "drel-devserver-figures/";
    std::filesystem::remove_all(home);
    const double frozen = wallClock();  // so that no act of the invented players falls in one measurement only
    const server::Options options{home.string(), desktop::packFolder(), server::Profile::veteran, 1,
                                  [frozen] { return frozen; }};

    // Each world starts a server of its own on the home as the last one left it.
    const auto measure = [&](const std::string& world) {
        server::DevServer server(options);
        Client client(server.start(), "measurer");
        client.ask(kCheap);  // opens what the world keeps
        const Spread cheap = cpuPerRequest(client, kCheap, kCodeSuccess);
        const Spread floor = cpuPerRequest(client, kRefused, kCodeUnknownAction);
        figure(strf("dev server, CPU of a \"chat\", %s, p50", world), cheap.p50, "ms").note();
        figure(strf("dev server, CPU of a \"chat\", %s, p99", world), cheap.p99, "ms").note();
        figure(strf("dev server, CPU of an unknown action refused, %s, p50", world), floor.p50, "ms").note();
        figure(strf("dev server, CPU of a \"chat\" against the refused one's, %s, p50", world), cheap.p50 / floor.p50,
               "x")
            .atMost(3);
        return std::pair(cheap, server.account());
    };

    {
        // The measuring player's account is made first, so that every world finds it as a server started anew does.
        server::DevServer server(options);
        Client(server.start(), "measurer").ask(kCheap);
    }
    const auto [empty, model] = measure("an empty world");
    {
        server::DevServer server(options);
        const std::string url = server.start();
        for (int clients : kClientCounts) {
            const double cheap = requestsPerSecond(url, clients, kCheap, kCodeSuccess);
            const double floor = requestsPerSecond(url, clients, kRefused, kCodeUnknownAction);
            figure(strf("dev server, \"chat\" requests a second at %d clients", clients), cheap, "/s").note();
            figure(strf("dev server, refused requests a second at %d clients", clients), floor, "/s").note();
            figure(strf("dev server, \"chat\" requests a second at %d clients against the refused ones", clients),
                   cheap / floor, "x")
                .atLeast(0.5);
        }
    }

    int added = 0;
    for (int more : kWorldSizes) {
        addAccounts(home.string(), model, more - added);
        added = more;
        const std::string world = strf("%d more accounts", more);
        const Spread grown = measure(world).first;
        figure(strf("dev server, p99 CPU of a \"chat\" at %s against an empty world's", world), grown.p99 / empty.p99,
               "x")
            .atMost(2);
        figure(strf("dev server, p50 CPU of a \"chat\" at %s against an empty world's", world), grown.p50 / empty.p50,
               "x")
            .atMost(2);
    }
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace drel::bench
