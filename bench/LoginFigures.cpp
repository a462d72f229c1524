#include <chrono>
#include <filesystem>

#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "core/store/LLAccount.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/login/LLLoginLayer.h"

namespace drel::bench {
namespace {

constexpr double kPatience = 30;  // seconds of game time

bool showsServerList() {
    const Scene* scene = director().runningScene();
    if (!scene) return false;
    for (const Node* child : scene->children()) {
        if (dynamic_cast<const LLLoginLayer*>(child)) return !LLAccount::Instance()->getService().empty();
    }
    return false;
}

// Everything that a run of ./play does before the player can press start: the dev server, the launch, the asset check,
// the channel's login, its check, and the list of servers.
double secondsToServerList(LaunchedGame::Home home) {
    const auto start = std::chrono::steady_clock::now();
    LaunchedGame launched("login", server::Profile::newcomer, home);
    require(launched.driver.until(showsServerList, kPatience), "the server list shows");
    launched.driver.settle();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

DREL_FIGURES(Login) {
    figure("first run, with the copy of the pack", secondsToServerList(LaunchedGame::Home::fresh), "s").note();
    figure("from start to the server list", secondsToServerList(LaunchedGame::Home::kept), "s").atMost(1);
    std::filesystem::remove_all(LaunchedGame::homeOf("login"));
}

}  // namespace
}  // namespace drel::bench
