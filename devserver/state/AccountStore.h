// The saved accounts: one JSON file for each client's role and for each invented player that has changed, and one for
// the records that many players share.
#pragma once

#include <optional>

#include "devserver/state/Account.h"

namespace drel::server {

// What one request changed, to be saved together or not at all.
struct Changes {
    std::vector<Account> accounts;  // of clients
    std::vector<Account> invented;  // invented players, whom their role id names
    std::optional<Corner> shared;
};

class AccountStore {
public:
    // Reads what the folder holds. A file that is damaged, or that holds no account of its name, is set aside as
    // "<name>.damaged", and the log says so.
    explicit AccountStore(std::string folder);

    const Account* find(const AccountKey& key) const;
    const std::map<AccountKey, Account>& all() const { return accounts_; }
    int nextRoleId() const;

    // The invented players as they were last saved, by role id; only those that have ever changed.
    const std::map<int, Account>& invented() const { return invented_; }

    // The shared records, each under its key.
    const Corner& shared() const { return shared_; }

    // Writes every file aside first and then puts them all in place. When one fails, it throws, and every file and
    // value stays as it was.
    void save(Changes changes);
    void save(Account account) { save(Changes{.accounts = {std::move(account)}}); }

private:
    struct File {
        std::string name;
        Json::Value content;
        std::optional<Json::Value> before;  // none: there was no such file
    };

    void load(const std::string& path);
    void setAside(const std::string& path);
    void write(const std::vector<File>& files) const;
    std::string pathOf(const std::string& name) const;

    std::string folder_;
    std::map<AccountKey, Account> accounts_;
    std::map<int, Account> invented_;
    Corner shared_;
};

}  // namespace drel::server
