// Recharging: an order from the game server, paid through the channel SDK, and the player's record fetched afresh.
#pragma once

#include <string>

#include "core/LLJson.h"
#include "core/host/HostEvents.h"
#include "core/net/Server.h"
#include "engine/base/Ref.h"

namespace drel {

class LLOrderChecker;
struct Notice;

// An app store's purchase: the fields "orderID", "amount", "receipt" and "state" of the notice.
inline constexpr const char* kNoticeStoreReceipt = "QZ_EVENT_APP_TRANSACTION_RECEIPT_GOTTEN";
inline constexpr const char* kNoticeStoreProducts = "QZ_EVENT_APP_PRODUCT_DATA_GOTTEN";

// Posted once the player's record has been fetched again after a payment, so that gold and VIP are redrawn.
inline constexpr const char* kNoticeRoleRefreshedAfterRecharge = "REFRESHROLEWHENRECHARGE";

// One per login; the player manager owns it.
class LLRechargeMgr : public Ref {
public:
    LLRechargeMgr();
    ~LLRechargeMgr() override;

    // Forgets the amount. `create` calls it too, so it is true.
    bool init();

    // Asks the server for an order and hands it to the SDK. `point` is the gold that the product gives. The first
    // purchase starts the listening to the channel's notices, so that nothing is heard before it.
    void requestForRecharege(int amount, int point, int productIndex);

    // Fetches the player's record, and then tells the screens.
    void requestRefreshRoleData();

    void platformRechargeSuceess() { requestRefreshRoleData(); }
    void platformLeaved() { requestRefreshRoleData(); }
    void platformLoginSuccess();
    void platformLoginFailed(const std::string& message);

    // An app store's payment of the order: the store's receipt comes back as a notice.
    void initAPPstoreRecharge();
    void appSuccessReceivedOrderid(const LLJson& answer);

    // An app store's receipt, to be checked by the server.
    void appStoreGetReceiptOfTransaction(const Notice& receipt);
    void appStoreGetGoodsList(const Notice& products);
    void successToCheckOrder();
    void failedToCheckOrder(const std::string& message);

    int getAmount() const { return amount_; }
    int getPoint() const { return point_; }
    int getProductIndex() const { return productIndex_; }
    const std::string& getOrderId() const { return orderId_; }
    LLOrderChecker* getOrderChecker() const { return checker_; }

private:
    void observeChannel();
    // The order's payment through the channel SDK, for the amount that the order was asked for.
    void receivedOrderIdSuccess(const LLJson& answer, int amount);
    void channelSdkSuccessReceiveOrderId(const LLJson& answer, int amount);

    Server server_{kNetworkFailure};
    bool isObserving_ = false;
    int amount_ = 0;
    int point_ = 0;
    int productIndex_ = 0;
    std::string orderId_;
    RefPtr<LLOrderChecker> checker_;
};

// The order id of an answer, or nothing when it is missing, not positive or too large.
std::optional<int> orderNumberOf(const LLJson& orderId);

}  // namespace drel
