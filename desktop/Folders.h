// Where a desktop build finds what lies outside its executable.
#pragma once

#include <string>

namespace drel::desktop {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

// A path in the checkout that this program was built from, such as "build/screens/".
std::string inCheckout(const std::string& relativePath);

// The asset pack that the build makes.
inline std::string packFolder() { return inCheckout("build/pack/"); }

}  // namespace drel::desktop
