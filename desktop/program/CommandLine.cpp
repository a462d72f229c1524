/*
 * Turns the program's arguments into `Options` with CLI11, or into an exit code. The option
 * handlers write straight into local variables while `parse` runs; what depends on several
 * options, such as the default account name and the headless seed, is filled in afterwards.
 */
#include "desktop/program/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace drel::desktop {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 4096;
constexpr std::uint32_t kHeadlessSeed = 1;

constexpr const char* kControls =
    "The mouse is a finger, Escape is the back key and S shakes the phone.\n"
    "docs/testing.md lists the commands of a script.";

Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The final %c catches leftovers: `640x960p` converts three fields, not two, and is refused.
    // The limit of five digits keeps each number well within an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    if (!wellFormed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected WxH, each from 160 to 4096, such as 640x1136");
    }
    return {width, height};
}

}  // namespace

std::variant<Options, int> parseCommandLine(int count, char** arguments) {
    Options options;
    GameSettings& game = options.game;
    // From here on, empty means that no name was given, whatever the settings start with.
    game.account.clear();
    std::string profile = "new";

    CLI::App app("Drel, a card battle game of the Three Kingdoms.", "./play");
    app.footer(kControls);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The phone's screen in pixels (640x960)")
        ->option_text("WxH");
    app.add_option("--home", game.home, "All saved state, the dev server's too (.local/home; headless: a fresh one)")
        ->option_text("DIR");
    // Kept for `excludes` below: a profile is for the dev server, which this option does without.
    CLI::Option* server =
        app.add_option("--server", game.serverUrl, "Another game server; no dev server is started")->option_text("URL");
    app.add_option("--account", game.account, "Who plays (named after the profile)")->option_text("NAME");
    app.add_option("--profile", profile, "What an account starts with when the dev server first sees it (new)")
        ->check(CLI::IsMember({"new", "past-guide", "veteran"}))
        ->excludes(server)
        ->option_text("new|past-guide|veteran");
    app.add_flag("--headless", options.headless, "No window: play the script, or commands from the standard input");
    app.add_option("--script", options.script, "Play these commands and exit")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option("--seed", game.seed, "Make chance repeatable (headless: 1)")->option_text("N");
    app.add_flag("--build-only")->description("Stop after building");
    try {
        app.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the complaint; the code is 0 after the help.
        return app.exit(error);
    }

    // The dereference relies on the `IsMember` check above, so a name added there must be one that
    // `profileNamed` knows.
    game.profile = *server::profileNamed(profile);
    // `--profile veteran` alone plays as the account "veteran".
    if (game.account.empty()) game.account = profile;
    if (options.headless && !game.seed) game.seed = kHeadlessSeed;
    return options;
}

}  // namespace drel::desktop
