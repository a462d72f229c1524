/*
 * Keeps pictures and sheets by file name, decodes them ahead on workers, and drops the least
 * recently used when the pixels exceed a budget. A request looks among the loaded pictures, then
 * among those being decoded ahead, and only then loads the file itself. Both caches stamp uses
 * from one clock, so that trimming can compare a sheet with a picture. Frames refer to their
 * sheet's picture, so a sheet has to go before its picture can. The maps have no lock; workers
 * touch only the state shared with their task.
 */
#include "engine/picture/TextureCache.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"

namespace drel {
namespace {

// A count of 1 is the cache's own reference: no node, frame or pool holds the texture besides.
constexpr auto isUnused = [](const auto& entry) { return entry.second->referenceCount() == 1; };

bool isIdle(const RefPtr<Texture>& texture) { return texture->referenceCount() == 1; }

// Giving a picture this large back to the system takes a good part of a frame.
constexpr std::size_t kReleasedOnAThread = std::size_t{1} << 20;

// A clock of uses, by which the least recently used picture is told. Only the main thread reads or turns it.
unsigned long nextUse() {
    // The first stamp is 1, which leaves 0 for pictures nobody has asked for yet.
    static unsigned long uses = 0;
    return ++uses;
}

std::size_t bytesOf(const Image& image) {
    return static_cast<std::size_t>(image.width()) * image.height() * sizeof(Pixel);
}

std::size_t bytesOf(const Texture& texture) { return bytesOf(*texture.bitmap().image); }

// Waiting for zero seconds only polls the future.
bool isReady(const std::future<std::optional<Image>>& image) {
    return image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Silent, so that only the main thread warns.
std::optional<Image> decodeQuietly(const std::string& path) { return Image::decodeFile(path); }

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
    // The list gives the top margin, while content counts from the bottom: a frame 60 high, 10
    // below the top of a full height of 100, lies at 100 - 60 - 10 = 30.
    const float bottom = static_cast<float>(fullHeight - area.height) - frame["top"].toInt();
    return create<Texture>(name, sheet, area, Size(fullWidth, fullHeight),
                           Rect(frame["left"].toInt(), bottom, area.width, area.height));
}

// The watches alive now. They register themselves by address on construction and leave on
// destruction, and several may be open at once, each noting the same uses.
std::vector<PictureWatch*>& watches() {
    static std::vector<PictureWatch*> open;
    return open;
}

// Keeps the order in which files were first noted.
void addOnce(std::vector<std::string>& files, std::string_view file) {
    if (std::ranges::find(files, file) == files.end()) files.emplace_back(file);
}

}  // namespace

PictureWatch::PictureWatch() { watches().push_back(this); }

PictureWatch::~PictureWatch() { std::erase(watches(), this); }

void PictureWatch::noteAsked(std::string_view file) {
    for (PictureWatch* watch : watches()) addOnce(watch->pictures_, file);
}

void PictureWatch::noteWaited(std::string_view file) {
    for (PictureWatch* watch : watches()) addOnce(watch->waited_, file);
}

// Returns null for a file that can't be loaded. Each success stamps the use and tells the watches
// that the file was asked for; they are also told when the caller had to wait for decoding.
Texture* TextureCache::get(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) {
        found->second.lastUse = nextUse();
        PictureWatch::noteAsked(file);
        return found->second.texture;
    }

    const auto prefetching = prefetched_.find(file);
    // Asked before takePrefetched, which blocks until the picture is there and removes the entry.
    if (prefetching != prefetched_.end() && !isReady(prefetching->second.image)) {
        PictureWatch::noteWaited(file);
    }
    // Nothing comes back both when no decoding was started and when it failed; Image::load then
    // tries the file itself and gives the warning the worker didn't.
    std::optional<Image> image = takePrefetched(file);
    if (!image) {
        // A file that failed is tried again only if it can be found, since an update may have brought it.
        if (reported_.contains(file) && files::find(file).empty()) return nullptr;
        image = Image::load(file);
        PictureWatch::noteWaited(file);
    }
    if (!image) {
        reported_.emplace(file);
        return nullptr;
    }
    Texture* texture = create<Texture>(std::string(file), std::move(*image));
    add(texture);
    PictureWatch::noteAsked(file);
    // May drop older pictures at once, but not the new one, which the pool still holds.
    keepWithin(budget_);
    return texture;
}

void TextureCache::Decoding::decode() {
    std::optional<Image> image = decodeQuietly(path);
    // Stored before the promise is fulfilled, so whoever finds the future ready also finds the
    // size.
    if (image) bytes = bytesOf(*image);
    decoded.set_value(std::move(image));
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (textures_.contains(file) || prefetched_.contains(file)) continue;
        std::string path = files::find(file);
        if (path.empty()) continue;
        // Shared by the task and the cache's entry, so a task that runs after its entry is gone
        // still has valid state.
        auto decoding = std::make_shared<Decoding>();
        decoding->path = std::move(path);
        std::future<std::optional<Image>> image = decoding->decoded.get_future();
        const bool queued = workers::run([decoding, hook = beforeDecoding_] {
            // Whichever of the worker and the main thread sets the flag first does the decoding,
            // so the promise is fulfilled just once.
            if (decoding->taken.exchange(true)) return;  // `get` came first
            if (hook) hook(decoding->path);
            decoding->decode();
        });
        if (queued)
            prefetched_.emplace(file, Prefetch{std::move(image), std::move(decoding)});  // else `get` decodes it
    }
}

// Takes the result out of the entry. If no worker has started, the picture is decoded here rather
// than waiting for its turn in the queue; if one has, get() blocks until it is done.
std::optional<Image> TextureCache::takePrefetched(std::string_view file) {
    const auto found = prefetched_.find(file);
    if (found == prefetched_.end()) return std::nullopt;
    if (!found->second.decoding->taken.exchange(true)) found->second.decoding->decode();  // no worker has begun it
    std::optional<Image> image = found->second.image.get();
    prefetched_.erase(found);
    return image;
}

// What was decoded and not asked for yet joins the cache, as the least recently used. Nothing waits for the rest.
void TextureCache::takeDecoded() {
    for (auto entry = prefetched_.begin(); entry != prefetched_.end();) {
        if (!isReady(entry->second.image)) {
            ++entry;
            continue;
        }
        std::optional<Image> image = entry->second.image.get();
        // A failed decoding is dropped without a word; a later `get` loads the file again and
        // warns.
        if (image) textures_[entry->first] = {create<Texture>(entry->first, std::move(*image)), 0};
        entry = prefetched_.erase(entry);
    }
}

void TextureCache::add(Texture* texture) { textures_[texture->name()] = {texture, nextUse()}; }

void TextureCache::remove(std::string_view file) { eraseKey(textures_, file); }

// Finished decodings join the cache first, since keepWithin can drop only what is in the cache.
void TextureCache::trimTo(std::size_t bytes) {
    takeDecoded();
    keepWithin(bytes);
}

// A picture loaded in this step is still held by the pool, and so is safe.
void TextureCache::keepWithin(std::size_t most) {
    // Counted once and then lowered with each picture dropped.
    std::size_t total = bytes();  // what is decoded ahead counts, but stays until it is asked for or the next trim
    while (total > most) {
        auto oldest = textures_.end();
        for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
            if (!isIdle(entry->second.texture)) continue;
            if (oldest == textures_.end() || entry->second.lastUse < oldest->second.lastUse) oldest = entry;
        }
        const auto sheet = frameCache().leastRecentlyUsedIdle();
        // The sheet goes first if it was used before the oldest idle picture, or if no picture is
        // idle. The total stays the same, as frames aren't counted apart from their sheet's
        // picture; the next round can then find that picture idle.
        if (sheet && (oldest == textures_.end() || sheet->second < oldest->second.lastUse)) {
            frameCache().removeSheet(sheet->first);  // its picture goes next, unless a node shows it whole
            continue;
        }
        // Whatever is left is in use, so the cache stays above the limit.
        if (oldest == textures_.end()) return;
        total -= bytesOf(*oldest->second.texture);
        // Held past the erase, which would otherwise free the pixels right here, on the main
        // thread.
        std::shared_ptr<const Image> pixels = oldest->second.texture->bitmap().image;
        textures_.erase(oldest);
        release(std::move(pixels));
    }
}

// The pixels of a large picture that nothing else holds are freed on a worker, after the pictures to be decoded, or
// here when no thread can be had.
void TextureCache::release(std::shared_ptr<const Image> pixels) {
    // Returning lets go of the pixels here, which is cheap when they are small or held elsewhere.
    // A 512 x 512 picture is exactly 1 MiB and goes to a worker.
    if (!pixels || pixels.use_count() > 1 || bytesOf(*pixels) < kReleasedOnAThread) return;
    workers::run([pixels = std::move(pixels)]() mutable { pixels.reset(); }, workers::Priority::later);
}

// A sheet's picture is referenced by its frames, so it goes only if the frame cache has dropped
// the sheet before.
void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return isIdle(entry.second.texture); });
}

void TextureCache::removeAll() {
    for (auto& [file, prefetch] : prefetched_) {
        // Setting the flag makes a task that hasn't begun return without decoding, so there is
        // nothing to wait for in that case.
        if (prefetch.decoding->taken.exchange(true)) prefetch.image.get();  // waits, and frees what it decoded here
    }
    prefetched_.clear();
    textures_.clear();
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [file, entry] : textures_) total += bytesOf(*entry.texture);
    // Still 0 for a picture that isn't decoded yet.
    for (const auto& [file, prefetch] : prefetched_) total += prefetch.decoding->bytes;
    return total;
}

// Loads a sheet's list, its picture and all its frames, or changes nothing in `sheets_` and
// returns false. A sheet already here is marked as used and no longer let go.
bool FrameCache::addSheet(std::string_view listFile, std::string_view textureFile) {
    if (const auto found = sheets_.find(listFile); found != sheets_.end()) {
        found->second.lastUse = nextUse();
        found->second.letGo = false;
        PictureWatch::noteAsked(found->second.picture);
        return true;
    }
    std::optional<Plist> read;
    if (const auto prefetched = prefetched_.find(listFile); prefetched != prefetched_.end()) {
        // The list is moved out of the result that its batch shares, so the entry is erased with
        // it; other entries use other indices.
        read = std::move((*prefetched->second.lists.get())[prefetched->second.index]);
        prefetched_.erase(prefetched);
    }
    const Plist list = read ? std::move(*read) : Plist::load(listFile);  // which warns of what the worker met
    if (list.isNull()) return false;
    if (textureFile.empty()) textureFile = list["texture"].toText();
    if (textureFile.empty() || !list["frames"].isDictionary()) {
        logWarning("The sheet %s names no picture or no frames", listFile);
        return false;
    }
    Texture* sheet = textureCache().get(textureFile);
    if (!sheet) return false;

    // Filled aside and stored only when complete, so one bad frame leaves no partial sheet behind.
    Frames frames;
    for (const std::string& name : list["frames"].keys()) {
        frames[name] = readFrame(name, list["frames"][name], *sheet);
        if (!frames[name]) {
            logWarning("The frame %s of the sheet %s lies outside its picture", name, listFile);
            return false;
        }
    }
    sheets_.emplace(listFile, Sheet{std::move(frames), std::string(textureFile), nextUse()});
    return true;
}

// One task reads the whole batch. Each file's entry holds the same shared future and the file's
// index in it, so asking for one list waits for all of the batch.
void FrameCache::prefetch(const std::vector<std::string>& listFiles) {
    std::vector<std::string> files;
    std::vector<std::string> paths;
    for (const std::string& file : listFiles) {
        if (sheets_.contains(file) || prefetched_.contains(file) || std::ranges::count(files, file)) continue;
        if (std::string path = files::find(file); !path.empty()) {
            files.push_back(file);
            paths.push_back(std::move(path));
        }
    }
    if (files.empty()) return;
    std::promise<Lists> read;
    const std::shared_future<Lists> lists = read.get_future().share();
    const bool reading = workers::run([paths, read = std::move(read)]() mutable {
        auto lists = std::make_shared<std::vector<std::optional<Plist>>>();
        for (const std::string& path : paths) {
            const std::optional<std::string> xml = files::readPath(path);
            Plist list = xml ? Plist::parse(*xml) : Plist();
            // An unreadable list still takes its place, or the later indices would point at the
            // wrong files.
            lists->push_back(list.isNull() ? std::nullopt : std::optional(std::move(list)));
        }
        read.set_value(std::move(lists));
    });
    if (!reading) return;  // `addSheet` reads them when it comes to them
    for (std::size_t index = 0; index < files.size(); ++index)
        prefetched_.emplace(files[index], Prefetch{lists, index});
}

void FrameCache::removeSheet(std::string_view listFile) { eraseKey(sheets_, listFile); }

// Only marks the sheet; it stays usable until trimming needs the room and none of its frames is in
// use.
void FrameCache::letGo(std::string_view listFile) {
    if (const auto found = sheets_.find(listFile); found != sheets_.end()) found->second.letGo = true;
}

// Searches the sheets in the order of their file names, so the first of them wins when two have a
// frame of the same name. The use is stamped on the whole sheet.
Texture* FrameCache::find(std::string_view name) const {
    for (const auto& [file, sheet] : sheets_) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) {
            sheet.lastUse = nextUse();
            return found->second;
        }
    }
    return nullptr;
}

void FrameCache::removeUnused() {
    // A sheet goes as a whole: one frame in use keeps all the others.
    std::erase_if(sheets_, [](const auto& sheet) { return std::ranges::all_of(sheet.second.frames, isUnused); });
}

std::optional<std::pair<std::string, unsigned long>> FrameCache::leastRecentlyUsedIdle() const {
    std::optional<std::pair<std::string, unsigned long>> oldest;
    for (const auto& [file, sheet] : sheets_) {
        // Skips sheets not let go, and those no older than the best so far, before the costlier
        // look at every frame.
        if (!sheet.letGo || (oldest && oldest->second <= sheet.lastUse)) continue;
        if (std::ranges::all_of(sheet.frames, isUnused)) oldest = {file, sheet.lastUse};
    }
    return oldest;
}

void FrameCache::removeAll() {
    // Reading can't be called off, so this waits for the workers to finish the lists.
    for (const auto& [file, prefetch] : prefetched_) prefetch.lists.wait();
    prefetched_.clear();
    sheets_.clear();
}

TextureCache& textureCache() { return lasting<TextureCache>(); }

FrameCache& frameCache() { return lasting<FrameCache>(); }

// A frame is preferred to a file of the same name. Otherwise the file is loaded, which may block
// for decoding.
Texture* findPicture(std::string_view name) {
    Texture* frame = frameCache().find(name);
    return frame ? frame : textureCache().get(name);
}

// Decodes nothing, so a damaged file counts as existing. A frame found here is stamped as used.
bool pictureExists(std::string_view name) {
    return frameCache().find(name) || textureCache().contains(name) || !files::find(name).empty();
}

}  // namespace drel
