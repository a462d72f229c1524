/*
 * Turns the free functions of the four stores into host calls that carry a store channel, a method
 * name and texts. Commands go through callStore, while questions use askStoreFlag or askStoreText
 * and return the host's answer. A macro writes the functions that the stores share; the login time
 * and the recharge views are written out by hand because they differ between stores.
 */
#include "core/host/StoreHelpers.h"

namespace drel {
namespace {

using Texts = std::vector<std::string>;

// Commands without arguments send an empty list. The method name travels as plain text, so the
// compiler cannot catch a misspelt one.
void call(StoreChannel store, const char* method, const Texts& texts = {}) {
    Host::current().callStore(store, method, texts);
}

}  // namespace

// The method names are the helper classes' own.
#define DREL_STORE_HELPER_BODIES(Word, store)                                                                 \
    void qz##Word##InitSDK_() { call(store, "init"); }                                                        \
    void qz##Word##Login_() { call(store, "showLoginView"); }                                                 \
    void qz##Word##Logout_() { call(store, "loginout"); }                                                     \
    bool qz##Word##IsLogined_() { return Host::current().askStoreFlag(store, "isLogined"); }                  \
    std::string qz##Word##GetUid_() { return Host::current().askStoreText(store, "getUid"); }                 \
    std::string qz##Word##GetUserName_() { return Host::current().askStoreText(store, "getUserName"); }       \
    std::string qz##Word##GetAccessToken_() { return Host::current().askStoreText(store, "getAccesstoken"); } \
    void qz##Word##UpdateVersion_() { call(store, "versionUpdate"); }                                         \
    void qz##Word##LoginServerLog_(const std::string& server) { call(store, "loginServerLog", {server}); }    \
    void qz##Word##CreateRoleLog_(const std::string& first, const std::string& second) {                      \
        call(store, "createRoleLog", {first, second});                                                        \
    }                                                                                                         \
    void qz##Word##RoleLevelLog_(const std::string& first, const std::string& second) {                       \
        call(store, "roleLevelLog", {first, second});                                                         \
    }

// The word is pasted into the function names and the channel goes into the calls: this line makes,
// among others, qz360Login_, which sends "showLoginView" to k360. The words must match those given
// to DREL_STORE_HELPERS in the header, or the forwarders there have nothing to link to.
DREL_STORE_HELPER_BODIES(360, StoreChannel::k360)
DREL_STORE_HELPER_BODIES(37Wan, StoreChannel::k37Wan)
DREL_STORE_HELPER_BODIES(Duoku, StoreChannel::kDuoku)
DREL_STORE_HELPER_BODIES(Pptv, StoreChannel::kPptv)

std::string qz37WanGetUnixTime_() { return Host::current().askStoreText(StoreChannel::k37Wan, "getUnixTime"); }

// Stands outside the macro because it takes a fifth text.
void qz360Recharge_(const std::string& first, const std::string& second, const std::string& third,
                    const std::string& fourth, const std::string& fifth) {
    // The texts carry no names, so their position alone tells the host which is which.
    call(StoreChannel::k360, "showRechargeView", {first, second, third, fourth, fifth});
}

void qz37WanRecharge_(const std::string& first, const std::string& second, const std::string& third,
                      const std::string& fourth) {
    call(StoreChannel::k37Wan, "showRechargeView", {first, second, third, fourth});
}

void qzDuokuRecharge_(const std::string& first, const std::string& second, const std::string& third,
                      const std::string& fourth) {
    call(StoreChannel::kDuoku, "showRechargeView", {first, second, third, fourth});
}

void qzPptvRecharge_(const std::string& first, const std::string& second, const std::string& third,
                     const std::string& fourth) {
    // Same method name as for the other stores; only the channel tells them apart.
    call(StoreChannel::kPptv, "showRechargeView", {first, second, third, fourth});
}

}  // namespace drel
