// The pictures that are loaded: files by their names, and the frames of sprite sheets by theirs.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/picture/Texture.h"

namespace drel {

// Removing a texture from either cache never affects a node that shows it.
class TextureCache {
public:
    // Loads the file on first use. A missing or damaged one gives null and a warning, which a missing one gives once.
    Texture* get(std::string_view file);

    bool contains(std::string_view file) const { return textures_.contains(file); }
    void add(Texture* texture);
    void remove(std::string_view file);

    // Drops what no node and no frame holds.
    void removeUnused();
    void removeAll();

private:
    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> reported_;
};

class FrameCache {
public:
    // Adds the frames that the property list names, from `textureFile` or else from the picture that the list names.
    // Adding a sheet again is harmless. A missing or damaged one gives one warning, false and no frames.
    bool addSheet(std::string_view listFile, std::string_view textureFile = {});

    // Harmless for a sheet that isn't loaded.
    void removeSheet(std::string_view listFile);

    // Null, without a warning, when no loaded sheet has the frame.
    Texture* find(std::string_view name) const;

    // Drops the sheets of which no frame is in use.
    void removeUnused();
    void removeAll();

private:
    using Frames = std::map<std::string, RefPtr<Texture>, std::less<>>;

    std::map<std::string, Frames, std::less<>> sheets_;
};

TextureCache& textureCache();
FrameCache& frameCache();

// The loaded frame of that name, or else the file. Neither gives null and a warning.
Texture* findPicture(std::string_view name);

// Whether `findPicture` has a frame or a file to try, for a picture that may rightly be absent.
bool pictureExists(std::string_view name);

}  // namespace drel
