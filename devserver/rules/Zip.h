// Zip archives made in memory, for the packages that the server offers.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace drel::server {

// Each entry is a name and its bytes, stored without compression. A name ending in "/" is a folder. Names are
// written as given, whatever they are.
std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace drel::server
