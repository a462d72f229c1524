/*
 * Passes each request for a device service straight to the current host and keeps no state of its
 * own. Only three methods add a rule: empty links are dropped, the network state is narrowed to a
 * yes or no, and storage paths are brought to one form.
 */
#include "core/host/LLDevicehelper.h"

#include "core/host/Host.h"

namespace drel {

void LLDevicehelper::showExitConfirmAlert() { Host::current().showExitConfirmAlert(); }

void LLDevicehelper::showNoticeWebView(const std::string& page) { Host::current().showNoticeWebView(page); }

void LLDevicehelper::openURL(const std::string& url) {
    if (!url.empty()) Host::current().openURL(url);
}

std::string LLDevicehelper::udid() { return Host::current().udid(); }

std::string LLDevicehelper::packageName() { return Host::current().packageName(); }

// Any state other than Wi-Fi gives false, whatever it is.
bool LLDevicehelper::isNetStatusWifi() { return Host::current().networkState() == Host::kNetworkWifi; }

std::string LLDevicehelper::getExternalUpdatePath(const std::string& directory) {
    if (directory.empty()) return {};
    std::string path = Host::current().getAbsolutePathForStorage(directory);
    // Callers can append a file name directly: "/a/b" becomes "/a/b/", while "/a/b/" stays as it
    // is.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

bool LLDevicehelper::verifyApk(const std::string& path, int versionCode) {
    return Host::current().verifyApk(path, versionCode);
}

bool LLDevicehelper::installApk(const std::string& path, int versionCode) {
    return Host::current().installApk(path, versionCode);
}

void LLDevicehelper::copyAssetsResources() { Host::current().copyAssetsFiles(); }

void LLDevicehelper::verifyResources() { Host::current().verifyAssetsFiles(); }

}  // namespace drel
