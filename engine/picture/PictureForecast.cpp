/*
 * Keeps two maps by cause, one of learned picture lists and one of functions that give lists, and
 * hands both to the texture cache's prefetch.
 */
#include "engine/picture/PictureForecast.h"

#include "engine/base/Lasting.h"
#include "engine/picture/TextureCache.h"

namespace drel {

void PictureForecast::expect(std::string_view cause) const {
    // The function is called each time the cause comes, so its list may differ between calls.
    if (const auto found = foreseen_.find(cause); found != foreseen_.end()) textureCache().prefetch(found->second());
    if (const auto found = causes_.find(cause); found != causes_.end()) textureCache().prefetch(found->second);
}

void PictureForecast::foresee(std::string_view cause, Pictures pictures) {
    foreseen_.insert_or_assign(std::string(cause), std::move(pictures));
}

void PictureForecast::learn(std::string_view cause, std::vector<std::string> pictures) {
    if (const auto found = causes_.find(cause); found != causes_.end()) {
        found->second = std::move(pictures);
    } else {
        causes_.emplace(cause, std::move(pictures));
    }
}

PictureForecast& pictureForecast() { return lasting<PictureForecast>(); }

}  // namespace drel
