// A table of places read off the screen, each set beside the number that its layout gives.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace drel {

struct Placed {
    std::string what;
    float shown;
    float expected;
};

inline void expectPlaces(std::initializer_list<Placed> places, float tolerance = 1, const std::string& context = {}) {
    for (const Placed& place : places) EXPECT_NEAR(place.shown, place.expected, tolerance) << context << place.what;
}

}  // namespace drel
