// The host, the channel SDK and the sound output, spoken over JNI to the Java host's classes; docs/host.md lists them.
#pragma once

#include <string>

namespace drel::jni {

inline constexpr const char* kGameClass = "com/drel/game/GameLib";
inline constexpr const char* kDeviceClass = "com/drel/game/DeviceHelper";
inline constexpr const char* kAnalyticsClass = "com/drel/game/UmengHelper";
inline constexpr const char* kSoundClass = "com/drel/game/GameSound";
inline constexpr const char* kChannelSdkClass = "com/drel/game/ChannelSdk";

// From the launch to the shutdown the JNI host is the game's host, sound output and keyboard.
void installHost();
void uninstallHost();

// The file that the Java host names for the default font; empty when it names none.
std::string defaultFontPath();

}  // namespace drel::jni
