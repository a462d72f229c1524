// What the desktop offers the game in a phone's stead. Everything it keeps lies in the home folder.
#pragma once

#include <string>

#include "core/host/Host.h"
#include "desktop/StandInPayment.h"

namespace drel::desktop {

// It is the installed host while it lives.
class DesktopHost : public Host {
public:
    // Each account plays on a device of its own: with its own id, and its own files under `home`.
    DesktopHost(const std::string& home, std::string account);
    ~DesktopHost() override;

    std::string udid() override;
    std::string packageName() override { return "com.drel.game"; }
    int networkState() override { return kNetworkWifi; }
    std::string getAbsolutePathForStorage(const std::string& directory) override;

    // An application package is a zip. The desktop installs none: it notes each in a log and takes it.
    bool verifyApk(const std::string& path, int versionCode) override;
    bool installApk(const std::string& path, int versionCode) override;
    std::string installLogPath() const { return device_ + "installs.log"; }

    // Appends a line to the analytics log.
    void recordEvent(const AnalyticsEvent& event) override;
    std::string analyticsLogPath() const { return device_ + "analytics.log"; }

    // Payments are confirmed in the window, and no money moves.
    ChannelSdk* channelSdk() override { return &payment_; }

private:
    StandInPayment payment_;
    std::string account_;
    std::string device_;
};

}  // namespace drel::desktop
