// Files: resources found by name along the search paths, and files at paths of the program's own choosing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drel::files {

// The folders in which resources are looked for, the first one first. Each is kept with a trailing "/".
const std::vector<std::string>& searchPaths();
void setSearchPaths(std::vector<std::string> folders);

// The folder for what the game saves, with a trailing "/". The host names it; it is made if need be.
const std::string& writablePath();
void setWritablePath(std::string folder);

// Names can come from a server or an archive, so one that is absolute or holds ".." names nothing.
bool isSafeName(std::string_view name);

// The full path of a resource; empty when there is none. Silent, so it also serves to ask whether one exists.
std::string find(std::string_view name);

// The bytes of a resource. One that is missing or unreadable is logged as a warning.
std::optional<std::string> read(std::string_view name);

// The bytes of the file at a full path. Silent.
std::optional<std::string> readPath(const std::string& path);

// Writes beside the file and then renames, so that a killed process leaves the old content or the new.
// Makes the folders on the way.
bool writePath(const std::string& path, std::string_view bytes);

bool pathExists(const std::string& path);

}  // namespace drel::files
