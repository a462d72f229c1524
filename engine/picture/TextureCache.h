// The pictures that are loaded: files by their names, and the frames of sprite sheets by theirs.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Plist.h"
#include "engine/picture/Texture.h"

namespace drel {

// Removing a texture from either cache never affects a node that shows it. Pictures that no node holds are kept for
// the next screen that shows them, as long as all the decoded pictures together fit a budget.
class TextureCache {
public:
    // Some screens, a fight's effects, and the home screen to come back to.
    static constexpr std::size_t kBudget = std::size_t{72} << 20;

    // Loads the file on first use. A missing or damaged one gives null and a warning, which a missing one gives once.
    Texture* get(std::string_view file);

    // Decodes the files that aren't loaded on the workers' pool, each counted as a worker, in the order given, so that
    // a later `get` finds them ready, waits for the rest of that one's work, or decodes one that no worker has begun.
    // Missing and damaged files are left to `get` to report.
    void prefetch(const std::vector<std::string>& files);

    // Called first by each worker that decodes ahead, with the file's path, so that a test can hold its work back.
    void setBeforeDecoding(std::function<void(const std::string& path)> hook) { beforeDecoding_ = std::move(hook); }

    bool contains(std::string_view file) const { return textures_.contains(file); }
    void add(Texture* texture);
    void remove(std::string_view file);

    // Lets go of what no node and no frame holds, the least recently used first, until the pictures fit the budget.
    // Loading a file does so too. Pictures decoded ahead that nothing has asked for yet join the cache here as the
    // least recently used, once they are ready; those still being decoded stay for a later trim, and nothing waits.
    void trim() { trimTo(budget_); }
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    void trimTo(std::size_t bytes);

    // Drops what no node and no frame holds.
    void removeUnused();
    // Drops everything, and is the only one that waits for the pictures still being decoded.
    void removeAll();

    // Of the decoded pictures that are loaded, frames' sheets and pictures in use included, and of those decoded ahead
    // that nothing has asked for yet.
    std::size_t bytes() const;

private:
    struct Entry {
        RefPtr<Texture> texture;
        unsigned long lastUse = 0;
    };

    // A picture to be decoded ahead, by a worker or, if `get` comes first, by `get`; whichever takes it first. It gives
    // its bytes as soon as it has them and then the picture.
    struct Decoding {
        std::string path;
        std::atomic<bool> taken = false;
        std::atomic<std::size_t> bytes = 0;
        std::promise<std::optional<Image>> decoded;

        // By the one that took it.
        void decode();
    };
    struct Prefetch {
        std::future<std::optional<Image>> image;
        std::shared_ptr<Decoding> decoding;
    };

    void keepWithin(std::size_t bytes);
    void release(std::shared_ptr<const Image> pixels);
    std::optional<Image> takePrefetched(std::string_view file);
    void takeDecoded();

    std::map<std::string, Entry, std::less<>> textures_;
    std::map<std::string, Prefetch, std::less<>> prefetched_;
    std::set<std::string, std::less<>> reported_;
    std::function<void(const std::string& path)> beforeDecoding_;
    std::size_t budget_ = kBudget;
};

// Gathers the pictures asked of the caches while it lives, on the main thread: the files that `TextureCache::get`
// gives, and the pictures of sheets that are added again. Watches may nest, and each sees all that is asked in its
// life.
class PictureWatch {
public:
    PictureWatch();
    ~PictureWatch();
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;

    // In the order of their first asking, each once.
    const std::vector<std::string>& pictures() const { return pictures_; }
    // Those that weren't ready: decoded on the main thread, or waited for from the workers.
    const std::vector<std::string>& waited() const { return waited_; }

    static void noteAsked(std::string_view file);
    static void noteWaited(std::string_view file);

private:
    std::vector<std::string> pictures_;
    std::vector<std::string> waited_;
};

class FrameCache {
public:
    // Adds the frames that the property list names, from `textureFile` or else from the picture that the list names.
    // Adding a sheet again is harmless. A missing or damaged one gives one warning, false and no frames.
    bool addSheet(std::string_view listFile, std::string_view textureFile = {});

    // Reads the lists of the sheets that aren't loaded on a thread, counted as a worker, so that adding them later
    // costs little more than their pictures. Missing and damaged lists are left to `addSheet` to report.
    void prefetch(const std::vector<std::string>& listFiles);

    // Harmless for a sheet that isn't loaded.
    void removeSheet(std::string_view listFile);

    // The sheet may go when the pictures need room and none of its frames is in use, unless it is added again first.
    // A sheet stays loaded otherwise.
    void letGo(std::string_view listFile);

    // Null, without a warning, when no loaded sheet has the frame.
    Texture* find(std::string_view name) const;

    // Drops the sheets of which no frame is in use.
    void removeUnused();
    // Drops every sheet, and waits for the lists still being read.
    void removeAll();

    // The sheet let go of which no frame is in use that was used the longest time ago, with that time; or nothing.
    std::optional<std::pair<std::string, unsigned long>> leastRecentlyUsedIdle() const;

private:
    using Frames = std::map<std::string, RefPtr<Texture>, std::less<>>;

    struct Sheet {
        Frames frames;
        std::string picture;
        mutable unsigned long lastUse = 0;
        bool letGo = false;
    };

    // What one worker reads, in the order of the files; null for a list that it couldn't read.
    using Lists = std::shared_ptr<std::vector<std::optional<Plist>>>;
    struct Prefetch {
        std::shared_future<Lists> lists;
        std::size_t index;
    };

    std::map<std::string, Sheet, std::less<>> sheets_;
    std::map<std::string, Prefetch, std::less<>> prefetched_;
};

TextureCache& textureCache();
FrameCache& frameCache();

// The loaded frame of that name, or else the file. Neither gives null and a warning.
Texture* findPicture(std::string_view name);

// Whether `findPicture` has a frame or a file to try, for a picture that may rightly be absent.
bool pictureExists(std::string_view name);

}  // namespace drel
