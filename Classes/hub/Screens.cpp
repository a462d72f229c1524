/*
 * Keeps an entry for each layer type, indexed by the type itself, and a map of returns by init
 * type.
 */
#include "hub/Screens.h"

#include "core/Singleton.h"

namespace drel {
namespace {

Singleton<Screens> sharedScreens(Lifetime::launch);

}  // namespace

Screens::Screens() {
    for (int type = 0; type < kLayerTypeCount; ++type) {
        // Types that nobody registers keep this row and an empty builder, so looking them up is
        // valid and opens nothing.
        entries_[type].row = {.type = LLLayerType(type), .way = ScreenRow::Way::never};
    }
}

void Screens::add(ScreenRow row, Builder builder) {
    // Read before the row is moved from.
    const LLLayerType type = row.type;
    addRow(std::move(row));
    entries_.at(type).build = std::move(builder);
}

void Screens::addRow(ScreenRow row) { entries_.at(row.type).row = std::move(row); }

const Screens::Return* Screens::returnOf(eGameSceneInitType type) const {
    const auto found = returns_.find(type);
    return found == returns_.end() ? nullptr : &found->second;
}

Screens& screens() { return *sharedScreens.get(); }

}  // namespace drel
