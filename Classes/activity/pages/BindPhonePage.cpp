/*
 * Binds a phone number to the player: the page opens a dialog, the dialog checks two entries,
 * sends the number and passes the server's answer back through a callback, and the page writes it
 * into its slice and redraws. reload() picks one of two views from that slice, the bind button or
 * the bound number with a recharge button. As the callback runs after the bind and again when the
 * dialog leaves the scene, bindSuccess() has to bear being called twice, and with null.
 */
#include "activity/pages/BindPhonePage.h"

#include <regex.h>

#include "activity/centre/ActivityState.h"
#include "activity/shop/LLPriceListLayer.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "ui/button/Buttons.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kDialogSize{600, 540};
constexpr int kDigits = 11;

// POSIX's extended expression, as the host platform checks it; one that can't be compiled matches nothing.
bool looksLikePhoneNumber(const std::string& text) {
    regex_t pattern;
    // The two anchors make the whole text count: a 1 and ten more digits, with nothing before or
    // after. On failure there is no compiled pattern to free, hence the return ahead of regfree().
    if (regcomp(&pattern, "^1[0-9]{10}$", REG_EXTENDED | REG_NOSUB) != 0) return false;
    const bool matches = regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&pattern);
    return matches;
}

}  // namespace

LLBindPhoneAlert::LLBindPhoneAlert() : LLAlertLayerNew(kDialogSize) {
    Node* frame = this->frame();
    addCloseButton(50, 40);
    auto* title = addTitlePicture("act15_bindphone.png");
    title->setY(kDialogSize.height - 30 - title->height() / 2);
    // Returns the box so that the next item can be hung below it; the order of the calls is the
    // order on the screen.
    const auto addBox = [&](const char* caption, Node* above) {
        auto* label = ui::label(caption, 28).below(above, 14);
        auto* box = ui::editBox({300, 60}, "common_blackframe.png", 28).below(label, 8);
        // Caps the length but doesn't ensure it, so refusalFor() still has to turn down shorter
        // entries.
        box->setMaxLength(kDigits);
        box->setKeyboard(KeyboardKind::phone);
        addCanTouchLayers(box);
        return box;
    };
    first_ = addBox("请输入手机号码:", title);
    second_ = addBox("请再次输入手机号码:", first_);
    auto* bind = ui::button("绑 定", 32, {156, 68}, [this] { bindBtnOnTouched(); }).below(second_, 20);
    addCanTouchLayers(bind);
    ui::label(LLTools::getUItextForKey("bingphone_warning"), 24, palette::kValue)
        .box(kDialogSize.width - 40, 80)
        .anchor(kTopLeft)
        .at(20, bind->y() - bind->height() / 2 - 12)
        .in(frame);
}

void LLBindPhoneAlert::setBindCallback(const Owner& owner, std::function<void(const std::string*)> callback) {
    // bound_ is read when the callback runs, not when it is set, so the same callback gives null
    // before a bind and the number after it. The pointer leads into the dialog, so a receiver must
    // copy the text, not keep the pointer.
    setCallfuncO(owner, [this, callback = std::move(callback)] { callback(bound_ ? &*bound_ : nullptr); });
}

std::string LLBindPhoneAlert::refusalFor(const std::string& first, const std::string& second) {
    if (first.empty()) return "大哥,请输入手机号码";
    // Ten bytes or fewer are refused without compiling the pattern.
    if (first.size() <= 10 || !looksLikePhoneNumber(first)) return "大哥,请输入正确的手机号码";
    // Compared after the first entry has passed: "123" with an empty second box is reported as a
    // wrong number, not as a mismatch.
    if (second.empty() || second != first) return "大哥,两次输入的手机号码不一致";
    return {};
}

void LLBindPhoneAlert::bindBtnOnTouched() {
    if (const std::string refusal = refusalFor(first_->text(), second_->text()); !refusal.empty()) {
        LLTools::showAlertBar(refusal);
        return;
    }
    requestForBind(first_->text());
}

void LLBindPhoneAlert::requestForBind(const std::string& number) {
    server_.call("bindphoneno", {{"phoneNo", number}}).failureText("将军,你的网络不给力").then([this](LLJson answer) {
        // Set before the callback, which reads it. The number comes from the answer, not from what
        // was typed.
        bound_ = answer["phoneNo"].toText();
        getCallfuncO()();
        close();
    });
}

bool LLActivity_15::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    const Size window = winSize();
    ui::picture("act_bg2.png").at(pageCentre()).in(this);
    auto* title = ui::picture("act15_title.png").in(this);
    title->setPosition({window.width / 2, pageTop() - 10 - title->height() / 2});

    // Hidden, like the recharge button, until reload() knows whether a number is bound.
    numberFrame_ = ui::panel("touming_frame.png", {380, 64}).hidden().in(this);
    numberFrame_->setPosition({window.width / 2, title->y() - title->height() / 2 - 16 - 32});
    auto* caption = ui::label("手机号:", 30, palette::kSand).anchor(kLeft).at(20, 32).in(numberFrame_);
    number_ = ui::label("", 28).anchor(kLeft).after(caption, 10);

    recharge_ = ui::pictureButton("rechargenow_btn.png", [this] { rechargeBtnOnTouched(); }).hidden().in(this);
    recharge_->setPosition({window.width / 2, numberFrame_->y() - 32 - 20 - recharge_->height() / 2});
    // In the unbound view the bind button takes the place of the number and the recharge button, under the title: at
    // 60 above the window's centre it would lie on the description's panel in a tall window.
    bind_ = ui::pictureButton("act15_bindbtn.png", [this] { bindBtnOnTouched(); }).in(this);
    bind_->setPosition({window.width / 2, title->y() - title->height() / 2 - 20 - bind_->height() / 2});

    // Measured from the recharge button even while that is hidden, so the panel has the same
    // height in both views.
    const float panelTop = recharge_->y() - recharge_->height() / 2 - 20;
    auto* panel = ui::panel("act_c9_bg1.png", {580, panelTop - 110}).anchor(kBottom).in(this);
    panel->setPosition({window.width / 2, 110});
    LLScrollView* view = ui::scrollView({{10, 10}, {560, panel->height() - 20}}).in(panel);
    Node* time = ui::row({ui::label("活动时间:", 28), time_ = ui::label("", 28).get()}, 8).get();
    description_ = ui::label("", 24, palette::kSand).box(540).get();
    ui::stackFromTop(*view, {ui::column({time, description_}, 12).get()});
    return true;
}

void LLActivity_15::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    const int state = slice["state"].toInt();
    const std::string number = slice["phoneNo"].toText();
    time_->setText(slice["time"].toText());
    description_->setText(slice["des"].toText());
    // Both are needed: state 1 with an empty number still shows the bind button.
    const bool bound = state == 1 && !number.empty();
    numberFrame_->setVisible(bound);
    recharge_->setVisible(bound);
    bind_->setVisible(!bound);
    number_->setText(number);
}

void LLActivity_15::bindBtnOnTouched() {
    LLBindPhoneAlert* alert = LLBindPhoneAlert::create();
    alert->setBindCallback(*this, [this](const std::string* number) { bindSuccess(number); });
    alert->show();
}

void LLActivity_15::rechargeBtnOnTouched() {
    LLPriceListLayer* prices = LLPriceListLayer::create();
    prices->setIsShowBind(false);
    prices->show();
}

void LLActivity_15::bindSuccess(const std::string* number) {
    // Stands before the null check, so it also runs when the dialog was closed without a bind.
    activityState().setShowBindPhone(false);
    if (!number || number->empty()) return;
    // Brings the slice to what reload() takes for bound. The dialog's second call writes the same
    // values again and changes nothing on the screen.
    setMember(slice_, "state", 1);
    setMember(slice_, "phoneNo", *number);
    setNewJsonValue(slice_);
    reload();
}

}  // namespace drel
