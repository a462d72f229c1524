// The channel SDK of the desktop: its login view logs the player straight in, as the account of ./play --account.
#pragma once

#include <optional>
#include <string>

#include "core/host/ChannelSdkInterface.h"
#include "engine/base/Owner.h"

namespace drel::desktop {

// It answers on a later frame, as a real SDK does once its own screens are done.
class StandInSdk : public ChannelSdk {
public:
    static constexpr const char* kProductCode = "drel";

    explicit StandInSdk(const std::string& account);

    // Who the next logins are; tests change them. A failure, while set, is what every login gives.
    std::string userName;
    std::string userId;
    std::string token;
    std::optional<std::string> failure;

    // Where payments go; without one a payment does nothing.
    void setPayments(ChannelSdk* payments) { payments_ = payments; }

    void login(const std::string& context) override;
    void logout(const std::string& context) override;
    void pay(const ChannelSdkPayment& payment) override;
    void setRoleData(const ChannelSdkRole& role) override;
    void setData(const std::string& key, const std::string& json) override;

private:
    ChannelSdk* payments_ = nullptr;
    Owner answers_;
};

}  // namespace drel::desktop
