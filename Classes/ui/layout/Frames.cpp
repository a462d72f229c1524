/*
 * Puts together the shared grounds, panels and digit rows. The two functions that take a node add
 * their picture to it at once; the other node makers return theirs without a parent, so the caller
 * still has to place it.
 */
#include "ui/layout/Frames.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "ui/effect/LLGraySprite.h"

namespace drel::LLTools {

void addLayerBg(std::string_view picture, Node* node) {
    if (picture.empty() || !node) return;
    ui::picture(picture).anchor(kBottom).at(winSize().width / 2, 0).in(node);
}

Sprite* addCardGround(Node& node) {
    constexpr float kGroundScale = 2.5f;
    Sprite* ground = ui::picture("card_sprite_bg.png").at(winSize().center()).in(&node);
    const Size window = winSize();
    // Taking the largest ratio covers the window both ways: a ground of 256 x 400 in a window of
    // 768 x 1024 gives 3 and 2.56, so the scale is 3. The inner `max` keeps the divisor at 1 or
    // more for a picture with no size.
    ground->setScale(std::max({kGroundScale, window.width / std::max(ground->width(), 1.0f),
                               window.height / std::max(ground->height(), 1.0f)}));
    return ground;
}

NinePatch* standarFrame(Size size) {
    NinePatch* frame = ui::panel("common_titlebg_opaque.png", size);
    ui::panel("common_blackframe.png", {size.width * 0.95, size.height * 0.86}).centered(0, 5).in(frame);
    return frame;
}

NinePatch* standarCellBgSprite(Size size) {
    NinePatch* background = ui::panel("common_cellbg.png", size);
    ui::picture("common_cellline.png").scale(0.6, 1).atFraction(0.43, 0.5).in(background);
    return background;
}

Sprite* standarNumberWordSprite(int number) {
    constexpr int kDigitWidth = 28;
    constexpr int kPitch = 34;
    // A negative number shows as 0, so no minus sign reaches the digit names below.
    const std::string digits = std::to_string(std::max(number, 0));
    const int width = kPitch * static_cast<int>(digits.size()) - (kPitch - kDigitWidth);

    Sprite* holder = Sprite::create();
    // The row is centred on 0: three digits are 3 * 34 - 6 = 96 wide, so their centres stand at
    // -34, 0 and 34.
    int x = kDigitWidth / 2 - width / 2;
    for (char digit : digits) {
        ui::picture(strf("ui_num_%d.png", digit - '0')).at(x, 0).in(holder);
        x += kPitch;
    }
    return holder;
}

Node* numberWordNode(int number, float scale) {
    constexpr float kDigitHeight = 42;
    Sprite* digits = standarNumberWordSprite(number);
    digits->setScale(scale);
    // The digits lie in the sprite's own points, which its scale does not change, so the extent
    // found here is multiplied by the scale afterwards.
    float left = 0;
    float right = 0;
    for (const RefPtr<Node>& digit : digits->children()) {
        left = std::min(left, digit->position().x - digit->width() / 2);
        right = std::max(right, digit->position().x + digit->width() / 2);
    }
    Node* holder = ui::group({(right - left) * scale, kDigitHeight * scale});
    ui::put(digits).centered().in(holder);
    return holder;
}

Sprite* standarGraySprite(std::string_view picture) { return LLGraySprite::create(picture); }

// One beat lasts a second. Both scales are absolute, so a node that had a scale of its own ends
// each beat at 1.
Action createLabelJumpAction() { return repeatForever(sequence(scaleTo(0.5, 1.1f), scaleTo(0.5, 1))); }

}  // namespace drel::LLTools
