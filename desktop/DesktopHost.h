// What the desktop offers the game in a phone's stead. Everything it keeps lies in the home folder.
#pragma once

#include <functional>
#include <string>

#include "core/host/Host.h"
#include "desktop/HostDialogs.h"
#include "desktop/PackCopy.h"
#include "desktop/StandInPayment.h"
#include "desktop/StandInSdk.h"

namespace drel::desktop {

// It is the installed host while it lives.
class DesktopHost : public Host {
public:
    // Each account plays on a device of its own: with its own id, and its own files under `home`.
    DesktopHost(const std::string& home, std::string account);
    ~DesktopHost() override;

    // Made once for each device, and kept in its folder.
    std::string udid() override;
    std::string packageName() override { return "com.drel.game"; }
    int networkState() override { return kNetworkWifi; }
    std::string getAbsolutePathForStorage(const std::string& directory) override;

    // An application package is a zip. The desktop installs none: it notes each in a log and takes it.
    bool verifyApk(const std::string& path, int versionCode) override;
    bool installApk(const std::string& path, int versionCode) override;
    std::string installLogPath() const { return device_ + "installs.log"; }

    // The question over the game; without a way out the program stays.
    void showExitConfirmAlert() override;
    void setExitHandler(std::function<void()> onExit) { onExit_ = std::move(onExit); }
    void endGame() override {
        if (onExit_) onExit_();
    }
    void showNoticeWebView(const std::string& page) override;

    // The pack is verified against its manifest and copied into the storage's "assets/", which leads the search.
    void verifyAssetsFiles() override { packCopy_.verify(getAbsolutePathForStorage("assets/")); }
    void copyAssetsFiles() override;

    // It logs in as the account, and payments are confirmed in the window: no money moves.
    ChannelSdk* channelSdk() override { return &sdk_; }
    StandInSdk& sdk() { return sdk_; }

    // Appends a line to the analytics log.
    void recordEvent(const AnalyticsEvent& event) override;
    std::string analyticsLogPath() const { return device_ + "analytics.log"; }

private:
    StandInPayment payment_;
    std::string account_;
    std::string device_;
    std::string udid_;
    PackCopy packCopy_;
    StandInSdk sdk_;
    HostDialogs dialogs_;
    std::function<void()> onExit_;
};

}  // namespace drel::desktop
