// The desktop program: the game in a window, or played by a script.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "desktop/Folders.h"
#include "desktop/headless/Driver.h"
#include "desktop/headless/Script.h"
#include "desktop/program/CommandLine.h"
#include "desktop/program/MixerAudio.h"
#include "desktop/program/Window.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"

namespace drel::desktop {
namespace {

// A script's clock goes on from where the last run in that home ended, so that saved state is never in its future.
std::string clockPath(const Options& options) { return options.game.home + "/clock"; }

void saveClock(const Options& options) { files::writePath(clockPath(options), strf("%.3f\n", wallClock())); }

bool reportNoWindow(const Window& window) {
    std::cerr << "Cannot open a window: " << window.problem() << ".\n"
              << "To run without one: ./play --headless --script FILE\n";
    return false;
}

double savedClock(const Options& options) {
    double saved = 0;
    std::ifstream(clockPath(options)) >> saved;
    return std::max(saved, Driver::kDefaultStart);
}

// Shuts the game down while the window's GL context, which the game draws in, is still there, and lets go of the
// window that leaving the game would close.
struct ShutDownBefore {
    LocalGame& game;
    ~ShutDownBefore() {
        game.shutDown();
        game.host().setExitHandler(nullptr);
    }
};

// The game is made first, so that a home that another game has, or that can't be written, opens no window.
bool playScript(const Options& options, bool inWindow) {
    Driver driver(savedClock(options));
    LocalGame game(options.game);
    std::optional<Window> window;
    std::optional<MixerAudio> audio;
    if (inWindow && !window.emplace(options.size).problem().empty()) return reportNoWindow(*window);
    if (window) audio.emplace();
    const ShutDownBefore shutDown{game};
    if (!game.launch(options.size)) return false;
    if (window) {
        // Leaving the game, or closing the window, ends the script as it would end the game.
        game.host().setExitHandler([&window] { window->close(); });
        window->reportSize();
        driver.showFrames([&window, &driver](bool drawn) {
            window->present(drawn);
            if (window->isClosed()) driver.end();
        });
    }
    std::ifstream file(options.script);
    const bool passed = runScript(options.script.empty() ? std::cin : file, driver, std::cout, std::cerr);
    saveClock(options);
    return passed;
}

bool playHeadless(Options options) {
    if (!options.game.home.empty()) return playScript(options, false);

    std::error_code ignored;
    std::filesystem::create_directories(inCheckout(".local"), ignored);
    options.game.home = inCheckout(".local/headless-XXXXXX");
    if (!mkdtemp(options.game.home.data())) {
        std::cerr << "Cannot make a home in " << inCheckout(".local") << "; name one with --home.\n";
        return false;
    }
    const bool passed = playScript(options, false);
    std::filesystem::remove_all(options.game.home, ignored);
    return passed;
}

bool playInWindow(Options options) {
    if (options.game.home.empty()) options.game.home = inCheckout(".local/home");
    if (!options.script.empty()) return playScript(options, true);

    // The game chooses its design from the size that was asked for, whatever the window had to shrink to.
    LocalGame game(options.game);
    Window window(options.size);
    if (!window.problem().empty()) return reportNoWindow(window);
    const MixerAudio audio;
    const ShutDownBefore shutDown{game};
    game.host().setExitHandler([&window] { window.close(); });
    if (!game.launch(options.size)) return false;
    window.reportSize();
    window.run();
    saveClock(options);
    return true;
}

}  // namespace
}  // namespace drel::desktop

int main(int count, char** arguments) {
    using namespace drel::desktop;
    const std::variant<Options, int> parsed = parseCommandLine(count, arguments);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);
    try {
        return (options.headless ? playHeadless(options) : playInWindow(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "Cannot run the game: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
