/*
 * Wraps one SQLite connection so that a failing open, bind or step comes out as a `DatabaseError`
 * with SQLite's extended code. `run` finds or prepares the statement for its SQL text, binds the
 * values, steps through the rows and resets the statement for its next use. `transact` sends BEGIN
 * and COMMIT through `run` too, around the caller's work. A `Row` only points at the statement
 * being stepped, so it may not outlive the callback that receives it.
 */
#include "devserver/state/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace drel::server {
namespace {

constexpr int kBusyMilliseconds = 5000;  // how long a writer waits for a reader of another process, such as a dump

}  // namespace

Database::Database(const std::string& path, bool readOnly) : path_(path) {
    if (!readOnly) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    }
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        // The destructor won't run once the constructor throws, so the handle is closed here,
        // after its message and code are read.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        sqlite3_close(db_);
        throw DatabaseError("cannot open " + path + ": " + why, code);
    }
    // SQLite opens a file that it can't write for reading alone, and says so only at the first write.
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) {
        sqlite3_close(db_);
        throw DatabaseError("cannot write " + path + ": it can only be read", SQLITE_READONLY);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
}

Database::~Database() {
    // A connection that still has statements refuses to close, so they go first.
    for (const auto& [sql, prepared] : prepared_) sqlite3_finalize(prepared.statement);
    sqlite3_close(db_);
}

bool DatabaseError::isDamage() const {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX, 779, gives 11,
    // which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
           std::string_view(what()).find("malformed database schema") != std::string_view::npos;
}

void Database::fail(const std::string& doing) const {
    throw DatabaseError("cannot " + doing + " in " + path_ + ": " + sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
}

sqlite3_stmt* Database::prepare(const std::string& sql) const {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        fail("prepare \"" + sql + "\"");
    }
    return prepared;
}

void Database::run(const std::string& sql, const std::vector<SqlValue>& values,
                   const std::function<void(const Row&)>& row) {
    auto kept = prepared_.find(sql);
    if (kept == prepared_.end()) kept = prepared_.emplace(sql, Prepared{prepare(sql)}).first;
    // True while a callback further up is still stepping the kept statement. Rebinding or
    // resetting that one would break the outer loop, so this run prepares its own and finalizes it
    // at the end.
    const bool alone = kept->second.running;
    sqlite3_stmt* prepared = alone ? prepare(sql) : kept->second.statement;
    // Afterwards the statement lets go of its values and of what it read, whatever happened.
    const auto done = [&, running = &kept->second.running](sqlite3_stmt* statement) {
        if (alone) return static_cast<void>(sqlite3_finalize(statement));
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        *running = false;
    };
    // Cleans up also when a bind, a step or the callback throws. The pointer to the flag holds
    // even if nested runs add texts, since a std::map doesn't move its nodes.
    const std::unique_ptr<sqlite3_stmt, decltype(done)> statement(prepared, done);
    kept->second.running = true;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const int place = static_cast<int>(index + 1);
        const int bound = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int64_t>) return sqlite3_bind_int64(prepared, place, value);
                if constexpr (std::is_same_v<T, std::string>) {
                    return sqlite3_bind_text(prepared, place, value.data(), static_cast<int>(value.size()),
                                             SQLITE_TRANSIENT);
                }
                if constexpr (std::is_same_v<T, std::nullptr_t>) return sqlite3_bind_null(prepared, place);
            },
            values[index]);
        if (bound != SQLITE_OK) fail("bind a value");
    }
    for (;;) {
        const int stepped = sqlite3_step(prepared);
        if (stepped == SQLITE_DONE) return;
        if (stepped != SQLITE_ROW) fail("run \"" + sql + "\"");
        if (row) row(Row(prepared));
    }
}

void Database::transact(const std::function<void()>& work) {
    // Takes the write lock at once, so that any wait for another writer comes before the work. It
    // stands outside the try, because a failed BEGIN leaves nothing of this call to roll back.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some errors, such as a full disk, SQLite may have rolled back by itself, and
        // autocommit is on again. sqlite3_exec doesn't throw, so the first error is the one passed
        // on.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Database::Row::whole(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Database::Row::text(int column) const {
    // Has to come before the byte count, since it may convert the value to UTF-8 and change its
    // length.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
}

bool Database::Row::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

int Database::Row::columns() const { return sqlite3_column_count(statement_); }

SqlValue Database::Row::value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return whole(column);
        default: return text(column);
    }
}

}  // namespace drel::server
