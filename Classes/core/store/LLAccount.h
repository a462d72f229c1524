// The channel account, the chosen server, and the file of settings that each role keeps on the device.
#pragma once

#include <string>
#include <string_view>

#include "core/LLJson.h"
#include "core/store/LocalStore.h"

namespace drel {

class LLAccount {
public:
    static constexpr int kNoServer = -1;

    struct WishCards {
        int source = 0;
        int target = 0;
    };

    // Outlives a restart to the login screens.
    static LLAccount* Instance();

    // The account, which the local store keeps between runs.
    std::string getAccountName() { return load(accountName_, kKeyAccountName); }
    std::string getUid() { return load(uid_, kKeyUid); }
    std::string getToken() { return load(token_, kKeyToken); }
    std::string getPassword() { return load(password_, kKeyPassword); }
    std::string getUDID();
    std::string getChannelId() const;
    bool isVisitor() { return getAccountName().empty() || getUid().empty(); }

    // False, with nothing changed, when the name or the uid is empty.
    bool saveAccountInfo(const std::string& name, const std::string& uid, const std::string& token);
    void clearAccountInfo();

    std::string getDjUid() const { return djUid_; }
    void setDjUid(std::string uid) { djUid_ = std::move(uid); }
    std::string getTimestamp() const { return timestamp_; }
    void setTimestamp(std::string timestamp) { timestamp_ = std::move(timestamp); }

    // The chosen server's name and id.
    std::string getService() const { return service_; }
    void setService(std::string name) { service_ = std::move(name); }
    int getServiceId() const { return serviceId_; }
    void setServiceId(int id) { serviceId_ = id; }

    bool getIsCopyAssets() const { return isCopyAssets_; }
    void setIsCopyAssets(bool copied) { isCopyAssets_ = copied; }
    bool getShouldShowNotice() const { return shouldShowNotice_; }
    void setShouldShowNotice(bool show) { shouldShowNotice_ = show; }

    // The version shown to the player, in tenths. Requests carry a version of their own.
    int getGameVersion() const { return 10; }

    // Opens the role's user file; one that is missing or damaged is made anew.
    bool init(unsigned roleId, int serverId);
    bool writeUserInfo(const LLJson& userInfo) const;
    static bool isUserInfoFileExist(const std::string& path);

    // The user file's members. Each setter rewrites the file, and keeps the change in memory if it can't.
    float getFightSpeed() const;
    bool setFightSpeed(const std::string& speed) { return save("fightspeed", speed); }
    eSwitchState getAnimationState() const;
    bool setAnimationState(eSwitchState state) { return save("animation", toJson(state)); }
    bool getShouldShowBind() const { return userInfo_["SHOULD_SHOW_BIND"].toText() == "1"; }
    bool setShowBind(const std::string& flag) { return save("SHOULD_SHOW_BIND", flag); }
    int getFunctionGuideInfo(std::string_view name) const { return userInfo_["functionguide"][name].toInt(); }
    bool setFunctionGuideInfo(std::string_view name);
    WishCards getWishCardId() const;
    bool saveWishCardId(int source, int target);
    bool getShouldGuideTimeTask() const;
    bool saveShouldGuideTimeTask(bool guide) { return save("shouldguidetimetask", guide); }
    LLJson getAppUnCheckOrder() const { return userInfo_["uncheckorders"]; }

    // -1, with nothing changed, unless the orders are an array or null; else 1 when written and 0 when not.
    int saveAppUncheckOrder(const LLJson& orders);

private:
    static std::string load(std::string& field, ekeyName key);
    void storeAccount(const std::string& name, const std::string& uid, const std::string& token);
    bool save(std::string_view key, Json::Value value);

    std::string accountName_;
    std::string uid_;
    std::string token_;
    std::string password_;
    std::string djUid_;
    std::string timestamp_;
    std::string service_;
    int serviceId_ = kNoServer;
    bool isCopyAssets_ = false;
    bool shouldShowNotice_ = true;
    LLJson userInfo_;
    std::string userFilePath_;
};

}  // namespace drel
