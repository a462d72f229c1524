// The app store's receipts that the server has still to check: kept in the role's user file, and sent every 10 s.
#pragma once

#include <string>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/base/Ref.h"

namespace drel {

class LLRechargeMgr;

// One purchase as the store reports it.
struct QZAppTransactionReceipt {
    enum State { kPurchasing = 0, kFailed = 1, kCancelled = 2, kPurchased = 3 };

    std::string orderId;
    unsigned amount = 0;
    std::string receipt;
    int state = kPurchased;

    // {"receipt", "orderID", "amount"}
    Json::Value serializedJsonValue() const;
};

class LLOrderChecker : public Ref {
public:
    static constexpr double kInterval = 10;  // seconds

    void starCheckOrder();
    void endCheckOrder();
    bool isChecking() const { return isChecking_; }

    // Checks the first pending receipt; with none left the timer stops.
    void requestCheckOrder();
    void requestCheckOrderWithParams(const LLJson& order);

    // The receipt as the server reads it: standard base64, empty for an empty text.
    static std::string base64String(const std::string& text);

    void saveOrderToLocal(const QZAppTransactionReceipt& receipt);
    LLJson getOrderFromLocal() const;

    // The manager that hears how the next check ends, for a receipt that the player is waiting for.
    void attach(LLRechargeMgr* manager) { manager_ = manager; }
    void detach() { manager_ = nullptr; }

    // The page of the receipt checks, beside the actions.
    static std::string checkUrl();

private:
    void successCheck(const LLJson& answer);
    void failedCheck();
    void updateToLocal(const std::string& orderId);

    bool isChecking_ = false;
    Server server_;
    WeakRef<LLRechargeMgr> manager_;
    LLJson currentOrder_;
};

}  // namespace drel
