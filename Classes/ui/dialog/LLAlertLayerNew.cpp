/*
 * Builds the framed dialog and joins its ways of closing. The cross and the dismiss button call
 * the virtual `closeBtnOnTouched`, so an override sees both; it plays the sound and calls `close`,
 * and leaving the stage brings `onExit`, which runs the stored callback.
 */
#include "ui/dialog/LLAlertLayerNew.h"

#include "core/tools/Sounds.h"
#include "engine/picture/TextureCache.h"

namespace drel {
namespace {

constexpr std::string_view kFrame = "common_frame3.png";

}  // namespace

void LLAlertLayerNew::preparePictures() {
    textureCache().prefetch({std::string(kFrame), std::string(ui::kCloseButtonPicture)});
}

LLAlertLayerNew::LLAlertLayerNew(Size frameSize) : LLAlertLayerNew(frameSize, winSize().center()) {}

LLAlertLayerNew::LLAlertLayerNew(Size frameSize, Point centre) : LLNotouchLayerColor(kLightDimming) {
    frame_ = ui::panel(kFrame, frameSize).at(centre).in(this);
}

void LLAlertLayerNew::closeBtnOnTouched() {
    LLTools::playButtonEffect();
    close();
}

// An override must call this one, or the callback set with `setCallfuncO` doesn't run.
void LLAlertLayerNew::onExit() { onClosed_(); }

Label* LLAlertLayerNew::addTitle(const ui::Text& text, float fontSize, Color color, float fromTop) {
    return ui::label(text, fontSize, color).outline().at(kTop, 0, -fromTop).in(frame_);
}

Sprite* LLAlertLayerNew::addTitlePicture(std::string_view picture, float fromTop) {
    return ui::picture(picture).at(kTop, 0, -fromTop).in(frame_);
}

LLCellMenu* LLAlertLayerNew::addCloseButton(float fromRight, float fromTop) {
    // Silent, since `closeBtnOnTouched` plays the sound. The z of 1 keeps the cross in front of
    // content added at 0.
    return ui::closeButton([this] { closeBtnOnTouched(); })
        .silent()
        .at(kTopRight, -fromRight, -fromTop)
        .z(1)
        .in(frame_);
}

ui::Put<LLCellMenu> LLAlertLayerNew::dismissButton(std::string_view title, float fontSize, Size size) {
    return ui::button(title, fontSize, size, [this] { closeBtnOnTouched(); }).silent();
}

}  // namespace drel
