// Lies over the installed host while it lives: it passes every service on, but lets a test choose the network and
// how application packages are taken, and notes what the game asks of the device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/host/Host.h"
#include "engine/base/Format.h"

namespace drel {

class DeviceStandIn : public Host {
public:
    DeviceStandIn() : below_(Host::current()) { install(this); }
    ~DeviceStandIn() override { install(&below_); }

    int network = kNetworkWifi;
    bool verifies = true;
    bool installs = true;

    std::vector<std::string> verified;
    std::vector<std::string> installed;
    std::function<void()> whenInstalling = [] {};
    std::vector<std::string> openedUrls;
    int endings = 0;

private:
    std::string udid() override { return below_.udid(); }
    std::string packageName() override { return below_.packageName(); }
    int networkState() override { return network; }
    std::string getAbsolutePathForStorage(const std::string& directory) override {
        return below_.getAbsolutePathForStorage(directory);
    }
    void openURL(const std::string& url) override { openedUrls.push_back(url); }
    void endGame() override { ++endings; }
    void recordEvent(const AnalyticsEvent& event) override { below_.recordEvent(event); }
    ChannelSdk* channelSdk() override { return below_.channelSdk(); }
    bool verifyApk(const std::string& path, int versionCode) override {
        verified.push_back(strf("%s %d", path, versionCode));
        return verifies;
    }
    bool installApk(const std::string& path, int versionCode) override {
        installed.push_back(strf("%s %d", path, versionCode));
        whenInstalling();
        return installs;
    }

    Host& below_;
};

}  // namespace drel
