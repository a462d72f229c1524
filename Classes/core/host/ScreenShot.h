// A picture of the running scene, which the host asks for to share it.
#pragma once

#include <string>

namespace drel {

// Saves the part of the window that starts at (x, y) from the bottom left and is w by h points, as a JPEG file.
// The part is cut to the window; a width or height below 1 means the whole of it. False when nothing was saved.
bool screenShot(const std::string& path, int x, int y, int w, int h);

}  // namespace drel
