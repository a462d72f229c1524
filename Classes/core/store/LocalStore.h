// Texts that the device keeps between runs, enciphered, in the engine's user defaults.
#pragma once

#include <string>
#include <string_view>

namespace drel {

// The numbers are part of the stored keys.
enum ekeyName {
    kKeyAccountName = 30,
    kKeyPassword = 31,
    kKeyUid = 32,
    kKeyUdid = 33,
    kKeyBgmState = 37,
    kKeyEffState = 38,
    kKeyNormalTaskInfo = 43,
    kKeyChatDateLine = 44,
    kKeyPushConfirm = 45,
    kKeyToken = 46,
    kKeyResourceCode = 47,
    kKeyEliteTaskInfo = 111,
};

// How the music, effect and animation switches are stored.
enum eSwitchState { kSwitchUnread = 0, kSwitchOn = 1, kSwitchOff = 2 };

std::string realKeyName(ekeyName key);

// Empty when nothing is stored.
std::string getStringForKey(std::string_view key);
std::string getStringForKey(ekeyName key);

// The change reaches the disk at the next `flushLocalStore`.
void setStringForKey(std::string_view key, std::string_view value);
void setStringForKey(ekeyName key, std::string_view value);
void flushLocalStore();

// Sets and flushes.
void saveStringForKey(ekeyName key, std::string_view value);

}  // namespace drel
