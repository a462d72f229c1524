#include "devserver/state/AccountStore.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "core/cipher/Md5.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel::server {
namespace {

constexpr const char* kSharedFile = "shared.json";
constexpr const char* kInventedPrefix = "invented-";
constexpr const char* kDraft = ".draft";
constexpr int kFirstRoleId = 10001;

// The owner's name comes from the client, so only its digest goes into a path.
std::string fileNameOf(const AccountKey& key) { return strf("role-%s-%d.json", LLTools::md5(key.owner), key.service); }

std::string inventedFileName(int rid) { return strf("%s%d.json", kInventedPrefix, rid); }

template <class T>
std::optional<Json::Value> storedOrNone(const T* value) {
    return value ? std::optional(store(*value)) : std::nullopt;
}

}  // namespace

AccountStore::AccountStore(std::string folder) : folder_(std::move(folder)) {
    std::error_code noFolderYet;
    for (const auto& file : std::filesystem::directory_iterator(folder_, noFolderYet)) {
        const std::string name = file.path().filename();
        const bool role = name.starts_with("role-") || name.starts_with(kInventedPrefix);
        if (name == kSharedFile || (role && name.ends_with(".json"))) load(file.path());
    }
}

// A save has to name the player that its file is named after: a file that parses but holds something else (an empty
// object, another role's save) would otherwise be passed over, and the role started anew over it.
void AccountStore::load(const std::string& path) {
    const LLJson content = LLJson::parse(files::readPath(path).value_or(""));
    const std::string name = std::filesystem::path(path).filename();
    if (content.isObject() && name == kSharedFile) {
        shared_ = Corner(content);
        return;
    }
    const auto account = content.isObject() ? restored<Account>(content) : Account();
    if (name.starts_with(kInventedPrefix)) {
        if (name != inventedFileName(account.rid)) return setAside(path);
        invented_[account.rid] = account;
    } else {
        if (account.key.owner.empty() || name != fileNameOf(account.key)) return setAside(path);
        accounts_[account.key] = account;
    }
}

void AccountStore::setAside(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(path, path + ".damaged", error);
    if (error) {
        logInfo("dev server: the damaged save %s is passed over, and cannot be set aside: %s", path, error.message());
    } else {
        logInfo("dev server: the damaged save %s is set aside as %s.damaged; its role starts anew", path, path);
    }
}

const Account* AccountStore::find(const AccountKey& key) const {
    const auto found = accounts_.find(key);
    return found == accounts_.end() ? nullptr : &found->second;
}

int AccountStore::nextRoleId() const {
    int next = kFirstRoleId;
    for (const auto& [key, account] : accounts_) next = std::max(next, account.rid + 1);
    return next;
}

void AccountStore::save(Changes changes) {
    std::vector<File> files;
    for (const Account& account : changes.accounts) {
        files.push_back({fileNameOf(account.key), store(account), storedOrNone(find(account.key))});
    }
    for (const Account& account : changes.invented) {
        const auto saved = invented_.find(account.rid);
        files.push_back({inventedFileName(account.rid), store(account),
                         storedOrNone(saved == invented_.end() ? nullptr : &saved->second)});
    }
    if (changes.shared) files.push_back({kSharedFile, changes.shared->toJson(), shared_.toJson()});
    write(files);

    for (Account& account : changes.accounts) {
        const AccountKey key = account.key;
        accounts_[key] = std::move(account);
    }
    for (Account& account : changes.invented) {
        const int rid = account.rid;
        invented_[rid] = std::move(account);
    }
    if (changes.shared) shared_ = std::move(*changes.shared);
}

std::string AccountStore::pathOf(const std::string& name) const { return std::filesystem::path(folder_) / name; }

// Only renames are left once every draft is written, and those that went through are undone if a later one fails.
void AccountStore::write(const std::vector<File>& files) const {
    std::error_code ignored;
    const auto discardDrafts = [&](std::size_t from) {
        for (std::size_t index = from; index < files.size(); ++index) {
            std::filesystem::remove(pathOf(files[index].name) + kDraft, ignored);
        }
    };
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::string path = pathOf(files[index].name);
        if (!files::writePath(path + kDraft, writeJson(files[index].content))) {
            discardDrafts(0);
            throw std::runtime_error("cannot write " + path);
        }
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::string path = pathOf(files[index].name);
        if (std::rename((path + kDraft).c_str(), path.c_str()) == 0) continue;
        discardDrafts(index);
        for (std::size_t done = 0; done < index; ++done) {
            const File& file = files[done];
            const bool undone = file.before ? files::writePath(pathOf(file.name), writeJson(*file.before))
                                            : std::filesystem::remove(pathOf(file.name), ignored);
            if (!undone) logWarning("dev server: %s keeps a change that was not saved", file.name);
        }
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace drel::server
