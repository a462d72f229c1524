/*
 * Draws the same picture in two ways, as a scene of sprites and labels and as plain quads from one
 * texture, and holds the scene's time against the plain one. The functions that fill the scene add
 * a matching quad to the yardstick for each sprite and character, so both sides have the same
 * amount to draw. Afterwards the unchanged scene is stepped again, to see that a still frame
 * allocates, uploads and draws nothing.
 */
#include <GLES2/gl2.h>

#include "bench/Figure.h"
#include "desktop/Folders.h"
#include "desktop/headless/OffscreenSurface.h"
#include "desktop/headless/RawQuads.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace drel::bench {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kPictures = 100;
constexpr int kPictureSide = 64;
constexpr int kSprites = 300;
constexpr int kLabels = 40;
constexpr float kFontSize = 24;

// The yardstick, with a cell of its texture for each of the pictures.
class RawQuads : public desktop::RawQuads {
public:
    RawQuads() : desktop::RawQuads(kAtlasSide) {}

    void add(const Rect& rect) {
        constexpr int kCellsPerRow = 10;
        // Quad 123 takes cell 23, in column 3 of row 2, whose corner is at (192, 128) in the
        // texture. Ten cells of 64 fill 640 of its 1,024 pixels each way.
        const int cell = count() % kPictures;
        const Point source(cell % kCellsPerRow * kPictureSide, cell / kCellsPerRow * kPictureSide);
        // From points to GL's range of -1 to 1: x = 160 becomes 160 * 2 / 640 - 1 = -0.5. Sizes
        // are only scaled, not shifted.
        desktop::RawQuads::add({{rect.x * 2 / kWidth - 1, rect.y * 2 / kHeight - 1},
                                Size(rect.width * 2 / kWidth, rect.height * 2 / kHeight)},
                               {source / kAtlasSide, Size(rect.width / kAtlasSide, rect.height / kAtlasSide)});
    }

private:
    static constexpr int kAtlasSide = 1024;
};

// Braces evaluate from left to right, so x is drawn before y and a fixed seed gives the same
// layout.
Point somewhere() { return {100 + randomBelow(kWidth - 200), 50 + randomBelow(kHeight - 100)}; }

void addSprites(Scene& scene, RawQuads& raw) {
    std::vector<Texture*> pictures;
    for (std::uint8_t shade = 0; shade < kPictures; ++shade) {
        // A texture for each picture, so that neighbouring sprites never share one.
        pictures.push_back(create<Texture>("", Image(kPictureSide, kPictureSide, {shade, 50, 20, 200})));
    }
    for (int index = 0; index < kSprites; ++index) {
        Sprite* sprite = Sprite::create(pictures[index % kPictures]);
        sprite->setPosition(somewhere());
        scene.addChild(sprite, index);
        // Read after the position is set, so that the quad lies where the sprite does.
        raw.add(sprite->bounds());
    }
}

// In between the sprites, where they would break the most batches. Gives the last one.
Label* addLabels(Scene& scene, RawQuads& raw) {
    Font& font = Font::named("");
    Label* label = nullptr;
    for (int index = 0; index < kLabels; ++index) {
        label = Label::create(strf("武将等级%d", index), "", kFontSize);
        label->setPosition(somewhere());
        // Multiplies before dividing, to spread the labels over all the sprites: the last gets 39
        // * 300 / 40 = 292, where 39 * (300 / 40) would stop at 273.
        scene.addChild(label, index * kSprites / kLabels);
        for (const auto& [character, pen] : layOutText(label->text(), {&font, kFontSize}).characters) {
            const auto glyph = font.glyph(character, kFontSize, 0);
            const PixelRect area = glyph->bitmap.area;
            raw.add({label->bounds().origin() + pen + glyph->offset, {area.width, area.height}});
        }
    }
    return label;
}

void stepAndDraw() {
    director().update(director().frameInterval());
    director().draw();
    // Waits for GL to finish, so that the time covers the drawing and not only the handing over of
    // commands.
    glFinish();
}

// As if the surface had lost the frame, which is then drawn in full.
void stepAndRedraw() {
    director().forgetFrame();
    stepAndDraw();
}

}  // namespace

DREL_FIGURES(Drawing) {
    const desktop::OffscreenSurface surface(kWidth, kHeight);
    require(surface.isValid() && Font::setDefault(desktop::kDefaultFont), "a GL context and a font");
    setRandomSeed(1);
    Scene* scene = Scene::create();
    director().replaceScene(scene);
    RawQuads raw;
    addSprites(*scene, raw);
    Label* label = addLabels(*scene, raw);

    const double rawTime = milliseconds([&] { raw.draw(); });
    const double sceneTime = milliseconds(stepAndRedraw);
    // With unequal counts the ratio below would compare different work.
    require(renderer().counters().quads == raw.count(), "the same quads both ways");
    figure("300 sprites and 40 labels", sceneTime, "ms").note();
    figure("  their draw calls", renderer().counters().drawCalls).atMost(8);
    figure("  their time against one raw call", sceneTime / rawTime, "x").atMost(1.5);

    // Copied beforehand, so that the copy's own allocation is not counted. Setting the same text
    // again has to cost nothing either.
    const std::string sameText = label->text();
    const long stillAllocations = allocations([&] {
        label->setText(sameText);
        stepAndDraw();
    });
    figure("allocations in a still frame", stillAllocations).atMost(0);
    figure("uploads in a still frame", renderer().counters().uploads).atMost(0);
    figure("draw calls of a still frame", renderer().counters().drawCalls).atMost(0);
    // Has to come while the surface, declared first and so destroyed last, still exists.
    director().shutDown();
}

}  // namespace drel::bench
