// The server list: the channel's account, the chosen server, and the start button that enters the game.
#pragma once

#include <string>

#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "core/net/Server.h"
#include "platform/login/LLLoginManager.h"
#include "ui/LLBaseLayer.h"

namespace drel {

class Label;
class LLCellMenu;

class LLLoginLayer : public LLBaseLayer, private LLLoginManagerDelegate {
public:
    static constexpr std::size_t kLongestAccountName = 20;  // bytes

    static LLLoginLayer* create() { return drel::create<LLLoginLayer>(); }

    LLLoginLayer();
    ~LLLoginLayer() override;

    void requestForServices();
    void requsetForLogin();

    // Builds the player from the answer of "initrole" and enters the game. False when the card data didn't load.
    bool initPlayerInfo(const LLJson& answer);
    void autoEnterGameScene(const LLJson& answer);
    static eGameSceneInitType initTypeFor(const LLJson& answer);

    void refreshServer();
    void loadUserInfo();
    void showServerAlert(const LLJson& list);
    void successGetServices(const LLJson& answer);
    void initDefaultServiceFromMyserver(const LLJson& answer);

    void loginBtnOnTouched();
    void replaceServiceBtnOnTouched();
    void replaceAccountBtnOnTouched();

    // The account's name as the screen shows it: cut after at most 20 bytes of whole characters.
    static std::string shownAccountName(const std::string& name);

protected:
    void onExit() override;

private:
    void LLPlatformLoginOut() override;
    void forgetServer();

    Server server_{kNetworkFailureNoComma};
    RefPtr<LLCellMenu> startButton_;
    RefPtr<Label> serverLabel_;
    RefPtr<Label> versionLabel_;
    RefPtr<Label> accountLabel_;
    RefPtr<Label> accountButtonLabel_;
    LLJson serverList_;
    RefPtr<LLLoginManager> loginManager_;
    bool showsListOnAnswer_ = false;
};

}  // namespace drel
