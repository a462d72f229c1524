/*
 * Lays a tick over a button's background and shows or hides it on each tap. The flip lives in the
 * button's tap handler, so setting another one with onTap would stop the box from changing.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/draw/Sprite.h"

namespace drel {

CheckBox* CheckBox::create(std::string_view clearPicture, std::string_view tickedPicture, bool ticked) {
    return drel::create<CheckBox>(clearPicture, tickedPicture, ticked);
}

CheckBox::CheckBox(std::string_view clearPicture, std::string_view tickedPicture, bool ticked)
    : ControlButton(Sprite::create(clearPicture)), tick_(Sprite::create(tickedPicture)) {
    // setTicked uses the tick unchecked, so a missing picture is replaced by an empty sprite.
    if (!tick_) tick_ = Sprite::create();
    tick_->setPosition(size().center());
    addChild(tick_);
    setTicked(ticked);
    // Installs the flip even when no handler is ever given.
    onChange(nullptr);
}

void CheckBox::setTicked(bool ticked) {
    ticked_ = ticked;
    tick_->setVisible(ticked);
}

void CheckBox::onChange(std::function<void(bool)> handler) {
    onTap([this, handler = std::move(handler)] {
        setTicked(!ticked_);
        if (handler) handler(ticked_);
    });
}

}  // namespace drel
