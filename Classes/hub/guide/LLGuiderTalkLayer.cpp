#include "hub/guide/LLGuiderTalkLayer.h"

#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr Size kFrameSize{340, 178};
// 290 wide, not 90 % of the frame (306): from 30 in, so wide, the words ran into the frame's right border.
// Words taller than 70 % of the frame step down in size, where the box of the words would cut them off.
constexpr Size kTextRoom{kFrameSize.width - 50, kFrameSize.height * 0.7f};
constexpr float kLargestFont = 26;
constexpr float kSmallestFont = 16;

}  // namespace

LLGuiderTalkLayer* LLGuiderTalkLayer::create(std::string_view words) { return drel::create<LLGuiderTalkLayer>(words); }

LLGuiderTalkLayer::LLGuiderTalkLayer(std::string_view words) {
    setSize({540, 400});
    setAnchor(kCenter);
    auto* frame = ui::panel("common_frame3.png", kFrameSize).pin(kLeft).in(this);
    words_ = ui::label("", kLargestFont, palette::kValue).box(kTextRoom.width).anchor(kLeft).at(kLeft, 30, 0).in(frame);
    ui::picture("guide_36C.png").after(frame, 30);
    setTalkWord(words);
}

void LLGuiderTalkLayer::setTalkWord(std::string_view words) {
    words_->setText(words);
    words_->setFontSize(kLargestFont);
    while (words_->height() > kTextRoom.height && words_->fontSize() > kSmallestFont) {
        words_->setFontSize(words_->fontSize() - 2);
    }
}

LLGuiderTalkLayer* LLTools::createTalkWordLayer(std::string_view words, Point point) {
    LLGuiderTalkLayer* talk = LLGuiderTalkLayer::create(words);
    if (talk) talk->setPosition(point);
    return talk;
}

}  // namespace drel
