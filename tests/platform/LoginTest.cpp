// The way into the game as a player takes it: the asset check, the channel's login, the server list and the entry.
#include <filesystem>

#include "activity/centre/ActivityState.h"
#include "core/host/Host.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "core/store/LocalStore.h"
#include "core/tools/Texts.h"
#include "desktop/Folders.h"
#include "desktop/LocalGame.h"
#include "devserver/DevServer.h"
#include "engine/draw/ProgressBar.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "platform/login/ChannelSdkGlue.h"
#include "platform/login/LLInitLayer.h"
#include "platform/login/LLLoginLayer.h"
#include "platform/login/LLLoginScene.h"
#include "platform/login/LLSdkLoginLayer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

constexpr const char* kStart = "game_startbtn.png";
constexpr const char* kBar = "playerexp_pgr_bar.png";

using ::testing::Contains;
using ::testing::HasSubstr;

class Login : public GameTest {
protected:
    bool isHome() const { return director().runningScene()->tag() == kSceneTagHome; }

    // Where the copy of the pack lands for the device named "player", inside the test's own home.
    std::filesystem::path copiedPack() const {
        return std::filesystem::path(home.path()) / "devices" / "player" / "storage" / "assets";
    }

    // Steps until the server list shows and has its answer, and tells whether the copy's bar showed on the way.
    bool reachServerList() {
        // The bar is gone by the time the start button shows, so it is looked for at each step and
        // remembered once seen.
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
    // With no copy on the device yet, the bar has to show on the way.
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
    // The fifth server was preselected without a tap, and its number is what the entry sends.
    EXPECT_EQ(entry["service"].toInt(), 5);
    // No bulletin has been read on this device yet, so the version sent is "0"; the second entry
    // below sends the one from the first answer.
    EXPECT_EQ(entry["version"].toText(), "0");
    EXPECT_EQ(entry["pkgname"].toText(), "com.drel.game");
    EXPECT_EQ(entry["token"].toText(), sdk().token);
    // The token goes out on the wire but must not turn up in a log line.
    for (const std::string& line : warnings.infoLines()) EXPECT_EQ(line.find(sdk().token), line.npos) << line;

    const std::string bulletin = wire.answered("initrole")["bulletin"]["version"].toText();
    ASSERT_FALSE(bulletin.empty());
    tap("知道了");  // the bulletin
    untilGone("【开服公告】");
    relaunch();
    reachServerList();
    tap(kStart);
    until([&] { return isHome(); });
    EXPECT_EQ(wire.sent("initrole")["version"].toText(), bulletin);  // the bulletin that it keeps
    until("【开服公告】");
}

// The light behind the logo is the one thing that moves on a server list left alone: it steps 10 degrees every half
// second, and the frames between its steps are still, so the host draws two frames a second.
TEST_F(Login, TheLightTurnsTenDegreesEveryHalfSecondAndTheFramesBetweenAreStill) {
    reachServerList();
    until("五区 赤壁烽火");
    driver.settle();
    wait(1);
    // Collects the nodes below the given one that run an action, itself included. A lambda cannot
    // name itself, so it is passed its own reference to recurse.
    const auto turning = [](const auto& self, Node& node) -> std::vector<Node*> {
        std::vector<Node*> found;
        if (node.hasActions()) found.push_back(&node);
        for (Node* child : node.children()) std::ranges::copy(self(self, *child), std::back_inserter(found));
        return found;
    };
    const std::vector<Node*> moving = turning(turning, *director().runningScene());
    ASSERT_EQ(moving.size(), 1u);
    Node& light = *moving.front();

    // Draws what is still pending first, so that an old change is not counted as the first step of
    // the light.
    ASSERT_TRUE(driver.draw());
    std::vector<std::pair<double, float>> drawn;  // when, and at what angle
    double now = 0;
    driver.showFrames([&](bool changed) {
        // Time is the sum of the frame intervals, and it grows on still frames too, so the gap
        // between two entries is the real distance between drawn frames.
        now += director().frameInterval();
        if (changed) drawn.emplace_back(now, light.rotation());
    });
    wait(3);
    // Takes the callback away, as it refers to locals of this test.
    driver.showFrames({});
    // Three seconds at one step each half second make six drawn frames. More would mean that a
    // still frame was drawn, fewer that a step was missed.
    ASSERT_EQ(drawn.size(), 6u);
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i].first - drawn[i - 1].first, 0.5, 1e-6) << i;
        EXPECT_EQ(drawn[i].second - drawn[i - 1].second, 10) << i;
    }
}

TEST_F(Login, ASecondRunGoesStraightToTheServerListAndRemembersTheServer) {
    reachServerList();
    tap("点击选区");
    tap("二区 长坂雄风");
    // The exact match is needed to tell the chosen server's button from longer texts that contain
    // its name.
    shows(Thing("二区 长坂雄风").exactly());
    tap(kStart);
    until([&] { return isHome(); });

    relaunch();
    // The pack was copied by the first run, so the bar must not show again.
    EXPECT_FALSE(reachServerList());
    until("二区 长坂雄风");
    tap(kStart);
    until([&] { return isHome(); });
    // The choice survives the relaunch, although the newest server would be the fifth.
    EXPECT_EQ(wire.sent("initrole")["service"].toInt(), 2);
}

// A copy of the same pack is not made again, so a file that a start finds damaged there is copied again at once.
TEST_F(Login, AFileOfTheCopyThatDiffersFromTheManifestIsCopiedAgainAtTheStart) {
    reachServerList();
    const auto fromPack = [](const std::string& name) { return files::readPath(desktop::packFolder() + name).value(); };
    std::string changed = fromPack("uitext.plist");
    // Flips one bit in the middle and leaves the size alone, so a check that compares sizes would
    // miss it.
    changed[changed.size() / 2] ^= 1;
    const std::pair<std::string, std::string> damages[] = {
        {kStart, fromPack(kStart).substr(0, 100)},  // cut short
        {"common_closebtn.png", ""},                // emptied
        {"uitext.plist", changed},                  // the same size
    };
    for (const auto& [name, content] : damages) files::writePath((copiedPack() / name).string(), content);
    // The fourth kind of damage: a file that is missing altogether. With the three above it makes
    // the four files that the log line counts.
    std::filesystem::remove(copiedPack() / "login_bg.png");

    relaunch();
    EXPECT_FALSE(reachServerList()) << "only the damaged files are copied";
    for (const std::string name : {kStart, "common_closebtn.png", "uitext.plist", "login_bg.png"}) {
        // Compares the whole content with the pack, so a file restored only to its right size
        // would fail.
        EXPECT_EQ(files::readPath((copiedPack() / name).string()), fromPack(name)) << name;
    }
    EXPECT_THAT(warnings.infoLines(), Contains(HasSubstr("in 4 files, copied again")));
    tap(kStart);
    until([&] { return isHome(); });
}

TEST_F(Login, ARefusedCheckOffersTheLoginAgain) {
    // Cleared before the first step, so the very first check is the one that is refused.
    sdk().token.clear();
    until("帐号登录失败");
    // The uid is taken over only when the check passes, so a refusal leaves nobody logged in.
    EXPECT_TRUE(LLAccount::Instance()->getUid().empty());
    sdk().token = "session";
    tap("知道了");
    reachServerList();
    EXPECT_EQ(LLAccount::Instance()->getToken(), "session");
}

TEST_F(Login, ACheckThatGetsNoAnswerOffersTheLoginAgain) {
    // The check and its repeat both go unanswered, so the same message has to come back after the
    // button is pressed.
    devServer().stop();
    until("大哥,你的网络不给力啊");
    tap("知道了");
    until("大哥,你的网络不给力啊");
    EXPECT_TRUE(LLAccount::Instance()->getUid().empty());
}

TEST_F(Login, TheChannelsOwnFailureAndARecordWithoutAnIdOfferTheLoginAgain) {
    sdk().failure = "渠道登录超时";
    until("渠道登录超时");
    notices().post(kNoticePlatformLoginFailed, {.text = "渠道繁忙"});
    shows("渠道繁忙");
    // A second failure replaces the message that is open instead of stacking another over it, so
    // there is one button.
    EXPECT_EQ(countOf("知道了"), 1);
    sdk().failure.reset();
    // The channel now reports success, but without an id, and this has to end like a refused
    // check.
    sdk().userId.clear();
    tap("知道了");
    until("帐号登录失败");
    sdk().userId = "uid-7";
    tap("知道了");
    reachServerList();
    EXPECT_EQ(LLAccount::Instance()->getUid(), "uid-7");
}

TEST_F(Login, AFailedListLeavesNoServerUntilItIsAskedForAgain) {
    // Only the next answer is lost, so asking again later can succeed.
    wire.loseNext("login");
    reachServerList();
    until("大哥你的网络不给力啊");
    shows("尚未选择服务器");
    tap(kStart);
    shows("大哥,请先选择服务器");
    // The entry is held back on the device: without a server, no request is sent.
    EXPECT_EQ(wire.count("initrole"), 0);

    wire.refuseNext("login", 1001, "服务器维护中");
    // With no list at hand, this tap asks the service for it again, and the refusal shows the
    // service's own words.
    tap("点击选区");
    shows("服务器维护中");
    // The answer without this member is the one for an account that has not entered a server,
    // whose button then reads 空.
    wire.changeNext("login", [](Json::Value& answer) { answer.removeMember("lastlogin"); });
    tap("点击选区");
    shows(Thing("空").exactly());
    EXPECT_NEAR(rectOf(Thing("server_state_1.png").near("lastlogin.png")).center().y,
                rectOf("lastlogin.png").center().y, 1)
        << "the last server's button has its mark, also before the first login";
    tap("三区 虎牢争锋");
    tap(kStart);
    until([&] { return isHome(); });
    EXPECT_EQ(wire.sent("initrole")["service"].toInt(), 3);
}

TEST_F(Login, RestartsLeadBackToTheServerListOrTheChannelsLogin) {
    reachServerList();
    tap(kStart);
    until([&] { return isHome(); });
    // This restart keeps the login and comes back to the server list; the one below goes through
    // the channel's login again. Both ask for the list anew, which gives three requests with the
    // first.
    ASSERT_TRUE(LLGameManager::Instance()->restartGameNotLoginOut());
    reachServerList();
    shows("五区 赤壁烽火");
    tap(kStart);
    until([&] { return isHome(); });
    ASSERT_TRUE(LLGameManager::Instance()->restartGameAndLoginOut());
    reachServerList();
    EXPECT_EQ(wire.count("login"), 3);
}

TEST_F(Login, TheBackKeyAsksBeforeLeavingAndTheDeviceKeepsItsId) {
    bool left = false;
    // Puts a flag in place of the exit, so the test can go on after the player leaves.
    game().host().setExitHandler([&] { left = true; });
    const std::string device = LLAccount::Instance()->getUDID();
    EXPECT_TRUE(device.starts_with("desktop-"));
    reachServerList();
    back();
    // Pressed twice, yet one question may show.
    back();
    until("确定要退出游戏吗?");
    EXPECT_EQ(countOf("确定要退出游戏吗?"), 1);
    tap("取 消");
    untilGone("确定要退出游戏吗?");
    EXPECT_FALSE(left);
    back();
    tap("退 出");
    EXPECT_TRUE(left);

    relaunch();
    reachServerList();
    // The id is compared after a relaunch, so it must come from what the device stores and not be
    // made up anew.
    EXPECT_EQ(wire.sent("login")["uuid"].toText(), device);
}

TEST_F(Login, TheChannelsLogoutFromTheServerListLogsInAgain) {
    reachServerList();
    // A logout notice with a text only shows it and keeps the uid; the one without a text below
    // ends the session.
    notices().post(kNoticePlatformLogout, {.text = "已在别处登录"});
    shows("已在别处登录");
    EXPECT_FALSE(LLAccount::Instance()->getUid().empty());

    // Changed before the logout, so the new name on the list proves that the channel was asked
    // again.
    sdk().userName = "赵子龙";
    notices().post(kNoticePlatformLogout);
    EXPECT_TRUE(LLAccount::Instance()->getUid().empty());
    reachServerList();
    shows("赵子龙");
    EXPECT_EQ(wire.count("login"), 2);
}

TEST_F(Login, TheAssetCheckMovesItsBarByTheFilesAndHandsOverOnlyOnce) {
    Host nothing;  // verifies and copies nothing by itself
    // Kept to be put back at the end, because the replacement is a local that ends with the test.
    Host* desktop = &Host::current();
    Host::install(&nothing);
    show(LLInitLayer::create());
    auto* bar = nodeOf<ProgressBar>();
    // A notice without fields has to be passed over, and the copy begins as if it had not come.
    notices().post(kNoticeAssetsVerified, {.text = "not a record"});
    notices().post(kNoticeCopyBegan, {.text = "3"});
    notices().post(kNoticeFileCopied);
    // One file of three makes 33.33 percent.
    EXPECT_NEAR(bar->percentage(), 33.33, 0.01);
    notices().post(kNoticeFileCopied);
    notices().post(kNoticeCopyFinished);
    // Two files of three were reported, so it is the finish that fills the bar.
    EXPECT_EQ(bar->percentage(), 100);
    notices().post(kNoticeCopyFinished);
    EXPECT_EQ(countOf("login_bg.png"), 1);  // the channel's login, alone
    nodeOf<LLSdkLoginLayer>();

    show(LLInitLayer::create());
    // With a total of zero the bar stays at 0, so the share must not be worked out by dividing by
    // it.
    notices().post(kNoticeCopyBegan, {.text = "0"});
    notices().post(kNoticeFileCopied);
    EXPECT_EQ(nodeOf<ProgressBar>()->percentage(), 0);
    notices().post(kNoticeCopyFailed);
    shows("大哥,您的存储空间不足,请清理后重试");
    Host::install(desktop);
}

TEST_F(Login, AStoredCodeSkipsTheCopyAndAnUnknownTypeShowsNothing) {
    // The stored code equals the one in the notice, and that match is what skips the copy.
    saveStringForKey(kKeyResourceCode, "abc");
    Host nothing;
    Host* desktop = &Host::current();
    Host::install(&nothing);
    show(LLInitLayer::create());
    notices().post(kNoticeAssetsVerified, {.fields = {{"code", "abc"}, {"error", ""}}});
    nodeOf<LLSdkLoginLayer>();
    absent(kBar);
    Host::install(desktop);

    // 7 lies outside the known types: the scene still gets its one layer, but nothing is put into
    // it.
    LLLoginScene* scene = LLLoginScene::create(static_cast<eLoginLayerType>(7));
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_TRUE(scene->children().front()->children().empty());
}

TEST_F(Login, TheStartPageOrTheGuideDecidesTheFirstScreen) {
    logIn();
    struct Case {
        const char* page;
        eGameSceneInitType type;
        int entry;
    };
    for (const Case& each : {Case{"sign", kSceneInitActivity, 50200}, Case{"farmer", kSceneInitActivity, 50000},
                             Case{"newsign", kSceneInitActivity, 64300}, Case{"home", kSceneInitHome, 0}}) {
        // Reset for each case, or "home" would find the 64300 of the case before and not its own
        // 0.
        activityState().setFUNCTION_GUIDER_EID(0);
        EXPECT_EQ(LLLoginLayer::initTypeFor(jsonObject({{"startpage", each.page}})), each.type) << each.page;
        EXPECT_EQ(activityState().getFUNCTION_GUIDER_EID(), each.entry) << each.page;
    }
    // A running guide outranks the start page: at task 6 it leads to the camp although "farmer" is
    // asked for, and at task 8 to the home screen.
    player().setGuideRunning(true);
    guide().setGuideTaskId(6);
    EXPECT_EQ(LLLoginLayer::initTypeFor(jsonObject({{"startpage", "farmer"}})), kSceneInitCamp);
    guide().setGuideTaskId(8);
    EXPECT_EQ(LLLoginLayer::initTypeFor({}), kSceneInitHome);
}

TEST(LoginRules, TheCheckAddressEncodesEveryValue) {
    EXPECT_EQ(LLTools::urlEncode("a b/c~d.e-f_g"), "a+b%2Fc~d.e-f_g");
    // One character becomes three escapes, as the encoding works on the UTF-8 bytes.
    EXPECT_EQ(LLTools::urlEncode("赵"), "%E8%B5%B5");
    EXPECT_EQ(LLTools::urlEncode("&=?%"), "%26%3D%3F%25");
    const ChannelSdkUser user{"100 01", "7", "子 龙", "t&k=1", "app/x"};
    // The address already ends in a slash and gets no second one. Every value is encoded, so the &
    // and = inside the token cannot start a new parameter.
    EXPECT_EQ(loginCheckAddress("http://host:8081/", user),
              "http://host:8081/action/action_1sdklogincheck.php?app=app%2Fx&sdk=100+01&uin=%E5%AD%90+%E9%BE%99"
              "&sess=t%26k%3D1");
    EXPECT_EQ(loginCheckAddressForLog("http://host:8081", user).find("t%26k"), std::string::npos);
}

TEST(LoginRules, AnAccountNameIsCutAfterItsLastWholeCharacterWithinTwentyBytes) {
    EXPECT_EQ(LLLoginLayer::shownAccountName("abcdefghijklmnopqrst"), "abcdefghijklmnopqrst");
    EXPECT_EQ(LLLoginLayer::shownAccountName("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst...");
    // The seventh character would end at byte 21, past the limit of 20, so the cut falls back to
    // byte 18 and leaves six whole characters.
    EXPECT_EQ(LLLoginLayer::shownAccountName("赵云赵云赵云赵云"), "赵云赵云赵云...");  // 18 of 24 bytes
}

}  // namespace
}  // namespace drel
