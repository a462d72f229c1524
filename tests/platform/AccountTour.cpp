/*
 * Walks through the account boxes and takes a picture of each: login, sign-up, the tip after it,
 * and the password change. The steps depend on each other, because the account signed up here is
 * the one whose password is changed later.
 */
#include "platform/account/AccountLayers.h"
#include "platform/account/AccountManager.h"
#include "tests/support/Tour.h"
#include "ui/layout/Layout.h"

namespace drel {

DREL_TOUR(Account) {
    Layer* backdrop = show(Layer::create());
    ui::picture("login_bg.png").centered().in(backdrop);
    AcceptLoginDelegate accepting;
    AccountManager& accounts = *AccountManager::GetInstance();
    accounts.DoLogin(&accepting);
    wait(0.5);
    screenshot("account_login");

    tap("login_btn_register.png");
    auto* signUp = nodeOf<RegisterLayer>();
    signUp->firstField()->setText("zhaoyun");
    signUp->secondField()->setText("changban1");
    tap(signUp->checkBox());
    screenshot("account_register");
    // Asks for the button beside the tick, since the login box uses the same picture.
    tap(Thing("login_btn_register.png").near("login_password_show.png"));
    until("恭喜您注册成功!");
    wait(0.3);
    screenshot("account_tip");
    wait(2);

    accounts.OpenLoginLayer();
    tap("login_btn_modify.png");
    auto* change = nodeOf<ModifyLayer>();
    change->firstField()->setText("changban1");
    change->secondField()->setText("changban2");
    screenshot("account_modify");
    tap(Thing("login_btn_modify.png").near("login_newpassword.png"));
    until("恭喜您更改密码成功!");
    tap("login_closebtn.png");
}

}  // namespace drel
