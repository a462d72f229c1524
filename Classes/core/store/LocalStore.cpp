/*
 * Enciphers texts on their way into the user defaults and deciphers them on the way out; the
 * overloads with a numbered key only build its name.
 */
#include "core/store/LocalStore.h"

#include "core/cipher/Cipher.h"
#include "engine/base/Format.h"
#include "engine/io/UserDefaults.h"

namespace drel {

// `kKeyUid` gives "yameidie32"; another prefix would lose what devices already hold.
std::string realKeyName(ekeyName key) { return strf("yameidie%d", key); }

std::string getStringForKey(std::string_view key) { return decipher(UserDefaults::shared().get(key)); }

std::string getStringForKey(ekeyName key) { return getStringForKey(realKeyName(key)); }

void setStringForKey(std::string_view key, std::string_view value) {
    // An empty text is stored as it is, not enciphered.
    UserDefaults::shared().set(key, value.empty() ? std::string() : encipher(value));
}

void setStringForKey(ekeyName key, std::string_view value) { setStringForKey(realKeyName(key), value); }

void flushLocalStore() { UserDefaults::shared().flush(); }

void saveStringForKey(ekeyName key, std::string_view value) {
    setStringForKey(key, value);
    flushLocalStore();
}

}  // namespace drel
