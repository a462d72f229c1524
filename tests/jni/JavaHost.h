// The game's library in a real JVM with -Xcheck:jni, driven by one of the test's Java hosts (tests/jni/host/ or
// bare/) on an EGL surface, as an Android activity and its GLSurfaceView would drive it.
#pragma once

#include <gmock/gmock.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/headless/OffscreenSurface.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"

namespace drel {

class Scene;

namespace server {
class DevServer;
}

inline constexpr const char* kGameLib = "com/drel/game/GameLib";
inline constexpr const char* kHostLog = "com/drel/host/HostLog";

class JavaHostTest : public ::testing::Test {
protected:
    enum class Classes { full, bare };

    explicit JavaHostTest(Classes classes = Classes::full);
    ~JavaHostTest() override;

    void SetUp() override;
    void TearDown() override;

    // Sets the game up and gives it its first surface, of that many pixels.
    void launch(int width = 640, int height = 960);
    void shutDown();

    // Frames as the full host draws them, after its queued reports; the bare host has no queue.
    void frames(int count = 1);

    // Puts the game on an empty scene, away from the login's screens, once the Java host's reports for those are in.
    // What the host was asked so far is forgotten.
    Scene* emptyScene();

    // Draws frames until the condition holds, for at most that many. The game's clock is the real one here, so
    // this is how a test waits for an answer from the dev server.
    bool framesUntil(const std::function<bool()>& condition, int most = 600);

    // A static method of the Java host; the test fails if it throws.
    template <class... Arguments>
    void run(const char* classPath, const char* method, const char* signature, Arguments... arguments) {
        const jclass type = env_->FindClass(classPath);
        ASSERT_TRUE(type && !thrown()) << classPath;
        const jmethodID id = env_->GetStaticMethodID(type, method, signature);
        ASSERT_TRUE(id && !thrown()) << classPath << "." << method << signature;
        env_->CallStaticVoidMethod(type, id, arguments...);
        EXPECT_FALSE(thrown()) << classPath << "." << method;
        env_->DeleteLocalRef(type);
    }

    template <class... Arguments>
    bool runFlag(const char* classPath, const char* method, const char* signature, Arguments... arguments) {
        const jclass type = env_->FindClass(classPath);
        const jmethodID id = type ? env_->GetStaticMethodID(type, method, signature) : nullptr;
        const bool flag = id && env_->CallStaticBooleanMethod(type, id, arguments...);
        EXPECT_FALSE(thrown()) << classPath << "." << method;
        env_->DeleteLocalRef(type);
        return flag;
    }

    // A static method of no arguments that gives an int[]; empty for null.
    std::vector<int> runInts(const char* classPath, const char* method) {
        const jclass type = env_->FindClass(classPath);
        const jmethodID id = type ? env_->GetStaticMethodID(type, method, "()[I") : nullptr;
        const auto array = id ? static_cast<jintArray>(env_->CallStaticObjectMethod(type, id)) : nullptr;
        EXPECT_FALSE(thrown()) << classPath << "." << method;
        std::vector<int> values(array ? env_->GetArrayLength(array) : 0);
        if (array) env_->GetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        env_->DeleteLocalRef(array);
        env_->DeleteLocalRef(type);
        return values;
    }

    // A Java string made from UTF-16 by the JVM itself, so that the library's conversion is not used to test itself.
    jstring java(std::u16string_view text);
    jstring java(const std::string& ascii);

    // The lines that the Java host has logged since the last call (HostLog.take).
    std::string hostCalls();

    // Whether a Java exception was pending; it is cleared and described.
    bool thrown();

    JNIEnv* env() { return env_; }
    server::DevServer& devServer() { return *devServer_; }
    std::string storageFolder() const { return home.path() + "storage"; }
    std::string writableFolder() const { return home.path() + "files/"; }

    WarningWatch warnings;
    TempFolder home;

private:
    Classes classes_;
    JNIEnv* env_ = nullptr;
    std::unique_ptr<desktop::OffscreenSurface> surface_;
    std::unique_ptr<server::DevServer> devServer_;
};

}  // namespace drel
