// The red line struck through a full price where a discount stands beside it.
#pragma once

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace drel {

// Lays the strike, a child of the price, over the price's digits alone, so that it never reaches the ingot before
// them. Call it after each change of the price.
inline void fitStrike(Sprite& strike, const Label& price) {
    strike.setScale(price.width() / std::max(strike.size().width, 1.0f), 1);
    strike.setPosition({price.width() / 2, price.height() / 2});
}

}  // namespace drel
