// The native methods of com.drel.game.GameLib: the renderer, the life of the activity, and the player's input.
// The host calls them all on the thread that renders, as a GLSurfaceView calls its renderer.

#include <jni.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppDelegate.h"
#include "core/host/HostEvents.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "jni/Java.h"
#include "jni/JniHost.h"

namespace drel::jni {
namespace {

constexpr int kKeyBack = 4;                   // Android's KeyEvent.KEYCODE_BACK
constexpr float kStandardGravity = 9.80665f;  // Android reports m/s², the game multiples of gravity

std::string serverUrl;   // empty for the build's setting
bool stepped = false;    // the host has stepped the game since the last frame it rendered
bool preserved = false;  // the host's surface keeps its pixels over a swap

std::string asFolder(std::string path) {
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

// The touches of a move or a cancel come as three arrays; a missing or short one ends the list.
struct Touches {
    std::vector<jint> ids;
    std::vector<jfloat> xs;
    std::vector<jfloat> ys;
};

Touches readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return {};
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    Touches touches{std::vector<jint>(count), std::vector<jfloat>(count), std::vector<jfloat>(count)};
    env->GetIntArrayRegion(ids, 0, count, touches.ids.data());
    env->GetFloatArrayRegion(xs, 0, count, touches.xs.data());
    env->GetFloatArrayRegion(ys, 0, count, touches.ys.data());
    return java::failed(env) ? Touches{} : touches;
}

bool isFinite(std::initializer_list<jfloat> values) {
    return std::ranges::all_of(values, [](jfloat value) { return std::isfinite(value); });
}

// Whether the game takes a touch at that pixel. Only a finite one is a place.
bool takesTouch(jfloat x, jfloat y) { return director().isLaunched() && isFinite({x, y}); }

Point atPixel(jfloat x, jfloat y) { return director().toDesign({x, y}); }

}  // namespace
}  // namespace drel::jni

using namespace drel;
using namespace drel::jni;

extern "C" {

// Where the game's files are, before the first surface: the unpacked pack, the folder it may write to, and the game
// server (an empty text for the build's setting).
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeSetUp(JNIEnv* env, jclass, jstring resources, jstring writable,
                                                              jstring server) {
    if (director().isLaunched()) return;
    files::setSearchPaths({asFolder(java::toText(env, resources))});
    files::setWritablePath(asFolder(java::toText(env, writable)));
    serverUrl = java::toText(env, server);
}

// The surface has been made, with a new GL context. The first time, the game launches; after that, the old context
// was lost, and everything it held is made again.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    const Size frame(std::max(width, 1), std::max(height, 1));
    preserved = false;  // a new surface swaps as EGL's default has it, until the host says otherwise
    director().setSurfaceKeepsFrame(false);
    if (director().isLaunched()) {
        director().setFrameSize(frame);
        director().contextLost();
        HostEvents::contextRestored();
        return;
    }
    installHost();
    if (const std::string font = defaultFontPath(); !font.empty() && !Font::setDefault(font)) {
        logInfo("The default font %s cannot be read", font);
    }
    if (!director().launch(std::make_unique<AppDelegate>(serverUrl), frame)) {
        logInfo("The game did not launch");
        uninstallHost();
    }
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    if (director().isLaunched() && width > 0 && height > 0) director().setFrameSize(Size(width, height));
}

// A GLSurfaceView swaps after every frame that it renders, drawn or not, so each one is drawn whole, unless the host
// has made its surface keep its pixels over a swap. Unless the host has stepped the game itself since the last one,
// the clock steps first.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeRender(JNIEnv*, jclass) {
    if (!director().isLaunched()) return;
    if (!std::exchange(stepped, false)) director().step();
    if (!preserved) director().forgetFrame();
    director().draw();
}

// The host has set EGL_SWAP_BEHAVIOR to EGL_BUFFER_PRESERVED on its surface, or has stopped: from then on a frame
// draws only the rectangles in which it differs from the last one. Each new surface is taken to swap as EGL's default
// has it, so a host says it again after each nativeInit.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeSetSurfacePreserved(JNIEnv*, jclass, jboolean keeps) {
    preserved = keeps == JNI_TRUE;
    director().setSurfaceKeepsFrame(preserved);
}

// What the last nativeRender drew, as x, y, width and height for each rectangle, in pixels from the surface's bottom
// left as eglSwapBuffersWithDamageKHR takes them; none when it drew nothing.
JNIEXPORT jintArray JNICALL Java_com_drel_game_GameLib_nativeChangedRects(JNIEnv* env, jclass) {
    std::vector<jint> sides;
    if (director().isLaunched()) {
        for (const Rect& rect : director().changedRects()) {
            for (const float side : {rect.x, rect.y, rect.width, rect.height}) sides.push_back(std::lround(side));
        }
    }
    const jintArray array = env->NewIntArray(static_cast<jsize>(sides.size()));
    if (array) env->SetIntArrayRegion(array, 0, static_cast<jsize>(sides.size()), sides.data());
    return array;
}

// For a host that renders only when dirty: steps the clock, and says whether the next frame would differ from the
// one rendered last, so that the host asks for it. It draws nothing.
JNIEXPORT jboolean JNICALL Java_com_drel_game_GameLib_nativeStep(JNIEnv*, jclass) {
    if (!director().isLaunched()) return JNI_FALSE;
    director().step();
    stepped = true;
    return director().frameChanged() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeOnPause(JNIEnv*, jclass) {
    if (director().isLaunched()) director().enterBackground();
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeOnResume(JNIEnv*, jclass) {
    if (director().isLaunched()) director().enterForeground();
}

// The activity ends. The game may be launched again in the same process.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeShutDown(JNIEnv*, jclass) {
    if (!director().isLaunched()) return;
    stepped = false;
    director().shutDown();
    uninstallHost();
}

// Touches are in pixels from the top left of the surface.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    if (takesTouch(x, y)) input().touches().began(id, atPixel(x, y));
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                                                    jfloatArray ys) {
    if (!director().isLaunched()) return;
    const Touches touches = readTouches(env, ids, xs, ys);
    for (std::size_t i = 0; i < touches.ids.size(); ++i) {
        if (isFinite({touches.xs[i], touches.ys[i]})) {
            input().touches().moved(touches.ids[i], atPixel(touches.xs[i], touches.ys[i]));
        }
    }
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    if (takesTouch(x, y)) {
        input().touches().ended(id, atPixel(x, y));
    } else if (director().isLaunched()) {
        input().touches().cancelled(id);
    }
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                      jfloatArray xs, jfloatArray ys) {
    if (!director().isLaunched()) return;
    for (const jint id : readTouches(env, ids, xs, ys).ids) input().touches().cancelled(id);
}

// True when the game has taken the key.
JNIEXPORT jboolean JNICALL Java_com_drel_game_GameLib_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    if (!director().isLaunched() || keyCode != kKeyBack) return JNI_FALSE;
    input().backKey();
    return JNI_TRUE;
}

// A line feed in the text is the return key.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    if (!director().isLaunched()) return;
    const std::string typed = java::toText(env, text);
    std::string_view rest = typed;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
        if (end > 0) input().typed(rest.substr(0, end));
        input().returnKey();
    }
    if (!rest.empty()) input().typed(rest);
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeSetComposingText(JNIEnv* env, jclass, jstring text) {
    if (director().isLaunched()) input().composing(java::toText(env, text));
}

JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeDeleteBackward(JNIEnv*, jclass) {
    if (director().isLaunched()) input().backspace();
}

// In m/s², along the axes of a phone held upright.
JNIEXPORT void JNICALL Java_com_drel_game_GameLib_nativeAccelerometer(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    if (!director().isLaunched() || !isFinite({x, y, z})) return;
    input().accelerated({x / kStandardGravity, y / kStandardGravity, z / kStandardGravity});
}

}  // extern "C"
