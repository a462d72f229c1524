// The notices by which the host and the channel SDK report, as the login screens hear them.
#pragma once

namespace drel {

// The packaged files: the verification comes with the fields "code" and "error", the start of the copy with the
// number of files as its text, each copied file with its name, and a failure with its reason or none.
inline constexpr const char* kNoticeAssetsVerified = "LL_VERIFYRESOURCE_EVENT";
inline constexpr const char* kNoticeCopyBegan = "LL_COPYASSETS_BEGITNEVENT";
inline constexpr const char* kNoticeFileCopied = "LL_COPYASSETS_RUNNINGEVENT";
inline constexpr const char* kNoticeCopyFinished = "LL_COPYASSETS_FINISHEVENT";
inline constexpr const char* kNoticeCopyFailed = "LL_COPYASSETS_ERROREVENT";

// The channel: the result of its set-up (empty when all went well), a confirmed login, a failed one (with a text or
// none), the player leaving its login view, and a logout (with a text for the player, or none).
inline constexpr const char* kNoticeSdkInitResult = "LL_NOTICE_PLATFORM_SDKINIT_RESULT";
inline constexpr const char* kNoticePlatformLoginSuccess = "LL_NOTICE_PLATFORM_LOGIN_SUCCESS";
inline constexpr const char* kNoticePlatformLoginFailed = "platformloginfailedNoticefication";
inline constexpr const char* kNoticePlatformLeft = "platformleavedoneNoticefication";
inline constexpr const char* kNoticePlatformLogout = "LL_NOTICE_PLATFORM_LOGINOUT";

}  // namespace drel
