// What the game asks of the application that has loaded it. The desktop host and the JNI bridge each implement it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drel {

class ChannelSdk;

struct AnalyticsEvent {
    enum class Timing { instant, start, end };

    std::string name;
    std::optional<std::string> attribute;
    Timing timing = Timing::instant;
};

// The four app stores that have a helper class of their own in the host.
enum class StoreChannel { k360, k37Wan, kDuoku, kPptv };

// A service that a host doesn't offer does nothing, and answers false, 0 or an empty text.
class Host {
public:
    static constexpr int kNetworkWifi = 2;

    // The installed host, or one that offers nothing.
    static Host& current();

    // Set before the launch. The host stays alive until it has set null, after the shutdown.
    static void install(Host* host);

    virtual ~Host() = default;

    virtual void showExitConfirmAlert() {}

    // The player has chosen to leave without asking again, as when refusing an update.
    virtual void endGame() {}
    virtual void showNoticeWebView(const std::string& /*page*/) {}
    virtual void openURL(const std::string& /*url*/) {}

    virtual std::string udid() { return {}; }
    virtual std::string packageName() { return {}; }
    virtual int networkState() { return 0; }

    // The absolute path of a directory on external storage.
    virtual std::string getAbsolutePathForStorage(const std::string& /*directory*/) { return {}; }

    virtual bool verifyApk(const std::string& /*path*/, int /*versionCode*/) { return false; }
    virtual bool installApk(const std::string& /*path*/, int /*versionCode*/) { return false; }

    // Both only start the work; its progress and result come back as notifications.
    virtual void copyAssetsFiles() {}
    virtual void verifyAssetsFiles() {}

    virtual void recordEvent(const AnalyticsEvent& /*event*/) {}

    virtual ChannelSdk* channelSdk() { return nullptr; }

    // A static method of a store's helper class, by its name: one that takes texts, or one that answers.
    virtual void callStore(StoreChannel /*store*/, const std::string& /*method*/,
                           const std::vector<std::string>& /*texts*/) {}
    virtual bool askStoreFlag(StoreChannel /*store*/, const std::string& /*method*/) { return false; }
    virtual std::string askStoreText(StoreChannel /*store*/, const std::string& /*method*/) { return {}; }
};

}  // namespace drel
