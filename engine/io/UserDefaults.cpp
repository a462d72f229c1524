/*
 * Keeps texts in memory and writes all of them to one property list on a flush, if something has
 * changed. At most one worker writes at a time: both kinds of flush first wait for the previous
 * write and take its result into account.
 */
#include "engine/io/UserDefaults.h"

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"

namespace drel {

UserDefaults& UserDefaults::shared() {
    UserDefaults& defaults = lasting<UserDefaults>();
    const std::string& folder = files::writablePath();
    const std::string path = folder.empty() ? "" : folder + kFileName;
    // When the writable path has changed, the object is replaced by one read from the new folder.
    // Texts not flushed by then go with the old one, so flush before changing the path.
    if (defaults.path_ != path) defaults = UserDefaults(path);
    return defaults;
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    if (!files::pathExists(path_)) return;
    const Plist stored = Plist::parse(files::readPath(path_).value_or(""));
    if (!stored.isDictionary()) {
        logInfo("Setting aside the damaged %s", path_);
        // Moved away because the next flush would overwrite it. An unreadable file takes this way
        // too, as its content counts as empty.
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
    // Compared before the move. Setting the same text again needs no write, and an earlier change
    // stays marked.
    changed_ |= entry != text;
    entry = std::move(text);
}

bool UserDefaults::flush() {
    awaitWriting();
    if (changed_ && files::writePath(path_, toPlistXml(texts_))) changed_ = false;
    return !changed_;
}

// The write is ready before the worker is counted as finished, so that a host that waits for the workers finds it.
std::shared_future<bool> UserDefaults::flushOnWorker() {
    awaitWriting();
    auto written = std::make_shared<std::promise<bool>>();
    writing_ = written->get_future().share();
    if (!changed_) {
        written->set_value(true);
        return writing_;
    }
    // Cleared before the write, so that a `set` during it marks a new change.
    changed_ = false;
    workers::started();
    try {
        writer_ = std::make_shared<std::future<void>>(
            std::async(std::launch::async, [written, path = path_, text = toPlistXml(texts_)] {
                written->set_value(files::writePath(path, text));
                workers::finished();
            }));
    } catch (const std::system_error&) {
        workers::finished();
        written->set_value(files::writePath(path_, toPlistXml(texts_)));
    }
    return writing_;
}

// A write that failed leaves the changes for the next flush.
void UserDefaults::awaitWriting() {
    // Taking `writing_` out means each result is counted once; copies held by callers stay valid.
    if (writing_.valid() && !std::exchange(writing_, {}).get()) changed_ = true;
}

}  // namespace drel
