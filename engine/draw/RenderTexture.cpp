/*
 * Captures a node's drawing as an image and wraps it in a nameless texture for the sprite to show.
 * The size given to create is also the size of the area that render captures.
 */
#include "engine/draw/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace drel {

RenderTexture* RenderTexture::create(int width, int height) {
    if (!Image::isValidSize(width, height)) return nullptr;
    RenderTexture* target = drel::create<RenderTexture>();
    target->setSize({width, height});
    return target;
}

bool RenderTexture::render(Node& node, Point corner) {
    std::optional<Image> image = renderer().capture({corner, size()}, [&node] { node.visit(renderer(), {}); });
    if (!image) return false;
    setTexture(drel::create<Texture>(std::string(), std::move(*image)));
    return true;
}

bool RenderTexture::saveJpeg(const std::string& path) const {
    // Before the first successful render there is no texture, so that is tested first.
    return texture() && texture()->bitmap().image->saveJpeg(path);
}

}  // namespace drel
