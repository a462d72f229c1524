// The values that a build is configured with; cmake/Settings.cmake describes them.
#pragma once

namespace drel::settings {

extern const char* const kCipherKey;
extern const char* const kServerUrl;
extern const char* const kAppStoreUrl;
extern const char* const kAppStoreDevice;
extern const char* const kIphoneAppId;
extern const char* const kIpadAppId;
extern const char* const kDownloadPageUrl;
extern const char* const kAccountUrl;
extern const char* const kAccountSalt;

}  // namespace drel::settings
