// The device's services, as the host provides them.
#pragma once

#include <string>

namespace drel {

inline constexpr const char* kChannelId = "10001";

class LLDevicehelper {
public:
    static void showExitConfirmAlert();
    static void showNoticeWebView(const std::string& page);

    // Does nothing for an empty link.
    static void openURL(const std::string& url);

    static std::string udid();
    static std::string packageName();
    static std::string getChannelId() { return kChannelId; }
    static bool isNetStatusWifi();

    // The absolute path of a directory on external storage, ending in "/"; empty when there is none.
    static std::string getExternalUpdatePath(const std::string& directory);

    static bool verifyApk(const std::string& path, int versionCode);
    static bool installApk(const std::string& path, int versionCode);

    static void copyAssetsResources();
    static void verifyResources();
};

}  // namespace drel
