/*
 * Turns the game's requests to its host, channel SDK, sound output and keyboard into calls of
 * static Java methods. The classes here hold no state of their own beyond the channel SDK object
 * inside the host; each method passes its arguments on through the helpers of jni/Java.h, which
 * build the JNI signature from the C++ argument types. installHost puts the objects and the
 * keyboard handler in place, and uninstallHost takes them out again. A failed call gives false,
 * zero or an empty text.
 */
#include "jni/JniHost.h"

#include "core/host/ChannelSdkInterface.h"
#include "core/host/Host.h"
#include "engine/base/Lasting.h"
#include "engine/input/Input.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "jni/Java.h"

namespace drel::jni {
namespace {

using java::call;
using java::callFlag;
using java::callText;
using java::callWhole;

// The paths use slashes because they go to FindClass, which doesn't take the dotted form.
const char* storeClass(StoreChannel store) {
    switch (store) {
        case StoreChannel::k360: return "com/drel/game/platform360Helper";
        case StoreChannel::k37Wan: return "com/drel/game/platform37WanHelper";
        case StoreChannel::kDuoku: return "com/drel/game/platformDuokuHelper";
        case StoreChannel::kPptv: return "com/drel/game/platformPptvHelper";
    }
    return "";
}

// The Java names aren't regular: a start is "Begin" with an attribute but "Start" without one. So
// an event with an attribute and Timing::start gives "eventWithSingleAttributeBegin", and the same
// event without it "eventWithoutAttributeStart".
const char* analyticsMethod(const AnalyticsEvent& event) {
    using Timing = AnalyticsEvent::Timing;
    if (event.attribute) {
        return event.timing == Timing::start ? "eventWithSingleAttributeBegin"
               : event.timing == Timing::end ? "eventWithSingleAttributeEnd"
                                             : "eventWithSingleAttribute";
    }
    return event.timing == Timing::start ? "eventWithoutAttributeStart"
           : event.timing == Timing::end ? "eventWithoutAttributeEnd"
                                         : "eventWithoutAttribute";
}

// These calls return nothing to the game. Outcomes of a login or a payment come back later,
// through the native methods of the same Java class.
class JniChannelSdk final : public ChannelSdk {
public:
    void login(const std::string& context) override { call(kChannelSdkClass, "login", {context}); }
    void logout(const std::string& context) override { call(kChannelSdkClass, "logout", {context}); }

    void pay(const ChannelSdkPayment& payment) override {
        // The order and the C++ types of these fields make the signature that Java's pay must
        // have. Changing a field's type changes the method that is looked up.
        call(kChannelSdkClass, "pay", {payment.price, payment.itemName, payment.count, payment.orderId, payment.extra});
    }

    void setRoleData(const ChannelSdkRole& role) override {
        call(kChannelSdkClass, "setRoleData",
             {role.roleId, role.roleName, role.roleLevel, role.serverId, role.serverName});
    }

    void setData(const std::string& key, const std::string& json) override {
        call(kChannelSdkClass, "setData", {key, json});
    }
};

class JniHost final : public Host {
public:
    void showExitConfirmAlert() override { call(kDeviceClass, "dialog"); }
    void endGame() override { call(kGameClass, "endGame"); }
    void showNoticeWebView(const std::string& page) override { call(kDeviceClass, "showNoticeWebView", {page}); }
    void openURL(const std::string& url) override { call(kDeviceClass, "openURL", {url}); }

    std::string udid() override { return callText(kDeviceClass, "UDID"); }
    std::string packageName() override { return callText(kDeviceClass, "packageName"); }
    int networkState() override { return callWhole(kDeviceClass, "networkState"); }

    std::string getAbsolutePathForStorage(const std::string& directory) override {
        return callText(kDeviceClass, "getAbsolutePathForStorage", {directory});
    }

    bool verifyApk(const std::string& path, int versionCode) override {
        // A text and an int with a flag for a result look up "(Ljava/lang/String;I)Z". False can
        // mean a refusal by Java or a call that failed.
        return callFlag(kDeviceClass, "verifyApk", {path, versionCode});
    }

    bool installApk(const std::string& path, int versionCode) override {
        return callFlag(kDeviceClass, "installApk", {path, versionCode});
    }

    void copyAssetsFiles() override { call(kDeviceClass, "copyAssetsFiles"); }
    void verifyAssetsFiles() override { call(kDeviceClass, "verifyAssetsFiles"); }

    void recordEvent(const AnalyticsEvent& event) override {
        // The same test as in analyticsMethod, so that the name chosen there meets the right
        // number of arguments: two with an attribute, one without.
        if (event.attribute) {
            call(kAnalyticsClass, analyticsMethod(event), {event.name, *event.attribute});
        } else {
            call(kAnalyticsClass, analyticsMethod(event), {event.name});
        }
    }

    // The host keeps ownership; the pointer is good for as long as the host object lives.
    ChannelSdk* channelSdk() override { return &channelSdk_; }

    void callStore(StoreChannel store, const std::string& method, const std::vector<std::string>& texts) override {
        // Each text becomes one String parameter, so two texts look up
        // "(Ljava/lang/String;Ljava/lang/String;)V". The values only view the strings, which the
        // caller's vector keeps alive during the call.
        java::callStatic(storeClass(store), method.c_str(), java::Result::nothing, {texts.begin(), texts.end()});
    }

    bool askStoreFlag(StoreChannel store, const std::string& method) override {
        return callFlag(storeClass(store), method.c_str());
    }

    std::string askStoreText(StoreChannel store, const std::string& method) override {
        return callText(storeClass(store), method.c_str());
    }

private:
    JniChannelSdk channelSdk_;
};

class JniAudio final : public AudioOutput {
public:
    void preloadMusic(const std::string& path) override { call(kSoundClass, "preloadMusic", {path}); }
    void playMusic(const std::string& path, bool loop) override { call(kSoundClass, "playMusic", {path, loop}); }
    void stopMusic() override { call(kSoundClass, "stopMusic"); }
    void setMusicPaused(bool paused) override { call(kSoundClass, paused ? "pauseMusic" : "resumeMusic"); }

    void preloadEffect(const std::string& path) override { call(kSoundClass, "preloadEffect", {path}); }
    void playEffect(const std::string& path) override { call(kSoundClass, "playEffect", {path}); }
    void stopEffects() override { call(kSoundClass, "stopEffects"); }
};

// The field's rectangle goes in pixels from the top left, as an Android view counts them.
void showKeyboard(const std::optional<KeyboardRequest>& request) {
    if (!request) return call(kGameClass, "hideKeyboard");
    // The design's vertical axis points up and Android's points down, so the top edge is
    // subtracted from the frame's height. With a frame 1280 high, a viewport 720 wide at y 40 and
    // a design width of 360, the scale is 2, and a field whose top is at 500 lands at 1280 - 40 -
    // 1000 = 240.
    const Rect view = director().viewport();
    const float scale = view.width / winSize().width;
    const float top = director().frameSize().height - view.y - request->field.top() * scale;
    const auto pixels = [](float value) { return static_cast<int>(std::lround(value)); };
    // The kind crosses as its number, so Java must agree with the values of the enum.
    call(kGameClass, "showKeyboard",
         {static_cast<int>(request->kind), pixels(view.x + request->field.x * scale), pixels(top),
          pixels(request->field.width * scale), pixels(request->field.height * scale)});
}

}  // namespace

void installHost() {
    // nativeInit calls this before the launch, so the host is already there when the app delegate
    // starts.
    Host::install(&lasting<JniHost>());
    audio::setOutput(&lasting<JniAudio>());
    input().setKeyboardHandler(showKeyboard);
}

void uninstallHost() {
    // Undone in reverse order. nativeShutDown comes here after the director has shut down, and
    // nativeInit after a launch that failed.
    input().setKeyboardHandler(nullptr);
    audio::setOutput(nullptr);
    Host::install(nullptr);
}

// Goes straight to Java, not through the installed Host.
std::string defaultFontPath() { return callText(kGameClass, "defaultFontPath"); }

}  // namespace drel::jni
