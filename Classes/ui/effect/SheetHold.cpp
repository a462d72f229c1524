#include "ui/effect/SheetHold.h"

#include <map>

#include "engine/base/Lasting.h"
#include "engine/picture/TextureCache.h"

namespace drel::ui {
namespace {

struct HoldCounts : std::map<std::string, int> {};

std::string listFile(const std::string& stem) { return stem + ".plist"; }
std::string textureFile(const std::string& stem) { return stem + ".pvr.ccz"; }

}  // namespace

// Every holder loads, since a sweep of unused frames may have dropped the sheet; loading it twice is harmless.
SheetHold::SheetHold(std::string_view stem) : stem_(stem) {
    ++lasting<HoldCounts>()[stem_];
    frameCache().addSheet(listFile(stem_), textureFile(stem_));
}

void SheetHold::prefetch(const std::vector<std::string>& stems) {
    std::vector<std::string> lists;
    std::vector<std::string> pictures;
    for (const std::string& stem : stems) {
        lists.push_back(listFile(stem));
        pictures.push_back(textureFile(stem));
    }
    frameCache().prefetch(lists);
    textureCache().prefetch(pictures);
}

bool SheetHold::isHeld(std::string_view stem) { return lasting<HoldCounts>().contains(std::string(stem)); }

// The last holder leaves the sheet to the cache, which keeps it for the next screen that holds it while there is room.
SheetHold::~SheetHold() {
    HoldCounts& counts = lasting<HoldCounts>();
    if (--counts[stem_] > 0) return;
    counts.erase(stem_);
    frameCache().letGo(listFile(stem_));
}

}  // namespace drel::ui
