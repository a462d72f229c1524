// The native methods of the device class, which report the copy and the check of the packaged assets, and the
// screenshot of the publisher's class. Each turns one host event into one notice.

#include <jni.h>

#include "core/host/HostEvents.h"
#include "core/host/ScreenShot.h"
#include "jni/Java.h"

using drel::HostEvents;
using drel::java::toText;

extern "C" {

JNIEXPORT void JNICALL Java_com_drel_game_DeviceHelper_nativeCopybegin(JNIEnv*, jclass, jint count) {
    HostEvents::copyBegan(count);
}

JNIEXPORT void JNICALL Java_com_drel_game_DeviceHelper_nativeCopyfinish(JNIEnv* env, jclass, jstring file) {
    HostEvents::fileCopied(toText(env, file));
}

JNIEXPORT void JNICALL Java_com_drel_game_DeviceHelper_nativeCopyAllfinish(JNIEnv*, jclass) {
    HostEvents::copyFinished();
}

JNIEXPORT void JNICALL Java_com_drel_game_DeviceHelper_nativeCopyError(JNIEnv* env, jclass, jstring message) {
    HostEvents::copyFailed(toText(env, message));
}

JNIEXPORT void JNICALL Java_com_drel_game_DeviceHelper_nativeVerifyAssetsFinish(JNIEnv* env, jclass, jstring code,
                                                                                jstring error) {
    HostEvents::assetsVerified(toText(env, code), toText(env, error));
}

JNIEXPORT void JNICALL Java_com_drel_game_DeviceHelper_nativeClearTextures(JNIEnv*, jclass) {
    HostEvents::clearTextures();
}

JNIEXPORT jboolean JNICALL Java_com_tarnwick_drel_platformPublisherHelper_nativeScreenShot(JNIEnv* env, jclass,
                                                                                           jstring path, jint x, jint y,
                                                                                           jint w, jint h) {
    return drel::screenShot(toText(env, path), x, y, w, h) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
