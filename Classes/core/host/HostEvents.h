// What the host reports of its own accord: each event becomes one notice, posted at once on the calling thread.
#pragma once

#include <string>

namespace drel {

// The packaged assets. The verification comes with the fields "code" and "error", the start of the copy with the
// number of files as its text, each copied file with its name, and a failure with its reason.
inline constexpr const char* kNoticeAssetsVerified = "LL_VERIFYRESOURCE_EVENT";
inline constexpr const char* kNoticeCopyBegan = "LL_COPYASSETS_BEGITNEVENT";
inline constexpr const char* kNoticeFileCopied = "LL_COPYASSETS_RUNNINGEVENT";
inline constexpr const char* kNoticeCopyFinished = "LL_COPYASSETS_FINISHEVENT";
inline constexpr const char* kNoticeCopyFailed = "LL_COPYASSETS_ERROREVENT";

// A store's SDK. The result of its initialisation comes with the store's message, empty when all went well.
inline constexpr const char* kNoticeSdkInitResult = "LL_NOTICE_PLATFORM_SDKINIT_RESULT";
inline constexpr const char* kNoticePlatformLoginSuccess = "LL_NOTICE_PLATFORM_LOGIN_SUCCESS";
inline constexpr const char* kNoticePlatformLoginFailed = "platformloginfailedNoticefication";
inline constexpr const char* kNoticePlatformLogout = "LL_NOTICE_PLATFORM_LOGINOUT";
inline constexpr const char* kNoticePlatformLeft = "platformleavedoneNoticefication";
inline constexpr const char* kNoticeRechargeSuccess = "LL_NOTICE_PLATFORM_RECHARGE_SUCCESS";
inline constexpr const char* kNoticeRechargeCancelled = "LL_NOTICE_PLATFORM_RECHARGE_CANCLE";

// A store's version check, with the result's code as decimal text and its description.
inline constexpr const char* kNoticeUpdateGameResult = "LL_NOTICE_PLATFORM_UPDATEGAME_RESULT";
inline constexpr const char* kUpdateResultCode = "KEY_TBUPDATE_RESULT_CODE";
inline constexpr const char* kUpdateResultDescription = "KEY_TBUPDATE_RESULT_DES";

// The GL context had been lost, and pictures, glyphs and programs are being made again.
inline constexpr const char* kNoticeGlContextRestored = "glContextRestored";

class HostEvents {
public:
    using Text = const std::string&;

    static void assetsVerified(Text code, Text error);
    static void copyBegan(int fileCount);
    static void fileCopied(Text name);
    static void copyFinished();
    static void copyFailed(Text message);

    // Empties the texture cache. What nodes show stays, and the rest is loaded again when it is next asked for.
    static void clearTextures();

    static void sdkInitResult(Text message);
    static void storeLoggedIn(Text userName, Text userId);
    static void storeLoggedOut();
    static void storeLeft();
    static void rechargeSucceeded();
    static void rechargeFailed(Text message);
    static void rechargeCancelled();
    static void updateFinished(int code, Text description);

    static void contextRestored();
};

}  // namespace drel
