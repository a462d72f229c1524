/*
 * Works through the stored receipts one at a time. They lie in LLAccount as a JSON array; a timer
 * sends the first of them to the server, and an answer takes it out, which moves the next one to
 * the front. A request that fails leaves the array alone. The timer ends with endCheckOrder, which
 * is also called when no order is left.
 */
#include "platform/pay/LLOrderChecker.h"

#include "core/cipher/Base64.h"
#include "core/net/LLRequest.h"
#include "core/store/LLAccount.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"
#include "platform/pay/LLRechargeMgr.h"

namespace drel {
namespace {

constexpr const char* kTimer = "check";
constexpr const char* kPage = "IAPServiceTest.php";

}  // namespace

// The state isn't written, so a stored order doesn't tell how its purchase ended.
Json::Value QZAppTransactionReceipt::serializedJsonValue() const {
    Json::Value order(Json::objectValue);
    order["receipt"] = receipt;
    order["orderID"] = orderId;
    order["amount"] = amount;
    return order;
}

std::string LLOrderChecker::checkUrl() {
    std::string url = serverUrl();
    // Adds the slash only where it is missing, so the page's name follows exactly one.
    if (url.empty() || url.back() != '/') url += '/';
    return url + kPage;
}

std::string LLOrderChecker::base64String(const std::string& text) { return base64_encode(text); }

void LLOrderChecker::starCheckOrder() {
    // The exchange sets the flag and gives its old value in one step, so a second start sets up no
    // second timer.
    if (std::exchange(isChecking_, true)) return;
    scheduler().every(
        *this, kTimer, kInterval, [this] { requestCheckOrder(); }, Pace::real);
}

void LLOrderChecker::endCheckOrder() {
    // The same exchange the other way round: a stop without a running check does nothing.
    if (!std::exchange(isChecking_, false)) return;
    scheduler().cancel(*this, kTimer);
}

void LLOrderChecker::requestCheckOrder() { requestCheckOrderWithParams(getOrderFromLocal()[0]); }

void LLOrderChecker::requestCheckOrderWithParams(const LLJson& order) {
    // An empty store ends up here, since its first entry is no object, and the timer stops.
    if (!order.isObject() || order.empty()) {
        endCheckOrder();
        return;
    }
    currentOrder_ = order;
    server_
        .call("IAPService",
              {{"orderId", order["orderID"].toText()}, {"receipt", base64String(order["receipt"].toText())}})
        .to(checkUrl())
        .privately()
        .silently()
        .onAnswer([this, order](LLJson answer) {
            // An answer settles the order whatever its code. It leaves the store before the
            // manager is told, so a manager that looks there no longer finds it. The callback
            // works on its own copy of the order, as a later request overwrites currentOrder_.
            updateToLocal(order["orderID"].toText());
            successCheck(answer);
        })
        .onFailure([this] { failedCheck(); });
}

void LLOrderChecker::successCheck(const LLJson& answer) {
    LLRechargeMgr* manager = manager_;
    if (!manager) return;
    // Only the success code counts as a passed check; with another one the manager gets the
    // server's own message.
    if (answer["code"].toInt() == kCodeSuccess) {
        notices().post(kNoticeRoleRefreshedAfterRecharge);
        manager->successToCheckOrder();
    } else {
        manager->failedToCheckOrder(answer["errorMsg"].toText());
    }
}

void LLOrderChecker::failedCheck() {
    // The order is still stored, so the next tick of a running timer sends it again.
    if (LLRechargeMgr* manager = manager_) manager->failedToCheckOrder(kNetworkFailureNarrowShort);
}

void LLOrderChecker::saveOrderToLocal(const QZAppTransactionReceipt& receipt) {
    Json::Value orders = getOrderFromLocal().value();
    // Without a stored array the value is null, and the first receipt starts a new one. New
    // receipts go to the end, so the oldest is checked first.
    if (!orders.isArray()) orders = Json::Value(Json::arrayValue);
    orders.append(receipt.serializedJsonValue());
    LLAccount::Instance()->saveAppUncheckOrder(orders);
}

LLJson LLOrderChecker::getOrderFromLocal() const {
    const LLJson orders = LLAccount::Instance()->getAppUnCheckOrder();
    // Stored data that isn't an array counts as no orders at all.
    return orders.isArray() ? orders : LLJson();
}

// Ids are compared as written, not as integers: as integers "07" and "7", or any two ids past the integer range,
// would be one, and a receipt never checked would be dropped with the one that was.
void LLOrderChecker::updateToLocal(const std::string& orderId) {
    Json::Value kept(Json::arrayValue);
    for (LLJson order : getOrderFromLocal()) {
        // Copies over what stays, in its old order. Each entry with this id is dropped, so a
        // receipt stored twice goes at once: from "7", "07", "7", checking "7" leaves "07".
        if (order["orderID"].toText() != orderId) kept.append(order.value());
    }
    LLAccount::Instance()->saveAppUncheckOrder(kept);
}

}  // namespace drel
