/*
 * Asks the player to confirm a payment, then posts the order to the server as a form and passes
 * the outcome on. Each outcome goes to the SDK's result callback, if one is set; a success or a
 * cancellation also posts a notice, while a failure shows an alert bar.
 */
#include "desktop/StandInPayment.h"

#include "core/net/LLRequest.h"
#include "engine/base/Format.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/pay/LLRechargeMgr.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"

namespace drel::desktop {
namespace {

constexpr const char* kNoticePage = "channel/pay";

}  // namespace

// Adds a slash only where the base address lacks one, so the path never gets two from here.
std::string StandInPayment::noticeUrl() {
    std::string url = serverUrl();
    if (url.empty() || url.back() != '/') url += '/';
    return url + kNoticePage;
}

void StandInPayment::pay(const ChannelSdkPayment& payment) {
    // The price is in hundredths: 1205 is shown as 12.05.
    const std::string text = strf("这是桌面版的模拟支付,不会花掉真实的钱。\n支付%d.%02d元,购买%s?", payment.price / 100,
                                  payment.price % 100, payment.itemName);
    ui::messageBox(owner_, "模拟支付", text,
                   {{"取 消",
                     [] {
                         if (auto* callback = ChannelSdkInterface::payResultCallback()) callback->onFailed("cancelled");
                         notices().post(kNoticeRechargeCancelled);
                     }},
                    {kConfirm, [this, payment] { tellServer(payment); }}});
}

// The server gets the price in hundredths, as it came. The payment is captured by value, since the
// answer comes after this call has returned.
void StandInPayment::tellServer(const ChannelSdkPayment& payment) {
    HttpRequest request{.url = noticeUrl(),
                        .body = strf("orderId=%s&price=%d", payment.orderId, payment.price),
                        .headers = {"Content-Type: application/x-www-form-urlencoded"}};
    HttpClient::shared().send(std::move(request), owner_, [payment](const HttpResponse& response) {
        // Only a body of exactly "SUCCESS" counts as paid; a request that got through with another
        // body has its own message.
        if (!response.succeeded || response.body != "SUCCESS") {
            reportFailure(response.succeeded ? "支付未能到账,请稍后再试" : "大哥,你的网络不给力啊");
            return;
        }
        if (auto* callback = ChannelSdkInterface::payResultCallback()) callback->onSuccess(payment.orderId);
        notices().post(kNoticeRechargeSuccess);
    });
}

void StandInPayment::reportFailure(const std::string& message) {
    LLTools::showAlertBar(message);
    if (auto* callback = ChannelSdkInterface::payResultCallback()) callback->onFailed(message);
}

}  // namespace drel::desktop
