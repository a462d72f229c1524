// A colour of 8-bit channels. Opacity is kept apart from it, from 0 (clear) to 255.
#pragma once

#include <cstdint>

namespace drel {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

}  // namespace drel
