// Random play of taps, drags, back keys and trips to the background, with a share of damaged, refused and lost
// answers. Now and then the player goes home by touch, as a player would, and must get there. Each run is played in
// a process of its own; DREL_DAMAGE_SEED, DREL_PLAY_RUNS and DREL_PLAY_STEPS say which runs and how long.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "desktop/Folders.h"
#include "engine/io/HttpClient.h"
#include "hub/LLNavigationLayer.h"
#include "tests/support/Faults.h"
#include "tests/support/OwnProcess.h"

namespace drel {
namespace {

// What takes a player a step nearer home, looked for from the topmost down: closing buttons, the answers of dialogs,
// the battle's skip, and the home tab.
const char* const kWaysHome[] = {"common_closebtn.png",
                                 "notice_close_btn.png",
                                 "setting_close.png",
                                 "act17_boxclose.png",
                                 "取 消",
                                 "关 闭",
                                 "返 回",
                                 "知道了",
                                 "确 定",
                                 "跳过战斗",
                                 "nav_home.png"};

// The alerts that the game means to block it: a damaged store stops play until the game starts again.
const char* const kBlockingAlerts[] = {"数据异常"};

constexpr int kMostStepsHome = 80;
// A fight can't be skipped: its steps, half a second or more each, count only once its clock could have run out.
constexpr int kMostStepsOfAFight = 400;
// A way home is tried again where the same screen comes back, as a dialog that a merge or a row opens again; anything
// else once on each screen.
constexpr int kTriesOfAWayHome = 3;
constexpr int kLongestExcursion = 12;  // steps between trips home
constexpr unsigned kFaultedPercent = 20;
constexpr double kLongestAway = 1500;  // seconds in the background, short of the long absence that logs out
constexpr std::uint32_t kUsualSteps = 60;

class RandomPlayer : public Tester {
public:
    RandomPlayer(std::uint32_t seed, const std::string& name)
        : chance_(seed), seed_(seed), name_(name), faults_(*this) {}
    // The server stops before the faults that it calls go.
    ~RandomPlayer() override { shutDown(); }

    void play(Profile profile, int steps) {
        logIn(profile);
        faults_.choose([this](int number, const std::string&) { return chooseFault(number); });
        for (int excursion = 0; step_ < steps && !ended(); excursion = 0) {
            const int length = static_cast<int>(chance_() % kLongestExcursion) + 1;
            for (; excursion < length && step_ < steps && !ended(); ++excursion) {
                ++step_;
                playOneStep();
                checkAtRest();
            }
            if (!ended() && !goHome()) deadEnd();
        }
        std::fprintf(stderr, "%s\n", figures().c_str());
    }

private:
    std::optional<Fault> chooseFault(int number) {
        std::mt19937 chance(seed_ * 7919 + static_cast<std::uint32_t>(number));
        if (chance() % 100 >= kFaultedPercent) return std::nullopt;
        constexpr Fault kFaults[] = {Fault::shapes, Fault::sizes, Fault::refused, Fault::lost};
        return kFaults[chance() % std::size(kFaults)];
    }

    void playOneStep() {
        const unsigned roll = chance_() % 100;
        const Size window = winSize();
        const auto anywhere = [&] {
            return Point{static_cast<float>(chance_() % static_cast<unsigned>(window.width)),
                         static_cast<float>(chance_() % static_cast<unsigned>(window.height))};
        };
        ++touches_;
        if (roll < 70) {
            std::vector<desktop::Shown> shown = desktop::everythingShown();
            // The topmost half, where the controls of the screen in front are; mostly its buttons.
            shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(shown.size() / 2));
            std::vector<desktop::Shown> buttons;
            std::ranges::copy_if(shown, std::back_inserter(buttons), [](const desktop::Shown& thing) {
                return thing.picture.find("btn") != std::string::npos || thing.text.find(' ') != std::string::npos;
            });
            const std::vector<desktop::Shown>& among = buttons.empty() || roll % 3 == 0 ? shown : buttons;
            if (among.empty()) return tap(anywhere());
            tap(among[chance_() % among.size()].rect.center());
        } else if (roll < 78) {
            tap(anywhere());
        } else if (roll < 88) {
            drag(anywhere(), anywhere());
        } else if (roll < 94) {
            back();
        } else {
            background(1 + chance_() % static_cast<unsigned>(kLongestAway));
        }
    }

    bool atHome() const {
        const Scene* scene = director().runningScene();
        return scene && scene->tag() == kSceneTagHome && hub().currentType() == kLayerHome &&
               !LLPlayerManager::isWaiting();
    }

    // Sent back to log in, or blocked as the game means to be: the run has nothing more to show.
    bool ended() const {
        const Scene* scene = director().runningScene();
        if (!scene || scene->tag() == kSceneTagLogin) return true;
        return std::ranges::any_of(kBlockingAlerts, [this](const char* alert) { return isShown(alert); });
    }

    // The ways home first, topmost first; where none of those works, whatever else shows, as a player would try.
    bool goHome() {
        std::map<std::string, int> tried;  // taps of each thing, by its description and the pictures on the screen
        int fighting = 0;
        for (int steps = 0; steps < kMostStepsHome + fighting; ++steps) {
            if (atHome() || ended()) return true;
            if (director().runningScene()->tag() == kSceneTagBattle && fighting < kMostStepsOfAFight) ++fighting;
            untilBannersGone();
            const std::vector<desktop::Shown> shown = desktop::everythingShown();
            std::set<std::string> pictures;  // what the screen is, leaving out texts that tick
            for (const desktop::Shown& thing : shown) pictures.insert(thing.picture);
            std::string screen;
            for (const std::string& picture : pictures) screen += picture + ' ';
            const auto key = [&](std::size_t index) { return screen + shown[index].describe(); };
            const auto untried = [&](std::size_t index, int tries = 1) {
                const auto found = tried.find(key(index));
                return found == tried.end() || found->second < tries;
            };
            std::optional<std::size_t> next;
            for (std::size_t index = shown.size(); index-- > 0 && !next;) {
                if (isWayHome(shown[index]) && untried(index, kTriesOfAWayHome)) next = index;
            }
            for (std::size_t index = shown.size(); index-- > 0 && !next;) {
                if (untried(index) && isButton(shown, shown[index])) next = index;
            }
            for (std::size_t index = shown.size(); index-- > 0 && !next;) {
                if (untried(index)) next = index;
            }
            ++touches_;
            if (next) {
                ++tried[key(*next)];
                tap(shown[*next].rect.center());
            } else {
                // Nothing untried: a fight or an entrance is still playing, and a tap may hurry it.
                wait(2);
                tap(winSize().center());
            }
            wait(0.5);
        }
        return atHome() || ended();
    }

    // A button's face, or a text on one.
    static bool isButton(const std::vector<desktop::Shown>& shown, const desktop::Shown& thing) {
        const auto isFace = [](const desktop::Shown& face) { return face.picture.find("btn") != std::string::npos; };
        if (isFace(thing)) return true;
        return !thing.text.empty() && std::ranges::any_of(shown, [&](const desktop::Shown& face) {
            return isFace(face) && face.rect.contains(thing.rect.center());
        });
    }

    static bool isWayHome(const desktop::Shown& thing) {
        return std::ranges::any_of(kWaysHome, [&](const char* name) {
            return thing.picture == name || (!thing.text.empty() && thing.text.find(name) != std::string::npos);
        });
    }

    std::string figures() const {
        return strf("Touched: %d, requests %zu\n%s", touches_, wire.exchanges().size(), faults_.figures());
    }

    void checkAtRest() {
        driver.settle();
        if (LLPlayerManager::isWaiting() && !HttpClient::shared().isBusy()) {
            wait(1);
            if (LLPlayerManager::isWaiting() && !HttpClient::shared().isBusy()) {
                fail("was left behind a waiting layer");
            }
        }
        // Damaged answers may well name pictures and texts that don't exist; other faults leave no warning.
        const std::vector<std::string> warnings = this->warnings.take();
        const bool damaged = faults_.count(Fault::shapes) + faults_.count(Fault::sizes) > 0;
        if (!warnings.empty() && !damaged) fail("warned", warnings.front());
    }

    void deadEnd() { fail("could not get home"); }

    [[noreturn]] void fail(const std::string& how, const std::string& why = {}) {
        const std::string path =
            desktop::inCheckout(strf("build/screens/640x960/failed/RandomPlay.%s.%u.%d.png", name_, seed_, step_));
        pixels().savePng(path);
        std::fprintf(stderr, "%s\nOn the screen (%s):\n%s\n", figures().c_str(), path.c_str(),
                     desktop::describeScreen().c_str());
        foundFault(strf("%s at step %d of the run of seed %u", how, step_, seed_), why);
    }

    std::mt19937 chance_;
    std::uint32_t seed_;
    std::string name_;
    Faults faults_;
    int step_ = 0;
    int touches_ = 0;
};

void playRandomly(Profile profile, const std::string& name) {
    const std::uint32_t seed = numberInEnvironment("DREL_DAMAGE_SEED", 0);
    const std::uint32_t runs = numberInEnvironment("DREL_PLAY_RUNS", 1);
    const std::uint32_t steps = numberInEnvironment("DREL_PLAY_STEPS", kUsualSteps);
    for (std::uint32_t run = 0; run < runs; ++run) {
        const std::uint32_t runSeed = seed * 1000 + run;
        const End end = runInOwnProcess([&] {
            RandomPlayer player(runSeed, name);
            player.warnings.allowAll();
            player.play(profile, static_cast<int>(steps));
        });
        EXPECT_TRUE(end.how.empty()) << strf(
                                            "The game %s in random play; repeat with DREL_DAMAGE_SEED=%u "
                                            "DREL_PLAY_RUNS=%u DREL_PLAY_STEPS=%u ./check 'RandomPlay.%s$'",
                                            end.how, seed, runs, steps, name)
                                     << (end.why.empty() ? "" : "\n" + end.why);
    }
}

}  // namespace

TEST(RandomPlay, Veteran) { playRandomly(Profile::veteran, "Veteran"); }

TEST(RandomPlay, PastGuide) { playRandomly(Profile::pastGuide, "PastGuide"); }

}  // namespace drel
