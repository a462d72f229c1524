// The game's own account boxes against the dev server's account service, and against one that misbehaves.
#include <chrono>
#include <thread>

#include "engine/io/UserDefaults.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/account/AccountLayers.h"
#include "platform/account/AccountManager.h"
#include "tests/platform/PackageServer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

// Notes each outcome in the order it arrives. One success appends to both admitted and tokens, so
// equal indexes belong to the same login.
struct Outcomes : LoginDelegate {
    void loginSuccess(const std::string& uid, const std::string&, const std::string& token) override {
        admitted.push_back(uid);
        tokens.push_back(token);
    }
    void loginFailed(const std::string& reason) override { failures.push_back(reason); }

    std::vector<std::string> admitted;
    std::vector<std::string> tokens;
    std::vector<std::string> failures;
};

class Accounts : public GameTest {
protected:
    Accounts() {
        // The boxes open over an empty scene. The address is set here because the manager is
        // shared through GetInstance(), and a test may have pointed it at a PackageServer that is
        // gone by now.
        emptyScene();
        accounts.SetBaseUrl("");
    }

    // Types into the two fields of the box that shows, and presses its main button.
    template <class Box>
    void fill(const std::string& first, const std::string& second) {
        // The box is looked up by its type, so the call fails if another kind of box is open.
        // ASSERT_TRUE needs a function that returns void, which is why the helpers hand nothing
        // back.
        Box* box = nodeOf<Box>();
        ASSERT_TRUE(box);
        box->firstField()->setText(first);
        box->secondField()->setText(second);
    }

    // Sets the texts directly instead of typing them, which is enough where the test is about the
    // answer and not the input. The button is found by its picture.
    template <class Box>
    void send(const std::string& first, const std::string& second, const char* button) {
        fill<Box>(first, second);
        tap(button);
    }

    // As a player would: a tap on each field, and the keyboard.
    void signUp(const std::string& name, const std::string& password) {
        accounts.OpenRegisterLayer();
        auto* box = nodeOf<RegisterLayer>();
        tap(box->firstField());
        type(name);
        tap(box->secondField());
        // The line break ends the input and does not become part of the password, as the check of
        // the second field shows.
        type(password + "\n");
        EXPECT_EQ(box->firstField()->text(), name);
        EXPECT_EQ(box->secondField()->text(), password);
        // The login box has a button with the same picture, so the one beside the password tick is
        // asked for.
        tap(Thing("login_btn_register.png").near("login_password_show.png"));
        // The tip comes with the service's answer, so on return the account exists and can be used
        // to log in.
        until("恭喜您注册成功!");
    }

    AccountManager& accounts = *AccountManager::GetInstance();
    Outcomes outcomes;
};

TEST_F(Accounts, SigningUpLetsThePlayerInAndTheLoginBoxRemembers) {
    // The delegate is handed over before the sign-up here, so the sign-up itself counts as the
    // first admission.
    accounts.DoLogin(&outcomes);
    tap("login_btn_register.png");
    signUp("zhaoyun", "changban1");
    EXPECT_EQ(outcomes.admitted, std::vector<std::string>{"100001"});
    EXPECT_EQ(outcomes.tokens.back().size(), 32u);
    EXPECT_FALSE(accounts.shownBox());
    EXPECT_EQ(accounts.GetSaveUser(), "zhaoyun");
    EXPECT_EQ(accounts.GetSavePassword(), "changban1");
    // The stored text differs from the password although GetSavePassword() gives the password
    // back, so the manager converts it on the way in and out.
    EXPECT_NE(UserDefaults::shared().get("AutoLoginPassword"), "changban1");

    accounts.OpenLoginLayer();
    auto* box = nodeOf<LoginLayer>();
    EXPECT_EQ(box->firstField()->text(), "zhaoyun");
    EXPECT_EQ(box->secondField()->text(), "changban1");
    tap("login_btn_login.png");
    // Waits for the count and not the uid, because the second login brings the same uid as the
    // first.
    until([&] { return outcomes.admitted.size() == 2; });
    EXPECT_EQ(outcomes.admitted.back(), "100001");
    EXPECT_EQ(accounts.lastUid(), "100001");

    accounts.OpenLoginLayer();
    // The box opens ticked, so this tap clears it; the saved password is dropped by the login that
    // follows.
    tap(nodeOf<LoginLayer>()->checkBox());
    tap("login_btn_login.png");
    until([&] { return outcomes.admitted.size() == 3; });
    EXPECT_EQ(accounts.GetSavePassword(), "") << "an unticked box forgets the password";
}

TEST_F(Accounts, TheLoginBoxIsDrawnAtItsOwnSize) {
    accounts.DoLogin(&outcomes);
    const Rect box = rectOf("login_login_bg.png");
    EXPECT_EQ(box.size(), Size(350, 250));
    // The name row's centre lies 180 above the lower edge of a box 250 high, give or take one for
    // rounding.
    EXPECT_NEAR(rectOf("login_username.png").center().y - box.y, 180, 1);
    const Rect login = rectOf("login_btn_login.png");
    EXPECT_LE(login.right(), rectOf("login_btn_register.png").x) << "the buttons stand side by side";
}

TEST_F(Accounts, TextsOfTheWrongLengthAreRefusedBeforeAnythingIsSent) {
    accounts.DoLogin(&outcomes);
    // The limit counts bytes: the six Chinese characters take 18 bytes in UTF-8 and are refused,
    // though six characters would fit. "abc" is one short, and "good1" passes in either field, so
    // each case fails for one reason.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"abc", "good1", "账号必须4-16字符之间"},
        {"赵子龙常山人", "good1", "账号必须4-16字符之间"},
        {"good1", "abc", "密码必须4-16字符之间"},
        {"good1", "", "密码必须4-16字符之间"},
    };
    for (const auto& [name, password, tip] : cases) {
        send<LoginLayer>(name, password, "login_btn_login.png");
        shows(tip);
        // Neighbouring cases expect the same tip, so without the pause shows() could match the one
        // left by the case before.
        wait(2);
    }
    accounts.OpenModifyLayer();
    // The first field takes the old password and the second the new one, and here the new one is
    // too short.
    send<ModifyLayer>("good1", "abc", "login_btn_modify.png");
    shows("密码必须4-16字符之间");
    EXPECT_TRUE(outcomes.admitted.empty());
}

TEST_F(Accounts, TheServiceRefusesAWrongPasswordAndATakenName) {
    // The sign-up comes before DoLogin(), so its admission does not reach outcomes and the list
    // can be expected empty at the end.
    signUp("guanyu", "qinglong");
    accounts.DoLogin(&outcomes);
    send<LoginLayer>("guanyu", "qinglong2", "login_btn_login.png");
    until("账号或密码错误");
    accounts.OpenRegisterLayer();
    send<RegisterLayer>("guanyu", "other", "login_btn_register.png");
    until("该账号已被注册");
    EXPECT_TRUE(outcomes.admitted.empty());
}

TEST_F(Accounts, AChangedPasswordIsTheOneThatLetsThePlayerIn) {
    // Signed up before outcomes is the delegate, so the one admission counted at the end can come
    // only from the new password.
    signUp("zhangfei", "oldpass1");
    accounts.DoLogin(&outcomes);
    tap("login_btn_modify.png");
    // No name is typed here: the change applies to the account that the sign-up left remembered.
    send<ModifyLayer>("oldpass1", "newpass1", "login_btn_modify.png");
    until("恭喜您更改密码成功!");
    // A successful change leads back to the login box, which the next steps fill in.
    ASSERT_TRUE(nodeOf<LoginLayer>());

    send<LoginLayer>("zhangfei", "oldpass1", "login_btn_login.png");
    until("账号或密码错误");
    wait(2);
    send<LoginLayer>("zhangfei", "newpass1", "login_btn_login.png");
    until([&] { return outcomes.admitted.size() == 1; });
}

TEST_F(Accounts, ClosingTheLoginBoxCancelsAndTheOthersGoBackToIt) {
    accounts.DoLogin(&outcomes);
    tap("login_btn_register.png");
    tap("login_closebtn.png");
    ASSERT_TRUE(nodeOf<LoginLayer>());
    tap("login_btn_modify.png");
    tap("login_closebtn.png");
    tap("login_closebtn.png");
    // Three boxes were closed but one failure is reported: closing the register and modify boxes
    // returns to the login box, and closing that one cancels the login.
    EXPECT_EQ(outcomes.failures, std::vector<std::string>{"Cancel Login Action"});
    EXPECT_FALSE(accounts.shownBox());
    absent("login_login_bg.png");
}

TEST_F(Accounts, TheTickShowsThePasswordWhileItIsSet) {
    accounts.OpenRegisterLayer();
    fill<RegisterLayer>("machao", "xiliang9");
    // The field draws a mask, so the password is not among the shown texts, while text() still
    // returns it, as the last check confirms.
    absent("xiliang9");
    tap(nodeOf<RegisterLayer>()->checkBox());
    shows("xiliang9");
    tap(nodeOf<RegisterLayer>()->checkBox());
    absent("xiliang9");
    EXPECT_EQ(nodeOf<RegisterLayer>()->secondField()->text(), "xiliang9");
}

TEST_F(Accounts, AMisbehavingServiceNeverLetsThePlayerIn) {
    PackageServer service;
    accounts.SetBaseUrl(service.url());
    accounts.DoLogin(&outcomes);
    // The first answer has a uid and a token but no code, and that is not enough to be let in. A
    // refusal without err_msg falls back on the general tip, while one with it shows the service's
    // own words.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"uid": "1", "token": "t"})", "返回数据出错"},
        {"<html>not json</html>", "返回数据出错"},
        {R"({"code": 7})", "返回数据出错"},
        {R"({"code": 7, "err_msg": "账号已冻结"})", "账号已冻结"},
    };
    for (const auto& [body, tip] : answers) {
        service.publish("ApiLogin.php", body);
        send<LoginLayer>("caocao", "weiwu123", "login_btn_login.png");
        until(tip);
        // The first three answers share a tip, so it has to be gone before the next round may wait
        // for it.
        untilGone(tip);
    }
    service.breakNext(PackageServer::Fault::errorPage);
    // The box still holds the texts of the last round, so pressing the button is enough.
    tap("login_btn_login.png");
    until("请求信息错误");
    EXPECT_TRUE(outcomes.admitted.empty());

    // While an answer is out, a second press within two seconds is refused.
    service.breakNext(PackageServer::Fault::stallHalfway);
    // The driver would otherwise wait for an answer that does not come while the transfer stalls.
    driver.setWaitsForAnswers(false);
    tap("login_btn_login.png");
    // The request is on its way on the client's own thread, and no game time waits for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (service.ranges().size() < 6 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The two pauses add up to 1.5 seconds, which stays inside the two-second limit. Six requests
    // are four answers, one error page and the stalled one.
    wait(1);
    tap("login_btn_login.png");
    shows("正在为您请求中!!");
    wait(0.5);
    EXPECT_EQ(service.ranges().size(), 6u) << "the second press sent nothing";
}

TEST_F(Accounts, TheAcceptingDelegatePassesTheOutcomeOnAsTheChannelNotices) {
    std::vector<std::string> heard;
    const Owner listener;
    for (const char* name : {"LL_NOTICE_PLATFORM_LOGIN_SUCCESS", "platformloginfailedNoticefication"}) {
        // name is captured by value, since the loop variable changes while the observers live on.
        notices().observe(listener, name, [&heard, name](const Notice&) { heard.push_back(name); });
    }
    AcceptLoginDelegate accepting;
    // Done before accepting becomes the delegate, so the sign-up posts no notice and exactly two
    // are heard.
    signUp("liubei", "renyi123");
    accounts.DoLogin(&accepting);
    // The fields are already filled with the account remembered from the sign-up.
    tap("login_btn_login.png");
    until([&] { return !heard.empty(); });
    accounts.OpenLoginLayer();
    tap("login_closebtn.png");
    EXPECT_THAT(heard, ::testing::ElementsAre("LL_NOTICE_PLATFORM_LOGIN_SUCCESS", "platformloginfailedNoticefication"));
}

}  // namespace
}  // namespace drel
