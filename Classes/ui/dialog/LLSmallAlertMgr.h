// The prompts that many screens share: a full bag, enlarging a bag and buying food.
#pragma once

#include <string_view>

#include "core/net/Server.h"
#include "core/net/ServerCodes.h"
#include "ui/Callbacks.h"

namespace drel {

class LLSmallAlertMgrDeleage : public WidgetDelegate {
public:
    // A bag has been enlarged.
    virtual void refreshWhenSmallAlertRequestSuccess() {}
};

// A member of the screen: `LLSmallAlertMgr prompts_;`. Its open prompts do nothing once it has gone.
class LLSmallAlertMgr : private Owner {
public:
    // As "buybagcapacity" names them.
    enum class Bag { roles = 1, equipment = 2 };

    void setDelegate(LLSmallAlertMgrDeleage* delegate) { delegate_ = delegate; }
    LLSmallAlertMgrDeleage* getDelegate() const { return delegate_; }

    // The same news as the delegate gets, as a function.
    void onBagEnlarged(TapHandler handler) { onBagEnlarged_ = std::move(handler); }

    void showRoleBagFullAlert();
    void showEquipBagFullAlert();
    void showRoleBagEnlargeAlert() { showEnlargeAlert(Bag::roles); }
    void showEquipBagEnlargeAlert() { showEnlargeAlert(Bag::equipment); }

    // Only a toast when today's purchases are used up.
    void showBuyFoodAlert();

    // Opens the prompt for a refusal that has one: too little food, or a full bag. False for any other code.
    bool showAlertForCode(int code);

    void requestEnlargeBag(Bag bag);
    void requestBuyFood();

private:
    void showEnlargeAlert(Bag bag);
    void offerForGold(int tag, std::string_view title, std::string_view text, int price, TapHandler buy);
    void chooseRolesToDecompose();
    void chooseEquipToDecompose();

    Server server_{kNetworkFailure};
    DelegateRef<LLSmallAlertMgrDeleage> delegate_;
    TapHandler onBagEnlarged_;
};

}  // namespace drel
