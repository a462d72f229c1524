// The way into the game as a player takes it: the asset check, the channel's login, the server list and the entry.
#include <filesystem>

#include "core/host/Host.h"
#include "core/player/LLGameManager.h"
#include "core/store/LLAccount.h"
#include "desktop/LocalGame.h"
#include "engine/scene/Director.h"
#include "platform/login/LLLoginLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

constexpr const char* kStart = "game_startbtn.png";
constexpr const char* kBar = "playerexp_pgr_bar.png";

class Login : public GameTest {
protected:
    bool isHome() const { return director().runningScene()->tag() == kSceneTagHome; }

    std::filesystem::path copiedPack() const {
        return std::filesystem::path(home.path()) / "devices" / "player" / "storage" / "assets";
    }

    // Steps until the server list shows and has its answer, and tells whether the copy's bar showed on the way.
    bool reachServerList() {
        bool barShowed = false;
        until([&] {
            barShowed = barShowed || isShown(kBar);
            return isShown(kStart);
        });
        driver.settle();
        return barShowed;
    }

    desktop::StandInSdk& sdk() { return game().host().sdk(); }
};

TEST_F(Login, TheFirstRunCopiesThePackAndEntersTheNewestServer) {
    EXPECT_TRUE(reachServerList());
    EXPECT_TRUE(std::filesystem::exists(copiedPack() / "login_bg.png"));
    EXPECT_TRUE(std::filesystem::exists(copiedPack() / "DREL.db"));
    shows("player");
    shows("返回登录");
    until("五区 赤壁烽火");
    EXPECT_EQ(wire.count("login"), 1);

    tap(kStart);
    until([&] { return isHome(); });
    const LLJson entry = wire.sent("initrole");
    EXPECT_EQ(entry["cname"].toText(), "player");
    EXPECT_EQ(entry["service"].toInt(), 5);
    EXPECT_EQ(entry["version"].toText(), "0");
    EXPECT_EQ(entry["pkgname"].toText(), "com.drel.game");
    EXPECT_FALSE(entry["token"].toText().empty());
}

TEST_F(Login, ASecondRunGoesStraightToTheServerListAndRemembersTheServer) {
    reachServerList();
    tap("点击选区");
    tap("二区 长坂雄风");
    shows(Thing("二区 长坂雄风").exactly());
    tap(kStart);
    until([&] { return isHome(); });

    relaunch();
    EXPECT_FALSE(reachServerList());
    until("二区 长坂雄风");
    tap(kStart);
    until([&] { return isHome(); });
    EXPECT_EQ(wire.sent("initrole")["service"].toInt(), 2);
}

TEST_F(Login, ARefusedCheckOffersTheLoginAgain) {
    sdk().token.clear();
    until("帐号登录失败");
    EXPECT_TRUE(LLAccount::Instance()->getUid().empty());
    sdk().token = "session";
    tap("知道了");
    reachServerList();
    EXPECT_EQ(LLAccount::Instance()->getToken(), "session");
}

TEST_F(Login, TheChannelsOwnFailureAndARecordWithoutAnIdOfferTheLoginAgain) {
    sdk().failure = "渠道登录超时";
    until("渠道登录超时");
    sdk().failure.reset();
    sdk().userId.clear();
    tap("知道了");
    until("帐号登录失败");
    sdk().userId = "uid-7";
    tap("知道了");
    reachServerList();
    EXPECT_EQ(LLAccount::Instance()->getUid(), "uid-7");
}

TEST_F(Login, AFailedListLeavesNoServerUntilItIsAskedForAgain) {
    wire.loseNext("login");
    reachServerList();
    until("大哥你的网络不给力啊");
    shows("尚未选择服务器");
    tap(kStart);
    shows("大哥,请先选择服务器");
    EXPECT_EQ(wire.count("initrole"), 0);

    wire.refuseNext("login", 1001, "服务器维护中");
    tap("点击选区");
    shows("服务器维护中");
    tap("点击选区");
    tap("三区 虎牢争锋");
    tap(kStart);
    until([&] { return isHome(); });
    EXPECT_EQ(wire.sent("initrole")["service"].toInt(), 3);
}

TEST_F(Login, RestartsLeadBackToTheServerListOrTheChannelsLogin) {
    reachServerList();
    tap(kStart);
    until([&] { return isHome(); });
    ASSERT_TRUE(LLGameManager::Instance()->restartGameNotLoginOut());
    reachServerList();
    shows("五区 赤壁烽火");
    tap(kStart);
    until([&] { return isHome(); });
    ASSERT_TRUE(LLGameManager::Instance()->restartGameAndLoginOut());
    reachServerList();
    EXPECT_EQ(wire.count("login"), 3);
}

TEST(LoginRules, AnAccountNameIsCutAfterItsLastWholeCharacterWithinTwentyBytes) {
    EXPECT_EQ(LLLoginLayer::shownAccountName("abcdefghijklmnopqrst"), "abcdefghijklmnopqrst");
    EXPECT_EQ(LLLoginLayer::shownAccountName("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst...");
    EXPECT_EQ(LLLoginLayer::shownAccountName("赵云赵云赵云赵云"), "赵云赵云赵云...");  // 18 of 24 bytes
}

}  // namespace
}  // namespace drel
