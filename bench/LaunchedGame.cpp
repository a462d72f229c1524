/*
 * Launches a game for the figures in a temp folder named after it, which is emptied first unless
 * it is to be kept.
 */
#include "bench/LaunchedGame.h"

#include "bench/Figure.h"

namespace drel::bench {
namespace {

std::string prepareHome(std::string_view name, LaunchedGame::Home home) {
    const std::filesystem::path path = LaunchedGame::homeOf(name);
    // Runs while the game's options are put together, so the old home is gone before the game is
    // constructed.
    if (home == LaunchedGame::Home::fresh) std::filesystem::remove_all(path);
    return path.string();
}

}  // namespace

LaunchedGame::LaunchedGame(std::string_view name, server::Profile profile, Home home)
    : game({.home = prepareHome(name, home), .profile = profile, .seed = 1}) {
    require(game.launch(kSmallPhone), "the game launches");
}

std::filesystem::path LaunchedGame::homeOf(std::string_view name) {
    return std::filesystem::temp_directory_path() / ("drel-" + std::string(name) + "-figures/");
}

}  // namespace drel::bench
