// A thin hold on one SQLite file: statements with bound values, and transactions that keep all of their work or none.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace drel::server {

// A value bound to a statement's "?" in its turn: a whole number, a text, or SQL's NULL.
using SqlValue = std::variant<std::int64_t, std::string, std::nullptr_t>;

// What failed, with SQLite's code for it.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, int code) : std::runtime_error(what), code(code) {}

    // The file itself is damaged, as SQLite finds it: not a database, a page or the schema malformed.
    bool isDamage() const;

    const int code;
};

class Database {
public:
    // Opens the file, made with its folder if need be; only reads with `readOnly`, and then the file has to exist.
    // Throws a `DatabaseError` when it can't, or when a file to be written to can only be read.
    explicit Database(const std::string& path, bool readOnly = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // One row of a query's answer.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        std::int64_t whole(int column) const;
        std::string text(int column) const;
        bool isNull(int column) const;
        int columns() const;
        SqlValue value(int column) const;  // a real number or a blob as its text

    private:
        sqlite3_stmt* statement_;
    };

    // Runs one statement; `row` sees each row of its answer. Throws a `DatabaseError` on any failure. A statement is
    // prepared once and kept for the next run of the same text.
    void run(const std::string& sql, const std::vector<SqlValue>& values = {},
             const std::function<void(const Row&)>& row = nullptr);

    // Runs `work` within one transaction, which is rolled back if it throws, or if committing fails.
    void transact(const std::function<void()>& work);

private:
    struct Prepared {
        sqlite3_stmt* statement = nullptr;
        bool running = false;  // a row's callback may run the same text again, which then takes a statement of its own
    };

    [[noreturn]] void fail(const std::string& doing) const;
    sqlite3_stmt* prepare(const std::string& sql) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    std::map<std::string, Prepared, std::less<>> prepared_;
};

}  // namespace drel::server
