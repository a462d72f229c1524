/*
 * Both helpers scale one draw of `randomBits`, so under a seed the order of the calls decides
 * which value each caller gets.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace drel {
namespace {

std::optional<std::mt19937> seeded;

}  // namespace

std::uint32_t randomBits() { return seeded ? static_cast<std::uint32_t>((*seeded)()) : arc4random(); }

int randomBelow(int bound) { return bound > 0 ? static_cast<int>(randomBits() % bound) : 0; }

// Narrowing to float can round the largest draws up to 1, so `high` itself can come out.
float randomBetween(float low, float high) { return low + (high - low) * static_cast<float>(randomBits() * 0x1p-32); }

void setRandomSeed(std::uint32_t seed) { seeded.emplace(seed); }

}  // namespace drel
