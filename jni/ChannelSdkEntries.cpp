// The native methods of com.drel.game.ChannelSdk, by which the SDK reports to the callbacks that the game has set.
// Before the game has set one, after it has taken it back, and while the game isn't running, a report goes nowhere.

#include <jni.h>

#include "core/host/ChannelSdkInterface.h"
#include "engine/scene/Director.h"
#include "jni/Java.h"

using drel::ChannelSdkInterface;
using drel::java::toText;

namespace {

// The launch is tested first, so a login callback that is still set is passed over while the game
// isn't running. Either way the caller gets null and needs just one test.
drel::ChannelSdkLoginCallback* loginCallback() {
    return drel::director().isLaunched() ? ChannelSdkInterface::loginCallback() : nullptr;
}

// The same gate for payments. The two callbacks are looked up separately, so a login report can be
// delivered while a payment report is dropped, or the other way round.
drel::ChannelSdkPayResultCallback* payResultCallback() {
    return drel::director().isLaunched() ? ChannelSdkInterface::payResultCallback() : nullptr;
}

}  // namespace

extern "C" {

// The exported name spells the package, the class and the method, by which the virtual machine
// finds the function, so a rename must be made on both sides.
JNIEXPORT void JNICALL Java_com_drel_game_ChannelSdk_nativeOnLogout(JNIEnv* env, jclass, jstring context) {
    if (auto* callback = loginCallback()) callback->onLogout(toText(env, context));
}

JNIEXPORT void JNICALL Java_com_drel_game_ChannelSdk_nativeOnLoginSuccess(JNIEnv* env, jclass, jstring channelId,
                                                                          jstring userId, jstring userName,
                                                                          jstring token, jstring productCode,
                                                                          jstring context) {
    // Looked up before the texts are converted, so a dropped report costs no string copies.
    auto* callback = loginCallback();
    if (!callback) return;
    // The fields are filled by position and come from five texts alike, so two swapped arguments
    // would still compile. A null from Java becomes an empty text.
    const drel::ChannelSdkUser user{toText(env, channelId), toText(env, userId), toText(env, userName),
                                    toText(env, token), toText(env, productCode)};
    callback->onLoginSuccess(user, toText(env, context));
}

JNIEXPORT void JNICALL Java_com_drel_game_ChannelSdk_nativeOnLoginFailed(JNIEnv* env, jclass, jstring reason,
                                                                         jstring context) {
    if (auto* callback = loginCallback()) {
        callback->onLoginFailed(toText(env, reason), toText(env, context));
    }
}

JNIEXPORT void JNICALL Java_com_drel_game_ChannelSdk_nativeOnPayFailed(JNIEnv* env, jclass, jstring message) {
    if (auto* callback = payResultCallback()) callback->onFailed(toText(env, message));
}

JNIEXPORT void JNICALL Java_com_drel_game_ChannelSdk_nativeOnPayOrderNo(JNIEnv* env, jclass, jstring orderNumber) {
    if (auto* callback = payResultCallback()) callback->onOderNo(toText(env, orderNumber));
}

JNIEXPORT void JNICALL Java_com_drel_game_ChannelSdk_nativeOnPaySuccess(JNIEnv* env, jclass, jstring message) {
    if (auto* callback = payResultCallback()) callback->onSuccess(toText(env, message));
}

}  // extern "C"
