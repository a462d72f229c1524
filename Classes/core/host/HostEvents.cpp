#include "core/host/HostEvents.h"

#include "engine/base/Log.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/NotificationCenter.h"

namespace drel {

void HostEvents::assetsVerified(Text code, Text error) {
    notices().post(kNoticeAssetsVerified, {.fields = {{"code", code}, {"error", error}}});
}

void HostEvents::copyBegan(int fileCount) { notices().post(kNoticeCopyBegan, {.text = std::to_string(fileCount)}); }

void HostEvents::fileCopied(Text name) { notices().post(kNoticeFileCopied, {.text = name}); }

void HostEvents::copyFinished() { notices().post(kNoticeCopyFinished); }

void HostEvents::copyFailed(Text message) { notices().post(kNoticeCopyFailed, {.text = message}); }

void HostEvents::clearTextures() { textureCache().removeAll(); }

void HostEvents::sdkInitResult(Text message) { notices().post(kNoticeSdkInitResult, {.text = message}); }

// The store's token stays out of the log.
void HostEvents::storeLoggedIn(Text userName, Text userId) {
    logInfo("The store's login has finished: %s, %s", userName, userId);
    notices().post(kNoticePlatformLoginSuccess);
}

void HostEvents::storeLoggedOut() { notices().post(kNoticePlatformLogout); }

void HostEvents::storeLeft() { notices().post(kNoticePlatformLeft); }

void HostEvents::rechargeSucceeded() { notices().post(kNoticeRechargeSuccess); }

void HostEvents::rechargeFailed(Text message) { notices().post(kNoticeRechargeCancelled, {.text = message}); }

void HostEvents::rechargeCancelled() { notices().post(kNoticeRechargeCancelled); }

void HostEvents::updateFinished(int code, Text description) {
    notices().post(kNoticeUpdateGameResult,
                   {.fields = {{kUpdateResultCode, std::to_string(code)}, {kUpdateResultDescription, description}}});
}

void HostEvents::contextRestored() { notices().post(kNoticeGlContextRestored); }

}  // namespace drel
