#include <chrono>
#include <filesystem>
#include <limits>

#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "core/store/LLAccount.h"
#include "desktop/Folders.h"
#include "desktop/PackCopy.h"
#include "engine/io/Files.h"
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

// What each start adds to the asset check: the size of every copied file, and the CRC of the small ones.
double millisecondsToCheckTheCopy() {
    namespace fs = std::filesystem;
    const desktop::PackCopy pack(fs::path(desktop::packFolder()).parent_path());
    for (const auto& device : fs::directory_iterator(LaunchedGame::homeOf("login") / "devices")) {
        const fs::path copied = device.path() / "storage" / "assets";
        const std::string whole = files::readPath((copied / "uitext.plist").string()).value_or("");
        files::writePath((copied / "uitext.plist").string(), "");
        require(pack.damagedFiles(copied) == std::vector<std::string>{"uitext.plist"},
                "the check finds a damaged file");
        files::writePath((copied / "uitext.plist").string(), whole);
        return milliseconds([&] { require(pack.damagedFiles(copied).empty(), "the copy is whole"); });
    }
    return std::numeric_limits<double>::infinity();
}

DREL_FIGURES(Login) {
    figure("first run, with the copy of the pack", secondsToServerList(LaunchedGame::Home::fresh), "s").note();
    figure("from start to the server list", secondsToServerList(LaunchedGame::Home::kept), "s").atMost(1);
    figure("checking the copy of the pack at the start", millisecondsToCheckTheCopy(), "ms").atMost(50);
    std::filesystem::remove_all(LaunchedGame::homeOf("login"));
}

}  // namespace
}  // namespace drel::bench
