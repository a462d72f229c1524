#include "devserver/state/AccountStore.h"

#include <filesystem>
#include <stdexcept>

#include "core/cipher/Md5.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel::server {
namespace {

constexpr const char* kSharedFile = "shared.json";
constexpr int kFirstRoleId = 10001;

// The owner's name comes from the client, so only its digest goes into a path.
std::string fileNameOf(const AccountKey& key) { return strf("role-%s-%d.json", LLTools::md5(key.owner), key.service); }

}  // namespace

AccountStore::AccountStore(std::string folder) : folder_(std::move(folder)) {
    std::error_code noFolderYet;
    for (const auto& file : std::filesystem::directory_iterator(folder_, noFolderYet)) {
        const std::string name = file.path().filename();
        if (name == kSharedFile || (name.starts_with("role-") && name.ends_with(".json"))) load(file.path());
    }
}

// A role's save has to name the role that its file is named after: a file that parses but holds something else (an
// empty object, another role's save) would otherwise be passed over, and the role started anew over it.
void AccountStore::load(const std::string& path) {
    const LLJson content = LLJson::parse(files::readPath(path).value_or(""));
    if (content.isObject() && path.ends_with(kSharedFile)) {
        shared_ = Corner(content);
        return;
    }
    const auto account = content.isObject() ? restored<Account>(content) : Account();
    if (account.key.owner.empty() || std::filesystem::path(path).filename() != fileNameOf(account.key)) {
        return setAside(path);
    }
    accounts_[account.key] = account;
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

void AccountStore::save(Account account) {
    write(fileNameOf(account.key), store(account));
    const AccountKey key = account.key;
    accounts_[key] = std::move(account);
}

void AccountStore::saveShared(Corner shared) {
    write(kSharedFile, shared.toJson());
    shared_ = std::move(shared);
}

void AccountStore::write(const std::string& name, const Json::Value& content) const {
    const std::string path = std::filesystem::path(folder_) / name;
    if (!files::writePath(path, writeJson(content))) throw std::runtime_error("cannot write " + path);
}

}  // namespace drel::server
