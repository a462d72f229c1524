/*
 * Drives the game through the full Java host in both directions: native methods are called as an
 * activity, its view and the SDK classes would call them, and the game's own calls into Java are
 * read back from the host's log. Every test launches the game, and all but the first then move to
 * an empty scene, so that the login's traffic does not mix with their own. Results are seen in the
 * log, in notices gathered by NoticeLog, or in small receivers for input and SDK callbacks.
 * Reading the log empties it, and answers that the host queues arrive only with the next frame, so
 * the order of reads and frames matters.
 */
#include <filesystem>
#include <functional>

#include "core/host/ChannelSdkInterface.h"
#include "core/host/HostEvents.h"
#include "core/host/LLDataRecord.h"
#include "core/host/LLDevicehelper.h"
#include "core/host/LLResourceHelper.h"
#include "core/host/SoundHelper.h"
#include "core/host/StoreHelpers.h"
#include "core/player/LLGameManager.h"
#include "desktop/Folders.h"
#include "desktop/headless/Screen.h"
#include "engine/base/Format.h"
#include "engine/draw/ColorLayer.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/picture/Image.h"
#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "tests/jni/JavaHost.h"

namespace drel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using JavaHost = JavaHostTest;

constexpr const char* kDevice = "com/drel/game/DeviceHelper";
constexpr const char* kSdk = "com/drel/game/ChannelSdk";
constexpr const char* kPublisher = "com/tarnwick/drel/platformPublisherHelper";
constexpr const char* kUserName = "玩家\U00020000";  // as the Java host's ChannelSdk.USER_NAME

// The notices of these names, in the order of their arrival.
class NoticeLog : public Owner {
public:
    explicit NoticeLog(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // The callback keeps this and the bare name pointer, so the log must stay where it is
            // and the names must outlive it, as string constants do. Each notice is copied, so it
            // can be examined after it was sent.
            notices().observe(*this, name, [this, name](const Notice& notice) { seen.push_back({name, notice}); });
        }
    }
    // The callbacks write into seen, so they must be gone before it is.
    ~NoticeLog() override { notices().stopObserving(*this); }

    std::vector<std::pair<std::string, Notice>> seen;
};

// Launch, surface, frames and the life of the activity.

TEST_F(JavaHost, LaunchesOnItsSurfaceAndDrawsTheFirstScene) {
    launch();
    // Taken once and searched three times, because a second hostCalls would find the log already
    // emptied.
    const std::string calls = hostCalls();
    EXPECT_THAT(calls, HasSubstr("GameLib.defaultFontPath\n"));
    EXPECT_THAT(calls, HasSubstr("DeviceHelper.getAbsolutePathForStorage update/\n"));
    EXPECT_THAT(calls, HasSubstr("DeviceHelper.getAbsolutePathForStorage assets/\n"));

    // The host's folders come without a slash, and the game's search starts with them.
    const std::vector<std::string>& paths = files::searchPaths();
    // Fatal on failure, since the lines below index four entries.
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(paths[0], storageFolder() + "/update/");
    EXPECT_EQ(paths[1], storageFolder() + "/assets/");
    EXPECT_EQ(paths[2], writableFolder());
    EXPECT_EQ(paths[3], desktop::packFolder());

    // The first scene. From here the Java host's stand-ins answer the asset check and the channel SDK's login.
    ASSERT_TRUE(framesUntil([] { return director().runningScene() != nullptr; }));
    EXPECT_EQ(director().runningScene()->tag(), kSceneTagLogin);
    EXPECT_EQ(winSize(), Size(640, 960));

    // Through the asset check, the copy, the channel's login and its check by the server to the list of servers.
    EXPECT_TRUE(framesUntil([] { return desktop::Thing("点击选区").find().has_value(); }));

    // The same game goes on when the surface comes back with a new context.
    NoticeLog restored{kNoticeGlContextRestored};
    // Remembered from before the second nativeInit, to show afterwards that the running scene was
    // kept and not replaced.
    Scene* scene = director().runningScene();
    run(kGameLib, "nativeInit", "(II)V", 640, 960);
    frames();
    EXPECT_EQ(restored.seen.size(), 1u);
    EXPECT_EQ(director().runningScene(), scene);
}

TEST_F(JavaHost, TakesAPictureOfTheScreenForThePublisher) {
    launch();
    emptyScene();
    // Takes a picture through the native method, then reads the file back and gives its size. An
    // empty size means that the method returned false, or that the file could not be read or
    // decoded.
    const auto sizeOf = [&](const std::string& name, int x, int y, int w, int h) -> Size {
        const std::string path = home.path() + name;
        if (!runFlag(kPublisher, "nativeScreenShot", "(Ljava/lang/String;IIII)Z", java(path), x, y, w, h)) return {};
        const std::optional<Image> picture = Image::decode(files::readPath(path).value_or(""));
        return picture ? Size(picture->width(), picture->height()) : Size();
    };
    // A width and height of 0 ask for the whole screen.
    EXPECT_EQ(sizeOf("whole.jpg", 0, 0, 0, 0), Size(640, 960));
    EXPECT_EQ(sizeOf("part.jpg", 10, 20, 100, 50), Size(100, 50));
    // An oversized rectangle is fitted to the 640 by 960 screen. From x -5 a width of 9000 reaches
    // 8995, which leaves the full 640; y 5000 is far outside, yet the height of 30 is kept.
    EXPECT_EQ(sizeOf("wide.jpg", -5, 5000, 9000, 30), Size(640, 30));
    // With no name the path is that of the folder itself, which cannot be written as a picture.
    EXPECT_EQ(sizeOf("", 0, 0, 0, 0), Size());
}

TEST_F(JavaHost, PausesAndResumesWithTheActivity) {
    launch();
    emptyScene();
    NoticeLog lifecycle{"applicationWillResignActive", "AppDelegateapplicationWillEnterForeground"};
    run(kGameLib, "nativeOnPause", "()V");
    EXPECT_FALSE(director().isAnimating());
    // emptyScene has emptied the log, so this line can only stem from what happened since, the
    // pause.
    EXPECT_THAT(hostCalls(), HasSubstr("GameSound.pauseMusic\n"));
    run(kGameLib, "nativeOnResume", "()V");
    EXPECT_TRUE(director().isAnimating());
    // The size is checked fatally before the two entries are read; their order shows that the
    // pause was announced before the return.
    ASSERT_EQ(lifecycle.seen.size(), 2u);
    EXPECT_EQ(lifecycle.seen[0].first, "applicationWillResignActive");
    EXPECT_EQ(lifecycle.seen[1].first, "AppDelegateapplicationWillEnterForeground");
}

// A GLSurfaceView that renders only when dirty asks each frame whether there is anything new to render.
TEST_F(JavaHost, AHostThatRendersOnlyWhenDirtyIsToldWhenAFrameChanged) {
    launch();
    Scene* scene = emptyScene();
    const auto step = [this] { return runFlag(kGameLib, "nativeStep", "()Z"); };
    // The frames drawn by emptyScene have left nothing new to render.
    EXPECT_FALSE(step());
    scene->addChild(ColorLayer::create({0, 200, 0}, kOpaque, {30, 30}));
    EXPECT_TRUE(step());
    // Asking does not use up the answer: a second question before any frame is still told true.
    EXPECT_TRUE(step());  // until it has been rendered
    frames();
    EXPECT_FALSE(step());

    // A view that renders every frame swaps every one, so each is drawn whole.
    frames();
    EXPECT_GT(renderer().counters().drawCalls, 0);

    // A new context holds nothing of the last frame.
    run(kGameLib, "nativeInit", "(II)V", 640, 960);
    // Nothing in the scene has changed since the last frame, so the true comes from the new
    // context alone.
    EXPECT_TRUE(step());
    frames();
    EXPECT_FALSE(step());
}

// A host that has made its surface keep its pixels over a swap draws only what changed, and swaps with it as the
// damage.
TEST_F(JavaHost, AHostWhoseSurfaceKeepsItsPixelsIsToldWhichRectanglesChanged) {
    launch();
    Scene* scene = emptyScene();
    Node* square = ColorLayer::create({0, 200, 0}, kOpaque, {30, 30});
    scene->addChild(square);
    // The result is a flat list with four numbers for each rectangle: x, y, width and height. An
    // empty list means that nothing changed.
    const auto changed = [this] { return runInts(kGameLib, "nativeChangedRects"); };
    // Switched on only after the square was added, and the first frame in this mode still has to
    // report the full surface.
    run(kGameLib, "nativeSetSurfacePreserved", "(Z)V", JNI_TRUE);
    frames();
    EXPECT_EQ(changed(), (std::vector<int>{0, 0, 640, 960}));  // the first frame is drawn whole
    square->setPosition(10, 0);
    frames();
    // The square covered x 0 to 30 and now covers 10 to 40, so the old and new places together
    // span 0 to 40, at a height of 30. Both must be redrawn, or the old left edge would stay
    // visible. The limits leave a pixel or two of margin: left at most 1, right at most 42, height
    // at most 32.
    const std::vector<int> moved = changed();
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_LE(moved[0], 0 + 1);
    EXPECT_LE(moved[0] + moved[2], 40 + 2);
    EXPECT_LE(moved[3], 30 + 2);
    // Nothing moved before this frame, so it must report no rectangles, not the ones of the frame
    // before.
    frames();
    EXPECT_EQ(changed(), std::vector<int>{});

    run(kGameLib, "nativeSetSurfacePreserved", "(Z)V", JNI_FALSE);
    // Nothing moved this time either, but without kept pixels the frame has to be drawn whole
    // again.
    frames();
    EXPECT_EQ(changed(), (std::vector<int>{0, 0, 640, 960}));
}

// Input.

class InputLayer : public Layer {
public:
    // Turns on the three kinds of input that the test sends; text goes to Field instead.
    bool init() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }
    bool onTouchBegan(const Touch& touch) override { return record("began", touch); }
    void onTouchMoved(const Touch& touch) override { record("moved", touch); }
    void onTouchEnded(const Touch& touch) override { record("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { record("cancelled", touch); }
    void onBackKey() override { events.push_back("back"); }
    void onAcceleration(const Acceleration& a) override {
        events.push_back(strf("shake %.1f %.1f %.1f", a.x, a.y, a.z));
    }

    std::vector<std::string> events;

private:
    // Writes the touch as its kind, id and rounded position. The result is always true, which
    // onTouchBegan passes on to accept the touch; the other handlers ignore it.
    bool record(const char* what, const Touch& touch) {
        events.push_back(strf("%s %d %.0f %.0f", what, touch.id, touch.location.x, touch.location.y));
        return true;
    }
};

// Writes what the keyboard does into one string, with a tag for each event that is not text, so
// that a single comparison checks both content and order. The composition is kept apart and
// replaced each time, as it is not yet part of the text.
class Field : public TextReceiver {
public:
    void insertText(std::string_view typed) override { text += typed; }
    void deleteBackward() override { text += "<del>"; }
    void setComposition(std::string_view composing) override { composition = composing; }
    void submit() override { text += "<return>"; }
    void focusLost() override { text += "<lost>"; }

    std::string text;
    std::string composition;
};

TEST_F(JavaHost, TouchesKeysAndTheAccelerometerReachTheGame) {
    launch(320, 480);  // half the design, so that pixels and points differ
    emptyScene();
    auto* layer = create<InputLayer>();
    director().runningScene()->addChild(layer);

    // Pixels count down from the top, points up from the bottom, and here a pixel is two points.
    // So (10, 470) on the 480 high surface becomes x 10 * 2 = 20 and y (480 - 470) * 2 = 20.
    run(kGameLib, "nativeTouchesBegin", "(IFF)V", 7, 10.0f, 470.0f);
    const jintArray ids = env()->NewIntArray(1);
    const jfloatArray xs = env()->NewFloatArray(1);
    const jfloatArray ys = env()->NewFloatArray(2);  // longer than the others: the shortest counts
    const jint id = 7;
    const jfloat x = 20;
    const jfloat y[] = {460, 0};
    env()->SetIntArrayRegion(ids, 0, 1, &id);
    env()->SetFloatArrayRegion(xs, 0, 1, &x);
    env()->SetFloatArrayRegion(ys, 0, 2, y);
    // Only the first pair counts, as ids and xs hold one entry each: (20, 460) becomes the point
    // (40, 40).
    run(kGameLib, "nativeTouchesMove", "([I[F[F)V", ids, xs, ys);
    // A null array makes the whole call count for nothing, so no second move is expected.
    run(kGameLib, "nativeTouchesMove", "([I[F[F)V", nullptr, xs, ys);
    run(kGameLib, "nativeTouchesEnd", "(IFF)V", 7, 20.0f, 460.0f);
    // A position that is not a number must not start a touch; id 8 appears nowhere in the expected
    // events.
    run(kGameLib, "nativeTouchesBegin", "(IFF)V", 8, std::numeric_limits<float>::quiet_NaN(), 1.0f);
    run(kGameLib, "nativeTouchesBegin", "(IFF)V", 9, 160.0f, 240.0f);
    // Touch 7 has already ended, so cancelling it gives no event.
    run(kGameLib, "nativeTouchesCancel", "([I[F[F)V", ids, xs, ys);
    env()->SetIntArrayRegion(ids, 0, 1, std::array<jint, 1>{9}.data());
    // The arrays still hold (20, 460), which would be the point (40, 40), but the event is
    // expected at 320 480, where touch 9 began. A cancel therefore reports the touch's last known
    // place and not the one passed in.
    run(kGameLib, "nativeTouchesCancel", "([I[F[F)V", ids, xs, ys);

    // Code 4 is taken and arrives as "back". Code 82 is not, so the host is told false and may
    // handle that key itself.
    EXPECT_TRUE(runFlag(kGameLib, "nativeKeyDown", "(I)Z", 4));
    EXPECT_FALSE(runFlag(kGameLib, "nativeKeyDown", "(I)Z", 82));
    // The game gets multiples of standard gravity: -9.80665 / 9.80665 is -1 and 19.6133 / 9.80665
    // is 2.
    run(kGameLib, "nativeAccelerometer", "(FFF)V", 0.0f, -9.80665f, 19.6133f);
    // A reading that is not finite is dropped, so only one shake is expected.
    run(kGameLib, "nativeAccelerometer", "(FFF)V", std::numeric_limits<float>::infinity(), 0.0f, 0.0f);

    EXPECT_THAT(layer->events, ElementsAre("began 7 20 20", "moved 7 40 40", "ended 7 40 40", "began 9 320 480",
                                           "cancelled 9 320 480", "back", "shake 0.0 -1.0 2.0"));
}

TEST_F(JavaHost, TextComesFromTheKeyboardThatTheGameAsksFor) {
    launch(320, 480);
    emptyScene();
    Field field;
    // The request must reach Java at once, as no frame is drawn before the log is read.
    input().focus(field, {KeyboardKind::password, Rect{{100, 200}, Size(200, 40)}});
    // In pixels from the top left: x 50, top (960 - 240) / 2, 100 by 20.
    EXPECT_EQ(hostCalls(), "GameLib.showKeyboard 3 50 360 100 20\n");

    // Text still being composed reaches only the composition, and so is missing from the field's
    // text below.
    run(kGameLib, "nativeSetComposingText", "(Ljava/lang/String;)V", java(u"\U00020000"));
    EXPECT_EQ(field.composition, "\U00020000");
    run(kGameLib, "nativeInsertText", "(Ljava/lang/String;)V", java(u"a\U00020000字"));
    run(kGameLib, "nativeDeleteBackward", "()V");
    // A null string inserts nothing and leaves the focus as it is.
    run(kGameLib, "nativeInsertText", "(Ljava/lang/String;)V", nullptr);
    // The newline is not inserted but submits the field, which then loses its focus, and the
    // keyboard is hidden. That accounts for "<return><lost>" after the b.
    run(kGameLib, "nativeInsertText", "(Ljava/lang/String;)V", java(u"b\n"));
    EXPECT_EQ(field.text, "a\U00020000字<del>b<return><lost>");
    EXPECT_FALSE(input().hasTextFocus());
    // The showKeyboard line was taken by the earlier read, so this is the whole log since then.
    EXPECT_EQ(hostCalls(), "GameLib.hideKeyboard\n");
}

// The bridges: every call into the Java host, and every native method that it calls.

TEST_F(JavaHost, TheBridgesCallTheJavaHostsClasses) {
    launch();
    emptyScene();
    struct Case {
        std::function<std::string()> call;  // what the game got back
        std::string answer;
        std::string hostCall;  // the line that the Java host logged, or none
    };
    // Wraps a call that has no result as one that gives an empty string, so that all cases fit one
    // table.
    const auto done = [](auto call) {
        return [call] {
            call();
            return std::string();
        };
    };
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    // Each call must cause exactly the log line given here, or none where it is empty, as for an
    // empty path or address. Characters beyond U+FFFF appear as <U+20000> in a log line but as
    // themselves in an answer, so the same text is written in two ways.
    const std::vector<Case> cases = {
        {done(LLDevicehelper::showExitConfirmAlert), "", "DeviceHelper.dialog"},
        {done([] { Host::current().endGame(); }), "", "GameLib.endGame"},
        {[&] { return flag(LLDevicehelper::isNetStatusWifi()); }, "true", "DeviceHelper.networkState"},
        {[] { return LLDevicehelper::getExternalUpdatePath("update/"); }, storageFolder() + "/update/",
         "DeviceHelper.getAbsolutePathForStorage update/"},
        {[] { return LLDevicehelper::getExternalUpdatePath(""); }, "", ""},
        {[&] { return flag(LLDevicehelper::verifyApk("/d/drel.apk", 19)); }, "true",
         "DeviceHelper.verifyApk /d/drel.apk 19"},
        {[&] { return flag(LLDevicehelper::installApk("/d/drel.apk", 19)); }, "true",
         "DeviceHelper.installApk /d/drel.apk 19"},
        {done([] { LLDevicehelper::openURL("http://drel.test/?q=\U00020000"); }), "",
         "DeviceHelper.openURL http://drel.test/?q=<U+20000>"},
        {done([] { LLDevicehelper::openURL(""); }), "", ""},
        {LLDevicehelper::udid, "android-\U00020000", "DeviceHelper.UDID"},
        {LLDevicehelper::packageName, "com.drel.game", "DeviceHelper.packageName"},
        {done(LLDevicehelper::copyAssetsResources), "", "DeviceHelper.copyAssetsFiles"},
        {done(LLDevicehelper::verifyResources), "", "DeviceHelper.verifyAssetsFiles"},
        {done([] { LLDevicehelper::showNoticeWebView("公告\U00020000"); }), "",
         "DeviceHelper.showNoticeWebView 公告<U+20000>"},

        {done([] { LLDataRecord::record("tap"); }), "", "UmengHelper.eventWithoutAttribute tap"},
        {done([] { LLDataRecord::record("tap", "商城"); }), "", "UmengHelper.eventWithSingleAttribute tap 商城"},
        {done([] { LLDataRecord::recordDurationStart("fight"); }), "", "UmengHelper.eventWithoutAttributeStart fight"},
        {done([] { LLDataRecord::recordDurationEnd("fight"); }), "", "UmengHelper.eventWithoutAttributeEnd fight"},
        {done([] { LLDataRecord::recordDuationStart("stage", "1"); }), "",
         "UmengHelper.eventWithSingleAttributeBegin stage 1"},
        {done([] { LLDataRecord::recordDurationEnd("stage", "1"); }), "",
         "UmengHelper.eventWithSingleAttributeEnd stage 1"},

        {done([] { SoundHelper::playBGM("bgm_1.mp3", true); }), "", "GameSound.playMusic bgm_1.mp3 true"},
        {done([] { SoundHelper::preLoadBGM("bgm_2.mp3"); }), "", "GameSound.preloadMusic bgm_2.mp3"},
        {done(SoundHelper::pauseBGM), "", "GameSound.pauseMusic"},
        {done(SoundHelper::resumeBGM), "", "GameSound.resumeMusic"},
        {done(SoundHelper::stopBGM), "", "GameSound.stopMusic"},
        {done([] { SoundHelper::preLoadEffect("bs_1.mp3"); }), "", "GameSound.preloadEffect bs_1.mp3"},
        {done([] { SoundHelper::playEffect("bs_1.mp3"); }), "", "GameSound.playEffect bs_1.mp3"},
        {done(SoundHelper::stopAllEffect), "", "GameSound.stopEffects"},

        {done([] { ChannelSdkInterface::login("login"); }), "", "ChannelSdk.login login"},
        {done([] { ChannelSdkInterface::logout("logout"); }), "", "ChannelSdk.logout logout"},
        {done([] {
             // The last field is empty, which is why the expected line ends in a space.
             ChannelSdkInterface::pay({600, "6 元", 1, "order-1", ""});
         }),
         "", "ChannelSdk.pay 600 6 元 1 order-1 "},
        {done([] {
             ChannelSdkInterface::setRoleData({"42", kUserName, "7", "3", "赤壁"});
         }),
         "", "ChannelSdk.setRoleData 42 玩家<U+20000> 7 3 赤壁"},
        {done([] {
             // A raw string leaves \U00020000 as typed, so the character stands in an ordinary
             // literal between two raw ones, and the compiler joins the three.
             ChannelSdkInterface::setData("enterServer", R"({"roleName":"玩家)"
                                                         "\U00020000"
                                                         R"("})");
         }),
         "", R"(ChannelSdk.setData enterServer {"roleName":"玩家<U+20000>"})"},

        {done(qz360InitSDK), "", "platform360Helper.init"},
        {done(qz37WanLogin), "", "platform37WanHelper.showLoginView"},
        {done(qzDuokuLogout), "", "platformDuokuHelper.loginout"},
        {[&] { return flag(qz360IsLogined()); }, "true", "platform360Helper.isLogined"},
        {qz37WanGetUid, "uid-37Wan", "platform37WanHelper.getUid"},
        {qzDuokuGetUserName, "name-Duoku", "platformDuokuHelper.getUserName"},
        {qz360GetAccessToken, "token-360", "platform360Helper.getAccesstoken"},
        {qz37WanGetUnixTime, "1736913600", "platform37WanHelper.getUnixTime"},
        {done([] { qz360Recharge("1", "2", "3", "4", "5"); }), "", "platform360Helper.showRechargeView 1 2 3 4 5"},
        {done([] { qz37WanRecharge("1", "2", "3", "4"); }), "", "platform37WanHelper.showRechargeView 1 2 3 4"},
        {done([] { qzDuokuRecharge("1", "2", "3", "4"); }), "", "platformDuokuHelper.showRechargeView 1 2 3 4"},
        {done(qzDuokuUpdateVersion), "", "platformDuokuHelper.versionUpdate"},
        {done([] { qz360LoginServerLog("3"); }), "", "platform360Helper.loginServerLog 3"},
        {done([] { qz37WanCreateRoleLog("玩家", "3"); }), "", "platform37WanHelper.createRoleLog 玩家 3"},
        {done([] { qzDuokuRoleLevelLog("8", "3"); }), "", "platformDuokuHelper.roleLevelLog 8 3"},

        // This host's Pptv class has its native methods only.
        {done(qzPptvInitSDK), "", ""},
        {[&] { return flag(qzPptvIsLogined()); }, "false", ""},
        {qzPptvGetUid, "", ""},
        {done([] { qzPptvRecharge("1", "2", "3", "4"); }), "", ""},
    };
    for (const Case& test : cases) {
        // Names the failing case by its log line, or by its answer where no line is expected.
        SCOPED_TRACE(test.hostCall.empty() ? test.answer : test.hostCall);
        EXPECT_EQ(test.call(), test.answer);
        // Checked after every call, because a failed class or method lookup leaves an exception
        // pending that would disturb the next case.
        EXPECT_FALSE(thrown());
        // Reading the log also empties it for the next case. It has to follow the call, so the two
        // checks cannot change places.
        EXPECT_EQ(hostCalls(), test.hostCall.empty() ? "" : test.hostCall + "\n");
    }
}

TEST_F(JavaHost, TheDeviceClassReportsTheAssetsAsNotices) {
    launch();
    emptyScene();
    // Created after emptyScene, so the notices of the asset check during login are not among those
    // counted.
    NoticeLog log{kNoticeAssetsVerified, kNoticeCopyBegan, kNoticeFileCopied, kNoticeCopyFinished, kNoticeCopyFailed};

    // The Java host answers both requests on the next frame.
    LLResourceHelper::verifyResourceCode();
    LLResourceHelper::copyResourceToWriteableDir();
    // Lets the queued answers in before the direct calls below, which fixes the order of the
    // expected list.
    frames();
    run(kDevice, "nativeCopyError", "(Ljava/lang/String;)V", java(u"空间不足\U00020000"));
    // A null message still gives a notice, with an empty text.
    run(kDevice, "nativeCopyError", "(Ljava/lang/String;)V", nullptr);
    // Either string may be null: here the code is missing and the error is given, the reverse of
    // the first report, whose error is empty.
    run(kDevice, "nativeVerifyAssetsFinish", "(Ljava/lang/String;Ljava/lang/String;)V", nullptr, java(u"坏了"));

    std::vector<std::string> seen;
    for (const auto& [name, notice] : log.seen) {
        // Flattens a notice to its name, its text and then key=value pairs. An empty text leaves
        // two spaces before the first field, as in "LL_VERIFYRESOURCE_EVENT  code=assets-1
        // error=".
        std::string line = name + " " + notice.text;
        for (const auto& [key, value] : notice.fields) line += " " + key + "=" + value;
        seen.push_back(line);
    }
    EXPECT_THAT(seen, ElementsAre("LL_VERIFYRESOURCE_EVENT  code=assets-1 error=", "LL_COPYASSETS_BEGITNEVENT 2",
                                  "LL_COPYASSETS_RUNNINGEVENT a.png", "LL_COPYASSETS_RUNNINGEVENT b.png",
                                  "LL_COPYASSETS_FINISHEVENT ", "LL_COPYASSETS_ERROREVENT 空间不足\U00020000",
                                  "LL_COPYASSETS_ERROREVENT ", "LL_VERIFYRESOURCE_EVENT  code= error=坏了"));

    // Loads the picture first, as its absence after the clearing would otherwise prove nothing.
    ASSERT_TRUE(textureCache().get("arrow.png"));
    run(kDevice, "nativeClearTextures", "()V");
    EXPECT_FALSE(textureCache().contains("arrow.png"));
}

// The four stores' classes have the same native methods, but for 37Wan's spelling and its extra login text.
TEST_F(JavaHost, EachStoresClassReportsItsSdkAsNotices) {
    launch();
    emptyScene();
    for (const std::string word : {"360", "37Wan", "Duoku", "Pptv"}) {
        SCOPED_TRACE(word);
        const std::string type = "com/drel/game/platform" + word + "Helper";
        const std::string native = "native" + word;
        // Gives a whole string by value; its c_str() stays valid until the end of the run call in
        // which it is used.
        const auto entry = [&](const char* suffix) { return native + suffix; };
        // Made anew for each store, so a list starts empty and the log of the store before no
        // longer listens.
        NoticeLog log{kNoticeSdkInitResult,   kNoticePlatformLoginSuccess, kNoticePlatformLogout,  kNoticePlatformLeft,
                      kNoticeRechargeSuccess, kNoticeRechargeCancelled,    kNoticeUpdateGameResult};
        const char* text = "(Ljava/lang/String;)V";
        run(type.c_str(), entry(word == "37Wan" ? "InitSDKResulut" : "InitSDKResult").c_str(), text,
            java(u"初始化\U00020000"));
        // A null result text must still give a notice, which accounts for the second, empty entry
        // below.
        run(type.c_str(), entry(word == "37Wan" ? "InitSDKResulut" : "InitSDKResult").c_str(), text, nullptr);
        if (word == "37Wan") {
            run(type.c_str(), entry("LoginFinished").c_str(),
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", java(u"name"),
                java(u"uid"), java(u"secret-token"), java(u"1736913600"));
        } else {
            // The name, uid and token are handed over here, but the expected success notice
            // carries none of them.
            run(type.c_str(), entry("LoginFinished").c_str(),
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", java(u"name"), java(u"uid"),
                java(u"secret-token"));
        }
        run(type.c_str(), entry("Loginout").c_str(), "()V");
        run(type.c_str(), entry("PlatformLeaved").c_str(), "()V");
        run(type.c_str(), entry("RechargeSuccessful").c_str(), "()V");
        // A failed recharge arrives under the same name as a cancelled one; only the reason in its
        // text tells them apart.
        run(type.c_str(), entry("RechargeFailed").c_str(), text, java(u"余额不足"));
        run(type.c_str(), entry("RechargeCancelled").c_str(), "()V");
        // The negative code checks that the sign survives the way into the notice's text field: -3
        // arrives as "-3".
        run(type.c_str(), entry("UpdateFinished").c_str(), "(ILjava/lang/String;)V", -3, java(u"新版\U00020000"));

        std::vector<std::string> seen;
        for (const auto& [name, notice] : log.seen) {
            std::string line = name + " " + notice.text;
            for (const auto& [key, value] : notice.fields) line += " " + key + "=" + value;
            seen.push_back(line);
        }
        EXPECT_THAT(
            seen,
            ElementsAre("LL_NOTICE_PLATFORM_SDKINIT_RESULT 初始化\U00020000", "LL_NOTICE_PLATFORM_SDKINIT_RESULT ",
                        "LL_NOTICE_PLATFORM_LOGIN_SUCCESS ", "LL_NOTICE_PLATFORM_LOGINOUT ",
                        "platformleavedoneNoticefication ", "LL_NOTICE_PLATFORM_RECHARGE_SUCCESS ",
                        "LL_NOTICE_PLATFORM_RECHARGE_CANCLE 余额不足", "LL_NOTICE_PLATFORM_RECHARGE_CANCLE ",
                        "LL_NOTICE_PLATFORM_UPDATEGAME_RESULT  KEY_TBUPDATE_RESULT_CODE=-3 "
                        "KEY_TBUPDATE_RESULT_DES=新版\U00020000"));
    }
    // The token was passed in for every store above, so a log line that printed it would be found
    // here.
    for (const std::string& line : warnings.infoLines()) EXPECT_THAT(line, Not(HasSubstr("secret-token")));
}

// The channel SDK's callbacks, which the stand-in SDK of the Java host sends on the next frame.

class SdkCallbacks : public ChannelSdkLoginCallback, public ChannelSdkPayResultCallback {
public:
    // Registers bare pointers to itself for both callbacks, so the object must not move. One
    // instance should live at a time, because the destructor clears both entries whoever set them.
    SdkCallbacks() {
        ChannelSdkInterface::setLoginCallback(this);
        ChannelSdkInterface::setPayResultCallback(this);
    }
    ~SdkCallbacks() override {
        ChannelSdkInterface::setLoginCallback(nullptr);
        ChannelSdkInterface::setPayResultCallback(nullptr);
    }

    void onLogout(const std::string& context) override { heard.push_back("logout " + context); }
    void onLoginSuccess(const ChannelSdkUser& user, const std::string& context) override {
        heard.push_back(strf("login %s %s %s %s %s %s", user.channelId, user.userId, user.userName, user.token,
                             user.productCode, context));
    }
    void onLoginFailed(const std::string& reason, const std::string& context) override {
        // The bar separates reason and context, so that an empty context can be seen.
        heard.push_back("failed " + reason + "|" + context);
    }
    void onFailed(const std::string& message) override { heard.push_back("pay failed " + message); }
    void onOderNo(const std::string& orderNumber) override { heard.push_back("order " + orderNumber); }
    void onSuccess(const std::string& message) override { heard.push_back("paid " + message); }

    std::vector<std::string> heard;
};

TEST_F(JavaHost, TheChannelSdkAnswersTheGamesCallbacks) {
    launch();
    emptyScene();
    {
        // The inner block ends this object's life, and with it the registration, before the second
        // half of the test.
        SdkCallbacks callbacks;
        ChannelSdkInterface::login("login");
        ChannelSdkInterface::logout("logout");
        ChannelSdkInterface::pay({600, "6 元", 1, "order-1", ""});
        // The requests themselves must not call back: the host's answers wait for the next frame.
        EXPECT_THAT(callbacks.heard, IsEmpty());
        frames();
        // Direct calls of the native methods come after the frame and so end up last. The null
        // context and the null message are both heard as empty text.
        run(kSdk, "nativeOnLoginFailed", "(Ljava/lang/String;Ljava/lang/String;)V", java(u"取消\U00020000"), nullptr);
        run(kSdk, "nativeOnPayFailed", "(Ljava/lang/String;)V", nullptr);
        // One payment gives two reports, first the order's number and then the success.
        EXPECT_THAT(callbacks.heard,
                    ElementsAre(strf("login 10001 java-user %s java-token drel login", kUserName), "logout logout",
                                "order order-1", "paid 6 元", "failed 取消\U00020000|", "pay failed "));
    }
    // With the callbacks gone, the SDK's reports reach nothing.
    ChannelSdkInterface::login("login");
    ChannelSdkInterface::pay({600, "6 元", 1, "order-2", ""});
    frames();
    run(kSdk, "nativeOnLogout", "(Ljava/lang/String;)V", java(u"logout"));
    // The request still went out to Java, so only the way back was cut.
    EXPECT_THAT(hostCalls(), HasSubstr("ChannelSdk.pay 600 6 元 1 order-2 \n"));

    // Nor do they reach the game once it has shut down.
    SdkCallbacks late;
    shutDown();
    // The JVM outlives the game, so Java code may still call these methods afterwards, and they
    // must then do nothing.
    run(kSdk, "nativeOnLogout", "(Ljava/lang/String;)V", java(u"logout"));
    run(kSdk, "nativeOnPaySuccess", "(Ljava/lang/String;)V", java(u"6 元"));
    EXPECT_THAT(late.heard, IsEmpty());
}

}  // namespace
}  // namespace drel
