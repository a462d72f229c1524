// A fixture for tests of drawing: a small stage, a folder of resources, and the pixels that a frame gives.
#pragma once

#include <memory>

#include "desktop/Folders.h"
#include "desktop/headless/OffscreenSurface.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"

namespace drel {

class CanvasTest : public StageTest {
protected:
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};
    static constexpr Pixel kYellow{255, 255, 0, 255};
    static constexpr Pixel kDark{0, 0, 0, 255};

    CanvasTest() {
        files::setSearchPaths({folder_.path()});
        Font::setDefault(desktop::kDefaultFont);
        director().setDesignSize({100, 100});
        director().setFrameSize({100, 100});
        director().setSurfaceKeepsFrame(true);
    }

    // Red and green above, blue and yellow below.
    static Image quartered(int side) {
        constexpr Pixel kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kYellow}};
        Image image(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) image.row(y)[x] = kQuarters[y * 2 / side][x * 2 / side];
        }
        return image;
    }

    void writePicture(const std::string& name, const Image& image) { folder_.write(name, image.encodePng()); }

    void writeList(const std::string& name, const std::string& entries) {
        folder_.write(name, "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>");
    }

    // <key>…</key><string>…</string> for each pair.
    static std::string entries(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        std::string text;
        for (const auto& [key, value] : pairs) text += strf("<key>%s</key><string>%s</string>", key, value);
        return text;
    }

    // With its bottom left corner at the point.
    template <class T>
    static T* put(T* node, Point corner = {}) {
        node->setAnchor(kBottomLeft);
        node->setPosition(corner);
        scene().addChild(node);
        return node;
    }

    // Replaces the GL context, if there is one.
    void openWindow(int width, int height) {
        surface_.reset();
        surface_ = std::make_unique<desktop::OffscreenSurface>(width, height);
        director().setFrameSize({width, height});
        director().contextLost();
    }

    const FrameCounters& drawFrame() {
        if (!surface_) openWindow(100, 100);
        director().draw();
        shot_ = surface_->snapshot();
        return renderer().counters();
    }

    // Whether the last frame has about that colour at the pixel, counted from the bottom left.
    testing::AssertionResult shows(int x, int y, Pixel expected) const {
        const Color found = shot_.at(x, y);
        if (std::abs(found.r - expected.r) + std::abs(found.g - expected.g) + std::abs(found.b - expected.b) <= 4) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << strf("(%d, %d) is %d,%d,%d", x, y, found.r, found.g, found.b);
    }

    // Whether exactly one warning has come since the last call, and it names the file.
    testing::AssertionResult warnedOnceOf(const std::string& file) {
        const std::vector<std::string> lines = warnings_.take();
        if (lines.size() == 1 && lines[0].find(file) != std::string::npos) return testing::AssertionSuccess();
        return testing::AssertionFailure() << file << " gave " << testing::PrintToString(lines);
    }

    TempFolder folder_;
    WarningWatch warnings_;
    std::unique_ptr<desktop::OffscreenSurface> surface_;
    desktop::Snapshot shot_;
};

}  // namespace drel
