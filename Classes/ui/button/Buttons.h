// Buttons made and placed in one line. Each plays the button sound before its handler, unless made `silent()`.
#pragma once

#include <functional>
#include <string_view>

#include "ui/button/LLCellMenu.h"
#include "ui/layout/Layout.h"

namespace drel::ui {

// The standard button, which turns grey when disabled: 150 x 70 with a 32-point title, or as given.
Put<LLCellMenu> button(std::string_view title, TapHandler onTap);
Put<LLCellMenu> button(std::string_view title, float fontSize, Size size, TapHandler onTap);

// A picture as a button, with another for while it is pressed or selected.
Put<LLCellMenu> pictureButton(std::string_view picture, TapHandler onTap);
Put<LLCellMenu> pictureButton(std::string_view normal, std::string_view pressed, TapHandler onTap);

// A label or picture in the middle of such a button.
Put<LLCellMenu> captionButton(Node* caption, std::string_view normal, std::string_view pressed, TapHandler onTap);

// Any node as a button, at the size that it is scaled to.
Put<LLCellMenu> nodeButton(Node* face, TapHandler onTap);

inline constexpr std::string_view kCloseButtonPicture = "common_closebtn.png";
Put<LLCellMenu> closeButton(TapHandler onTap);

// Starts without its mark, flips at each tap and then reports.
Put<LLCellMenuChoose> checkBox(std::string_view title, float fontSize, Size size,
                               std::function<void(bool checked)> onChanged = {});

}  // namespace drel::ui
