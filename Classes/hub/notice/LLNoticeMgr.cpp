/*
 * Stores a bulletin's text and version under keys made from the account's channel and server, so
 * switching either one switches to another stored bulletin.
 */
#include "hub/notice/LLNoticeMgr.h"

#include "core/host/LLDevicehelper.h"
#include "core/store/LLAccount.h"
#include "core/store/LocalStore.h"
#include "engine/base/Format.h"

namespace drel {
namespace {

std::string keyOfThisServer(const char* prefix) {
    const LLAccount* account = LLAccount::Instance();
    // For prefix "n_c", channel "abc" and server 3 the key is "n_c_abc_3".
    return strf("%s_%s_%d", prefix, account->getChannelId(), account->getServiceId());
}

}  // namespace

std::string LLNoticeMgr::getContentKey() { return keyOfThisServer("n_c"); }

std::string LLNoticeMgr::getVersionKey() { return keyOfThisServer("n_v"); }

std::string LLNoticeMgr::localNoticeVersion() {
    const std::string version = getStringForKey(getVersionKey());
    return version.empty() ? "0" : version;
}

bool LLNoticeMgr::saveNoticeJsonValue(const LLJson& bulletin) {
    if (!bulletin.has("content")) return false;
    if (const std::string content = bulletin["content"].toText(); !content.empty()) {
        setStringForKey(getContentKey(), content);
    }
    // The version is stored even when the content was empty, so localNoticeVersion() moves on
    // while the older text remains.
    setStringForKey(getVersionKey(), bulletin["version"].toText());
    // Flushed after both writes, so that text and version go out together.
    flushLocalStore();
    return true;
}

bool LLNoticeMgr::loadLocalNotice() {
    const std::string content = getStringForKey(getContentKey());
    if (!content.empty()) LLNoticeLayer::show(content);
    return !content.empty();
}

void LLNoticeLayer::show(const std::string& text) { LLDevicehelper::showNoticeWebView(text); }

}  // namespace drel
