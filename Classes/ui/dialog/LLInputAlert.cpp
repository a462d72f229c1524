/*
 * Takes a text from the player and hands it first to the delegate, then to the owner's handler, if
 * they are set, before it closes. Cancelling goes through the base's `closeBtnOnTouched` and sends
 * nothing. The delegate also hears when the dialog enters and leaves the stage.
 */
#include "ui/dialog/LLInputAlert.h"

#include "engine/base/Format.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr Size kFrameSize{592, 408};
constexpr Size kWellSize{514, 245};
constexpr int kDefaultMaxLength = 50;

}  // namespace

LLInputAlert::LLInputAlert() : LLAlertLayerNew(kFrameSize, winSize().at({0.5, 0.6})) {
    setOpacity(kDarkDimming);
    Node* well = ui::panel("common_blackframe.png", kWellSize).pin(kBottom, 104).in(frame());
    title_ = ui::label("", 24, palette::kValue).at(kTop, 0, -40).in(frame());
    // Centred in its well: at the window's middle plus 140 its first line would run 1.5 over the well's top border in a
    // window 960 high.
    editBox_ = ui::editBox({kWellSize.width * 0.9, kWellSize.height - 40}, {}, 28).centered().in(well);
    // Writes to both the edit box and the title, so both must exist by now.
    setMaxLength(kDefaultMaxLength);

    ui::button("发送", [this] { confirmBtnOnTouched(); }).at(kBottom, 100, 60).in(frame());
    dismissButton("取消").at(kBottom, -100, 60).in(frame());
}

LLInputAlert* LLInputAlert::open(const Owner& owner, std::string_view text, SendHandler handler) {
    LLInputAlert* input = create();
    input->setString(text);
    input->onSend(owner, std::move(handler));
    input->show();
    return input;
}

void LLInputAlert::setString(std::string_view text) { editBox_->setText(text); }

void LLInputAlert::setTitle(std::string_view text) { title_->setText(text); }

// Replaces any title, so a custom one has to be set after the limit.
void LLInputAlert::setMaxLength(int length) {
    editBox_->setMaxLength(length);
    setTitle(strf("发表聊天内容最多%d字", length));
}

void LLInputAlert::confirmBtnOnTouched() {
    // A copy, so both receivers get the same text even if the first changes the box.
    const std::string text = editBox_->text();
    // The dialog stays open for another try. Only a length of zero counts as empty; spaces are
    // sent.
    if (text.empty()) return LLTools::showAlertBar("请不要发送空消息");
    if (delegate_) delegate_->LLInputAlertConfirmButtonOnTouched(this, text);
    onSend_(text);
    close();
}

void LLInputAlert::onEnter() {
    if (delegate_) delegate_->LLInputAlertDidAppear();
}

// The base runs the close callback, so that comes before the delegate's notice.
void LLInputAlert::onExit() {
    LLAlertLayerNew::onExit();
    if (delegate_) delegate_->LLInputAlertDisAppear();
}

}  // namespace drel
