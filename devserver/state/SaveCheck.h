// What a save that parses has to hold before the server uses it: values within the bounds that the rules can count
// with, and cards, items and fragments that the card database knows.
#pragma once

#include <string>

#include "devserver/state/Account.h"
#include "devserver/state/Catalogue.h"

namespace drel::server {

// The first value that can't be used, in a few words; empty when all can be.
std::string absurdityIn(const Account& account, const Catalogue& catalogue);

}  // namespace drel::server
