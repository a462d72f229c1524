#include "devserver/state/AccountStore.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "core/cipher/Md5.h"
#include "devserver/rules/Rivals.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kImported = "imported-json";
constexpr const char* kSharedFile = "shared.json";
constexpr const char* kInventedPrefix = "invented-";
constexpr const char* kSetAsideSuffix = ".damaged";

// The journal in its own file keeps a save whole when the process is killed, and saving costs no wait for the disk.
constexpr const char* kTables = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS roles (rid INTEGER PRIMARY KEY, owner TEXT, service INTEGER, save TEXT NOT NULL);
    CREATE UNIQUE INDEX IF NOT EXISTS roles_by_owner ON roles (owner, service) WHERE owner IS NOT NULL;
    CREATE TABLE IF NOT EXISTS shared (key TEXT PRIMARY KEY, save TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS set_aside (id INTEGER PRIMARY KEY, rid INTEGER, save TEXT NOT NULL, reason TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

std::string pathIn(const std::string& folder) { return (fs::path(folder) / AccountStore::kFileName).string(); }

// The names under which the older servers kept a role; the owner's name comes from the client, so only its digest.
std::string fileNameOf(const AccountKey& key) { return strf("role-%s-%d.json", LLTools::md5(key.owner), key.service); }
std::string inventedFileName(int rid) { return strf("%s%d.json", kInventedPrefix, rid); }

// The ids that clients' roles take, below the invented players'. A damaged one beyond them counts for no next id.
bool isClientRoleId(std::int64_t rid) { return rid >= AccountStore::kFirstRoleId && rid < kFirstInventedRid; }

SqlValue ownerOf(const Account& account, bool invented) {
    return invented ? SqlValue(nullptr) : SqlValue(account.key.owner);
}

SqlValue serviceOf(const Account& account, bool invented) {
    return invented ? SqlValue(nullptr) : SqlValue(std::int64_t{account.key.service});
}

void createTables(Database& db) {
    const std::string tables = kTables;
    std::size_t start = 0;
    for (std::size_t end; (end = tables.find(';', start)) != std::string::npos; start = end + 1) {
        db.run(tables.substr(start, end - start));
    }
}

}  // namespace

AccountStore::AccountStore(const std::string& folder, SaveChecks checks)
    : lock_(folder), db_(openedRecords(folder, recovery_)), writer_(db_) {
    createTables(db_);
    importJsonFiles(folder);
    load(checks);
    for (const auto& [key, account] : accounts_) byRid_[account.rid] = &account;
    if (recovery_) reportRecovery(folder);
}

// The path of the records, recovered first if they are damaged. A file that can't be opened to be written names the
// way out, as the lock does.
std::string AccountStore::openedRecords(const std::string& folder, std::optional<Recovery>& recovery) {
    const std::string path = pathIn(folder);
    try {
        recovery = recoverIfDamaged(path, {"roles", "shared", "set_aside", "counters"}, createTables);
        Database(path).run("PRAGMA schema_version");
    } catch (const DatabaseError& error) {
        if (error.isDamage()) throw;
        throw std::runtime_error(strf("%s; name another home with --home DIR", error.what()));
    }
    return path;
}

void AccountStore::reportRecovery(const std::string& folder) const {
    const int read = recovery_->rows.at("roles") + recovery_->rows.at("shared");
    const int setAside = setAsideAtStart_;
    logInfo(
        "dev server: the records of %s were damaged (%s); they are kept whole in %s, and of the %d records "
        "that still read %d are kept and %d set aside",
        folder, recovery_->damage, recovery_->keptAs, read, std::max(read - setAside, 0), setAside);
}

// Taken in once, in one transaction; the files are moved away only after it.
void AccountStore::importJsonFiles(const std::string& folder) {
    bool imported = false;
    db_.run("SELECT 1 FROM counters WHERE name = 'imported'", {}, [&](const Database::Row&) { imported = true; });
    if (imported) return;

    std::vector<fs::path> taken;
    std::vector<Account> roles;
    int next = kFirstRoleId;
    const auto count = [&](int rid) { next = isClientRoleId(rid) ? std::max(next, rid + 1) : next; };
    db_.transact([&] {
        std::error_code noFolderYet;
        for (const auto& file : fs::directory_iterator(folder, noFolderYet)) {
            const std::string name = file.path().filename();
            const bool role = name.starts_with("role-") || name.starts_with(kInventedPrefix);
            const bool setAsideBefore = name.ends_with(std::string(".json") + kSetAsideSuffix);
            if (name != kSharedFile && !(role && (name.ends_with(".json") || setAsideBefore))) continue;
            taken.push_back(file.path());
            const std::string text = files::readPath(file.path()).value_or("");
            const LLJson content = LLJson::parse(text);
            if (name == kSharedFile) {
                for (const auto& [key, value] : content.members()) {
                    db_.run("INSERT INTO shared (key, save) VALUES (?, ?)", {key, writeJson(value.value())});
                }
                if (!content.isObject()) setAside(std::nullopt, kSharedFile, text, "it does not parse");
                continue;
            }
            const Account account = content.isObject() ? restored<Account>(content) : Account();
            const bool invented = name.starts_with(kInventedPrefix);
            const bool named = isInvented(account.rid) == invented &&
                               (invented ? name == inventedFileName(account.rid)
                                         : !account.key.owner.empty() && name == fileNameOf(account.key));
            if (setAsideBefore || !named) {
                const bool known = account.rid > 0;
                if (known) count(account.rid);
                setAside(known ? std::optional(account.rid) : std::nullopt, name, text,
                         setAsideBefore ? "it was set aside before" : "it does not hold its role");
                continue;
            }
            roles.push_back(account);
        }

        // A role id that an older server gave twice stays with the first account, and the later one takes a new one.
        std::ranges::stable_sort(roles, {}, &Account::createdAt);
        for (const Account& account : roles) count(account.rid);
        std::set<int> given;
        for (Account& account : roles) {
            const bool invented = isInvented(account.rid);
            if (!given.insert(account.rid).second) {
                logInfo("dev server: role %d of %s was given twice; this one becomes %d", account.rid,
                        account.key.owner, next);
                account.rid = next++;
            }
            db_.run("INSERT INTO roles (rid, owner, service, save) VALUES (?, ?, ?, ?)",
                    {std::int64_t{account.rid}, ownerOf(account, invented), serviceOf(account, invented),
                     writeJson(store(account))});
        }
        // Damage on the disk may have taken the mark of an import, and left the count.
        db_.run("INSERT OR IGNORE INTO counters (name, value) VALUES ('imported', 1), ('nextRoleId', ?)",
                {std::int64_t{next}});
    });

    if (taken.empty()) return;
    std::error_code error;
    fs::create_directories(fs::path(folder) / kImported, error);
    for (const fs::path& path : taken) fs::rename(path, fs::path(folder) / kImported / path.filename(), error);
    logInfo("dev server: %d saved files of %s are taken into %s", taken.size(), folder, kFileName);
}

// A client's row has to hold the role of its owner and id, and an invented player's his id: a save that parses but
// holds something else (an empty object, another role's save) would otherwise be passed over, and started anew.
void AccountStore::load(const SaveChecks& checks) {
    struct Read {
        std::int64_t rid;  // as the row has it, which its save may not
        std::optional<AccountKey> key;
        std::string save;
    };
    std::vector<Read> rows;
    db_.run("SELECT rid, owner, service, save FROM roles", {}, [&](const Database::Row& row) {
        std::optional<AccountKey> key;
        if (!row.isNull(1)) key = AccountKey{row.text(1), static_cast<int>(row.whole(2))};
        rows.push_back({row.whole(0), key, row.text(3)});
    });
    std::vector<std::pair<std::string, std::string>> records;
    db_.run("SELECT key, save FROM shared", {},
            [&](const Database::Row& row) { records.emplace_back(row.text(0), row.text(1)); });
    db_.run("SELECT value FROM counters WHERE name = 'nextRoleId'", {}, [&](const Database::Row& row) {
        if (isClientRoleId(row.whole(0))) nextRoleId_ = std::max(nextRoleId_, static_cast<int>(row.whole(0)));
    });
    db_.run("SELECT MAX(rid) FROM set_aside WHERE rid >= ? AND rid < ?",
            {std::int64_t{kFirstRoleId}, std::int64_t{kFirstInventedRid}},
            [&](const Database::Row& row) { nextRoleId_ = std::max(nextRoleId_, static_cast<int>(row.whole(0)) + 1); });

    db_.transact([&] {
        for (const Read& row : rows) {
            const LLJson content = LLJson::parse(row.save);
            const auto account = content.isObject() ? restored<Account>(content) : Account();
            std::string problem;
            if (!content.isObject()) {
                problem = "it does not parse";
            } else if (account.rid != row.rid || (row.key ? account.key != *row.key : !isInvented(row.rid))) {
                problem = "it holds another role";
            } else if (checks.save) {
                problem = checks.save(account);
            }
            if (row.key && isClientRoleId(row.rid)) nextRoleId_ = std::max(nextRoleId_, static_cast<int>(row.rid) + 1);
            if (!problem.empty()) {
                setAside(row.rid, "", row.save, problem);
                db_.run("DELETE FROM roles WHERE rid = ?", {row.rid});
            } else if (row.key) {
                accounts_[*row.key] = account;
            } else {
                invented_[row.rid] = account;
            }
        }
        Json::Value shared = jsonObject();
        for (const auto& [key, save] : records) {
            if (const auto value = LLJson::tryParse(save)) {
                shared[key] = value->value();
                continue;
            }
            setAside(std::nullopt, "the shared record " + key, save, "it does not parse");
            db_.run("DELETE FROM shared WHERE key = ?", {key});
        }
        std::set<int> roles;
        for (const auto& [key, account] : accounts_) roles.insert(account.rid);
        if (checks.shared) checkShared(shared, roles, checks.shared);
        shared_ = SharedRecords(shared);
        for (auto& [key, account] : accounts_) checkStates(account, roles, checks);
        for (auto& [rid, account] : invented_) checkStates(account, roles, checks);
        db_.run("INSERT OR REPLACE INTO counters (name, value) VALUES ('nextRoleId', ?)", {std::int64_t{nextRoleId_}});
    });
}

// Within the transaction of `load`.
void AccountStore::checkShared(Json::Value& shared, const std::set<int>& roles, const RecordsCheck& checkRecords) {
    const Json::Value parsed = shared;
    const std::map<std::string, std::string> problems = checkRecords(shared, roles);
    for (const std::string& key : parsed.getMemberNames()) {
        if (const auto found = problems.find(key); found != problems.end()) {
            setAside(std::nullopt, "the shared record " + key, writeJson(parsed[key]), found->second);
            db_.run("DELETE FROM shared WHERE key = ?", {key});
        } else if (shared[key] != parsed[key]) {
            db_.run("UPDATE shared SET save = ? WHERE key = ?", {writeJson(shared[key]), key});
            logInfo("dev server: the shared record %s leaves out the players and unions that are gone", key);
        }
    }
}

// Within the transaction of `load`. What is set aside is kept as a save that holds that state alone.
void AccountStore::checkStates(Account& account, const std::set<int>& roles, const SaveChecks& checks) {
    bool mended = false;
    for (const auto& [corner, check, name] : {std::tuple{&account.state, &checks.state, "state"},
                                              {&account.stateToday, &checks.stateToday, "stateToday"}}) {
        if (!*check) continue;
        const Json::Value parsed = store(*corner);
        Json::Value checked = parsed;
        const std::map<std::string, std::string> problems = (*check)(checked, roles);
        if (checked == parsed) continue;
        for (const std::string& key : parsed.getMemberNames()) {
            if (const auto found = problems.find(key); found != problems.end()) {
                const Json::Value part = jsonObject({{name, jsonObject({{key, parsed[key]}})}});
                setAside(account.rid, strf("its %s %s", name, key), writeJson(part), found->second);
            } else if (checked[key] != parsed[key]) {
                logInfo("dev server: the %s %s of role %d is mended", name, key, account.rid);
            }
        }
        *corner = Corner(checked);
        mended = true;
    }
    if (mended)
        db_.run("UPDATE roles SET save = ? WHERE rid = ?", {writeJson(store(account)), std::int64_t{account.rid}});
}

// Kept with its reason, for `--dump` to show; the role or the record starts anew.
void AccountStore::setAside(std::optional<std::int64_t> rid, const std::string& what, const std::string& save,
                            const std::string& reason) {
    ++setAsideAtStart_;
    db_.run("INSERT INTO set_aside (rid, save, reason) VALUES (?, ?, ?)",
            {rid ? SqlValue(std::int64_t{*rid}) : SqlValue(nullptr), save, reason});
    const std::string named = rid ? strf("the save of role %d%s", *rid, what.empty() ? "" : " in " + what) : what;
    logInfo("dev server: %s is set aside, as %s; it starts anew", named, reason);
}

const Account* AccountStore::find(const AccountKey& key) const {
    const auto found = accounts_.find(key);
    return found == accounts_.end() ? nullptr : &found->second;
}

const Account* AccountStore::findRole(int rid) const {
    const auto found = byRid_.find(rid);
    return found == byRid_.end() ? nullptr : found->second;
}

AccountStore::Ticket AccountStore::save(Changes changes) {
    // The written roles with the values of the writer's statements, and what they were before.
    RecordsWriter::Save statements;
    Unsaved before{.nextRoleId = nextRoleId_};
    const auto put = [&](const Account& account, const Account* was, bool invented) {
        statements.push_back({"INSERT OR REPLACE INTO roles (rid, owner, service, save) VALUES (?, ?, ?, ?)",
                              {std::int64_t{account.rid}, ownerOf(account, invented), serviceOf(account, invented),
                               texts_.write(account, was)}});
    };
    for (const Account& account : changes.accounts) put(account, find(account.key), false);
    for (const Account& account : changes.invented) {
        const auto found = invented_.find(account.rid);
        put(account, found == invented_.end() ? nullptr : &found->second, true);
    }
    for (const auto& [key, change] : changes.shared) {
        statements.push_back(
            {"INSERT OR REPLACE INTO shared (key, save) VALUES (?, ?)", {key, writeJson(change.json)}});
    }
    if (changes.nextRoleId > nextRoleId_) {
        statements.push_back(
            {"UPDATE counters SET value = ? WHERE name = 'nextRoleId'", {std::int64_t{changes.nextRoleId}}});
    }

    for (Account& account : changes.accounts) {
        const AccountKey key = account.key;
        auto [found, made] = accounts_.try_emplace(key);
        before.accounts.emplace_back(key, made ? std::nullopt : std::optional(std::move(found->second)));
        found->second = std::move(account);
        byRid_[found->second.rid] = &found->second;
    }
    for (Account& account : changes.invented) {
        auto [found, made] = invented_.try_emplace(account.rid);
        before.invented.emplace_back(account.rid, made ? std::nullopt : std::optional(std::move(found->second)));
        found->second = std::move(account);
    }
    before.shared = shared_.take(std::move(changes.shared));
    nextRoleId_ = std::max(nextRoleId_, changes.nextRoleId);

    // Those before the latest on the disk will never be put back.
    const Ticket written = writer_.written();
    while (!unsaved_.empty() && unsaved_.front().ticket <= written) unsaved_.pop_front();
    before.ticket = writer_.add(std::move(statements));
    unsaved_.push_back(std::move(before));
    return unsaved_.back().ticket;
}

bool AccountStore::takeBackUnsaved() {
    if (!writer_.recover()) return false;
    // Every save after the latest on the disk failed; the newest is put back first.
    const Ticket written = writer_.written();
    for (; !unsaved_.empty() && unsaved_.back().ticket > written; unsaved_.pop_back()) {
        Unsaved& was = unsaved_.back();
        for (auto& [key, account] : was.accounts) {
            const int rid = accounts_.at(key).rid;
            texts_.forget(rid);
            if (account) {
                Account& kept = accounts_[key] = std::move(*account);
                byRid_[kept.rid] = &kept;
            } else {
                accounts_.erase(key);
                byRid_.erase(rid);
            }
        }
        for (auto& [rid, account] : was.invented) {
            texts_.forget(rid);
            if (account) {
                invented_[rid] = std::move(*account);
            } else {
                invented_.erase(rid);
            }
        }
        shared_.putBack(std::move(was.shared));
        nextRoleId_ = was.nextRoleId;
    }
    unsaved_.clear();
    return true;
}

Json::Value AccountStore::dump(const std::string& folder) {
    const std::string path = pathIn(folder);
    if (!fs::exists(path)) throw std::runtime_error("no saved records in " + folder);
    Database db(path, true);
    const auto parsed = [](const std::string& text) {
        const auto value = LLJson::tryParse(text);
        return value ? value->value() : Json::Value(text);
    };
    Json::Value dumped = jsonObject({{"roles", jsonObject()}, {"shared", jsonObject()}, {"setAside", jsonArray()}});
    db.run("SELECT rid, save FROM roles ORDER BY rid", {},
           [&](const Database::Row& row) { dumped["roles"][std::to_string(row.whole(0))] = parsed(row.text(1)); });
    db.run("SELECT key, save FROM shared ORDER BY key", {},
           [&](const Database::Row& row) { dumped["shared"][row.text(0)] = parsed(row.text(1)); });
    db.run("SELECT rid, reason, save FROM set_aside ORDER BY id", {}, [&](const Database::Row& row) {
        Json::Value entry = jsonObject({{"reason", row.text(1)}, {"save", parsed(row.text(2))}});
        entry["rid"] = row.isNull(0) ? Json::Value() : Json::Value(Json::Int64(row.whole(0)));
        dumped["setAside"].append(entry);
    });
    db.run("SELECT value FROM counters WHERE name = 'nextRoleId'", {},
           [&](const Database::Row& row) { dumped["nextRoleId"] = Json::Int64(row.whole(0)); });
    return dumped;
}

}  // namespace drel::server
