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

void AccountStore::load(const std::string& path) {
    const LLJson content = LLJson::parse(files::readPath(path).value_or(""));
    if (!content.isObject()) {
        logInfo("dev server: setting the damaged save %s aside", path);
        std::filesystem::rename(path, path + ".damaged");
    } else if (path.ends_with(kSharedFile)) {
        shared_ = Corner(content);
    } else {
        const auto account = restored<Account>(content);
        accounts_[account.key] = account;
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
