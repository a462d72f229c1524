// The interface texts of "uitext.plist", read from the file at each call: callers ask when a dialog opens.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/Plist.h"

namespace drel::LLTools {

// Empty, with a warning, when the key has no text.
std::string getUItextForKey(std::string_view key);

// Null when there is nothing under the key. Silent, so it also serves to ask whether a text exists.
Plist getUItextObjForKey(std::string_view key);

}  // namespace drel::LLTools
