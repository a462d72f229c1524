/*
 * Starts one JVM for the process, loads the game into it through a Java host and gives tests the
 * means to call it. SetUp picks the jar, borrows the JVM and starts a dev server; launch adds the
 * surface and takes the game through nativeSetUp and nativeInit; TearDown shuts it down and then
 * judges what the JVM printed. That output is shared by the whole process, so SetUp empties it for
 * each test.
 */
#include "tests/jni/JavaHost.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace drel {
namespace {

// What the JVM prints, -Xcheck:jni's warnings among it. Its threads print too, up to the end of the process.
struct JvmOutput {
    std::mutex mutex;
    std::string text;
};

JvmOutput& jvmOutput() {
    // Allocated and never deleted, since a JVM thread may still print while static objects are
    // being destroyed at exit.
    static auto* const output = new JvmOutput;
    return *output;
}

std::string takeJvmOutput() {
    const std::lock_guard lock(jvmOutput().mutex);
    return std::exchange(jvmOutput().text, {});
}

extern "C" jint printed(FILE* /*stream*/, const char* format, va_list arguments) {
    // Measuring uses up the argument list it is given, so it works on a copy and leaves the
    // original for the second vsnprintf.
    va_list counting;
    va_copy(counting, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    if (size <= 0) return 0;
    // One byte more for the terminating zero, removed again below: "abc" gives size 3, a buffer of
    // 4 and a line of 3.
    std::string line(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(line.data(), line.size(), format, arguments);
    line.pop_back();
    const std::lock_guard lock(jvmOutput().mutex);
    jvmOutput().text += line;
    return size;
}

struct Jvm {
    std::string classPath;
    JavaVM* vm = nullptr;
};

// A process can have one JVM, and this one is never destroyed. The library is found by System.loadLibrary.
JNIEnv* startJvm(const std::string& classPath) {
    static Jvm jvm;
    // Later tests reuse the JVM. Another class path, or a thread that is not attached to it, gives
    // null, and SetUp then skips the test.
    if (jvm.vm) {
        JNIEnv* env = nullptr;
        const bool same = jvm.classPath == classPath;
        return same && jvm.vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK ? env : nullptr;
    }
    void* library = dlopen(DREL_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) return nullptr;
    using Create = jint (*)(JavaVM**, void**, void*);
    const auto create = reinterpret_cast<Create>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) return nullptr;

    // The options hold bare pointers to these characters, so both strings must live until the JVM
    // has been created.
    std::string classes = "-Djava.class.path=" + classPath;
    std::string libraries = std::string("-Djava.library.path=") + DREL_LIBRARY_FOLDER;
    JavaVMOption options[] = {{classes.data(), nullptr},
                              {libraries.data(), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(printed)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JNIEnv* env = nullptr;
    if (create(&jvm.vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
    jvm.classPath = classPath;
    return env;
}

}  // namespace

JavaHostTest::JavaHostTest(Classes classes) : classes_(classes) {}

JavaHostTest::~JavaHostTest() = default;

void JavaHostTest::SetUp() {
    env_ = startJvm(classes_ == Classes::full ? DREL_FULL_HOST_JAR : DREL_BARE_HOST_JAR);
    if (!env_) GTEST_SKIP() << "This process already has a JVM of the other host, or none can start";
    takeJvmOutput();
    devServer_ = std::make_unique<server::DevServer>(
        server::Options{.homeFolder = home.path() + "server/", .packFolder = desktop::packFolder(), .seed = 1});
    devServer_->start();
}

void JavaHostTest::TearDown() {
    // TearDown runs even after SetUp has skipped, when there is no JVM to ask.
    if (!env_) return;
    // Shutting down comes first, so that an exception or warning it causes still counts against
    // this test.
    shutDown();
    EXPECT_FALSE(thrown());
    const std::string output = takeJvmOutput();
    EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("WARNING"))) << output;
}

void JavaHostTest::launch(int width, int height) {
    surface_ = std::make_unique<desktop::OffscreenSurface>(width, height);
    ASSERT_TRUE(surface_->isValid());
    // Only the full host is given these, and before nativeSetUp, because the game asks for its
    // folders and font while it launches.
    if (classes_ == Classes::full) {
        run(kHostLog, "setStorage", "(Ljava/lang/String;)V", java(storageFolder()));
        run(kHostLog, "setFont", "(Ljava/lang/String;)V", java(std::string(desktop::kDefaultFont)));
    }
    run(kGameLib, "nativeSetUp", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        java(desktop::packFolder()), java(writableFolder()), java(devServer_->url()));
    run(kGameLib, "nativeInit", "(II)V", width, height);
    ASSERT_TRUE(director().isLaunched());
}

void JavaHostTest::shutDown() {
    // The check lets TearDown call this for a test that never launched or has already shut down.
    if (director().isLaunched()) run(kGameLib, "nativeShutDown", "()V");
}

void JavaHostTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (classes_ == Classes::full) {
            run(kHostLog, "frame", "()V");
        } else {
            run(kGameLib, "nativeRender", "()V");
        }
    }
}

Scene* JavaHostTest::emptyScene() {
    Scene* scene = Scene::create();
    director().replaceScene(scene);
    frames(3);  // the reports that were on their way, and those that they set off before the scene went
    hostCalls();
    // Fails if a late report has moved the game on to another scene.
    EXPECT_EQ(director().runningScene(), scene);
    return scene;
}

bool JavaHostTest::framesUntil(const std::function<bool()>& condition, int most) {
    for (int frame = 0; frame < most; ++frame) {
        if (condition()) return true;
        frames();
    }
    // The last frame may have met the condition after the loop's last look; with most at 0 this is
    // the only look.
    return condition();
}

jstring JavaHostTest::java(std::u16string_view text) {
    return env_->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

// NewStringUTF reads modified UTF-8, which matches plain UTF-8 for ASCII text, hence the
// parameter's name.
jstring JavaHostTest::java(const std::string& ascii) { return env_->NewStringUTF(ascii.c_str()); }

std::string JavaHostTest::hostCalls() {
    const jclass type = env_->FindClass(kHostLog);
    const jmethodID take = env_->GetStaticMethodID(type, "take", "()Ljava/lang/String;");
    const auto lines = static_cast<jstring>(env_->CallStaticObjectMethod(type, take));
    if (thrown() || !lines) return {};
    // The host writes characters beyond U+FFFF as <U+hex>, so the JVM's own modified UTF-8 is exact here.
    const char* bytes = env_->GetStringUTFChars(lines, nullptr);
    // Copied before the release, after which bytes no longer points to valid memory.
    std::string calls = bytes;
    env_->ReleaseStringUTFChars(lines, bytes);
    // No Java method returns here to free local references, so they are deleted by hand.
    env_->DeleteLocalRef(lines);
    env_->DeleteLocalRef(type);
    return calls;
}

bool JavaHostTest::thrown() {
    if (!env_->ExceptionCheck()) return false;
    // ExceptionDescribe also clears the exception, so other JNI calls may follow.
    env_->ExceptionDescribe();
    return true;
}

}  // namespace drel
