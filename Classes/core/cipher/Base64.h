// Base64 with the standard alphabet, as the server and the data files use it.
#pragma once

#include <string>
#include <string_view>

namespace drel {

// Padded with "=", on one line.
std::string base64_encode(std::string_view bytes);

// Skips line breaks and stops at the first other character outside the alphabet.
std::string base64_decode(std::string_view text);

}  // namespace drel
