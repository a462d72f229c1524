// The texts of the accounts' saves, each written again only in the members that changed since its last one: a save
// is written on every request, and most of it, above all the card list, stays as it was.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "devserver/state/Account.h"

namespace drel::server {

class SaveTexts {
public:
    // The text of `writeStored(account)`. `before` is the role as its last text was written here, if it was.
    std::string write(const Account& account, const Account* before);

    // Once the role is no longer as its last text was written.
    void forget(int rid) { kept_.erase(rid); }

private:
    static constexpr std::size_t kKeptMembers = 7;

    struct Kept {
        std::array<std::string, kKeptMembers> texts;  // in the order of the members' table
    };

    std::unordered_map<int, Kept> kept_;  // by role id
};

}  // namespace drel::server
