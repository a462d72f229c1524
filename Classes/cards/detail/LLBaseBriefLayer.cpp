#include "cards/detail/LLBaseBriefLayer.h"

namespace drel {

LLBaseBriefLayer::LLBaseBriefLayer(LLBaseCardData& card, Size frameSize, Point windowFraction)
    : LLAlertLayerNew(frameSize, {winSize().width * windowFraction.x, winSize().height * windowFraction.y}),
      card_(&card) {
    setOpacity(kDarkDimming);
}

ui::Put<NinePatch> LLBaseBriefLayer::descriptionBox(Size size, Color textColor) const {
    constexpr float kMargin = 16;
    constexpr float kHeadingRoom = 62;
    const Size room{size.width - 2 * kMargin, size.height - kHeadingRoom};

    auto box = ui::panel("common_blackframe.png", size);
    auto* heading = ui::label("简介", 30).pin(kTopLeft, kMargin, 10).in(box);
    ui::label(card_->getDesc(), 24, textColor).box(room.width).fit(0, room.height).anchor(kTopLeft).below(heading, 6);
    return box;
}

}  // namespace drel
