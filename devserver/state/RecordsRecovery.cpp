#include "devserver/state/RecordsRecovery.h"

#include <filesystem>
#include <limits>
#include <sstream>

#include "engine/base/Format.h"

namespace drel::server {
namespace {

namespace fs = std::filesystem;

// SQLite keeps what a file's last transactions wrote beside it until they are copied in.
constexpr const char* kJournal = "-wal";
constexpr const char* kJournalIndex = "-shm";

// The first thing that SQLite finds wrong with the file, in one line; empty when it is whole. A file that can't be
// opened at all is not damaged.
std::string damageIn(const std::string& path) {
    std::string found;
    int more = 0;
    try {
        Database(path, true).run("PRAGMA integrity_check", {}, [&](const Database::Row& row) {
            std::istringstream lines(row.text(0));
            for (std::string line; std::getline(lines, line);) {
                if (line == "ok" || line.starts_with("***")) continue;
                if (found.empty()) {
                    found = line;
                } else {
                    ++more;
                }
            }
        });
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) throw;
        found = error.what();
    }
    return more ? strf("%s, and %d more", found, more) : found;
}

// A name in the same folder that nothing has yet, such as "records.damaged-1.sqlite".
fs::path unusedName(const fs::path& path) {
    for (int number = 1;; ++number) {
        const fs::path name =
            path.parent_path() / strf("%s.damaged-%d%s", path.stem().string(), number, path.extension().string());
        if (!fs::exists(name) && !fs::exists(name.string() + kJournal)) return name;
    }
}

void removeWithJournal(const fs::path& path) {
    for (const char* suffix : {"", kJournal, kJournalIndex, "-journal"}) fs::remove(path.string() + suffix);
}

// Every row of the table that still reads, in the order of its row ids. Past a row or a page that doesn't read, the
// next one that does is sought at ever larger steps of row id, so that one damaged page loses only its own rows.
int copyRows(Database& from, Database& to, const std::string& table) {
    int copied = 0;
    std::string insert;
    const auto take = [&](const Database::Row& row) {
        std::vector<SqlValue> values;
        for (int column = 1; column < row.columns(); ++column) values.push_back(row.value(column));
        if (insert.empty()) {
            insert = "INSERT INTO " + table + " VALUES (?";
            for (std::size_t more = 1; more < values.size(); ++more) insert += ", ?";
            insert += ")";
        }
        try {
            to.run(insert, values);
            ++copied;
        } catch (const DatabaseError&) {
            // A row that damage made into a copy of another's key, or that no longer fits its table.
        }
    };
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    for (;;) {
        try {
            from.run("SELECT rowid, * FROM " + table + " WHERE rowid > ? ORDER BY rowid", {after},
                     [&](const Database::Row& row) {
                         after = row.whole(0);
                         take(row);
                     });
            return copied;
        } catch (const DatabaseError&) {
        }
        std::optional<std::int64_t> next;
        for (std::int64_t step = 1; !next; step *= 2) {
            std::int64_t past = 0;
            if (__builtin_add_overflow(after, step, &past)) break;
            try {
                from.run("SELECT rowid FROM " + table + " WHERE rowid > ? ORDER BY rowid LIMIT 1", {past},
                         [&](const Database::Row& row) { next = row.whole(0); });
            } catch (const DatabaseError&) {
            }
            if (step > std::numeric_limits<std::int64_t>::max() / 2) break;
        }
        if (!next) return copied;
        after = *next - 1;
    }
}

}  // namespace

std::optional<Recovery> recoverIfDamaged(const std::string& path, const std::vector<std::string>& tables,
                                         const std::function<void(Database&)>& makeTables) {
    if (!fs::exists(path)) return std::nullopt;
    Recovery recovery{.damage = damageIn(path)};
    if (recovery.damage.empty()) return std::nullopt;

    // Read from the copy, so that nothing SQLite does on opening changes the damaged file itself.
    const fs::path kept = unusedName(path);
    recovery.keptAs = kept.filename();
    fs::copy_file(path, kept);
    if (fs::exists(path + kJournal)) fs::copy_file(path + kJournal, kept.string() + kJournal);

    const std::string fresh = path + ".recovered";
    removeWithJournal(fresh);
    {
        Database from(kept, true);
        from.run("PRAGMA writable_schema = ON");  // reads the tables whose schema reads, past one that doesn't
        Database to(fresh);
        makeTables(to);
        to.transact([&] {
            for (const std::string& table : tables) recovery.rows[table] = copyRows(from, to, table);
        });
    }
    fs::remove(kept.string() + kJournalIndex);
    for (const char* suffix : {kJournal, kJournalIndex}) fs::remove(path + suffix);
    fs::rename(fresh, path);
    return recovery;
}

}  // namespace drel::server
