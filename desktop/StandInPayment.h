// The channel SDK's payment on the desktop: a confirmation in the window, after which the game server is told that
// the order is paid, as a channel's own server would tell it. No real money moves.
#pragma once

#include "core/host/ChannelSdkInterface.h"
#include "engine/base/Owner.h"

namespace drel::desktop {

class StandInPayment : public ChannelSdk {
public:
    static constexpr const char* kConfirm = "确认支付";

    // The login belongs to the SDK's login screens; here it does nothing.
    void login(const std::string&) override {}
    void logout(const std::string&) override {}
    void setRoleData(const ChannelSdkRole&) override {}
    void setData(const std::string&, const std::string&) override {}

    void pay(const ChannelSdkPayment& payment) override;

    // The page of the dev server that hears of payments.
    static std::string noticeUrl();

private:
    void tellServer(const ChannelSdkPayment& payment);
    static void reportFailure(const std::string& message);

    Owner owner_;
};

}  // namespace drel::desktop
