// Which pictures of the pack have no transparent pixel, or which part of them, as the pack's builder found.
#pragma once

#include <string_view>

#include "engine/picture/Image.h"

namespace drel {

// The rectangle, from the picture's top left, in which no pixel is transparent; empty when none is known. A frame of
// a sheet is named "<sheet's picture>/<frame>". The record holds only for a picture of the size that it names, so a
// picture replaced by another of a new size has none. It may be asked on any thread.
PixelRect opaquePartOf(std::string_view picture, int width, int height);

}  // namespace drel
