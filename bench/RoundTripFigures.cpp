#include <GLES2/gl2.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "battle/LLBattleLayer.h"
#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "core/player/LLGameManager.h"
#include "desktop/headless/Screen.h"
#include "devserver/DevServer.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "ui/TouchRules.h"

namespace drel::bench {
namespace {

using desktop::Thing;

constexpr int kRounds = 200;
constexpr double kPatience = 240;        // seconds of game time
constexpr double kLongestEntrance = 1;   // what still moves after that is meant to
constexpr int kMostTouchesToLeave = 20;  // through the gains, a new level and the cards
constexpr double kMegabyte = 1 << 20;

constexpr const char* kChapter = "黄巾之乱";
constexpr const char* kStage = "涿郡募兵";
constexpr const char* kFastest = "speed_up_btn_3.png";

bool isHome() {
    const Scene* scene = director().runningScene();
    return scene && scene->tag() == kSceneTagHome && hub().currentType() == kLayerHome;
}

bool isFighting() {
    const Scene* scene = director().runningScene();
    const auto* battle = scene && !scene->children().empty()
                             ? dynamic_cast<const LLBattleLayer*>(scene->children().front().get())
                             : nullptr;
    return battle && battle->getIsBattle();
}

// A banner, such as that of a new achievement, takes every touch for a moment.
bool isBannerUp() {
    for (const Node* child : director().runningScene()->children()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (layer && layer->isTouchEnabled() && layer->touchPriority() == touch_priority::kBanner) return true;
    }
    return false;
}

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Plays as a player would, through the real screens, and says where it got stuck.
class Player {
public:
    explicit Player(desktop::Driver& driver) : driver_(driver) {}

    bool shows(const Thing& thing) const { return thing.find().has_value(); }

    bool until(const Thing& thing) {
        return until([&] { return shows(thing); }, thing.describe() + " shows");
    }

    bool until(const std::function<bool()>& condition, const std::string& what) {
        return driver_.until(condition, kPatience) || giveUp(strf("%s didn't happen within %g s", what, kPatience));
    }

    // Once it shows and has come to rest.
    bool tap(const Thing& thing) {
        if (!until(thing)) return false;
        std::optional<Rect> before;
        driver_.until(
            [&] {
                const std::optional<desktop::Shown> shown = thing.find();
                return !shown || std::exchange(before, shown->rect) == shown->rect;
            },
            kLongestEntrance);
        if (!until([] { return !isBannerUp(); }, "the banner going")) return false;
        const std::optional<desktop::Shown> shown = thing.find();
        if (!shown) return giveUp(thing.describe() + " went before the tap");
        driver_.tap(shown->rect.center());
        return true;
    }

    const std::string& stuck() const { return stuck_; }

private:
    bool giveUp(const std::string& why) {
        stuck_ = why + "; on the screen:\n" + desktop::describeScreen();
        return false;
    }

    desktop::Driver& driver_;
    std::string stuck_;
};

bool enterAsVeteran(Player& player) {
    if (!player.tap("game_startbtn.png") || !player.until(isHome, "the home screen")) return false;
    if (!player.tap("知道了")) return false;  // the bulletin
    return player.until([&] { return !player.shows("【开服公告】"); }, "the bulletin going");
}

// From the home screen to the first chapter's stage list, its first stage fought and won, and back home.
bool playRound(desktop::Driver& driver, Player& player) {
    if (!player.tap("nav_task.png") || !player.tap("nav_alert_cg_btn.png") || !player.until("普通关卡")) return false;
    driver.wait(0.5);  // the panel goes
    if (!player.tap(kChapter)) return false;
    if (!player.until([&] { return player.shows(kStage) || player.shows("前 往"); }, "the stage list")) return false;
    if (player.shows("前 往") && !player.tap("common_closebtn.png")) return false;  // what the level has opened
    if (!player.tap(Thing("开 战").near(kStage))) return false;

    // A fight cannot be skipped, but a player of VIP 2 may double its speed, which the next fight keeps.
    while (!player.shows("battle_win_bg.png")) {
        if (!player.until([&] { return player.shows("battle_win_bg.png") || isFighting(); }, "the fight")) return false;
        if (player.shows("battle_win_bg.png") || player.shows(kFastest)) break;
        if (!player.tap(player.shows("speed_up_btn_1.png") ? "speed_up_btn_1.png" : "speed_up_btn_2.png")) return false;
    }
    if (!player.until("battle_win_bg.png")) return false;
    // The gains count up, a card is turned over, and a touch leaves.
    for (int touch = 0; touch < kMostTouchesToLeave && !player.shows("common_closebtn.png"); ++touch) {
        driver.wait(1.5);
        if (player.shows("cardback.png")) {
            player.tap(Thing("cardback.png").nth(0));
        } else {
            driver.tap(winSize().center());
        }
    }
    if (!player.until(kStage) || !player.tap("nav_home.png")) return false;
    if (!player.until(isHome, "the home screen")) return false;
    return player.until([] { return !isBannerUp(); }, "the banner going");
}

// The driver keeps the time of every step, up to 1.6 MB of them, for the figures that read them. These don't, and
// would count that record as the game's growth: each round starts without it.
void forgetSteps(desktop::Driver& driver) { driver.takeSteps(); }

struct Census {
    int objects = 0;
    double bytes = 0;

    // The allocator keeps the small blocks that the game has freed for its next use. With the heap trimmed, what stays
    // resident is what the game holds. The frame last drawn is finished first, as a host's swap would: until then
    // the driver has not touched the surface's pixels, which a later census would find after any shutdown had
    // finished the frame.
    static Census take() {
        glFinish();
        malloc_trim(0);
        return {Ref::liveCount(), residentBytes()};
    }
};

DREL_FIGURES(RoundTrips) {
    LaunchedGame launched("rounds", server::Profile::veteran);
    desktop::Driver& driver = launched.driver;
    Player player(driver);
    if (!enterAsVeteran(player) || !playRound(driver, player)) return require(false, "round 1: " + player.stuck());

    // Each round starts from the account that the first left, so that only the client can grow.
    server::DevServer& server = *launched.game.devServer();
    const server::Account afterFirst = server.account();
    forgetSteps(driver);
    const Census first = Census::take();
    const auto start = std::chrono::steady_clock::now();
    for (int round = 2; round <= kRounds; ++round) {
        server.edit([&](server::Player& held) { held.account = afterFirst; });
        forgetSteps(driver);
        if (!playRound(driver, player)) return require(false, strf("round %d: %s", round, player.stuck()));
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const Census last = Census::take();

    figure("a round of home, stage list, fight and back", spent.count() / (kRounds - 1), "ms").note();
    figure(strf("counted objects after %d rounds, more than after the first", kRounds), last.objects - first.objects)
        .atMost(0);
    figure(strf("resident memory after %d rounds, more than after the first", kRounds),
           (last.bytes - first.bytes) / kMegabyte, "MB")
        .atMost(2);
}

constexpr int kLaunches = 20;

// Launched and shut down again and again in the same process and GL context, as a host may do with the activity, and
// logged in to the home screen each time; then logged in again and again through the setting "切换账号".
DREL_FIGURES(Relaunches) {
    LaunchedGame launched("relaunches", server::Profile::veteran);
    desktop::Driver& driver = launched.driver;
    Player player(driver);
    const auto enter = [&] {
        forgetSteps(driver);
        if (!enterAsVeteran(player)) return false;
        driver.draw();
        glFinish();  // as a host's swap would: else the driver queues the frames of every login into one
        return true;
    };
    if (!enter()) return require(false, "launch 1: " + player.stuck());
    const Census first = Census::take();
    double keptByAllocator = 0;  // freed by a shutdown, and still resident until the heap is trimmed
    for (int launch = 2; launch <= kLaunches; ++launch) {
        launched.game.shutDown();
        const double untrimmed = residentBytes();
        malloc_trim(0);
        keptByAllocator = std::max(keptByAllocator, untrimmed - residentBytes());
        require(launched.game.launch(LaunchedGame::kSmallPhone), "the game launches again");
        if (!enter()) return require(false, strf("launch %d: %s", launch, player.stuck()));
    }
    const Census relaunched = Census::take();

    // A launch draws its first frame whole, and these figures draw one frame a login: the first login through
    // "切换账号" draws the first frame in this context that redraws only what changed. Software GL's first clear of a
    // part of the surface compiles a shader and keeps a 1 MB buffer, about 2 MB with the code that it runs for the
    // first time, once in a context; a game drawing every frame does that on its first screen. The game's objects,
    // pictures and textures are the same after it, and 120 logins later the process holds no more than after it, so
    // the logins count from after the first, as the rounds do.
    const auto switchAccount = [&](int login) {
        LLGameManager::Instance()->restartGameNotLoginOut();
        driver.wait(1);  // the login screen comes in
        if (enter()) return true;
        require(false, strf("login %d: %s", login, player.stuck()));
        return false;
    };
    if (!switchAccount(1)) return;
    const Census firstLogin = Census::take();
    for (int login = 2; login <= kLaunches; ++login) {
        if (!switchAccount(login)) return;
    }
    const Census loggedIn = Census::take();
    figure(strf("resident memory after %d launches in one GL context, more than after the first", kLaunches),
           (relaunched.bytes - first.bytes) / kMegabyte, "MB")
        .atMost(2);
    figure(strf("memory that a shutdown freed and left resident with the allocator, the most of %d", kLaunches - 1),
           keptByAllocator / kMegabyte, "MB")
        .atMost(1);
    figure("resident memory of the first login through \"切换账号\", the first frame in the context redrawn in part",
           (firstLogin.bytes - relaunched.bytes) / kMegabyte, "MB")
        .note();
    figure(strf("counted objects after %d logins through \"切换账号\", more than after the first", kLaunches),
           loggedIn.objects - firstLogin.objects)
        .atMost(0);
    figure(strf("resident memory after %d logins through \"切换账号\", more than after the first", kLaunches),
           (loggedIn.bytes - firstLogin.bytes) / kMegabyte, "MB")
        .atMost(2);
}

}  // namespace
}  // namespace drel::bench
