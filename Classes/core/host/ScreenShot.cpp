/*
 * Renders the running scene into an off-screen texture, shifted so that the wanted part fills it,
 * and saves that as a JPEG.
 */
#include "core/host/ScreenShot.h"

#include <algorithm>

#include "engine/draw/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace drel {

bool screenShot(const std::string& path, int x, int y, int w, int h) {
    Scene* scene = director().runningScene();
    if (!scene || path.empty()) return false;
    const int windowWidth = static_cast<int>(winSize().width);
    const int windowHeight = static_cast<int>(winSize().height);
    x = std::clamp(x, 0, windowWidth);
    y = std::clamp(y, 0, windowHeight);
    // Taking the whole width also drops the offset: in a window 960 wide, x 100 with w 0 becomes x
    // 0 with w 960.
    if (w < 1) {
        x = 0;
        w = windowWidth;
    }
    if (h < 1) {
        y = 0;
        h = windowHeight;
    }
    w = std::min(w, windowWidth);
    h = std::min(h, windowHeight);

    RenderTexture* picture = RenderTexture::create(w, h);
    if (!picture) return false;
    picture->setPosition(x + w / 2, y + h / 2);
    return picture->render(*scene, Point(x, y)) && picture->saveJpeg(path);
}

}  // namespace drel
