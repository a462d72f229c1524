#include <GLES2/gl2.h>

#include "engine/draw/ClipNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Lines.h"
#include "engine/draw/NinePatch.h"
#include "engine/draw/Particles.h"
#include "engine/draw/ProgressBar.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/TileMap.h"
#include "engine/text/Label.h"
#include "tests/engine/CanvasTest.h"

namespace drel {
namespace {

constexpr FragmentShader kSwapChannels{"void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"};

class DrawTest : public CanvasTest {
protected:
    DrawTest() {
        writePicture("quarters.png", quartered(20));
        writePicture("red.png", Image(10, 10, kRed));
    }

    static Sprite* plain(int side, Pixel color) {
        return Sprite::create(create<Texture>("", Image(side, side, color)));
    }

    static std::string map(const char* size, const char* cells, const char* picture = "quarters.png") {
        return strf(R"(<map orientation="orthogonal" %s tilewidth="10" tileheight="10">
                         <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="%s"/></tileset>
                         <tileset firstgid="9" tilewidth="20" tileheight="20"><image source="quarters.png"/></tileset>
                         <layer><data encoding="csv">%s</data></layer></map>)",
                    size, picture, cells);
    }

    // The pixels of the last frame inside the rectangle that are not about the colour of what lies under it.
    int inkIn(const Rect& rect, Pixel ground) const {
        int ink = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.top()); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.right()); ++x) ink += !shows(x, y, ground);
        }
        return ink;
    }
};

// Grey has a program of its own, which would cost every other pixel its sums.
TEST_F(DrawTest, EveryLookOfASpriteButGreySharesOneDrawCall) {
    put(ColorLayer::create({0, 0, 200}, kOpaque, {100, 10}));
    put(Sprite::create("red.png"), {0, 0})->setOpacity(128);
    put(Sprite::create("red.png"), {10, 0})->setBlend(Blend::additive);
    put(Sprite::create("red.png"), {30, 0})->setColor({100, 100, 100});
    put(Sprite::create("quarters.png"), {0, 20})->setFlipX(true);
    put(Sprite::create("quarters.png"), {20, 20})->setFlipY(true);
    put(Sprite::create("quarters.png", {10, 0, 50, 10}), {40, 20});
    put(Label::create("字", "", 20), {0, 60});
    const Point path[] = {{70, 20}, {70, 50}, {90, 50}};
    put(Lines::create())->addPath(path, 4, {0, 255, 0});
    put(Sprite::create("red.png"), {20, 0})->setGrey(true);

    EXPECT_EQ(drawFrame().drawCalls, 2);
    EXPECT_TRUE(shows(5, 5, {128, 0, 100}));
    EXPECT_TRUE(shows(15, 5, {255, 0, 200}));
    EXPECT_TRUE(shows(25, 5, {76, 76, 76}));
    EXPECT_TRUE(shows(35, 5, {100, 0, 0}));
    EXPECT_TRUE(shows(0, 20, kYellow));
    EXPECT_TRUE(shows(20, 20, kRed));
    EXPECT_TRUE(shows(49, 29, kGreen));
    EXPECT_TRUE(shows(50, 29, kDark));
    EXPECT_TRUE(shows(70, 30, kGreen));
    EXPECT_TRUE(shows(80, 50, kGreen));
    EXPECT_TRUE(shows(80, 54, kDark));
    EXPECT_EQ(drawFrame().uploads, 0);
}

// An opaque fill is drawn without blending, in one call with an earlier one as long as nothing between overlaps it.
TEST_F(DrawTest, QuadsJoinAnEarlierCallOfTheirKindOnlyPastWhatTheyDontOverlap) {
    put(ColorLayer::create({0, 0, 255}, kOpaque, {100, 45}));
    Label* first = put(Label::create("字", "", 20), {10, 10});
    Node* second = put(ColorLayer::create({0, 255, 0}, kOpaque, {100, 45}), {0, 55});
    put(Label::create("国", "", 20), {10, 65});
    EXPECT_EQ(drawFrame().drawCalls, 2);
    EXPECT_EQ(renderer().counters().blended, 2);
    EXPECT_TRUE(shows(90, 5, kBlue));
    EXPECT_TRUE(shows(90, 95, kGreen));

    second->setPosition(0, 5);  // over the first label now, which must stay under it
    drawFrame();
    const desktop::Snapshot changed = shot_;
    director().forgetFrame();
    EXPECT_EQ(drawFrame().drawCalls, 3);  // the blue fill; the labels, the second now clear of the green; the green
    EXPECT_TRUE(shows(first->worldBounds().center().x, first->worldBounds().center().y, kGreen));
    EXPECT_EQ(changed.rgba, shot_.rgba);  // drawn in part, as drawn whole
}

// Whether a quad may join an earlier call is judged by every cell of a coarse grid that its box and the boxes of
// what was drawn since reach into, not only the cells of their bottom left corners.
TEST_F(DrawTest, AQuadStaysOverAWideOpaqueOneWhereverTheyMeet) {
    put(Label::create("字", "", 20), {10, 70});
    put(ColorLayer::create({0, 255, 0}, kOpaque, {100, 45}));
    Label* over = put(Label::create("国", "", 20), {60, 20});
    EXPECT_EQ(drawFrame().drawCalls, 3);
    EXPECT_GT(inkIn(over->worldBounds(), kGreen), 20);
}

// A picture whose opaque part the pack may have noted, drawn over the node's size as the renderer is given it, with
// no alignment to whole pixels.
class Unaligned : public Node {
public:
    explicit Unaligned(Bitmap bitmap) : bitmap_(std::move(bitmap)) {
        setSize({static_cast<float>(bitmap_.area.width), static_cast<float>(bitmap_.area.height)});
    }

    void draw(Renderer& renderer, const Placement& placement) override {
        renderer.draw(bitmap_, {{}, size()}, placement);
    }

private:
    Bitmap bitmap_;
};

// An opaque centre is drawn unblended and its edges blended, and looks as the whole picture blended did: placed on
// whole pixels, between them, scaled or turned, where the centre is drawn whole.
TEST_F(DrawTest, APictureWithAnOpaqueCentreLooksAsItDidBlendedWhole) {
    director().setDesignSize({200, 200});
    openWindow(200, 200);
    Image image(160, 160, {0, 0, 100, 100});  // a soft frame around a picture of four colours
    const Image inside = quartered(150);
    for (int y = 0; y < 150; ++y) std::copy_n(inside.row(y), 150, image.row(y + 5) + 5);
    const struct {
        Point corner;
        float scale;
        float degrees;
        int blended;  // quads
    } kCases[] = {
        {{10, 10}, 1, 0, 4},
        {{10.5f, 9.25f}, 1, 0, 4},
        {{5, 5}, 1.1f, 0, 4},
        {{10, 10}, 1, 10, 1},
    };
    for (const auto& [corner, scale, degrees, blended] : kCases) {
        SCOPED_TRACE(strf("at %g, %g, scaled %g, turned %g", corner.x, corner.y, scale, degrees));
        std::vector<std::uint8_t> shots[2];
        for (const bool noted : {false, true}) {
            scene().removeAllChildren();
            put(ColorLayer::create({0, 200, 0}, kOpaque, {200, 200}));
            Bitmap bitmap(image);
            if (noted) bitmap.opaque = {5, 5, 150, 150};
            Node* picture = put(create<Unaligned>(bitmap), corner);
            picture->setScale(scale);
            picture->setRotation(degrees);
            director().forgetFrame();
            const FrameCounters& counters = drawFrame();
            shots[noted] = shot_.rgba;
            EXPECT_EQ(counters.blended, noted ? blended : 1);
        }
        ASSERT_EQ(shots[0].size(), shots[1].size());
        int most = 0;
        for (std::size_t channel = 0; channel < shots[0].size(); ++channel) {
            most = std::max(most, std::abs(shots[0][channel] - shots[1][channel]));
        }
        EXPECT_LE(most, 1);
    }
}

// What lies over a picture drawn as its opaque centre and blended edges stays over it, as a title's texts and
// pictures do over its panel, with a tab drawn from the same atlas before it. On a stage of 256 points the cuts are
// exact in GL's coordinates too, so the edges meet nothing of the centre and join the tab's call.
TEST_F(DrawTest, WhatLiesOverAnOpaqueCentreStaysDrawn) {
    director().setDesignSize({256, 256});
    openWindow(256, 256);
    Image image(200, 140, {0, 0, 100, 100});  // a soft frame around a blue ground
    for (int y = 3; y < 137; ++y) std::fill_n(image.row(y) + 3, 194, kBlue);
    std::vector<std::uint8_t> shots[2];
    for (const bool noted : {false, true}) {
        scene().removeAllChildren();
        put(Label::create("字", "", 16), {5, 200});
        Bitmap bitmap(image);
        if (noted) bitmap.opaque = {3, 3, 194, 134};
        Node* panel = put(create<Unaligned>(bitmap), {2, 10});
        Label* text = Label::create("国家", "", 16);
        text->setAnchor(kBottomLeft);
        text->setPosition(30, 20);
        panel->addChild(text);
        Sprite* picture = Sprite::create("red.png");
        picture->setPosition(70, 30);
        panel->addChild(picture);
        director().forgetFrame();
        EXPECT_EQ(drawFrame().blended, noted ? 8 : 5);  // the tab, the panel or its edges, the characters, the red
        EXPECT_GT(inkIn(text->worldBounds(), kBlue), 20);
        EXPECT_TRUE(shows(72, 40, kRed));
        shots[noted] = shot_.rgba;
    }
    int most = 0;
    for (std::size_t channel = 0; channel < shots[0].size(); ++channel) {
        most = std::max(most, std::abs(shots[0][channel] - shots[1][channel]));
    }
    EXPECT_LE(most, 1);
}

// Texels that land one to a pixel are read without filtering, which must not show: a picture moved by part of a
// pixel, or scaled, is still filtered across its colours' edges, and one moved by whole pixels or flipped is not.
TEST_F(DrawTest, OnlyTexelsThatLandOnPixelsAreReadUnfiltered) {
    const struct {
        Point corner;
        float scaleX;
        bool sharp;  // the pixels at the edge between red and green are one or the other
    } kCases[] = {
        {{10, 10}, 1, true},      {{60, 10}, -1, true},    {{10.5f, 10}, 1, false},
        {{60.5f, 10}, -1, false}, {{10, 10}, 1.5f, false},
    };
    for (const auto& [corner, scaleX, sharp] : kCases) {
        SCOPED_TRACE(strf("at %g, %g, scaled %g across", corner.x, corner.y, scaleX));
        scene().removeAllChildren();
        put(create<Unaligned>(Bitmap(quartered(40))), corner)->setScale(scaleX, 1);
        drawFrame();
        int mixed = 0;
        for (int x = 5; x < 95; ++x) {
            const Color color = shot_.at(x, 45);
            mixed += color.r > 0 && color.g > 0;
        }
        EXPECT_EQ(mixed == 0, sharp) << mixed << " pixels mix red and green";
    }
}

// A quad so thin that it covers no pixel's centre is still placed among the others.
TEST_F(DrawTest, AQuadBetweenPixelCentresCoversNothing) {
    put(ColorLayer::create({0, 0, 255}, kOpaque, {100, 100}));
    put(ColorLayer::create({255, 0, 0}, kOpaque, {0.2f, 50}), {10.6f, 0});
    put(Label::create("字", "", 20), {10, 60});
    drawFrame();
    EXPECT_TRUE(shows(10, 20, kBlue));
    EXPECT_TRUE(shows(11, 20, kBlue));
}

TEST_F(DrawTest, ClipsNestInsideALetterboxedViewport) {
    openWindow(300, 200);
    put(ColorLayer::create({0, 0, 255}, kOpaque, {500, 500}), {-200, -200});
    Node* outer = put(ClipNode::create({40, 40}), {10, 10});
    Node* inner = ClipNode::create({60, 10});
    inner->setPosition(20, 0);
    inner->addChild(ColorLayer::create({255, 0, 0}));
    outer->addChild(inner);
    Node* afterInner = ColorLayer::create({0, 255, 0});
    afterInner->setY(30);
    outer->addChild(afterInner);

    drawFrame();
    const auto showsAt = [this](int x, int y, Pixel color) { return shows(50 + 2 * x, 2 * y, color); };
    EXPECT_TRUE(showsAt(-1, 50, kDark));
    EXPECT_TRUE(showsAt(100, 50, kDark));
    EXPECT_TRUE(showsAt(29, 15, kBlue));
    EXPECT_TRUE(showsAt(30, 15, kRed));
    EXPECT_TRUE(showsAt(50, 15, kBlue));
    EXPECT_TRUE(showsAt(10, 49, kGreen));
    EXPECT_TRUE(showsAt(10, 50, kBlue));
}

TEST_F(DrawTest, ANinePatchKeepsItsCapsUntilItIsSmallerThanThem) {
    Image frame(30, 30, kRed);
    for (int y = 6; y < 24; ++y) std::fill_n(frame.row(y) + 6, 18, kGreen);
    writePicture("frame.png", frame);
    NinePatch* wide = put(NinePatch::create("frame.png", {90, 40}));
    NinePatch* small = put(NinePatch::create("frame.png", {10, 10}), {0, 50});
    EXPECT_EQ(wide->capScale(), Size(1, 1));
    EXPECT_EQ(small->capScale(), Size(0.5f, 0.5f));

    drawFrame();
    EXPECT_TRUE(shows(5, 20, kRed));
    EXPECT_TRUE(shows(6, 6, kGreen));
    EXPECT_TRUE(shows(83, 33, kGreen));
    EXPECT_TRUE(shows(84, 33, kRed));
    EXPECT_TRUE(shows(5, 55, kGreen));
    EXPECT_TRUE(shows(9, 59, kRed));
    EXPECT_TRUE(shows(10, 55, kDark));
}

TEST_F(DrawTest, AProgressBarUncoversItsPictureFromTheLeft) {
    ProgressBar* bar = put(ProgressBar::create("quarters.png"));
    bar->setPercentage(50);
    bar->run(progressTo(1, 100));
    pass(0.5);

    drawFrame();
    EXPECT_TRUE(shows(9, 0, kBlue));
    EXPECT_TRUE(shows(14, 0, kYellow));
    EXPECT_TRUE(shows(15, 0, kDark));
    for (auto [given, kept] : {std::pair(NAN, 0), {INFINITY, 100}, {-5, 0}}) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->percentage(), kept);
    }
}

TEST_F(DrawTest, AFullAtlasStartsAfreshWithoutSpoilingTheFrame) {
    constexpr int kPictures = 30;  // the atlas takes 25 of them
    for (int index = 0; index < kPictures; ++index) {
        put(plain(600, {static_cast<std::uint8_t>(index * 8), 0, 0, 255}), {index, 0});
    }
    drawFrame();
    for (int index = 0; index < kPictures; ++index) {
        EXPECT_TRUE(shows(index, 0, {static_cast<std::uint8_t>(index * 8), 0, 0}));
    }
}

// When the atlas fills in the middle of a frame, the quads before are sent as few calls as a whole frame would be:
// sprites on whole pixels and between them, one call of their kind drawn filtered, stay one call.
TEST_F(DrawTest, QuadsSentEarlyForAFullAtlasAreStillDrawnTogether) {
    constexpr int kSprites = 8;
    for (int index = 0; index < kSprites; ++index) {
        put(create<Unaligned>(Bitmap(Image(10, 10, kRed))), {index * 12 + (index % 2) * 0.5f, 0});
    }
    const auto putLarge = [](int count, std::uint8_t green) {
        for (int index = 0; index < count; ++index) {
            put(plain(600, {0, green, 255, 255}), {index * 3.0f, 40})->setScale(0.05f);
        }
    };
    putLarge(20, 0);  // most of the atlas
    drawFrame();
    for (int index = 0; index < 20; ++index) scene().children().back()->removeFromParent();
    putLarge(10, 255);  // past its end
    EXPECT_LE(drawFrame().drawCalls, 3);
    for (int index = 0; index < kSprites; ++index) EXPECT_TRUE(shows(index * 12 + 5, 5, kRed)) << index;
    EXPECT_TRUE(shows(40, 60, {0, 255, 255}));
    director().forgetFrame();
    EXPECT_GT(drawFrame().uploads, 0);  // the sprites went with the full atlas
}

TEST_F(DrawTest, EverythingComesBackAfterALostContext) {
    openWindow(100, 100);
    put(plain(700, kGreen));
    put(Sprite::create("red.png"))->setShader(&kSwapChannels);
    put(Label::create("汉A", "", 30), {20, 50});
    put(RenderTexture::create(20, 20), {50, 0})->render(*Sprite::create("quarters.png"), {-10, -10});
    drawFrame();
    EXPECT_TRUE(shows(5, 5, kBlue));
    EXPECT_TRUE(shows(50, 19, kRed));
    const std::vector<std::uint8_t> before = shot_.rgba;

    openWindow(100, 100);
    drawFrame();
    EXPECT_TRUE(shot_.rgba == before);
}

// A host may launch the game again in the same context, which would otherwise fill with the last launch's textures.
TEST_F(DrawTest, AShutDownDeletesItsTexturesAndProgramsFromTheContextThatLivesOn) {
    openWindow(100, 100);
    put(plain(700, kGreen));
    put(Sprite::create("red.png"))->setShader(&kSwapChannels);
    put(Label::create("汉A", "", 30), {20, 50});
    drawFrame();
    const auto made = [](GLboolean (*is)(GLuint)) {
        int count = 0;
        for (GLuint name = 1; name < 100; ++name) count += is(name) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(made(glIsTexture), 3);  // the atlas, the large picture and the one for the layers under the top one
    EXPECT_EQ(made(glIsProgram), 2);
    EXPECT_GT(renderer().gpuBytes(), 0u);

    director().shutDown();
    EXPECT_EQ(made(glIsTexture), 0);
    EXPECT_EQ(made(glIsProgram), 0);
    EXPECT_EQ(renderer().gpuBytes(), 0u);
}

TEST_F(DrawTest, ARenderTextureSavesPartOfTheSceneAsJpeg) {
    put(Sprite::create("quarters.png"))->setScale(5);
    const RefPtr<RenderTexture> target = RenderTexture::create(40, 80);
    const std::string path = folder_.path() + "shot.jpg";
    EXPECT_FALSE(target->render(scene())) << "there is no context yet";
    EXPECT_FALSE(target->saveJpeg(path));

    openWindow(100, 100);
    ASSERT_TRUE(target->render(scene(), {55, 10}) && target->saveJpeg(path));
    const std::optional<Image> saved = Image::load("shot.jpg");
    EXPECT_EQ(saved->height(), 80);
    EXPECT_LT(saved->at(20, 5).r, 10);
    EXPECT_GT(saved->at(20, 75).r, 245);
    EXPECT_FALSE(target->saveJpeg(path + "/below-a-file.jpg"));
}

TEST_F(DrawTest, ParticlesFollowTheirFileAndStayBehindAMovingEmitter) {
    writeList("sparks.plist", entries({{"texture", "red.png"},
                                       {"rate", "20"},
                                       {"duration", "0.52"},
                                       {"angle", "0"},
                                       {"speed", "40"},
                                       {"startSize", "4"}}));
    Particles* sparks = put(Particles::create("sparks.plist"), {10, 10});
    pass(0.8, 0.01);
    EXPECT_EQ(sparks->particleCount(), 10);
    sparks->setY(80);
    drawFrame();
    EXPECT_TRUE(shows(39, 10, kRed));
    EXPECT_TRUE(shows(45, 10, kDark));
    EXPECT_TRUE(shows(15, 10, kDark));
    pass(0.8);
    EXPECT_EQ(sparks->particleCount(), 0);

    writeList("burst.plist", entries({{"count", "7"}, {"rate", "100000"}}));
    Particles* burst = put(Particles::create("burst.plist"));
    pass(0.2);
    EXPECT_EQ(burst->particleCount(), 7);
}

TEST_F(DrawTest, ABadParticleFileGivesOneWarningAndNoNode) {
    for (auto setting : {std::pair("count", "999999"), {"life", "0"}, {"speed", "1e300"}, {"startColor", "red"}}) {
        writeList("bad.plist", entries({setting}));
        EXPECT_EQ(Particles::create("bad.plist"), nullptr) << setting.first;
        EXPECT_TRUE(warnedOnceOf("bad.plist"));
    }
    EXPECT_EQ(Particles::create("missing.plist"), nullptr);
    EXPECT_TRUE(warnedOnceOf("missing.plist"));
}

TEST_F(DrawTest, ATileMapListsItsRowsFromTheTop) {
    folder_.write("map.tmx", map(R"(width="3" height="2")", "4,0,0,\n2,0,2147483657"));
    EXPECT_EQ(put(TileMap::create("map.tmx"))->size(), Size(30, 20));
    drawFrame();
    EXPECT_TRUE(shows(9, 10, kYellow));
    EXPECT_TRUE(shows(9, 9, kGreen));
    EXPECT_TRUE(shows(15, 5, kDark));
    EXPECT_TRUE(shows(20, 19, kGreen)) << "the large tile is mirrored";
}

TEST_F(DrawTest, ABadMapGivesOneWarningAndNoNode) {
    const char* twoCells = R"(width="2" height="1")";
    const std::string whole = map(twoCells, "1,2");
    std::string deep = "<map>";
    for (int depth = 0; depth < 100000; ++depth) deep += "<a>";
    for (const std::string& text : {map(twoCells, "1"), map(twoCells, "1,5"), map(twoCells, "1,1073741823"),
                                    map(R"(width="2000000000" height="2000000000")", "1"),
                                    whole.substr(0, whole.size() - 6), whole.substr(0, 90), deep, std::string()}) {
        folder_.write("bad.tmx", text);
        EXPECT_EQ(TileMap::create("bad.tmx"), nullptr) << text.substr(0, 500);
        EXPECT_TRUE(warnedOnceOf("bad.tmx"));
    }
    folder_.write("bad.tmx", map(twoCells, "1,2", "missing.png"));
    EXPECT_THAT(TileMap::picturesOf("bad.tmx"), testing::ElementsAre("missing.png", "quarters.png"))
        << "the pictures to decode ahead, those of a map that can be read";
    EXPECT_EQ(TileMap::create("bad.tmx"), nullptr);
    EXPECT_TRUE(warnedOnceOf("missing.png"));
    folder_.write("bad.tmx", deep);
    EXPECT_THAT(TileMap::picturesOf("bad.tmx"), testing::IsEmpty());
    EXPECT_THAT(TileMap::picturesOf("absent.tmx"), testing::IsEmpty());
}

}  // namespace
}  // namespace drel

namespace drel {
namespace {

// Whether two frames are the same to the last bit, or else the first pixel that differs.
testing::AssertionResult sameFrames(const desktop::Snapshot& one, const desktop::Snapshot& other) {
    if (one.rgba == other.rgba) return testing::AssertionSuccess();
    for (std::size_t at = 0; at < std::min(one.rgba.size(), other.rgba.size()); ++at) {
        if (one.rgba[at] == other.rgba[at]) continue;
        const int pixel = static_cast<int>(at / 4);
        return testing::AssertionFailure()
               << strf("(%d, %d), channel %d: %d against %d", pixel % one.width, pixel / one.width,
                       static_cast<int>(at % 4), one.rgba[at], other.rgba[at]);
    }
    return testing::AssertionFailure() << "of other sizes";
}

TEST_F(DrawTest, WhatRestsIsDrawnFromOneTextureToTheLastBit) {
    put(ColorLayer::create({40, 80, 120}, kOpaque, {100, 100}));
    for (int i = 0; i < 6; ++i) {
        Sprite* sprite = put(Sprite::create("quarters.png"), {i * 13.0f, i * 9.0f});
        sprite->setOpacity(static_cast<std::uint8_t>(90 + 25 * i));
        sprite->setScale(1.3f + 0.2f * i);  // filtered
        sprite->setRotation(7.0f * i);
    }
    put(ColorLayer::create({0, 0, 0}, 120, {100, 100}));
    Sprite* dialog = put(Sprite::create("quarters.png"), {30, 30});
    dialog->setOpacity(200);
    dialog->setScale(2);

    // The first frame finds them new, the second copies them into the texture, the third draws all from it.
    drawFrame();
    const desktop::Snapshot drawn = shot_;
    for (int frame = 2; frame <= 3; ++frame) {
        director().forgetFrame();
        drawFrame();
        EXPECT_TRUE(sameFrames(shot_, drawn)) << "frame " << frame;
    }
    EXPECT_EQ(renderer().counters().blended, 0);

    // The dialog moves: the frame is drawn whole once more, and the texture takes what lies under the dialog. From
    // then on what is drawn again of it, over the texture, is as a fresh frame draws it.
    for (const Point place : {Point(31, 30), Point(33, 31), Point(34, 33)}) {
        dialog->setPosition(place);
        drawFrame();
        const desktop::Snapshot moved = shot_;
        if (place.x > 31) EXPECT_LT(renderer().counters().redrawn, 1);
        director().forgetFrame();
        drawFrame();
        EXPECT_TRUE(sameFrames(shot_, moved)) << place.x;
        EXPECT_EQ(renderer().counters().blended, 1) << "the dialog, over the texture";
    }
}

}  // namespace
}  // namespace drel
