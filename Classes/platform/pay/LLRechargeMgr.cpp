/*
 * Takes a purchase from order number to payment, with one path through the channel SDK and one
 * through an app store. On the SDK path the server's answer is checked and turned into a payment,
 * and a later success notice makes the player's record be fetched again. On the store path a
 * receipt notice is saved and passed to the checker, to which this object stays attached until
 * successToCheckOrder or failedToCheckOrder runs. The fields describe the latest request, so an
 * answer that belongs to an earlier one has to bring its own amount.
 */
#include "platform/pay/LLRechargeMgr.h"

#include <climits>

#include "core/host/ChannelSdkInterface.h"
#include "core/host/StoreHelpers.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/pay/LLOrderChecker.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr int kFenPerYuan = 100;

// The SDK's payment of an order: the price in fen, and one item named after the amount.
void LLChannelSdkRecharge(const std::string& orderId, int amount, const std::string& serverId) {
    logInfo("recharge order %s of %d yuan on server %s", orderId, amount, serverId);
    // 6 yuan go out as a price of 600 fen. The caller has bounded the amount, so the product fits
    // an int.
    ChannelSdkInterface::pay({.price = amount * kFenPerYuan,
                              .itemName = strf("%d 元", amount),
                              .count = 1,
                              .orderId = orderId,
                              .extra = ""});
}

}  // namespace

// Reads 64 bits first, so that a large number is refused rather than cut down to another order's:
// 2147483647 passes, while 2147483648 and 0 give nothing.
std::optional<int> orderNumberOf(const LLJson& orderId) {
    const std::int64_t number = orderId.toInt64();
    if (number <= 0 || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

LLRechargeMgr::LLRechargeMgr() : checker_(create<LLOrderChecker>()) {}

LLRechargeMgr::~LLRechargeMgr() {
    // The observers hold a bare `this`, so they go before the object does.
    notices().stopObserving(*this);
    if (checker_) checker_->endCheckOrder();
}

bool LLRechargeMgr::init() {
    amount_ = 0;
    return true;
}

void LLRechargeMgr::observeChannel() {
    // `exchange` gives the old value: the first call goes on to subscribe and later ones return
    // here, so a second purchase doesn't add a second set of observers.
    if (std::exchange(isObserving_, true)) return;
    notices().observe(*this, kNoticePlatformLoginSuccess, [this](const Notice&) { platformLoginSuccess(); });
    notices().observe(*this, kNoticePlatformLoginFailed,
                      [this](const Notice& notice) { platformLoginFailed(notice.text); });
    notices().observe(*this, kNoticeRechargeSuccess, [this](const Notice&) { platformRechargeSuceess(); });
    notices().observe(*this, kNoticeStoreProducts, [this](const Notice& notice) { appStoreGetGoodsList(notice); });
    notices().observe(*this, kNoticeStoreReceipt,
                      [this](const Notice& notice) { appStoreGetReceiptOfTransaction(notice); });
}

void LLRechargeMgr::requestForRecharege(int amount, int point, int productIndex) {
    observeChannel();
    amount_ = amount;
    point_ = point;
    productIndex_ = productIndex;
    // The answer pays what this request asked for, even when a later purchase has been started meanwhile.
    server_.call("order", {{"amount", amount}, {"point", point}}).then([this, amount](LLJson answer) {
        receivedOrderIdSuccess(answer, amount);
    });
}

// A null answer ends the purchase here: no order id is kept and nothing is paid.
void LLRechargeMgr::receivedOrderIdSuccess(const LLJson& answer, int amount) {
    if (!answer.isNull()) channelSdkSuccessReceiveOrderId(answer, amount);
}

void LLRechargeMgr::channelSdkSuccessReceiveOrderId(const LLJson& answer, int amount) {
    const std::optional<int> order = orderNumberOf(answer["orderId"]);
    if (!order) {
        LLTools::showAlertBar("服务端出错,请重试");
        return;
    }
    // Keeps the price in fen within an int: the limit is 21474836 yuan, as 21474837 * 100 would
    // pass INT_MAX. An amount outside the range leaves orderId_ as it was.
    if (amount <= 0 || amount > INT_MAX / kFenPerYuan) return;
    orderId_ = std::to_string(*order);
    LLChannelSdkRecharge(orderId_, amount, std::to_string(LLAccount::Instance()->getServiceId()));
}

void LLRechargeMgr::initAPPstoreRecharge() { qzAppInit(); }

// Reads the product and the amount from the fields, and so pays for the latest request. The
// waiting layer shown here is hidden when the receipt notice arrives.
void LLRechargeMgr::appSuccessReceivedOrderid(const LLJson& answer) {
    const std::optional<int> order = orderNumberOf(answer["orderId"]);
    if (!order) return;
    LLPlayerManager::waitingLayerShow();
    qzAppRequestPayment(productIndex_, std::to_string(*order), amount_);
}

void LLRechargeMgr::requestRefreshRoleData() {
    server_.call("refreshroledata").then([] { notices().post(kNoticeRoleRefreshedAfterRecharge); });
}

void LLRechargeMgr::platformLoginSuccess() { logInfo("进入LLRechargeMgr 的 LoginSuccess"); }

void LLRechargeMgr::platformLoginFailed(const std::string& message) {
    LLPlayerManager::waitingLayerHidden();
    LLTools::showAlertBar(message);
}

void LLRechargeMgr::appStoreGetGoodsList(const Notice& products) {
    // The text "0" stands for a failed fetch, and a notice with neither text nor fields for bad
    // data. Other notices change nothing here.
    if (products.text == "0") {
        LLPlayerManager::waitingLayerHidden();
        LLTools::showAlertBar(kNetworkFailureNarrow);
    } else if (products.text.empty() && products.fields.empty()) {
        LLPlayerManager::waitingLayerHidden();
        LLTools::showAlertBar("数据异常,请重试");
    }
}

void LLRechargeMgr::appStoreGetReceiptOfTransaction(const Notice& notice) {
    LLPlayerManager::waitingLayerHidden();
    if (!notice.fields.contains("orderID")) return;
    // A negative amount becomes 0 before the cast, since -1 as unsigned would be 4294967295.
    const QZAppTransactionReceipt receipt{
        .orderId = notice.field("orderID"),
        .amount = static_cast<unsigned>(std::max(leadingInt(notice.field("amount")), 0)),
        .receipt = notice.field("receipt"),
        .state = leadingInt(notice.field("state")),
    };
    if (receipt.state == QZAppTransactionReceipt::kFailed) {
        LLTools::showAlertBar("获取购买信息失败");
        return;
    }
    // A cancelled purchase ends without a message. States other than failed and cancelled go on to
    // the server's check.
    if (receipt.state == QZAppTransactionReceipt::kCancelled) return;
    // Ends the checking that starCheckOrder takes up again afterwards, and hands over the receipt
    // for saving before the request is sent.
    checker_->endCheckOrder();
    checker_->saveOrderToLocal(receipt);
    checker_->attach(this);
    LLPlayerManager::waitingLayerShow();
    checker_->requestCheckOrderWithParams(receipt.serializedJsonValue());
}

// Undoes the steps of appStoreGetReceiptOfTransaction: the layer is hidden, and the checker is
// detached before its own checking starts again. failedToCheckOrder has to keep the same order.
void LLRechargeMgr::successToCheckOrder() {
    LLPlayerManager::waitingLayerHidden();
    checker_->detach();
    checker_->starCheckOrder();
    LLTools::showAlertBar("支付成功");
}

void LLRechargeMgr::failedToCheckOrder(const std::string& message) {
    LLPlayerManager::waitingLayerHidden();
    checker_->detach();
    checker_->starCheckOrder();
    LLTools::showAlertBar(message);
}

}  // namespace drel
