/*
 * Serves as the base of the card popups: it keeps a counted reference to the card, places the
 * frame by a fraction of the window and dims what lies behind. descriptionBox() only builds the
 * dark panel; the derived class positions it.
 */
#include "cards/detail/LLBaseBriefLayer.h"

#include <algorithm>

namespace drel {

LLBaseBriefLayer::LLBaseBriefLayer(LLBaseCardData& card, Size frameSize, Point windowFraction)
    : LLAlertLayerNew(frameSize, {winSize().width * windowFraction.x, winSize().height * windowFraction.y}),
      card_(&card) {
    setOpacity(kDarkDimming);
}

ui::Put<NinePatch> LLBaseBriefLayer::descriptionBox(Size size, Color textColor, DescriptionPlaces places,
                                                    Point textShare) const {
    constexpr float kBottomMargin = 6;

    auto box = ui::panel("common_blackframe.png", size);
    auto* heading = ui::label("简介", 30).pin(kTopLeft, places.heading.x, places.heading.y).in(box);
    // With a heading 30 down and, say, 36 high, the text starts at 30 + 36 + 10 = 76. In a box 400
    // high the share of 0.8 would allow 320, but only 400 - 76 - 6 = 318 is left, so 318 is used.
    const float textTop = places.textFromTop > 0 ? places.textFromTop : places.heading.y + heading->height() + 10;
    // A long description shrinks rather than reach past the box's bottom, which its share of the height may pass.
    const float height = std::min(size.height * textShare.y, size.height - textTop - kBottomMargin);
    ui::label(card_->getDesc(), 24, textColor)
        .box(size.width * textShare.x)
        .fit(0, height)
        .anchor(kTopLeft)
        .at(kTopLeft, places.heading.x, -textTop)
        .in(box);
    return box;
}

}  // namespace drel
