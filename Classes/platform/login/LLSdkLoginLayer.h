// The channel's login: it starts the SDK's login and, once the game server has confirmed it, shows the server list.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "platform/login/LLLoginManager.h"
#include "ui/dialog/LLSmallAlertLayer.h"

namespace drel {

class LLSdkLoginLayer : public Layer, private LLLoginManagerDelegate, private LLSmallAlertLayerDelegate {
public:
    static constexpr int kCheckAlertTag = 1001;
    static constexpr double kRetryDelay = 0.1;

    static LLSdkLoginLayer* create() { return drel::create<LLSdkLoginLayer>(); }

    LLSdkLoginLayer();
    ~LLSdkLoginLayer() override;

    void beginLogin();

    // On to the server list, if the account is known.
    void finishLogin();

    // One box at a time, whose button logs in again. Without a text it asks the player to log in.
    void showLoginCheckAlert(std::string_view text);
    void showLoginCheckAlertForPptv();

private:
    void LLPlatformLoginSuccess() override;
    void LLPlatformLoginFailed(std::string message) override;
    void LLPlatformLoginLeave() override;
    void LLAlertLayerButtonOnTouched(LLSmallAlertLayer* alert, int buttonIndex) override;

    LLSmallAlertLayer* addCheckAlert(std::string_view text, bool animated);

    RefPtr<LLLoginManager> loginManager_;
    WeakRef<LLSmallAlertLayer> checkAlert_;
};

}  // namespace drel
