/*
 * Queues saves under rising tickets and lets a waiting thread write the whole queue in one
 * transaction. `wait` either becomes the writer or sleeps on `settled_` while another thread
 * writes, and `lastSettled_` tells it when its ticket is decided. `mutex_` guards the queue and
 * the flags, but isn't held during the transaction.
 */
#include "devserver/state/RecordsWriter.h"

namespace drel::server {

RecordsWriter::Ticket RecordsWriter::add(Save save) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace_back(++last_, std::move(save));
    return last_;
}

RecordsWriter::Ticket RecordsWriter::last() const {
    const std::lock_guard lock(mutex_);
    return last_;
}

RecordsWriter::Ticket RecordsWriter::written() const {
    const std::lock_guard lock(mutex_);
    return written_;
}

std::optional<std::string> RecordsWriter::wait(Ticket ticket) {
    std::unique_lock lock(mutex_);
    // Looks again after each batch, which may have ended before this ticket: if 1 and 2 were being
    // written when 3 was added, the waiter for 3 wakes with `lastSettled_` at 2 and writes 3
    // itself.
    while (lastSettled_ < ticket) {
        if (writing_) {
            settled_.wait(lock);
        } else {
            writeWaiting(lock);
        }
    }
    for (const Failure& failure : failures_) {
        if (ticket >= failure.from && ticket <= failure.to) return failure.why;
    }
    return std::nullopt;
}

bool RecordsWriter::recover() {
    const std::lock_guard lock(mutex_);
    if (!broken_) return false;  // and once it is, nothing is being written
    // Saves still queued were added on top of one that was lost, so they fail with its reason.
    // `failures_` has an entry here, as `broken_` is set together with one.
    if (!waiting_.empty()) fail(waiting_.front().first, waiting_.back().first, failures_.back().why);
    waiting_.clear();
    broken_ = false;
    settled_.notify_all();
    return true;
}

void RecordsWriter::fail(Ticket from, Ticket to, const std::string& why) {
    failures_.push_back({from, to, why});
    lastSettled_ = to;
}

void RecordsWriter::writeWaiting(std::unique_lock<std::mutex>& lock) {
    std::deque<std::pair<Ticket, Save>> batch;
    batch.swap(waiting_);
    const Ticket from = batch.front().first;
    const Ticket to = batch.back().first;
    if (broken_) {
        fail(from, to, failures_.back().why);
        settled_.notify_all();
        return;
    }
    writing_ = true;
    // Lets other threads add saves during the transaction; `writing_` keeps them from starting a
    // second one.
    lock.unlock();
    std::optional<std::string> failure;
    try {
        db_.transact([&] {
            for (const auto& [ticket, save] : batch) {
                for (const Statement& statement : save) db_.run(statement.sql, statement.values);
            }
        });
    } catch (const std::exception& error) {
        failure = error.what();
    }
    batch.clear();
    lock.lock();
    writing_ = false;
    if (failure) {
        broken_ = true;
        fail(from, to, *failure);
    } else {
        written_ = lastSettled_ = to;
    }
    settled_.notify_all();
}

}  // namespace drel::server
