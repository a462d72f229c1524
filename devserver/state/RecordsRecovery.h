// A records file that SQLite finds damaged on the disk: it is kept whole, and what still reads of it is copied into a
// fresh file that takes its place.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/state/Database.h"

namespace drel::server {

struct Recovery {
    std::string damage;               // the first thing that SQLite found wrong
    std::string keptAs;               // the damaged file's new name, in the same folder
    std::map<std::string, int> rows;  // read back, by table
};

// Checks the file, if there is one, and leaves it alone when SQLite finds it whole. Otherwise copies it whole, with
// its journal, to a new name beside it; makes a fresh file with `makeTables`, and puts into it every row of `tables`
// that still reads; and puts that in the damaged file's place. Throws a `DatabaseError` when it can't.
std::optional<Recovery> recoverIfDamaged(const std::string& path, const std::vector<std::string>& tables,
                                         const std::function<void(Database&)>& makeTables);

}  // namespace drel::server
