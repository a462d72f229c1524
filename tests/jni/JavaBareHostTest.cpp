/*
 * Launches the game on a Java host that lacks nearly everything the native side looks up, and
 * checks that such calls end in an empty string, false or no action. The single test sets the game
 * up, calls the helpers that reach into Java, then sends keys, text, pause and resume, and
 * renders. A process keeps its first JVM, so the test is skipped where the full host's one already
 * runs.
 */
#include "core/host/ChannelSdkInterface.h"
#include "core/host/LLDataRecord.h"
#include "core/host/LLDevicehelper.h"
#include "core/host/SoundHelper.h"
#include "core/host/StoreHelpers.h"
#include "desktop/Folders.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/jni/JavaHost.h"

namespace drel {
namespace {

// A Java host with no class but GameLib, and that without its own methods.
class JavaBareHost : public JavaHostTest {
protected:
    JavaBareHost() : JavaHostTest(Classes::bare) {}
};

TEST_F(JavaBareHost, EveryCallToAMissingClassOrMethodDoesNothing) {
    launch();
    run(kGameLib, "nativeRender", "()V");
    EXPECT_TRUE(director().runningScene());
    EXPECT_EQ(files::searchPaths().front(), writableFolder());  // no external storage

    EXPECT_EQ(LLDevicehelper::udid(), "");
    EXPECT_EQ(LLDevicehelper::packageName(), "");
    EXPECT_FALSE(LLDevicehelper::isNetStatusWifi());
    EXPECT_EQ(LLDevicehelper::getExternalUpdatePath("update/"), "");
    EXPECT_FALSE(LLDevicehelper::verifyApk("/d/drel.apk", 19));
    EXPECT_FALSE(LLDevicehelper::installApk("/d/drel.apk", 19));
    LLDevicehelper::showExitConfirmAlert();
    LLDevicehelper::openURL("http://drel.test/");
    LLDevicehelper::copyAssetsResources();
    LLDataRecord::record("tap", "商城");
    SoundHelper::playEffect("bs_1.mp3");
    ChannelSdkInterface::login("login");
    ChannelSdkInterface::pay({600, "6 元", 1, "order-1", ""});
    EXPECT_FALSE(qz360IsLogined());
    EXPECT_EQ(qz37WanGetUnixTime(), "");
    qzDuokuRecharge("1", "2", "3", "4");
    // A Java exception stays pending until something clears it, so one check after the helper
    // calls covers any that they left behind.
    EXPECT_FALSE(thrown());

    // The keyboard and text still work without the host's keyboard methods.
    EXPECT_TRUE(runFlag(kGameLib, "nativeKeyDown", "(I)Z", 4));
    // One character beyond U+FFFF, which Java passes as two UTF-16 units.
    run(kGameLib, "nativeInsertText", "(Ljava/lang/String;)V", java(u"\U00020000"));
    run(kGameLib, "nativeOnPause", "()V");
    run(kGameLib, "nativeOnResume", "()V");
    run(kGameLib, "nativeRender", "()V");
    runFlag(kGameLib, "nativeStep", "()Z");
    run(kGameLib, "nativeSetSurfacePreserved", "(Z)V", JNI_TRUE);
    run(kGameLib, "nativeRender", "()V");
    run(kGameLib, "nativeSetSurfacePreserved", "(Z)V", JNI_FALSE);
}

}  // namespace
}  // namespace drel
