#include <chrono>
#include <filesystem>

#include "bench/Figure.h"
#include "core/store/LLAccount.h"
#include "desktop/LocalGame.h"
#include "desktop/headless/Driver.h"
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
double secondsToServerList(const std::filesystem::path& home) {
    const auto start = std::chrono::steady_clock::now();
    desktop::Driver driver;
    desktop::LocalGame game({.home = home, .seed = 1});
    require(game.launch({640, 960}), "the game launches");
    require(driver.until(showsServerList, kPatience), "the server list shows");
    driver.settle();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

DREL_FIGURES(Login) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "drel-login-figures/";
    std::filesystem::remove_all(home);
    figure("first run, with the copy of the pack", secondsToServerList(home), "s").note();
    figure("from start to the server list", secondsToServerList(home), "s").atMost(1);
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace drel::bench
