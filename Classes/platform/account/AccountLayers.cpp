/*
 * Shows the login, registration and password-change boxes and the brief tip, and runs the boxes'
 * requests to the account service. The shared base lays out two fields and a check box. Its submit
 * checks both lengths, gets the address from the subclass and sends it; received then turns
 * failures into tips and calls the subclass's succeeded only for code 0. The layers differ in
 * captions, buttons, address and what success leads to. A single time stamp holds back a repeated
 * tap while a request is running.
 */
#include "platform/account/AccountLayers.h"

#include "core/tools/Texts.h"
#include "engine/base/Clock.h"
#include "engine/io/HttpClient.h"
#include "engine/time/Action.h"
#include "platform/account/AccountManager.h"
#include "ui/button/Buttons.h"
#include "ui/button/ControlButtons.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kDimming = 100;
constexpr std::size_t kShortest = 4;
constexpr std::size_t kLongest = 16;
constexpr Size kFieldSize{200, 40};
constexpr float kFieldFont = 22;
constexpr float kButtonScale = 0.8f;  // at full size the three buttons, 110 apart, overlapped by 20
constexpr float kCheckScale = 0.5f;
constexpr float kCaptionRight = 110;
constexpr float kFieldLeft = 118;
constexpr float kFirstRow = 180;
constexpr float kSecondRow = 138;  // not 130: there the fields overlapped the check row
constexpr float kCheckRow = 95;    // not 80: there the check box overlapped the buttons' row
constexpr float kButtonRow = 45;

constexpr const char* kPasswordTip = "密码必须4-16字符之间";
constexpr const char* kBadAnswer = "返回数据出错";

// The length is in bytes, and both limits are included: 4 and 16 pass, 3 and 17 do not.
bool fits(const std::string& text) { return text.size() >= kShortest && text.size() <= kLongest; }

void tip(const std::string& text) { AccountManager::GetInstance()->OpenTipsLayer(text); }

ui::Put<LLCellMenu> boxButton(const char* picture, TapHandler onTap) {
    return ui::pictureButton(picture, std::move(onTap)).scale(kButtonScale);
}

// Only the value is encoded, so an "&" or "=" that the player types cannot split the query: a&b
// becomes a%26b.
std::string query(std::string_view name, const std::string& value) {
    return strf("%s=%s", name, LLTools::urlEncode(value));
}

}  // namespace

AccountBox::AccountBox(const Look& look) : LLNotouchLayerColor(kDimming), firstTip_(look.firstTip) {
    panel_ = ui::panel("login_login_bg.png", kSize).centered().in(this);
    ui::pictureButton("login_closebtn.png", [this] { closeBtnOnTouched(); })
        .scale(0.6)
        .pin(kTopRight, 5)
        .z(1)
        .in(panel_);

    // Captions end at x 110 and fields begin at 118, so the gap is 8 in both rows however wide the
    // caption picture is.
    const auto addField = [this](const char* caption, float row, bool hidden) {
        ui::picture(caption).anchor(kRight).at(kCaptionRight, row).in(panel_);
        EditBox* field =
            ui::editBox(kFieldSize, "login_inputtext_bg.png", kFieldFont).anchor(kLeft).at(kFieldLeft, row).in(panel_);
        // The field stops at the same upper limit that submit checks, so in practice the check
        // catches texts that are too short.
        field->setMaxLength(static_cast<int>(kLongest));
        if (hidden) field->setKeyboard(KeyboardKind::password);
        return field;
    };
    first_ = addField(look.firstCaption, kFirstRow, look.firstHidden);
    second_ = addField(look.secondCaption, kSecondRow, true);

    auto* caption = ui::picture(look.checkCaption).anchor(kRight).at(kFieldLeft + 110, kCheckRow).in(panel_);
    check_ =
        ui::put(drel::create<ui::Fitted<CheckBox>>("login_choose_uncheck.png", "login_choose_checked.png", look.ticked))
            .scale(kCheckScale)
            .after(caption, 12);
}

// The default is to go back to the login box; the login box itself overrides this.
void AccountBox::closeBtnOnTouched() { AccountManager::GetInstance()->OpenLoginLayer(); }

// For boxes whose check box means "show the password". It acts on the second field alone, and
// those boxes start unticked to match that field's hidden keyboard.
void AccountBox::showPasswordWhileTicked() {
    check_->onChange(
        [this](bool ticked) { second_->setKeyboard(ticked ? KeyboardKind::text : KeyboardKind::password); });
}

// The order of the pair matters: submit checks the texts in this order and passes them to address
// in the same order.
std::pair<std::string, std::string> AccountBox::texts() const { return {first_->text(), second_->text()}; }

void AccountBox::submit() {
    const auto [first, second] = texts();
    if (!fits(first)) return tip(firstTip_);
    if (!fits(second)) return tip(kPasswordTip);
    // 0 means that no request is running. Once kPatience has passed, a new request is allowed even
    // if the last one was never answered.
    if (requestedAt_ != 0 && wallClock() - requestedAt_ < kPatience) return tip("正在为您请求中!!");

    requestedAt_ = wallClock();
    HttpClient::shared().send({.url = address(first, second)}, *this,
                              [this](const HttpResponse& response) { received(response); });
}

void AccountBox::received(const HttpResponse& response) {
    // Cleared before any of the returns below, so the player can try again at once whatever the
    // answer was.
    requestedAt_ = 0;
    constexpr int kOk = 200;
    // Status 0 passes on to the next check, which shows the request's own error text; a status
    // such as 404 gets the general tip.
    if (response.status != 0 && response.status != kOk) return tip("请求信息错误");
    if (!response.succeeded) return tip(response.error);
    const std::optional<LLJson> answer = LLJson::tryParse(response.body);
    // Covers a body that is not JSON as well as one without a code, and must come before the
    // answer is dereferenced.
    if (!answer || !answer->has("code")) return tip(kBadAnswer);
    // Any code but 0 is a refusal. The service's message is shown, or the general text if it sent
    // none.
    if ((*answer)["code"].toInt() != 0) {
        const std::string message = (*answer)["err_msg"].toText();
        return tip(message.empty() ? kBadAnswer : message);
    }
    succeeded(*answer);
}

LoginLayer::LoginLayer()
    : AccountBox({.firstCaption = "login_username.png",
                  .secondCaption = "login_password.png",
                  .checkCaption = "login_password_remember.png",
                  .firstHidden = false,
                  .ticked = true,
                  .firstTip = "账号必须4-16字符之间"}) {
    AccountManager& accounts = *AccountManager::GetInstance();
    // The account and password saved at the last login are filled in, so a returning player may
    // only need to tap the button.
    firstField()->setText(accounts.GetSaveUser());
    secondField()->setText(accounts.GetSavePassword());
    boxButton("login_btn_login.png", [this] { submit(); }).at(70, kButtonRow).in(panel());
    boxButton("login_btn_register.png", [] { AccountManager::GetInstance()->OpenRegisterLayer(); })
        .at(180, kButtonRow)
        .in(panel());
    boxButton("login_btn_modify.png", [] { AccountManager::GetInstance()->OpenModifyLayer(); })
        .at(290, kButtonRow)
        .in(panel());
}

// The password is sent as the result of CalcCryptPassword, not as typed; the account goes as it
// is.
std::string LoginLayer::address(const std::string& account, const std::string& password) const {
    return AccountManager::GetInstance()->GetLoginUrl() + "?" + query("user", account) + "&" +
           query("password", AccountManager::CalcCryptPassword(password));
}

void LoginLayer::succeeded(const LLJson& answer) {
    AccountManager& accounts = *AccountManager::GetInstance();
    // Without the tick the account is still saved but with an empty password, so the next login
    // box shows the name alone.
    accounts.SaveUserPassword(firstField()->text(), checkBox()->isTicked() ? secondField()->text() : "");
    accounts.NotifyLoginSuccess(answer["uid"].toText(), answer["timestamp"].toText(), answer["token"].toText());
    // Closing comes last, since the steps before it still read this box's fields.
    accounts.CloseShowLayer();
}

// There is no box to go back to from here, so closing cancels the login as a whole.
void LoginLayer::closeBtnOnTouched() { AccountManager::GetInstance()->CancelLoginAction(); }

RegisterLayer::RegisterLayer()
    : AccountBox({.firstCaption = "login_username.png",
                  .secondCaption = "login_password.png",
                  .checkCaption = "login_password_show.png",
                  .firstHidden = false,
                  .ticked = false,
                  .firstTip = "账号必须4-16字符之间"}) {
    showPasswordWhileTicked();
    boxButton("login_btn_register.png", [this] { submit(); }).at(180, kButtonRow).in(panel());
}

std::string RegisterLayer::address(const std::string& account, const std::string& password) const {
    return AccountManager::GetInstance()->GetRegisterUrl() + "?" + query("user", account) + "&" +
           query("password", AccountManager::CalcCryptPassword(password));
}

void RegisterLayer::succeeded(const LLJson& answer) {
    AccountManager& accounts = *AccountManager::GetInstance();
    tip("恭喜您注册成功!");
    // Saved whatever the check box says, because here it means showing the password, not
    // remembering it.
    accounts.SaveUserPassword(firstField()->text(), secondField()->text());
    // A new account is logged in straight away with the answer's values, without a trip through
    // the login box.
    accounts.NotifyLoginSuccess(answer["uid"].toText(), answer["timestamp"].toText(), answer["token"].toText());
    accounts.CloseShowLayer();
}

ModifyLayer::ModifyLayer()
    : AccountBox({.firstCaption = "login_password.png",
                  .secondCaption = "login_newpassword.png",
                  .checkCaption = "login_password_show.png",
                  .firstHidden = true,
                  .ticked = false,
                  .firstTip = kPasswordTip}) {
    showPasswordWhileTicked();
    boxButton("login_btn_modify.png", [this] { submit(); }).at(180, kButtonRow).in(panel());
}

// The box shows the old password above the new one, while submit and address take the new one
// first, so the pair is swapped. The new password is therefore also the first to be checked.
std::pair<std::string, std::string> ModifyLayer::texts() const { return {secondField()->text(), firstField()->text()}; }

// The service needs to know whose password changes: the account last logged into goes with the two digests.
std::string ModifyLayer::address(const std::string& newPassword, const std::string& oldPassword) const {
    AccountManager& accounts = *AccountManager::GetInstance();
    return accounts.GetModifyUrl() + "?" + query("newpassword", AccountManager::CalcCryptPassword(newPassword)) + "&" +
           query("password", AccountManager::CalcCryptPassword(oldPassword)) + "&" +
           query("user", accounts.GetSaveUser());
}

// The answer's content is not needed. Unlike registration, a change does not log the player in but
// leads back to the login box.
void ModifyLayer::succeeded(const LLJson&) {
    tip("恭喜您更改密码成功!");
    AccountManager::GetInstance()->OpenLoginLayer();
}

TipShowLayer::TipShowLayer(const std::string& text) {
    setSize(kSize);
    setAnchor(kCenter);
    // Lets the fade of this node reach the panel and label, which are its children.
    setCascadesOpacity(true);
    ui::panel("login_tips_bg.png", kSize).centered().in(this);
    ui::label(text, 20).fit(kSize.width - 20).centered().in(this);
}

void TipShowLayer::onEnter() {
    // Starts invisible, so the tip does not flash at full strength before the fade. It fades in
    // for 0.1 seconds, rises 100 in 0.5, stays for 1 and then removes itself, 1.6 seconds in all,
    // so nobody has to close it.
    setOpacity(0);
    run(sequence(fadeIn(0.1), moveBy(0.5, {0, 100}), delay(1), removeSelf()));
}

}  // namespace drel
