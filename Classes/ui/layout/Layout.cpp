/*
 * Each maker creates a node, fills it and wraps it in a `Put`, so that the caller goes on
 * describing and placing it in the same chain.
 */
#include "ui/layout/Layout.h"

#include "engine/picture/TextureCache.h"

namespace drel::ui {

Put<Label> label(const Text& text, float fontSize, Color color) {
    return put(Label::create(text.value, kGameFont, fontSize)).color(color);
}

void setTextWithin(Label& label, std::string_view text, float width) {
    label.setText(text);
    // The scale is set in both cases, so a short text undoes the shrinking of a longer one before
    // it.
    label.setScale(label.width() > width ? width / label.width() : 1);
}

Put<Sprite> picture(std::string_view name) {
    Sprite* sprite = Sprite::create(name);
    return put(sprite ? sprite : Sprite::create());
}

Put<Sprite> optionalPicture(std::string_view name, std::string_view fallback) {
    // Asked first because `picture` turns a missing name into an empty sprite, which would hide
    // the need for the fallback.
    if (pictureExists(name)) return picture(name);
    return fallback.empty() ? put(Sprite::create()) : picture(fallback);
}

Put<NinePatch> panel(std::string_view name, Size size) {
    NinePatch* patch = NinePatch::create();
    patch->setPicture(name);
    // With either side at 0 the patch keeps the size it has from its picture.
    if (size.width > 0 && size.height > 0) patch->setSize(size);
    return put(patch);
}

Put<ProgressBar> progressBar(std::string_view name, float percentage) {
    auto* bar = create<ProgressBar>(findPicture(name));
    bar->setPercentage(percentage);
    return put(bar);
}

Put<Node> group(Size size) { return put(Node::create(size)); }

Put<Node> designArea() { return group({kDesignWidth, winSize().height}).atDesign(0, 0); }

}  // namespace drel::ui
