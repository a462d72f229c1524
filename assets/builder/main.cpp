// Builds the asset pack from its sources; docs/assets.md describes them.
#include <algorithm>
#include <cstdio>

#include "assets/builder/Pack.h"
#include "assets/builder/cards/CardFiles.h"
#include "assets/builder/data/PropertyLists.h"
#include "assets/builder/picture/Sheets.h"
#include "assets/builder/sound/Sounds.h"

namespace drel::assets {

namespace {

constexpr const char* kUsage =
    "usage: drel_pack_builder SOURCES PACK\n"
    "       drel_pack_builder SOURCES --contact FOLDER [FILTER...]\n"
    "A filter is a part of a picture's name, of its sheet's, or of its table's file name.\n";

// A generator adds files to `pack` and rows to `art`, and does nothing when its sources are absent.
void collect(const Path& sources, Art& art, Pack& pack) {
    // Rows from the art tables and from the cards pile up in art, and addTo then turns them into
    // files of the pack, so addCards must come before it. Particles follow because their textures
    // are looked up in the pack.
    for (const Path& table : filesIn(sources / "art", ".art")) art.readTable(table);
    addTexts(pack, sources / "texts");
    addLists(pack, sources / "lists");
    addSounds(pack, sources / "sound");
    addCards(pack, art, sources / "cards");
    art.addTo(pack);
    addParticles(pack, sources / "art");
}

void showContactSheets(const Art& art, const Path& folder, std::span<const std::string> filters) {
    std::vector<const Picture*> chosen;
    for (const Picture& picture : art.pictures()) {
        // Joins the three names, so that one search covers them. One matching filter is enough to
        // choose a picture.
        const std::string label =
            picture.name + " " + picture.sheet + " " + Path(picture.origin.file).filename().string();
        const auto matches = [&](const std::string& filter) { return label.find(filter) != std::string::npos; };
        if (filters.empty() || std::ranges::any_of(filters, matches)) chosen.push_back(&picture);
    }
    if (chosen.empty()) throw Fault("no picture matches");
    for (const Path& page : writeContactSheets(chosen, folder)) std::puts(page.c_str());
}

int run(const std::vector<std::string>& arguments) {
    const bool wantsContact = arguments.size() >= 3 && arguments[1] == "--contact";
    // A leading dash is refused as a pack path, so "--contact" without a folder shows the usage.
    // The size is tested first, which keeps arguments[1] within bounds.
    if (!wantsContact && (arguments.size() != 2 || arguments[1].starts_with('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Path sources = arguments[0];
    if (!std::filesystem::is_directory(sources)) throw Fault(sources.string() + " is not a folder");

    // Declared before the pack and so destroyed after it: addTo hands the pack functions that
    // refer to pictures inside art.
    Art art(sources / "templates");
    Pack pack;
    pack.gatherNotes(kOpaqueParts);
    collect(sources, art, pack);
    // Both modes run the full collect, but contact sheets leave the pack without an update.
    if (wantsContact) {
        showContactSheets(art, arguments[2], std::span(arguments).subspan(3));
    } else if (const std::size_t written = pack.update(arguments[1])) {
        std::printf("Asset pack: %zu written\n", written);
    }
    return 0;
}

}  // namespace

}  // namespace drel::assets

int main(int argc, char** argv) {
    try {
        return drel::assets::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // SourceError and Fault derive from std::runtime_error, so they end here with exit code 1;
        // wrong usage gives 2.
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
