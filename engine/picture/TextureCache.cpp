#include "engine/picture/TextureCache.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"

namespace drel {
namespace {

constexpr auto isUnused = [](const auto& entry) { return entry.second->referenceCount() == 1; };

template <class Map>
void eraseKey(Map& map, std::string_view key) {
    if (const auto found = map.find(key); found != map.end()) map.erase(found);
}

// Null when the frame doesn't lie inside the sheet.
Texture* readFrame(const std::string& name, const Plist& frame, Texture& sheet) {
    const PixelRect area{frame["x"].toInt(), frame["y"].toInt(), frame["width"].toInt(), frame["height"].toInt()};
    const int fullWidth = frame["fullWidth"].toInt(area.width);
    const int fullHeight = frame["fullHeight"].toInt(area.height);
    if (!sheet.holds(area) || !Image::isValidSize(fullWidth, fullHeight)) return nullptr;
    const float bottom = static_cast<float>(fullHeight - area.height) - frame["top"].toInt();
    return create<Texture>(name, sheet, area, Size(fullWidth, fullHeight),
                           Rect(frame["left"].toInt(), bottom, area.width, area.height));
}

}  // namespace

Texture* TextureCache::get(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;

    // A file that failed is tried again only if it can be found, since an update may have brought it.
    if (reported_.contains(file) && files::find(file).empty()) return nullptr;
    std::optional<Image> image = Image::load(file);
    if (!image) {
        reported_.emplace(file);
        return nullptr;
    }
    Texture* texture = create<Texture>(std::string(file), std::move(*image));
    add(texture);
    return texture;
}

void TextureCache::add(Texture* texture) { textures_[texture->name()] = texture; }

void TextureCache::remove(std::string_view file) { eraseKey(textures_, file); }

void TextureCache::removeUnused() { std::erase_if(textures_, isUnused); }

void TextureCache::removeAll() { textures_.clear(); }

bool FrameCache::addSheet(std::string_view listFile, std::string_view textureFile) {
    if (sheets_.contains(listFile)) return true;
    const Plist list = Plist::load(listFile);
    if (list.isNull()) return false;
    if (textureFile.empty()) textureFile = list["texture"].toText();
    if (textureFile.empty() || !list["frames"].isDictionary()) {
        logWarning("The sheet %s names no picture or no frames", listFile);
        return false;
    }
    Texture* sheet = textureCache().get(textureFile);
    if (!sheet) return false;

    Frames frames;
    for (const std::string& name : list["frames"].keys()) {
        frames[name] = readFrame(name, list["frames"][name], *sheet);
        if (!frames[name]) {
            logWarning("The frame %s of the sheet %s lies outside its picture", name, listFile);
            return false;
        }
    }
    sheets_.emplace(listFile, std::move(frames));
    return true;
}

void FrameCache::removeSheet(std::string_view listFile) { eraseKey(sheets_, listFile); }

Texture* FrameCache::find(std::string_view name) const {
    for (const auto& [file, frames] : sheets_) {
        if (const auto found = frames.find(name); found != frames.end()) return found->second;
    }
    return nullptr;
}

void FrameCache::removeUnused() {
    std::erase_if(sheets_, [](const auto& sheet) { return std::ranges::all_of(sheet.second, isUnused); });
}

void FrameCache::removeAll() { sheets_.clear(); }

TextureCache& textureCache() { return lasting<TextureCache>(); }

FrameCache& frameCache() { return lasting<FrameCache>(); }

Texture* findPicture(std::string_view name) {
    Texture* frame = frameCache().find(name);
    return frame ? frame : textureCache().get(name);
}

bool pictureExists(std::string_view name) {
    return frameCache().find(name) || textureCache().contains(name) || !files::find(name).empty();
}

}  // namespace drel
