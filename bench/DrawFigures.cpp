#include <GLES2/gl2.h>

#include "bench/Figure.h"
#include "desktop/Folders.h"
#include "desktop/headless/OffscreenSurface.h"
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

// The yardstick: textured quads from one texture in one call, with nothing of the engine in between.
class RawQuads {
public:
    RawQuads() {
        addShader(GL_VERTEX_SHADER, R"(attribute vec4 corner; varying vec2 texel;
            void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texel = corner.zw; })");
        addShader(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D picture; varying vec2 texel;
            void main() { gl_FragColor = texture2D(picture, texel); })");
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);

        const Image atlas(kAtlasSide, kAtlasSide, {100, 50, 20, 200});
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.row(0));
    }

    int count() const { return static_cast<int>(corners_.size() / 6); }

    void add(const Rect& rect) {
        constexpr int kCellsPerRow = 10;
        const int cell = count() % kPictures;
        const Point source(cell % kCellsPerRow * kPictureSide, cell / kCellsPerRow * kPictureSide);
        for (Point corner : {kBottomLeft, kBottomRight, kTopLeft, kTopLeft, kBottomRight, kTopRight}) {
            const Point place = rect.origin() + rect.size().at(corner);
            corners_.push_back({{place.x * 2 / kWidth - 1, place.y * 2 / kHeight - 1},
                                (source + rect.size().at(corner)) / kAtlasSide});
        }
    }

    void draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), corners_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
        glFinish();
    }

private:
    static constexpr int kAtlasSide = 1024;

    struct Corner {
        Point place;
        Point texel;
    };

    void addShader(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    GLuint program_ = glCreateProgram();
    GLuint texture_ = 0;
    std::vector<Corner> corners_;
};

Point somewhere() { return {100 + randomBelow(kWidth - 200), 50 + randomBelow(kHeight - 100)}; }

void addSprites(Scene& scene, RawQuads& raw) {
    std::vector<Texture*> pictures;
    for (std::uint8_t shade = 0; shade < kPictures; ++shade) {
        pictures.push_back(create<Texture>("", Image(kPictureSide, kPictureSide, {shade, 50, 20, 200})));
    }
    for (int index = 0; index < kSprites; ++index) {
        Sprite* sprite = Sprite::create(pictures[index % kPictures]);
        sprite->setPosition(somewhere());
        scene.addChild(sprite, index);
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
    require(renderer().counters().quads == raw.count(), "the same quads both ways");
    figure("300 sprites and 40 labels", sceneTime, "ms").note();
    figure("  their draw calls", renderer().counters().drawCalls).atMost(8);
    figure("  their time against one raw call", sceneTime / rawTime, "x").atMost(1.5);

    const std::string sameText = label->text();
    const long stillAllocations = allocations([&] {
        label->setText(sameText);
        stepAndDraw();
    });
    figure("allocations in a still frame", stillAllocations).atMost(0);
    figure("uploads in a still frame", renderer().counters().uploads).atMost(0);
    figure("draw calls of a still frame", renderer().counters().drawCalls).atMost(0);
    director().shutDown();
}

}  // namespace drel::bench
