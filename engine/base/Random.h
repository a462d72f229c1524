// The one source of chance on the main thread.
#pragma once

#include <cstdint>

namespace drel {

// 32 random bits: from the system's generator, or from a repeatable sequence once a seed is set.
std::uint32_t randomBits();

// From 0 to bound - 1; 0 when the bound is not positive.
int randomBelow(int bound);

float randomBetween(float low, float high);

void setRandomSeed(std::uint32_t seed);

}  // namespace drel
