// The saved accounts: one JSON file for each, and one for what belongs to no role.
#pragma once

#include "devserver/state/Account.h"

namespace drel::server {

class AccountStore {
public:
    // Reads what the folder holds. A file that is damaged, or that holds no account of its name, is set aside as
    // "<name>.damaged", and the log says so.
    explicit AccountStore(std::string folder);

    const Account* find(const AccountKey& key) const;
    const std::map<AccountKey, Account>& all() const { return accounts_; }
    int nextRoleId() const;

    // Each writes its file first, and throws and keeps the old value when that fails.
    void save(Account account);
    void saveShared(Corner shared);

    // A copy, to change and save.
    Corner shared() const { return shared_; }

private:
    void load(const std::string& path);
    void setAside(const std::string& path);
    void write(const std::string& name, const Json::Value& content) const;

    std::string folder_;
    std::map<AccountKey, Account> accounts_;
    Corner shared_;
};

}  // namespace drel::server
