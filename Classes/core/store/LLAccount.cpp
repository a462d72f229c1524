/*
 * Keeps the account's texts in the local store under numbered keys, and a role's settings as one
 * enciphered JSON object in a file of its own. The account's getters read the store on first need.
 * The settings are read from `userInfo_` in memory, and each change rewrites the whole file.
 * `init` must come first, as it sets the path and fills the object.
 */
#include "core/store/LLAccount.h"

#include <algorithm>
#include <cfloat>

#include "core/Singleton.h"
#include "core/cipher/Cipher.h"
#include "core/host/LLDevicehelper.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"

namespace drel {
namespace {

Singleton<LLAccount> account(Lifetime::launch);

// Files already on players' devices are named this way, in 32-bit arithmetic.
std::string userFileName(unsigned roleId, int serverId) {
    // Role 100 on server 3 gives "411" and "7", so "4117". The product wraps and is then read as
    // signed: role 600000000 gives -1894967285.
    return strf("%d%d", static_cast<int>(roleId * 4 + 11), static_cast<int>(serverId + 4u));
}

}  // namespace

LLAccount* LLAccount::Instance() { return account.get(); }

std::string LLAccount::load(std::string& field, ekeyName key) {
    // An empty field is looked up again at each call, so a text stored later is still found.
    if (field.empty()) field = getStringForKey(key);
    return field;
}

std::string LLAccount::getUDID() {
    std::string udid = getStringForKey(kKeyUdid);
    if (udid.empty()) {
        udid = LLDevicehelper::udid();
        // Saved at once, so that later runs get the same id whatever the device would answer then.
        saveStringForKey(kKeyUdid, udid);
    }
    return udid;
}

std::string LLAccount::getChannelId() const { return kChannelId; }

bool LLAccount::saveAccountInfo(const std::string& name, const std::string& uid, const std::string& token) {
    if (name.empty() || uid.empty()) return false;
    storeAccount(name, uid, token);
    return true;
}

void LLAccount::clearAccountInfo() {
    // This uid isn't in the local store, so `storeAccount` doesn't cover it.
    djUid_.clear();
    storeAccount({}, {}, {});
}

void LLAccount::storeAccount(const std::string& name, const std::string& uid, const std::string& token) {
    accountName_ = name;
    uid_ = uid;
    token_ = token;
    setStringForKey(kKeyAccountName, name);
    setStringForKey(kKeyUid, uid);
    setStringForKey(kKeyToken, token);
    // One flush after all three texts.
    flushLocalStore();
}

bool LLAccount::init(unsigned roleId, int serverId) {
    serviceId_ = serverId;
    userFilePath_ = files::writablePath() + userFileName(roleId, serverId);
    userInfo_ = LLJson::parse(decipher(files::readPath(userFilePath_).value_or("")));
    // Anything but an object is replaced by the defaults, in memory and in the file.
    if (!userInfo_.isObject()) {
        userInfo_ = jsonObject({{"fightspeed", "1.0"}, {"animation", kSwitchOn}, {"SHOULD_SHOW_BIND", "1"}});
        writeUserInfo(userInfo_);
    }
    return true;
}

bool LLAccount::writeUserInfo(const LLJson& userInfo) const {
    // Before `init` the path is empty and nothing is written.
    return !userInfo.isNull() && !userFilePath_.empty() && files::writePath(userFilePath_, encipher(userInfo.write()));
}

bool LLAccount::isUserInfoFileExist(const std::string& path) { return files::readPath(path).has_value(); }

bool LLAccount::save(std::string_view key, Json::Value value) {
    userInfo_ = userInfo_.with(key, std::move(value));
    return writeUserInfo(userInfo_);
}

// A speed of 0 would stop a fight for good.
float LLAccount::getFightSpeed() const {
    // The cap comes before the cast, since a double beyond the range of float has no defined
    // conversion.
    const double speed = userInfo_["fightspeed"].toDouble();
    return speed > 0 ? static_cast<float>(std::min<double>(speed, FLT_MAX)) : 1.0f;
}

// As stored: a file without the switch, or with another number, has it neither on nor off.
eSwitchState LLAccount::getAnimationState() const {
    const int state = userInfo_["animation"].toInt();
    return state == kSwitchOn || state == kSwitchOff ? static_cast<eSwitchState>(state) : kSwitchUnread;
}

bool LLAccount::setFunctionGuideInfo(std::string_view name) {
    return save("functionguide", userInfo_["functionguide"].with(name, 1).value());
}

LLAccount::WishCards LLAccount::getWishCardId() const {
    return {userInfo_["wishsrccardid"].toInt(), userInfo_["wishtarcardid"].toInt()};
}

bool LLAccount::saveWishCardId(int source, int target) {
    // Changed in memory only; the `save` below writes both ids at once, so the file never pairs a
    // new source with an old target.
    userInfo_ = userInfo_.with("wishsrccardid", source);
    return save("wishtarcardid", target);
}

bool LLAccount::getShouldGuideTimeTask() const {
    const LLJson guide = userInfo_["shouldguidetimetask"];
    // A role that has never saved the switch still gets the guide.
    return guide.isNull() || guide.toBool();
}

int LLAccount::saveAppUncheckOrder(const LLJson& orders) {
    if (!orders.isNull() && !orders.isArray()) return -1;
    return save("uncheckorders", orders.value());
}

}  // namespace drel
