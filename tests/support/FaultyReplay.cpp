// The replays of a stretch with faulty requests. A sound replay first finds the requests and the step that sends
// each; then every replay puts one planned fault on one of them, and from there on a fault now and then on others.

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <random>
#include <thread>

#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "tests/support/Faults.h"
#include "tests/support/OwnProcess.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

constexpr Fault kPlanned[] = {Fault::refused, Fault::lost, Fault::late, Fault::twice};
constexpr int kUsualRuns = 1;              // of a kind that the seed picks; DREL_FAULT_RUNS asks for more
constexpr unsigned kOddsForMore = 4;       // after the planned fault, one request in so many is faulted too
constexpr double kLongestWaitForHeld = 5;  // seconds for a chain of requests to reach the one to hold
constexpr auto kMostWaitForAnswer = std::chrono::milliseconds(200);  // real time, for an answer on its way
constexpr double kAway = 600;  // seconds in the background, short of a long absence

struct Request {
    int number = 0;
    int step = 0;
};

struct Plan {
    Request request;
    Fault fault = Fault::refused;
    std::uint32_t seed = 0;
};

// How a player leaves a screen while its answer is out.
enum class Leaving { back, home, background };

}  // namespace

class FaultyReplay {
public:
    FaultyReplay(Tour::Maker make, std::optional<Plan> plan) : make_(make), plan_(plan) {}

    // The requests after those of logging in, with the steps that sent them.
    std::vector<Request> play() {
        ::testing::TestPartResultArray ignored;
        const ::testing::ScopedFakeTestPartResultReporter silence(&ignored);
        const std::unique_ptr<Tour> tour = make_(kSmallPhone);
        tour_ = tour.get();
        tour->replaying_ = true;
        Faults faults(*tour);
        faults_ = &faults;
        std::vector<Request> requests;
        faults.choose([&](int number, const std::string&) { return choose(number, requests); });
        tour->acting_ = [this](const std::function<void()>& step) { act(step); };
        try {
            tour->walk();
        } catch (const ::testing::AssertionException&) {
            // A step could not go on, which is all that this replay had to show.
        }
        if (plan_) checkAtRest("after the last step");
        faults.release();
        tour->shutDown();
        if (plan_) std::fprintf(stderr, "%s\n", faults.figures().c_str());
        return requests;
    }

private:
    std::optional<Fault> choose(int number, std::vector<Request>& requests) {
        if (tour_->sparingAnswers_) return std::nullopt;
        if (!plan_) {
            requests.push_back({number, step_});
            return std::nullopt;
        }
        const Plan& plan = *plan_;
        if (plan.fault == Fault::late) {
            if (!armed_ || number < plan.request.number) return std::nullopt;
            armed_ = false;
            return Fault::late;
        }
        if (number < plan.request.number) return std::nullopt;
        if (number == plan.request.number) return plan.fault;
        std::mt19937 chance(plan.seed + static_cast<std::uint32_t>(number));
        if (chance() % kOddsForMore != 0) return std::nullopt;
        constexpr Fault kMore[] = {Fault::refused, Fault::lost, Fault::twice};
        return kMore[chance() % std::size(kMore)];
    }

    // A late answer is held from the step that sends its request, while the player leaves the screen; then it comes.
    void act(const std::function<void()>& step) {
        ++step_;
        if (!plan_ || plan_->fault != Fault::late || step_ != plan_->request.step) return step();
        armed_ = true;
        tour_->driver.setWaitsForAnswers(false);
        step();
        // Time goes on while a request is out, which the sound replay didn't see; so it stands still until the server
        // has answered, or for a moment at most when the answer is already on its way.
        int answered = faults_->answered();
        for (double waited = 0; !faults_->holding() && waited < kLongestWaitForHeld;) {
            if (HttpClient::shared().isBusy()) {
                const auto until = std::chrono::steady_clock::now() + kMostWaitForAnswer;
                while (faults_->answered() == answered && !faults_->holding() &&
                       std::chrono::steady_clock::now() < until) {
                    std::this_thread::yield();
                }
                answered = faults_->answered();
            } else {
                waited += director().frameInterval();
            }
            tour_->driver.step();
        }
        armed_ = false;
        const bool held = faults_->holding();
        if (held) leave(static_cast<Leaving>(plan_->seed % 3));
        faults_->release();
        tour_->driver.setWaitsForAnswers(true);
        tour_->driver.settle();
        if (held) checkAtRest("after a late answer");
    }

    void leave(Leaving leaving) {
        switch (leaving) {
            case Leaving::back: hub().jumpBack(); break;
            case Leaving::home: LLGameManager::replaceScene(LLGameScene::create(kSceneInitHome)); break;
            case Leaving::background: tour_->driver.background(kAway); break;
        }
        tour_->driver.step();
    }

    // Once every answer is in, no waiting layer covers the screen, and nothing was warned of.
    void checkAtRest(const std::string& when) {
        tour_->driver.settle();
        tour_->wait(1);
        if (LLPlayerManager::isWaiting() && !HttpClient::shared().isBusy()) {
            foundFault("was left behind a waiting layer " + when);
        }
        const std::vector<std::string> warnings = tour_->warnings.take();
        if (!warnings.empty()) foundFault("warned " + when, warnings.front());
    }

    Tour::Maker make_;
    std::optional<Plan> plan_;
    Tour* tour_ = nullptr;
    Faults* faults_ = nullptr;
    int step_ = 0;  // the acting step of the walk, from 1
    std::atomic<bool> armed_ = false;
};

void replayWithFaults(Tour::Maker make, const std::string& name) {
    const TempFolder folder;
    const std::string path = folder.path() + "requests";
    const End sound = runInOwnProcess([&] {
        std::ofstream list(path);
        for (const Request& request : FaultyReplay(make, std::nullopt).play()) {
            list << request.number << ' ' << request.step << '\n';
        }
    });
    ASSERT_TRUE(sound.how.empty()) << "The game " << sound.how << " on sound answers\n" << sound.why;
    std::vector<Request> requests;
    std::ifstream list(path);
    for (Request request; list >> request.number >> request.step;) requests.push_back(request);
    if (requests.empty()) return;

    const std::uint32_t seed = numberInEnvironment("DREL_DAMAGE_SEED", 0);
    const std::uint32_t runs = numberInEnvironment("DREL_FAULT_RUNS", kUsualRuns);
    std::vector<std::size_t> order(requests.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    for (std::uint32_t run = 0; run < runs; ++run) {
        const Plan plan{requests[order[run / std::size(kPlanned) % order.size()]],
                        kPlanned[(seed + run) % std::size(kPlanned)], seed * 131 + run};
        const End end = runInOwnProcess([&] { FaultyReplay(make, plan).play(); });
        EXPECT_TRUE(end.how.empty()) << strf(
                                            "The game %s when request %d (step %d) was %s; repeat with "
                                            "DREL_DAMAGE_SEED=%u DREL_FAULT_RUNS=%u ./check 'Faults.%s$'",
                                            end.how, plan.request.number, plan.request.step, nameOf(plan.fault), seed,
                                            runs, name)
                                     << (end.why.empty() ? "" : "\n" + end.why);
    }
}

}  // namespace drel
