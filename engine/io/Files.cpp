/*
 * Finds resources by joining a name to each search folder in turn, and reads and writes whole
 * files at full paths. The folders are shared state: until search paths are set, no name is found.
 * `read` builds on `find`, which checks the name first, and on `readPath`; disk errors come back
 * as empty results or false.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace drel::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 128 << 20;

struct Folders {
    std::vector<std::string> search;
    std::string writable;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void endWithSlash(std::string& folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // Written as one item, so 1 means that all of it was taken. An empty item would return 0 and
    // look like a failure, hence the check before it.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // The closer drops the result of fclose, so errors have to surface here. fflush hands the
    // buffer to the system, and only then can fsync put it on the disk, before the caller renames
    // the file.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

const std::vector<std::string>& searchPaths() { return lasting<Folders>().search; }

void setSearchPaths(std::vector<std::string> folders) {
    // An empty folder would make names resolve against the working directory.
    std::erase(folders, "");
    for (std::string& folder : folders) endWithSlash(folder);
    lasting<Folders>().search = std::move(folders);
}

const std::string& writablePath() { return lasting<Folders>().writable; }

void setWritablePath(std::string folder) {
    endWithSlash(folder);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lasting<Folders>().writable = std::move(folder);
}

bool isSafeName(std::string_view name) {
    // ".." is refused anywhere, so "a..b.png" names nothing either. A zero byte would cut the path
    // short where it is passed on as a C string.
    return !name.empty() && !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
}

std::string find(std::string_view name) {
    if (!isSafeName(name)) return {};
    for (const std::string& folder : searchPaths()) {
        std::string path = folder + std::string(name);
        if (pathExists(path)) return path;
    }
    return {};
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = find(name);
    if (path.empty()) {
        logWarning("Missing file: %s", name);
        return std::nullopt;
    }
    std::optional<std::string> bytes = readPath(path);
    if (!bytes) logWarning("Unreadable file: %s", name);
    return bytes;
}

std::optional<std::string> readPath(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file passes with 0 of 0 bytes and gives an empty string, not nothing. One that
    // shrank after its size was taken is refused.
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

bool writePath(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The draft sits in the same folder, so the rename stays within one file system and replaces
    // the old file in one step.
    const std::string draft = path + ".new";
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    logInfo("Cannot write %s", path);
    return false;
}

bool pathExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace drel::files
