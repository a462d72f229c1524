/*
 * Checks how pictures travel from files to the screen: bytes are decoded into images, the texture
 * cache holds those, sheets name frames within them, and sprites show the result. Most tests write
 * small files into a temporary folder, load them through the caches and then look at pixels,
 * warnings or byte counts. Work done ahead runs on workers, so a test waits for them before it
 * rewrites a file or counts what was decoded. References handed out by the caches last until the
 * autorelease pool is drained, which is why tests drain it before they expect something to be
 * dropped. The last test needs no files and asks a bitmap directly which parts are opaque.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>

#include "engine/base/Workers.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Compression.h"
#include "engine/picture/TextureCache.h"
#include "tests/engine/BusyPool.h"
#include "tests/engine/CanvasTest.h"
#include "tests/support/WarningWatch.h"

namespace drel {
namespace {

// Many tests rely on a quartered picture being blue at the lower left and green at the upper
// right, so one decoded upside down or mirrored gives the wrong colour.
class PictureTest : public CanvasTest {
protected:
    // Packed as a zlib stream, or else as it stands.
    static std::string pvr(std::uint32_t width, std::uint32_t height, std::uint32_t flags, const std::string& pixels,
                           bool packed = true) {
        // Thirteen 32-bit words, 52 bytes in all, with the height before the width. The last word
        // is the length of the metadata that follows, here none, so the pixels start at byte 52.
        const std::uint32_t header[] = {0x03525650, flags, 0x61626772, 0x08080808, 0, 0, height, width, 1, 1, 1, 1, 0};
        const std::string file = std::string(reinterpret_cast<const char*>(header), sizeof header) + pixels;
        return packed ? compress(file, StreamFormat::zlib) : file;
    }

    // A frame is 10 x 10 with x and y counted from the sheet's top left; `more` adds further
    // entries, such as those of a trim, to the same dictionary.
    static std::string frame(const char* name, const char* x, const char* y, const std::string& more = {}) {
        return strf("<key>%s</key><dict>%s%s</dict>", name,
                    entries({{"x", x}, {"y", y}, {"width", "10"}, {"height", "10"}}), more);
    }

    // The picture is 20 x 20, so four frames fill it and one at x = 11 would already stick out.
    // Each call writes sheet.png again with the same pixels, so several lists can share it.
    void writeSheet(const std::string& name, const std::string& frames) {
        writePicture("sheet.png", quartered(20));
        writeList(name, entries({{"texture", "sheet.png"}}) + "<key>frames</key><dict>" + frames + "</dict>");
    }
};

TEST_F(PictureTest, EveryFormatGivesPremultipliedRowsFromTheTop) {
    Image image = quartered(32);
    // JPEG loses some detail, hence the margin of 8. Row 28 of 32 lies in the lower half, so blue
    // there shows that row 0 is the top one.
    EXPECT_NEAR(Image::decode(image.encodeJpeg())->at(4, 28).b, 255, 8);

    // Premultiplied: full red at alpha 128 is stored as 255 * 128 / 255 = 128. PNG keeps straight
    // alpha, so the round trip has to come back to this very value.
    constexpr Pixel kHalfRed{128, 0, 0, 128};
    image.row(0)[1] = kHalfRed;
    const std::optional<Image> png = Image::decode(image.encodePng());
    EXPECT_EQ(png->at(1, 0), kHalfRed);
    EXPECT_EQ(png->at(31, 0), kGreen);

    // The length is given because the bytes contain zeros, at which a plain literal would end.
    const std::string straight("\xFF\0\0\x80", 4);
    EXPECT_EQ(Image::decode(pvr(1, 1, 0, straight))->at(0, 0), kHalfRed);
    // With flag 2 the file says that its colours are premultiplied already, so red stays 255
    // instead of becoming 128.
    EXPECT_EQ(Image::decode(pvr(1, 1, 2, straight))->at(0, 0).r, 255);
    EXPECT_EQ(Image::decode(pvr(1, 1, 0, straight, false))->at(0, 0), kHalfRed);
    // From here on a file without the flag is taken as premultiplied too, so the same bytes that
    // gave 128 above now give 255.
    Image::setPvrPremultiplied(true);
    EXPECT_EQ(Image::decode(pvr(1, 1, 0, straight))->at(0, 0).r, 255);
}

// A PVR file as it stands is read into the pixels past its metadata; a packed one and a PNG are read whole.
TEST_F(PictureTest, APictureFileDecodesAsItsBytesDo) {
    const std::string rows(
        "\xFF\0\0\x80"
        "\0\xFF\0\xFF"
        "\0\0\xFF\xFF"
        "\x10\x20\x30\x40",
        16);
    // With the three bytes put in below, the pixels begin at byte 55. A reader that overlooked
    // them would take "abc" and the first 0xFF for the first pixel. The expected image comes from
    // a file without metadata, so such a shift would show.
    std::string stored = pvr(2, 2, 0, rows, false);
    stored.replace(12 * 4, 4, std::string("\3\0\0\0", 4));  // three bytes of metadata
    stored.insert(13 * 4, "abc");
    folder_.write("stored.pvr.ccz", stored);
    folder_.write("packed.pvr.ccz", pvr(2, 2, 0, rows));
    folder_.write("picture.png", quartered(8).encodePng());
    const std::optional<Image> expected = Image::decode(pvr(2, 2, 0, rows));
    for (const char* name : {"stored.pvr.ccz", "packed.pvr.ccz"}) {
        const std::optional<Image> image = Image::load(name);
        ASSERT_TRUE(image) << name;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) EXPECT_EQ(image->at(x, y), expected->at(x, y)) << name << " " << x << "," << y;
        }
    }
    EXPECT_EQ(Image::load("picture.png")->at(7, 7), quartered(8).at(7, 7));
}

TEST_F(PictureTest, ABadPictureGivesOneWarningAndNoSprite) {
    const std::string png = quartered(64).encodePng();
    const std::string jpeg = quartered(64).encodeJpeg();
    // The cut PVR files promise 2 x 2 pixels, 16 bytes, but hold 4. In huge.pvr.ccz the size
    // wraps: 0xFFFFFFFF * 0xFFFFFFFF * 4 is 4 in 32 bits, just the length of "abcd", so a check
    // done in 32 bits would let it through.
    const std::pair<const char*, std::string> cases[] = {
        {"empty.png", ""},
        {"text.png", "not a picture"},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 40)},
        {"wide.png", Image(5000, 1).encodePng()},
        {"wide.jpg", Image(5000, 1).encodeJpeg()},
        {"cut.pvr.ccz", pvr(2, 2, 0, "abcd")},
        {"cut-stored.pvr.ccz", pvr(2, 2, 0, "abcd", false)},
        {"huge.pvr.ccz", pvr(0xFFFFFFFF, 0xFFFFFFFF, 0, "abcd")},
    };
    for (const auto& [name, bytes] : cases) {
        folder_.write(name, bytes);
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        EXPECT_TRUE(warnedOnceOf(name));
    }

    // Asking twice for a missing file warns once, yet the failure isn't final: once the file is
    // there, the same name gives a sprite.
    EXPECT_EQ(Sprite::create("late.png"), nullptr);
    EXPECT_EQ(Sprite::create("late.png"), nullptr);
    EXPECT_TRUE(warnedOnceOf("late.png"));
    folder_.write("late.png", png);
    EXPECT_NE(Sprite::create("late.png"), nullptr);
}

TEST_F(PictureTest, ABadSheetGivesOneWarningAndNoFrames) {
    // The bad frame ends at 15 + 10 = 25 in a sheet 20 wide. The good one comes before it, so
    // finding no good.png afterwards shows that a sheet is taken whole or not at all.
    writeSheet("outside.plist", frame("good.png", "0", "0") + frame("bad.png", "15", "0"));
    // Here x + width is beyond the largest 32-bit int, so a bounds check that adds in int would
    // overflow instead of refusing the frame.
    writeSheet("overflow.plist", frame("good.png", "0", "0") + frame("bad.png", "2147483647", "-2147483648"));
    writeList("bare.plist", "");
    folder_.write("cut.plist", "<plist><dict><key>frames</key><di");
    for (const char* name : {"outside.plist", "overflow.plist", "bare.plist", "cut.plist", "missing.plist"}) {
        EXPECT_FALSE(frameCache().addSheet(name));
        EXPECT_TRUE(warnedOnceOf(name));
        EXPECT_EQ(frameCache().find("good.png"), nullptr);
    }
}

TEST_F(PictureTest, ASheetsListReadAheadIsTakenAsIfReadThenAndABadOneStillWarnsOnce) {
    writeSheet("sheet.plist", frame("green.png", "10", "0"));
    folder_.write("cut.plist", "<plist><dict><key>frames</key><di");
    // The sheet is named twice to show that a duplicate does no harm. Reading ahead reports
    // success or failure through `addSheet` later, and a bad list must not be warned of both
    // times.
    frameCache().prefetch({"sheet.plist", "cut.plist", "missing.plist", "sheet.plist"});
    // Without this wait a worker might read the list only after it has been emptied below.
    workers::waitForAll();
    folder_.write("sheet.plist", "");  // what `addSheet` takes has been read already
    ASSERT_TRUE(frameCache().addSheet("sheet.plist"));
    EXPECT_TRUE(frameCache().find("green.png"));
    for (const char* name : {"cut.plist", "missing.plist"}) {
        EXPECT_FALSE(frameCache().addSheet(name));
        EXPECT_TRUE(warnedOnceOf(name));
    }
}

TEST_F(PictureTest, ATrimmedFrameKeepsItsPlaceAndNeighboursDontBleedIn) {
    // The 10 x 10 frame stands 5 from the left and at the top of a 20 x 30 whole. Counted from the
    // bottom it covers x 5 to 14 and y 20 to 29, so (5, 20) is its corner and the pixels left of
    // and below that are background.
    const std::string trim = entries({{"left", "5"}, {"top", "0"}, {"fullWidth", "20"}, {"fullHeight", "30"}});
    writeSheet("sheet.plist", frame("green.png", "10", "0", trim) + frame("blue.png", "0", "10"));
    ASSERT_TRUE(frameCache().addSheet("sheet.plist"));
    EXPECT_EQ(put(Sprite::create("green.png"))->size(), Size(20, 30));
    // Four times 10 is 40, so the picture ends at pixel 89. That corner borders on other colours
    // in the sheet, and filtering across the frame's edge would tint it.
    put(Sprite::create("blue.png"), {50, 50})->setScale(4);

    drawFrame();
    EXPECT_TRUE(shows(5, 20, kGreen));
    EXPECT_TRUE(shows(4, 20, kDark));
    EXPECT_TRUE(shows(5, 19, kDark));
    EXPECT_TRUE(shows(89, 89, kBlue));
}

TEST_F(PictureTest, TheCachesDropOnlyWhatIsUnused) {
    writePicture("shown.png", quartered(4));
    writePicture("idle.png", quartered(4));
    writeSheet("sheet.plist", frame("frame.png", "0", "0"));
    frameCache().addSheet("sheet.plist");
    put(Sprite::create("shown.png"));
    textureCache().get("idle.png");
    Sprite* framed = put(Sprite::create("frame.png"));
    // The order matters: draining lets go of references still waiting in the pool, and dropping
    // the frames frees the sheet's texture, which the texture cache can then drop in the same
    // round.
    const auto dropUnused = [] {
        AutoreleasePool::drain();
        frameCache().removeUnused();
        textureCache().removeUnused();
    };

    dropUnused();
    EXPECT_TRUE(textureCache().contains("shown.png"));
    EXPECT_TRUE(textureCache().contains("sheet.png"));
    EXPECT_FALSE(textureCache().contains("idle.png"));

    framed->removeFromParent();
    dropUnused();
    EXPECT_EQ(frameCache().find("frame.png"), nullptr);
    EXPECT_FALSE(textureCache().contains("sheet.png"));

    // The sprite of shown.png holds its texture itself, so emptying the cache doesn't blank it.
    textureCache().removeAll();
    drawFrame();
    EXPECT_TRUE(shows(0, 0, kBlue));
}

// Each 4 x 4 picture takes 64 bytes; the sheet, 20 x 20, 1600.
TEST_F(PictureTest, PicturesThatNoNodeShowsStayUntilTheBudgetNeedsTheirRoomTheOldestFirst) {
    for (const char* name : {"a.png", "b.png", "c.png", "shown.png"}) writePicture(name, quartered(4));
    writeSheet("sheet.plist", frame("frame.png", "0", "0"));
    // Spelled out because `frame` gives 10 x 10, which wouldn't fit into a picture of 4 x 4.
    writeList("kept.plist", entries({{"texture", "a.png"}}) + "<key>frames</key><dict><key>kept.png</key><dict>" +
                                entries({{"x", "0"}, {"y", "0"}, {"width", "4"}, {"height", "4"}}) + "</dict></dict>");
    frameCache().addSheet("sheet.plist");
    // A sheet that has been let go of may be trimmed along with its picture; until then trimming
    // leaves it alone.
    frameCache().letGo("sheet.plist");
    put(Sprite::create("shown.png"));
    for (const char* name : {"b.png", "c.png"}) textureCache().get(name);
    frameCache().find("frame.png");  // the sheet is used after b and c
    // Using b again makes c the oldest, then the sheet, then b. The cache holds 1600 + 3 * 64
    // bytes, so the trim to 1600 + 2 * 64 has to drop one small picture, and that is c.
    textureCache().get("b.png");
    AutoreleasePool::drain();

    textureCache().trimTo(1600 + 2 * 64);
    EXPECT_FALSE(textureCache().contains("c.png"));
    EXPECT_TRUE(textureCache().contains("b.png"));
    EXPECT_TRUE(frameCache().find("frame.png"));

    frameCache().addSheet("kept.plist");  // not let go of, so it stays with its picture
    textureCache().trimTo(0);
    EXPECT_FALSE(frameCache().find("frame.png"));
    EXPECT_EQ(textureCache().bytes(), 2u * 64) << "the picture shown and the sheet that is kept";
    EXPECT_TRUE(frameCache().find("kept.png"));
    drawFrame();
    EXPECT_TRUE(shows(0, 0, kBlue));
}

// 512 x 512 pixels take 1 MB, which the cache gives back on a worker's thread.
TEST_F(PictureTest, ALargePictureLeftOutOfTheBudgetIsFreedByAWorkerUnlessANodeShowsIt) {
    writePicture("large.png", quartered(512));
    writePicture("shown.png", quartered(512));
    // A weak pointer watches the pixels without keeping them alive, so it expires when their last
    // owner is gone.
    const std::weak_ptr<const Image> large = textureCache().get("large.png")->bitmap().image;
    put(Sprite::create("shown.png"));
    const std::weak_ptr<const Image> shown = textureCache().get("shown.png")->bitmap().image;
    AutoreleasePool::drain();

    textureCache().trimTo(0);
    // The pixels are freed on another thread, so asking before the workers are done would be a
    // race.
    workers::waitForAll();
    EXPECT_TRUE(large.expired());
    EXPECT_FALSE(shown.expired());
}

TEST_F(PictureTest, APrefetchedPictureIsDecodedAsAWorkerAndTakenAsIfLoaded) {
    writePicture("later.png", quartered(4));
    textureCache().prefetch({"later.png", "missing.png"});
    workers::waitForAll();
    folder_.write("later.png", "");  // what `get` takes has been decoded already
    Texture* later = textureCache().get("later.png");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->bitmap().image->at(0, 3), kBlue);

    // The watch begins after the workers have finished, so the warning it expects comes from
    // `get`, not from the reading ahead.
    WarningWatch warnings;
    warnings.expect("Missing file: missing.png");
    EXPECT_FALSE(textureCache().get("missing.png"));
}

TEST_F(PictureTest, APictureThatNoWorkerHasBegunIsDecodedByTheOneThatAsksForIt) {
    writePicture("later.png", quartered(4));
    // Made before the prefetch, so the decoding is queued behind the work that occupies the pool.
    // `get` must then decode the picture itself instead of waiting its turn.
    const BusyPool busy;
    textureCache().prefetch({"later.png"});
    Texture* later = nullptr;
    EXPECT_TRUE(isPrompt([&] { later = textureCache().get("later.png"); }));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->bitmap().image->at(0, 3), kBlue);
}

// 512 x 512 pixels take 1 MB.
TEST_F(PictureTest, TheMemoryOfALargePictureGoesToTheNextOfItsSize) {
    pixelMemory::releaseKept();
    // The temporary image is gone at the end of this line. The pointer is compared with a later
    // one and never read through.
    const Pixel* const freed = Image(512, 512, kBlue).row(0);
    EXPECT_EQ(pixelMemory::keptBytes(), std::size_t{1} << 20);
    {
        // It takes over the block that was just filled with blue, so its pixels have to be
        // cleared, down to the last one.
        const Image filled(512, 512);
        EXPECT_EQ(filled.row(0), freed);
        EXPECT_EQ(filled.at(511, 511), Pixel{}) << "a picture made with a colour has it in kept memory too";
    }
    // Forty different sizes, so their blocks don't simply replace one another. Together they come
    // to 43,540,480 bytes, while what is kept must stay within the limit.
    for (int picture = 0; picture < 40; ++picture) Image(512, 512 + picture);
    EXPECT_LE(pixelMemory::keptBytes(), pixelMemory::kMostKept);
    pixelMemory::releaseKept();
    EXPECT_EQ(pixelMemory::keptBytes(), 0u);
}

// Each 4 x 4 picture takes 64 bytes.
TEST_F(PictureTest, PicturesDecodedAheadCountAgainstTheBudgetBeforeTheyAreAskedFor) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) writePicture(name, quartered(4));
    textureCache().setBudget(3 * 64);
    textureCache().prefetch({"a.png", "b.png"});
    workers::waitForAll();
    EXPECT_EQ(textureCache().bytes(), 2u * 64);

    textureCache().get("c.png");
    AutoreleasePool::drain();
    // The fourth picture would make 256 bytes of the 192 allowed. Room comes from c, which has
    // been used and, after the drain, is held by nobody, although a and b were loaded earlier.
    textureCache().get("d.png");
    EXPECT_EQ(textureCache().bytes(), 3u * 64);
    EXPECT_FALSE(textureCache().contains("c.png")) << "used before those decoded for what comes, which stay";
    const PictureWatch watch;
    textureCache().get("a.png");
    EXPECT_THAT(watch.waited(), testing::IsEmpty()) << "still decoded";
    // The small budget would otherwise stay in force for whatever uses this cache next.
    textureCache().setBudget(TextureCache::kBudget);
}

// A trim in a frame never waits for a decoding that is still going on; the picture is kept for when it is asked for,
// and only one that is ready and left unasked goes at a later trim.
TEST_F(PictureTest, ATrimLeavesAPictureStillBeingDecodedAheadForItsUse) {
    for (const char* name : {"slow.png", "unasked.png"}) writePicture(name, quartered(4));
    std::promise<void> letGo;
    // Shared, so that the hook can hold a copy. Its wait ends after five seconds at the latest, so
    // a failing test can't hang for good.
    const std::shared_future<void> released = letGo.get_future().share();
    textureCache().setBeforeDecoding([released](const std::string& path) {
        if (path.ends_with("slow.png")) released.wait_for(std::chrono::seconds(5));
    });
    // Finished before slow.png is queued; waiting for the workers after that would mean waiting
    // for the held decoding as well.
    textureCache().prefetch({"unasked.png"});
    workers::waitForAll();
    textureCache().prefetch({"slow.png"});

    const auto start = std::chrono::steady_clock::now();
    textureCache().trimTo(0);
    // Two seconds is well below the five that the hook may wait, so a trim that waited for the
    // decoding would be noticed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    AutoreleasePool::drain();
    textureCache().trimTo(0);
    EXPECT_FALSE(textureCache().contains("unasked.png"));
    EXPECT_FALSE(textureCache().contains("slow.png")) << "not decoded yet";

    letGo.set_value();
    workers::waitForAll();
    // The hook is taken away after the workers are done, when no decoding can still be inside it.
    textureCache().setBeforeDecoding(nullptr);
    EXPECT_EQ(textureCache().bytes(), 64u) << "counted once decoded, though nothing has asked for it";
    const PictureWatch watch;
    Texture* slow = textureCache().get("slow.png");
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->bitmap().image->at(0, 3), kBlue);
    EXPECT_THAT(watch.waited(), testing::IsEmpty());
}

TEST_F(PictureTest, AnAnimationGivesEachFrameItsTimeAndRestsOnTheLast) {
    writeSheet("sheet.plist", frame("1", "0", "0") + frame("2", "10", "0") + frame("3", "0", "10"));
    frameCache().addSheet("sheet.plist");
    Sprite* sprite = put(Sprite::create());
    sprite->run(animate({findPicture("1"), findPicture("2"), findPicture("3")}, 0.1));
    // The sheet goes while the animation is running, so the action has to keep its frames itself.
    frameCache().removeSheet("sheet.plist");

    std::string shown;
    // Each step is half a frame's time. At 0.05 s it shows 1, at 0.10 and 0.15 it shows 2, and
    // from 0.20 on 3: a frame's end belongs to the next one. The action is over at 0.30 s, and the
    // last picture stays.
    for (int step = 0; step < 8; ++step) {
        pass(0.05);
        shown += sprite->shownPicture();
    }
    EXPECT_EQ(shown, "12233333");
    EXPECT_FALSE(sprite->hasActions());
}

}  // namespace
}  // namespace drel

namespace drel {
namespace {

// The opaque part is counted from the top left, the drawn part in fractions from the bottom left; filtering reads a
// texel beyond the drawn part, except at the bitmap's own edge.
TEST(OpaquePart, CoversADrawnPartOnlyWithTheTexelsThatFilteringReads) {
    Bitmap bitmap(Image(32, 32));
    // Columns 2 to 31 and rows 0 to 17. The upper half is rows 0 to 15, and filtering reads row 16
    // below it, which is still opaque. A part from column 3 reads column 2 and passes; one from
    // column 2 reads column 1 and fails.
    bitmap.opaque = {2, 0, 30, 18};  // all but two columns on the left, in the upper half and two rows more
    const struct {
        Rect part;
        bool opaque;
    } kCases[] = {
        {Renderer::kWhole, false},
        {{0.5f, 0.5f, 0.5f, 0.5f}, true},        // the upper right quarter, to the edges
        {{0.25f, 0.5f, 0.5f, 0.25f}, true},      // inside
        {{3.0f / 32, 0.5f, 0.5f, 0.5f}, true},   // a texel off the transparent columns
        {{2.0f / 32, 0.5f, 0.5f, 0.5f}, false},  // on them, for filtering
        {{0.5f, 0.25f, 0.5f, 0.5f}, false},      // into the lower half
    };
    for (const auto& [part, opaque] : kCases) {
        EXPECT_EQ(bitmap.hasNoTransparentPixelIn(part), opaque) << part.x << " " << part.y;
    }
    // The cut starts at column 16, past the transparent ones, so its opaque part spans the full
    // width, counted from the cut's own corner; the 18 rows stay.
    const Bitmap right = bitmap.part({16, 0, 16, 32});
    EXPECT_EQ(right.opaque, (PixelRect{0, 0, 16, 18}));
    EXPECT_FALSE(Bitmap(Image(4, 4)).hasNoTransparentPixelIn(Renderer::kWhole));
}

}  // namespace
}  // namespace drel
