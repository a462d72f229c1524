// Writes the requests' saves in their order, all the saves that wait in one transaction, and tells each request once
// its own save is on the disk, or that it cannot be. The first who waits writes, on his own thread, what waits then,
// while the others wait for him; so a save costs no other thread's turn. A save builds on those before it, so once
// one fails, every save after the latest on the disk fails with it, until `recover`.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "devserver/state/Database.h"

namespace drel::server {

class RecordsWriter {
public:
    // A save's place in the order, from 1; 0 waits for nothing.
    using Ticket = std::uint64_t;

    struct Statement {
        std::string sql;
        std::vector<SqlValue> values;
    };
    using Save = std::vector<Statement>;

    // Only this writer writes to `db` while it lives.
    explicit RecordsWriter(Database& db) : db_(db) {}
    ~RecordsWriter() { wait(last()); }  // what waits is written

    Ticket add(Save save);
    Ticket last() const;
    Ticket written() const;  // the latest save on the disk

    // Null once the save of `ticket` is on the disk, and with it all those before; else why it could not be.
    std::optional<std::string> wait(Ticket ticket);

    // Whether a save has failed since the last call. Then every save after the latest on the disk has failed, those
    // added until now too, and the saves that come after are written again.
    bool recover();

private:
    struct Failure {
        Ticket from;
        Ticket to;
        std::string why;
    };

    // Writes what waits; under `mutex_`, which it lets go meanwhile.
    void writeWaiting(std::unique_lock<std::mutex>& lock);
    void fail(Ticket from, Ticket to, const std::string& why);  // under `mutex_`

    Database& db_;
    mutable std::mutex mutex_;
    std::condition_variable settled_;
    std::deque<std::pair<Ticket, Save>> waiting_;
    Ticket last_ = 0;
    Ticket written_ = 0;
    Ticket lastSettled_ = 0;         // written or failed
    std::vector<Failure> failures_;  // few: each is a fault of the disk
    bool broken_ = false;
    bool writing_ = false;
};

}  // namespace drel::server
