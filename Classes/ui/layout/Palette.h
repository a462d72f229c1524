// The game's font and the colours that its screens share.
#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace drel {

inline constexpr std::string_view kGameFont = "FZCuYuan-M03S.ttf";

namespace palette {

inline constexpr Color kValue{255, 245, 97};        // yellow: values, names and button titles
inline constexpr Color kCaption{250, 180, 0};       // orange: titles, and captions in front of values
inline constexpr Color kHint{25, 240, 255};         // cyan: tips and notes
inline constexpr Color kDescription{230, 140, 20};  // amber: what goods are for
inline constexpr Color kSand{255, 210, 120};
inline constexpr Color kTan{185, 145, 105};
inline constexpr Color kBrown{82, 33, 0};  // for text on a light ground
inline constexpr Color kSky{116, 210, 251};
inline constexpr Color kAzure{91, 204, 255};
inline constexpr Color kTangerine{255, 154, 22};
inline constexpr Color kBlue{0, 186, 255};
inline constexpr Color kPurple{210, 74, 255};
inline constexpr Color kGreen{0, 255, 0};  // a gain, or enough of something
inline constexpr Color kRed{255, 0, 0};    // a loss, or too little
inline constexpr Color kDisabled{166, 166, 166};
inline constexpr Color kPressed{100, 100, 100};  // the tint of a picture under the finger

}  // namespace palette
}  // namespace drel
