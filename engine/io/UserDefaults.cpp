#include "engine/io/UserDefaults.h"

#include <cstdio>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"

namespace drel {

UserDefaults& UserDefaults::shared() {
    UserDefaults& defaults = lasting<UserDefaults>();
    const std::string& folder = files::writablePath();
    const std::string path = folder.empty() ? "" : folder + kFileName;
    if (defaults.path_ != path) defaults = UserDefaults(path);
    return defaults;
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    if (!files::pathExists(path_)) return;
    const Plist stored = Plist::parse(files::readPath(path_).value_or(""));
    if (!stored.isDictionary()) {
        logInfo("Setting aside the damaged %s", path_);
        std::rename(path_.c_str(), (path_ + ".damaged").c_str());
    }
    for (const std::string& key : stored.keys()) texts_[key] = stored[key].toText();
}

std::string UserDefaults::get(std::string_view key) const {
    const auto entry = texts_.find(key);
    return entry == texts_.end() ? std::string() : entry->second;
}

void UserDefaults::set(std::string_view key, std::string text) {
    std::string& entry = texts_[std::string(key)];
    changed_ |= entry != text;
    entry = std::move(text);
}

bool UserDefaults::flush() {
    if (changed_ && files::writePath(path_, toPlistXml(texts_))) changed_ = false;
    return !changed_;
}

}  // namespace drel
