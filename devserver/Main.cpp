// The dev server as a program: it prints its address and serves until it is interrupted, or prints the saved records.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "devserver/DevServer.h"

namespace {

using namespace drel::server;

void serve(Options options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    DevServer server(std::move(options));
    std::cout << server.start() << std::endl;
    int ending = 0;
    sigwait(&endings, &ending);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string profile = "new";
    bool dump = false;
    CLI::App app("The stand-in game server of Drel. It listens on loopback only.");
    app.add_option("--home", options.homeFolder, "Folder for the saved accounts")->required();
    app.add_flag("--dump", dump, "Prints every saved record of the home as JSON, and serves nothing");
    // Serving needs the card data; a dump reads the records alone.
    app.add_option("--pack", options.packFolder, "Folder of the asset pack, such as build/pack; not for --dump")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR REQUIRED");
    app.callback([&] {
        if (!dump && options.packFolder.empty()) throw CLI::RequiredError("--pack");
    });
    app.add_option("--port", options.port, "Port to listen on; any free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--profile", profile, "What a new account starts as (new)")
        ->check(CLI::IsMember({"new", "past-guide", "veteran"}))
        ->option_text("new|past-guide|veteran");
    app.add_option("--seed", options.seed, "Makes the server's luck repeatable");
    CLI11_PARSE(app, argc, argv);
    options.profile = *profileNamed(profile);

    try {
        if (dump) {
            Json::StreamWriterBuilder indented;
            indented["indentation"] = "  ";
            indented["emitUTF8"] = true;
            std::cout << Json::writeString(indented, AccountStore::dump(options.homeFolder)) << std::endl;
            return 0;
        }
        serve(std::move(options));
    } catch (const std::exception& fault) {
        std::cerr << "drel_server: " << fault.what() << '\n';
        return 1;
    }
}
