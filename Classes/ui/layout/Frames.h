// The standard backgrounds, frames and ornaments.
#pragma once

#include <string_view>

#include "ui/layout/Layout.h"

namespace drel::LLTools {

// Stands the picture on the bottom centre of the window.
void addLayerBg(std::string_view picture, Node* node);

// The card's ground, 2.5 times its size, at the window's centre behind a screen: larger where the window is, since
// 2.5 times would leave bands at the sides of 768 x 1024.
Sprite* addCardGround(Node& node);

// A panel with a dark well in it.
NinePatch* standarFrame(Size size);

// A list row's panel with a dividing line.
NinePatch* standarCellBgSprite(Size size);

// A number in the digits of the sheet "ui_num_word", which the caller holds, centred on an empty sprite.
Sprite* standarNumberWordSprite(int number);

// The same in a holder of the digits' size at that scale, for rows and anchors.
Node* numberWordNode(int number, float scale = 1);

// Null when the picture is missing.
Sprite* standarGraySprite(std::string_view picture);

// An endless gentle pulse.
Action createLabelJumpAction();

}  // namespace drel::LLTools
