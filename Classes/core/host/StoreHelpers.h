// The helper classes of four single app stores, one free function for each of their static methods. The game itself
// logs in and pays through the channel SDK; these stay for a build that talks to one store directly.
#pragma once

#include <string>

#include "core/host/Host.h"

namespace drel {

// Each store gets the same functions, "qz" + word + suffix, and a forwarder of each without the last underscore.
#define DREL_STORE_HELPERS(Word)                                                                           \
    void qz##Word##InitSDK_();                                                                             \
    void qz##Word##Login_();                                                                               \
    void qz##Word##Logout_();                                                                              \
    bool qz##Word##IsLogined_();                                                                           \
    std::string qz##Word##GetUid_();                                                                       \
    std::string qz##Word##GetUserName_();                                                                  \
    std::string qz##Word##GetAccessToken_();                                                               \
    void qz##Word##UpdateVersion_();                                                                       \
    void qz##Word##LoginServerLog_(const std::string& server);                                             \
    void qz##Word##CreateRoleLog_(const std::string& first, const std::string& second);                    \
    void qz##Word##RoleLevelLog_(const std::string& first, const std::string& second);                     \
    inline void qz##Word##InitSDK() { qz##Word##InitSDK_(); }                                              \
    inline void qz##Word##Login() { qz##Word##Login_(); }                                                  \
    inline void qz##Word##Logout() { qz##Word##Logout_(); }                                                \
    inline bool qz##Word##IsLogined() { return qz##Word##IsLogined_(); }                                   \
    inline std::string qz##Word##GetUid() { return qz##Word##GetUid_(); }                                  \
    inline std::string qz##Word##GetUserName() { return qz##Word##GetUserName_(); }                        \
    inline std::string qz##Word##GetAccessToken() { return qz##Word##GetAccessToken_(); }                  \
    inline void qz##Word##UpdateVersion() { qz##Word##UpdateVersion_(); }                                  \
    inline void qz##Word##LoginServerLog(const std::string& server) { qz##Word##LoginServerLog_(server); } \
    inline void qz##Word##CreateRoleLog(const std::string& first, const std::string& second) {             \
        qz##Word##CreateRoleLog_(first, second);                                                           \
    }                                                                                                      \
    inline void qz##Word##RoleLevelLog(const std::string& first, const std::string& second) {              \
        qz##Word##RoleLevelLog_(first, second);                                                            \
    }

DREL_STORE_HELPERS(360)
DREL_STORE_HELPERS(37Wan)
DREL_STORE_HELPERS(Duoku)
DREL_STORE_HELPERS(Pptv)

// Only 37Wan tells the time of its login.
std::string qz37WanGetUnixTime_();
inline std::string qz37WanGetUnixTime() { return qz37WanGetUnixTime_(); }

// The recharge view takes five texts at 360 and four at the others, passed on in their order.
void qz360Recharge_(const std::string& first, const std::string& second, const std::string& third,
                    const std::string& fourth, const std::string& fifth);
void qz37WanRecharge_(const std::string& first, const std::string& second, const std::string& third,
                      const std::string& fourth);
void qzDuokuRecharge_(const std::string& first, const std::string& second, const std::string& third,
                      const std::string& fourth);
void qzPptvRecharge_(const std::string& first, const std::string& second, const std::string& third,
                     const std::string& fourth);

inline void qz360Recharge(const std::string& first, const std::string& second, const std::string& third,
                          const std::string& fourth, const std::string& fifth) {
    qz360Recharge_(first, second, third, fourth, fifth);
}
inline void qz37WanRecharge(const std::string& first, const std::string& second, const std::string& third,
                            const std::string& fourth) {
    qz37WanRecharge_(first, second, third, fourth);
}
inline void qzDuokuRecharge(const std::string& first, const std::string& second, const std::string& third,
                            const std::string& fourth) {
    qzDuokuRecharge_(first, second, third, fourth);
}
inline void qzPptvRecharge(const std::string& first, const std::string& second, const std::string& third,
                           const std::string& fourth) {
    qzPptvRecharge_(first, second, third, fourth);
}

// The app store's in-app payments, which this client does not take: both do nothing.
inline void qzAppInit() {}
inline void qzAppRequestPayment(int /*productIndex*/, const std::string& /*orderId*/, int /*amount*/) {}

}  // namespace drel
