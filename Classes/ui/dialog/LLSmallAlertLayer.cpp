/*
 * Shows a small box with an optional title, an optional text and a button for each caption. A
 * button's index is fixed when it is made and serves as its tag, as its place in the layout and as
 * what the delegate and the handler receive. `messageBox` relies on this to find the chosen entry.
 * Any button closes the box after both have been told.
 */
#include "ui/dialog/LLSmallAlertLayer.h"

#include <algorithm>

namespace drel {
namespace {

constexpr Size kFrameSize{580, 400};
constexpr Size kButtonSize{156, 66};
constexpr float kTitleY = kFrameSize.height * 0.86f;
constexpr float kRowGap = 20;

}  // namespace

LLSmallAlertLayer* LLSmallAlertLayer::create(OptionalText title, OptionalText text,
                                             const std::vector<std::string>& buttons) {
    return drel::create<LLSmallAlertLayer>(title, text, buttons);
}

LLSmallAlertLayer::LLSmallAlertLayer(OptionalText title, OptionalText text, const std::vector<std::string>& buttons)
    : LLAlertLayerNew(kFrameSize) {
    setTouchPriority(touch_priority::kMessageBox);
    // `addTitle` measures from the top: 400 - 344 = 56.
    if (title) addTitle(*title, 38, kWhite, kFrameSize.height - kTitleY);
    if (text) {
        text_ = ui::label(*text, 26)
                    .box(kFrameSize.width * 0.8, kFrameSize.height - 110, HAlign::left, VAlign::center)
                    .pin(kTop, 50)
                    .in(frame());
    }
    for (const std::string& caption : buttons) {
        const int index = static_cast<int>(buttons_.size());
        buttons_.push_back(
            ui::button(caption, 32, kButtonSize, [this, index] { buttonOnTouched(index); }).tag(index).in(frame()));
    }
    // Without buttons `perRow` is 0, but the loop that divides by it then doesn't run.
    placeButtons(static_cast<int>(buttons_.size()), 1, 20);
}

// Tags fill the rows from left to right, top row first. Four in one row get cells of 145, so the
// buttons shrink to 145 / 156, about 0.93.
void LLSmallAlertLayer::placeButtons(int perRow, int rows, float bottomMargin) {
    for (LLCellMenu* button : buttons_) {
        const float cellWidth = kFrameSize.width / perRow;
        const int rowsBelow = rows - 1 - button->tag() / perRow;
        button->setScale(std::min(1.0f, cellWidth / kButtonSize.width));
        button->setPosition(cellWidth * (button->tag() % perRow + 0.5f),
                            kButtonSize.height / 2 + bottomMargin + rowsBelow * (kButtonSize.height + kRowGap));
    }
}

void LLSmallAlertLayer::setBtnColumn(int rows) {
    if (buttons_.empty()) return;
    const int count = static_cast<int>(buttons_.size());
    // The clamp keeps this at 1 or more. It rounds down, so there may be more rows than asked for:
    // 5 buttons in 2 rows gives 2 a row and thus 3 rows.
    const int perRow = count / std::clamp(rows, 1, count);
    placeButtons(perRow, (count + perRow - 1) / perRow, 10);
    // The first button is in the top row, so the text gets the room above it. With two rows it is
    // at 129, which leaves 344 - 129 - 60 = 155; with four, at 301, the result would be negative
    // and becomes 1.
    if (text_) text_->setBox({text_->box().width, std::max(1.0f, kTitleY - buttons_.front()->y() - 60)});
}

void LLSmallAlertLayer::setString(std::string_view text) {
    if (text_) text_->setText(text);
}

void LLSmallAlertLayer::onEnter() {
    if (showAnimation_) runAnimation();
}

void LLSmallAlertLayer::runAnimation() {
    // Grows from nothing to 1.2 and settles at 1, in 0.4 seconds altogether.
    frame()->setScale(0);
    frame()->run(sequence(scaleTo(0.2, 1.2f), scaleTo(0.2, 1)));
}

void LLSmallAlertLayer::buttonOnTouched(int index) {
    if (delegate_) delegate_->LLAlertLayerButtonOnTouched(this, index);
    onButton_(index);
    close();
}

LLSmallAlertLayer* ui::messageBox(const Owner& owner, std::string_view title, std::string_view text,
                                  std::vector<Choice> choices) {
    std::vector<std::string> captions;
    for (const Choice& choice : choices) captions.push_back(choice.title);

    LLSmallAlertLayer* box = LLSmallAlertLayer::create(title, text, captions);
    // The captions were copied in the same order, so the index fits `choices`, which the handler
    // now owns. A choice without an action just closes the box.
    box->onButton(owner, [choices = std::move(choices)](int index) {
        if (choices[index].onChosen) choices[index].onChosen();
    });
    box->show();
    return box;
}

}  // namespace drel
