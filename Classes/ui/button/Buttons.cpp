/*
 * Wraps the LLCellMenu factories so that a button is made, given its sound and placed in one
 * expression. The shorter overloads pass on to the fuller ones, and all of them end in withSound,
 * which returns the Put that the caller chains its placement on.
 */
#include "ui/button/Buttons.h"

namespace drel::ui {
namespace {

template <class Button>
Put<Button> withSound(Button* button) {
    button->setPlaysSound(true);
    return put(button);
}

}  // namespace

Put<LLCellMenu> button(std::string_view title, TapHandler onTap) {
    return button(title, LLCellMenu::kStandardFontSize, LLCellMenu::kStandardSize, std::move(onTap));
}

Put<LLCellMenu> button(std::string_view title, float fontSize, Size size, TapHandler onTap) {
    return withSound(LLCellMenu::createStandarEnableBtn(title, fontSize, size, std::move(onTap)));
}

Put<LLCellMenu> pictureButton(std::string_view picture, TapHandler onTap) {
    return pictureButton(picture, picture, std::move(onTap));
}

Put<LLCellMenu> pictureButton(std::string_view normal, std::string_view pressed, TapHandler onTap) {
    // The normal picture's name goes in again as the disabled one, which the factory turns grey.
    return withSound(LLCellMenu::create(normal, pressed, normal, std::move(onTap)));
}

Put<LLCellMenu> captionButton(Node* caption, std::string_view normal, std::string_view pressed, TapHandler onTap) {
    // This overload sets no disabled picture, so a disabled button keeps showing its normal one.
    return withSound(LLCellMenu::create(caption, normal, pressed, std::move(onTap)));
}

Put<LLCellMenu> nodeButton(Node* face, TapHandler onTap) {
    return withSound(LLCellMenu::create(face, nullptr, nullptr, std::move(onTap)));
}

Put<LLCellMenu> closeButton(TapHandler onTap) { return pictureButton(kCloseButtonPicture, std::move(onTap)); }

Put<LLCellMenuChoose> checkBox(std::string_view title, float fontSize, Size size,
                               std::function<void(bool checked)> onChanged) {
    // Made without a handler, because the handler has to refer to the finished box.
    LLCellMenuChoose* box = LLCellMenuChoose::create(title, fontSize, size, {});
    box->unselected();
    box->setTarget([box, onChanged = std::move(onChanged)] {
        // The flip comes before the report, so that onChanged receives the new state.
        box->setSelected(!box->isSelected());
        if (onChanged) onChanged(box->isSelected());
    });
    return withSound(box);
}

}  // namespace drel::ui
