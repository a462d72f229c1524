/*
 * Looks up the opaque rectangle recorded for a picture in a property list that is read on demand
 * into a map. One mutex covers reading the list and searching it, and the rectangle is returned by
 * value, so nothing shared leaves the lock.
 */
#include "engine/picture/OpaqueParts.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Plist.h"

namespace drel {
namespace {

// The size is that of the picture the part was found in.
struct Record {
    PixelRect part;
    int width;
    int height;
};

using Records = std::map<std::string, Record, std::less<>>;

constexpr std::string_view kFile = "opaque.plist";

Records readRecords() {
    Records records;
    if (files::find(kFile).empty()) return records;
    const Plist list = Plist::load(kFile);
    for (const std::string& name : list.keys()) {
        Record record{};
        PixelRect& part = record.part;
        // The part's x, y, width and height, then the picture's width and height; an entry with
        // fewer than six numbers is left out.
        if (std::sscanf(list[name].toText().c_str(), "%d %d %d %d %d %d", &part.x, &part.y, &part.width, &part.height,
                        &record.width, &record.height) == 6) {
            records.emplace(name, record);
        }
    }
    return records;
}

}  // namespace

PixelRect opaquePartOf(std::string_view picture, int width, int height) {
    if (picture.empty()) return {};
    // Read again while there is none, as the pack may come after the first pictures (a test's, or the first run's).
    static std::mutex reading;
    static Records records;
    const std::lock_guard lock(reading);
    // Once one record has been read, the list isn't read again.
    if (records.empty()) records = readRecords();
    const auto found = records.find(picture);
    if (found == records.end() || found->second.width != width || found->second.height != height) return {};
    const PixelRect& part = found->second.part;
    const bool inside = part.x >= 0 && part.y >= 0 && part.width > 0 && part.height > 0 &&
                        part.x + part.width <= width && part.y + part.height <= height;
    return inside ? part : PixelRect{};
}

}  // namespace drel
