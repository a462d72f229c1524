// The update screen against the dev server's update check and packages.
#include "core/host/LLDevicehelper.h"
#include "core/net/LLRequest.h"
#include "devserver/DevServer.h"
#include "devserver/rules/Zip.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/UserDefaults.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/NotificationCenter.h"
#include "model/card/LLCardDataFactory.h"
#include "platform/update/LLUpdateLayer.h"
#include "tests/platform/DeviceStandIn.h"
#include "tests/support/GameTest.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr const char* kNext = "渠道登录";
constexpr const char* kBroken = "大哥,更新包已损坏,请重试";

// One pixel of notes/face.png tells which version of the picture is in use: red is the one cached
// beforehand, blue the one in the package.
constexpr Pixel kOld{255, 0, 0, 255};
constexpr Pixel kNew{0, 0, 255, 255};
// The folder entry comes before the files inside it. Unpacking keeps these relative paths, so the
// text ends up at storage() + "notes/update.txt".
const std::string kResources = server::zipArchive(
    {{"notes/", ""}, {"notes/update.txt", "第二十六版"}, {"notes/face.png", Image(2, 2, kNew).encodePng()}});
const std::string kData = server::zipArchive({{"data_notes.txt", "第二十七版"}});
const std::string kApk = server::zipArchive({{"AndroidManifest.xml", "<manifest/>"}});

class Update : public GameTest {
protected:
    // Publishing under a name already used replaces the package, which the damaged package's case
    // relies on for its retry.
    void publish(const std::string& file, const std::string& bytes) {
        files::writePath(home.path() + "server/updates/" + file, bytes);
    }
    void unpublish(const std::string& file) { std::remove((home.path() + "server/updates/" + file).c_str()); }

    // Callers append relative names directly, so the path has to end in a slash.
    static std::string storage() { return LLDevicehelper::getExternalUpdatePath("update/"); }
    static std::string stored(const std::string& key) { return UserDefaults::shared().get(key); }

    // The next scene is built only at the handover and holds nothing but the label.
    LLUpdateLayer* openScreen() {
        return show(LLUpdateLayer::create([](Node& scene) { ui::label(kNext, 30).centered().in(scene); }));
    }

    // The test framework builds a new fixture for each test, so settings and recorded calls do not
    // carry over to the next one.
    DeviceStandIn device;
};

TEST_F(Update, NewerPackagesComeDownOnWifiAndTheScreenHandsOver) {
    publish("resource_pkg/25.zip", "never asked for: the client has 25");
    publish("resource_pkg/26.zip", kResources);
    publish("data_pkg/27.zip", kData);
    // With the old picture already in the cache, the blue pixel below shows that the update also
    // replaces what was decoded, not just the file on disk.
    textureCache().add(create<Texture>("notes/face.png", Image(2, 2, kOld)));  // decoded before, and kept
    openScreen();
    until(kNext);
    absent("温馨提示");
    EXPECT_EQ(textureCache().get("notes/face.png")->bitmap().image->at(0, 0), kNew);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "26");
    EXPECT_EQ(stored("current-version-code_data_pkg"), "27");
    // The update folder must be searched first, or a shipped file of the same name would win over
    // the downloaded one.
    EXPECT_EQ(files::searchPaths().front(), storage());
    EXPECT_EQ(files::find("notes/update.txt"), storage() + "notes/update.txt");
    EXPECT_EQ(files::readPath(storage() + "data_notes.txt"), "第二十七版");
    EXPECT_FALSE(files::pathExists(storage() + "temp_resource_pkg_26.zip"));
    // The address is built from the stored versions, so it now reports 26 and 27 and the next
    // check would not offer the same packages again.
    EXPECT_THAT(LLUpdateManager::checkAddress(),
                ::testing::EndsWith("/checkupdate.php?version=19&channel=10001&resourceversion=26&dataversion=27"
                                    "&pkgname=com.drel.game&dbmd5=" +
                                    LLCardDataFactory::Instance()->dbMd5()));
}

// Stored 30 stays above the shipped 25, while stored 7 rises to the shipped 26. Package 28 is
// newer than the shipped resources but older than the stored 30, so it is not unpacked.
TEST_F(Update, StoredVersionsAreRaisedToThoseShippedButNeverLowered) {
    UserDefaults::shared().set("current-version-code_resource_pkg", "30");
    UserDefaults::shared().set("current-version-code_data_pkg", "7");
    publish("resource_pkg/28.zip", kResources);
    openScreen();
    until(kNext);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "30");
    EXPECT_EQ(stored("current-version-code_data_pkg"), "26");
    EXPECT_FALSE(files::pathExists(storage() + "notes/update.txt"));
}

TEST_F(Update, OffWifiThePlayerIsAskedFirst) {
    device.network = 1;
    publish("resource_pkg/26.zip", kResources);
    openScreen();
    tap("不 要");
    EXPECT_EQ(device.endings, 1);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "25");

    // The first screen has to go before a second one can ask the question afresh.
    emptyScene();
    openScreen();
    until("建议在wifi环境下下载");
    shows("当前需下载1个文件");
    // The refusing button's text contains this one's, so only an exact match picks the right
    // button.
    tap(Thing("要").exactly());
    until(kNext);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "26");
}

TEST_F(Update, AForcedUpdateInstallsTheApplicationAndAsksAgainOnReturn) {
    publish("resource_pkg/26.zip", kResources);
    publish("apk/21.apk", kApk);
    std::string versionOnDisk;  // as a relaunch after installing would find it
    // A second UserDefaults reads the file itself. Asking the shared one would also succeed if the
    // version were held only in memory, and would then be lost on a relaunch.
    device.whenInstalling = [&] {
        versionOnDisk = UserDefaults(files::writablePath() + UserDefaults::kFileName).get("current-version-code_apk");
    };
    LLUpdateLayer* screen = openScreen();
    until([&] { return !device.installed.empty(); });
    const std::string package = storage() + "temp_apk_.apk";
    EXPECT_THAT(device.installed, ::testing::ElementsAre(package + " 21"));
    EXPECT_EQ(versionOnDisk, "21") << "written before installing goes on";
    EXPECT_EQ(files::readPath(package), kApk);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "25") << "the application comes first";
    EXPECT_TRUE(screen->manager()->isInstalling());
    wait(3);
    absent(kNext);

    // Coming back from the installer without the new version must bring up the question once, and
    // confirming it verifies and installs a second time.
    background(30);
    until("请更新到最新版本");
    EXPECT_EQ(countOf("请更新到最新版本"), 1);
    tap("确 定");
    until([&] { return device.installed.size() == 2; });
    EXPECT_EQ(device.verified.size(), 2u);
}

TEST_F(Update, AnApplicationPackageThatIsRefusedIsThrownAway) {
    publish("apk/21.apk", kApk);
    // A package that fails verification never reaches the installer, so 0 installs are recorded;
    // one that verifies but fails to install records 1. Both ways the file and its stored version
    // must be gone.
    for (const bool verifies : {false, true}) {
        device.verifies = verifies;
        device.installs = false;
        emptyScene();
        openScreen();
        until(kBroken);
        EXPECT_FALSE(files::pathExists(storage() + "temp_apk_.apk"));
        EXPECT_EQ(stored("downloaded-version-code_apk"), "");
        EXPECT_EQ(device.installed.size(), verifies ? 1u : 0u);
    }
    tap("确 定");
    // Without waiting for the old box to go, the next line would be met by it at once. The device
    // still refuses to install, so the new round ends in the same box with a second install
    // recorded.
    untilGone(kBroken);
    until(kBroken);
    EXPECT_EQ(device.installed.size(), 2u) << "the check again downloads the package again";
}

TEST_F(Update, ADamagedPackageCanBeFetchedAgainFromTheErrorBox) {
    std::string damaged = kResources;
    // This changes one byte of the packed text, so it no longer matches the archive's checksum
    // while the archive's structure stays whole. It relies on the text being stored uncompressed,
    // as find would otherwise not locate it.
    damaged[damaged.find("第二十六版")] ^= 0x55;
    publish("resource_pkg/26.zip", damaged);
    openScreen();
    until("更新失败! 更新包已损坏或空间不足.点击\"确定\"尝试重新下载");
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "25");
    EXPECT_FALSE(files::pathExists(storage() + "notes/update.txt"));

    publish("resource_pkg/26.zip", kResources);
    tap("确 定");
    until(kNext);
    EXPECT_EQ(files::readPath(storage() + "notes/update.txt"), "第二十六版");
}

TEST_F(Update, AFailedCheckGoesOnWithoutUpdating) {
    const std::string server = serverUrl();
    // The check fails for want of a listener on this port. The dev server's address is kept aside
    // and put back at the end.
    setServerUrl("http://127.0.0.1:1/");
    openScreen();
    until(kNext);
    shows("请确保良好的网络状况");
    setServerUrl(server);
}

TEST_F(Update, TheAnswerDecidesWhatIsQueued) {
    device.network = 1;
    emptyScene();
    RefPtr<LLUpdateManager> manager = LLUpdateManager::create();
    // The counts below go 1, 2, 0, 1 on the same manager, so an answer replaces the queue and does
    // not add to it.
    const auto analyzed = [&](const char* answer) {
        manager->analyzeDownloadLinks(LLJson::parse(answer));
        return manager->queuedCount();
    };
    // Entries come in pairs of package and version file. The third has no partner and is dropped,
    // which leaves 1.
    EXPECT_EQ(analyzed(R"({"resourcepkg": ["a.zip", "a.version", "b.zip"]})"), 1);
    // An object in place of a list adds nothing, and the two whole pairs of data packages give 2.
    EXPECT_EQ(analyzed(R"({"resourcepkg": {"a": 1}, "datapkg": ["d.zip", "d.version", "e.zip", "e.version"]})"), 2);
    EXPECT_EQ(analyzed(R"({"resourcepkg": [], "datapkg": null})"), 0);
    // A forced application update queues only itself, and the resource pair offered beside it is
    // left out.
    EXPECT_EQ(analyzed(R"({"resourcepkg": ["a.zip", "a.version"], "flag": 1, "apkurl": "g.apk", "versioncode": 22})"),
              1);
    EXPECT_EQ(manager->versionCode(), 22);
    EXPECT_TRUE(manager->isForcedUpdate());

    // This clears what the earlier answers put up, so the tap below meets only the question about
    // the link.
    emptyScene();
    EXPECT_EQ(analyzed(R"({"flag": 1, "url": "http://example.com/get"})"), 0);
    tap(Thing("要").exactly());
    EXPECT_THAT(device.openedUrls, ::testing::ElementsAre("http://example.com/get"));
    wait(2);
    absent("确定要前往下载");
    // Unlike an unfinished install, a link that was opened is not asked about again on return.
    background(30);
    wait(2);
    absent("确定要前往下载");
}

TEST_F(Update, AChannelsUpdateResultRunsTheCheckOrShowsWhatWentWrong) {
    // The reference keeps the manager alive after the handover has replaced the screen that it
    // came from.
    const RefPtr<LLUpdateManager> manager = openScreen()->manager();
    until(kNext);
    publish("resource_pkg/26.zip", kResources);
    // Code 9 starts the check, which finds the package published after the first check had ended.
    notices().post("LL_NOTICE_PLATFORM_UPDATEGAME_RESULT", {.fields = {{"KEY_TBUPDATE_RESULT_CODE", "9"}}});
    until([] { return UserDefaults::shared().get("current-version-code_resource_pkg") == "26"; });

    // Code 3 reports a failure: with no description a general text shows, otherwise the channel's
    // own words.
    manager->handleUpdateResultAtSdk({.fields = {{"KEY_TBUPDATE_RESULT_CODE", "3"}}});
    until("大哥,请确保您的网络畅通无阻");
    manager->handleUpdateResultAtSdk(
        {.fields = {{"KEY_TBUPDATE_RESULT_CODE", "3"}, {"KEY_TBUPDATE_RESULT_DES", "渠道更新失败"}}});
    until("渠道更新失败");
}

TEST_F(Update, TheDevServerServesPublishedPackagesInRangesAndNothingBeside) {
    publish("resource_pkg/26.zip", kResources);
    files::writePath(home.path() + "server/secret.txt", "not a package");
    const auto get = [&](const std::string& path, std::vector<std::string> headers = {}) {
        std::optional<HttpResponse> got;
        const Owner asker;
        HttpClient::shared().send({.url = devServer().url() + path, .headers = std::move(headers)}, asker,
                                  [&](const HttpResponse& response) { got = response; });
        // The callback writes to a local variable, so the answer must have come before the lambda
        // returns.
        until([&] { return got.has_value(); });
        return got.value_or(HttpResponse());
    };
    const HttpResponse part = get("packages/resource_pkg/26.zip", {"Range: bytes=10-"});
    // An open range from byte 10 is answered as partial content, with everything from that offset
    // to the end.
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, kResources.substr(10));
    // No version file was published; the server derives the answer from the package's number.
    EXPECT_EQ(get("packages/resource_pkg/26.version").body, "26");
    // In turn these are a number not published, a file outside the updates folder, a name that is
    // no number, and an encoded climb of two folders that would lead exactly to the file written
    // above.
    for (const char* path : {"packages/resource_pkg/27.zip", "packages/secret.txt", "packages/resource_pkg/x.zip",
                             "packages/resource_pkg/%2e%2e/%2e%2e/secret.txt"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

}  // namespace
}  // namespace drel
