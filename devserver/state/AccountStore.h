// The saved accounts, in one SQLite file of the server's home: a row for each client's role and for each invented
// player that has changed, one for each record that many players share, and the saves set aside as unusable.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

#include "devserver/state/Account.h"
#include "devserver/state/Database.h"
#include "devserver/state/HomeLock.h"
#include "devserver/state/RecordsRecovery.h"
#include "devserver/state/RecordsWriter.h"
#include "devserver/state/SaveTexts.h"
#include "devserver/state/SharedRecords.h"

namespace drel::server {

// What one request changed, to be saved together or not at all.
struct Changes {
    std::vector<Account> accounts;               // of clients
    std::vector<Account> invented;               // invented players, whom their role id names
    std::map<std::string, SharedChange> shared;  // by key, only those that changed
    int nextRoleId = 0;  // the role id that the next new account takes, once the request has made some
};

// What is wrong with a save that parsed, in a few words; empty when it can be used.
using SaveCheck = std::function<std::string(const Account&)>;

// Checks the shared records that parsed, under their keys, once the roles are read: mends in place what it can, and
// takes out and names by key the records that can't be used, with the problem of each. A role's own feature state is
// checked in the same way, under the keys of `Account::state` or `Account::stateToday`.
using RecordsCheck =
    std::function<std::map<std::string, std::string>(Json::Value& records, const std::set<int>& roles)>;

struct SaveChecks {
    SaveCheck save;
    RecordsCheck shared;
    RecordsCheck state;
    RecordsCheck stateToday;
};

class AccountStore {
public:
    static constexpr const char* kFileName = "records.sqlite";
    static constexpr int kFirstRoleId = 10001;

    // Opens the records of the folder, which is this store's alone while it lives (see `HomeLock`). A file that SQLite
    // finds damaged is kept whole beside, and what still reads of it is taken (see `recoverIfDamaged`); the log says in
    // one line how many records are kept and set aside. The first time, the JSON files that older servers wrote there
    // are taken in and moved to "imported-json/". A save that doesn't parse, that holds another role or that
    // `checks.save` finds unusable is set aside, and the log says so; its role id is never given again. So is a shared
    // record that doesn't parse or that `checks.shared` takes out, and one that it mends is saved mended. A feature's
    // state that `checks.state` or `checks.stateToday` takes out is set aside alone, and the role keeps the rest of his
    // save.
    explicit AccountStore(const std::string& folder, SaveChecks checks = {});

    const Account* find(const AccountKey& key) const;

    // A client's role by its id; null when there is none.
    const Account* findRole(int rid) const;
    const std::map<AccountKey, Account>& all() const { return accounts_; }
    int nextRoleId() const { return nextRoleId_; }

    // The invented players as they were last saved, by role id; only those that have ever changed.
    const std::map<int, Account>& invented() const { return invented_; }

    // The shared records, each under its key.
    const SharedRecords& shared() const { return shared_; }

    using Ticket = RecordsWriter::Ticket;

    // Takes all of it at once, and writes it in one transaction on a thread of its own, after the saves before it;
    // `waitSaved` tells when it is on the disk. It is seen here at once, and the next save builds on it: one that
    // can't be written takes back itself and every save after it, at the next `takeBackUnsaved`.
    Ticket save(Changes changes);
    Ticket save(Account account) { return save(Changes{.accounts = {std::move(account)}}); }

    // The latest save taken.
    Ticket lastSave() const { return writer_.last(); }

    // Null once the save is on the disk, with every one before it; else why it could not be written.
    std::optional<std::string> waitSaved(Ticket ticket) { return writer_.wait(ticket); }

    // Once a save could not be written, puts every row and value back as the disk has it, and says so; the saves
    // that waited fail with it. For the thread that saves, between two saves.
    bool takeBackUnsaved();

    // Every record of the folder, as JSON: "roles" by role id, "shared" by key, "setAside" and "nextRoleId". Only
    // reads; throws when the folder has no records.
    static Json::Value dump(const std::string& folder);

private:
    static std::string openedRecords(const std::string& folder, std::optional<Recovery>& recovery);
    void reportRecovery(const std::string& folder) const;
    void importJsonFiles(const std::string& folder);
    void load(const SaveChecks& checks);
    void checkShared(Json::Value& shared, const std::set<int>& roles, const RecordsCheck& checkRecords);
    void checkStates(Account& account, const std::set<int>& roles, const SaveChecks& checks);
    void setAside(std::optional<std::int64_t> rid, const std::string& what, const std::string& save,
                  const std::string& reason);

    // What one save replaced, to be put back if it can't be written.
    struct Unsaved {
        Ticket ticket = 0;
        std::vector<std::pair<AccountKey, std::optional<Account>>> accounts;
        std::vector<std::pair<int, std::optional<Account>>> invented;
        SharedRecords::Before shared;
        int nextRoleId = 0;
    };

    HomeLock lock_;
    std::optional<Recovery> recovery_;  // of a file that was damaged on the disk
    Database db_;
    std::map<AccountKey, Account> accounts_;
    std::unordered_map<int, const Account*> byRid_;  // into `accounts_`
    std::map<int, Account> invented_;
    SharedRecords shared_;
    int nextRoleId_ = kFirstRoleId;
    int setAsideAtStart_ = 0;
    SaveTexts texts_;
    std::deque<Unsaved> unsaved_;  // not yet known to be on the disk, the oldest first
    RecordsWriter writer_;         // last, so that it writes what waits before the rest goes
};

}  // namespace drel::server
