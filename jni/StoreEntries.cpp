// The native methods of the four stores' helper classes, com.drel.game.platform<Word>Helper. All four have the same
// eight, named "native" + word + suffix, made by one macro; 37Wan spells one suffix its own way and reports one
// more text at its login.

#include <jni.h>

#include "core/host/HostEvents.h"
#include "jni/Java.h"

using drel::HostEvents;
using drel::java::toText;

// Pastes the word in twice, as the Java class and its method both carry it: 360 with Loginout
// gives Java_com_drel_game_platform360Helper_native360Loginout. The word may begin with a digit
// because it is always joined to letters before it.
#define DREL_STORE_ENTRY(Word, suffix) Java_com_drel_game_platform##Word##Helper_native##Word##suffix

// Defines seven of a store's functions; the login has its own macro because its parameters differ.
// The stores share the same HostEvents notices, and none of these passes the word on, so a
// listener isn't told which store reported. A null message or description arrives as an empty
// text. Each line but the last must end in a backslash, which also rules out line comments inside.
#define DREL_STORE_ENTRIES(Word, initSuffix)                                                                    \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, initSuffix)(JNIEnv * env, jclass, jstring message) {          \
        HostEvents::sdkInitResult(toText(env, message));                                                        \
    }                                                                                                           \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, Loginout)(JNIEnv*, jclass) { HostEvents::storeLoggedOut(); }  \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, PlatformLeaved)(JNIEnv*, jclass) { HostEvents::storeLeft(); } \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, RechargeSuccessful)(JNIEnv*, jclass) {                        \
        HostEvents::rechargeSucceeded();                                                                        \
    }                                                                                                           \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, RechargeFailed)(JNIEnv * env, jclass, jstring message) {      \
        HostEvents::rechargeFailed(toText(env, message));                                                       \
    }                                                                                                           \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, RechargeCancelled)(JNIEnv*, jclass) {                         \
        HostEvents::rechargeCancelled();                                                                        \
    }                                                                                                           \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, UpdateFinished)(JNIEnv * env, jclass, jint code,              \
                                                                  jstring description) {                        \
        HostEvents::updateFinished(code, toText(env, description));                                             \
    }

// The token is not kept: the login that counts is the channel SDK's.
#define DREL_STORE_LOGIN_ENTRY(Word, ...)                                                                            \
    JNIEXPORT void JNICALL DREL_STORE_ENTRY(Word, LoginFinished)(JNIEnv * env, jclass, jstring name, jstring userId, \
                                                                 jstring /*token*/ __VA_ARGS__) {                    \
        HostEvents::storeLoggedIn(toText(env, name), toText(env, userId));                                           \
    }

extern "C" {

// The suffix must match the Java method's name letter for letter, so 37Wan's differing one is
// passed as it is spelled there. In the login lines, the empty second argument for 37Wan makes the
// variable part begin with a comma, and the parameter list runs on as "jstring, jstring". The
// other three pass nothing, and their list ends at the token. The surrounding extern "C" keeps the
// pasted names unmangled, as the virtual machine looks for them.
DREL_STORE_ENTRIES(360, InitSDKResult)
DREL_STORE_ENTRIES(37Wan, InitSDKResulut)
DREL_STORE_ENTRIES(Duoku, InitSDKResult)
DREL_STORE_ENTRIES(Pptv, InitSDKResult)

DREL_STORE_LOGIN_ENTRY(360)
DREL_STORE_LOGIN_ENTRY(37Wan, , jstring /*unixTime*/)
DREL_STORE_LOGIN_ENTRY(Duoku)
DREL_STORE_LOGIN_ENTRY(Pptv)

}  // extern "C"
