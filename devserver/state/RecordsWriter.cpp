#include "devserver/state/RecordsWriter.h"

namespace drel::server {

RecordsWriter::RecordsWriter(Database& db) : db_(db), thread_([this] { work(); }) {}

RecordsWriter::~RecordsWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    added_.notify_one();
    thread_.join();
}

RecordsWriter::Ticket RecordsWriter::add(Save save) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace_back(++last_, std::move(save));
    added_.notify_one();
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
    settled_.wait(lock, [&] { return lastSettled_ >= ticket; });
    for (const Failure& failure : failures_) {
        if (ticket >= failure.from && ticket <= failure.to) return failure.why;
    }
    return std::nullopt;
}

bool RecordsWriter::recover() {
    const std::lock_guard lock(mutex_);
    if (!broken_) return false;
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

void RecordsWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        added_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        std::deque<std::pair<Ticket, Save>> batch;
        batch.swap(waiting_);
        const Ticket from = batch.front().first;
        const Ticket to = batch.back().first;
        if (broken_) {
            fail(from, to, failures_.back().why);
            settled_.notify_all();
            continue;
        }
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
        if (failure) {
            broken_ = true;
            fail(from, to, *failure);
        } else {
            written_ = lastSettled_ = to;
        }
        settled_.notify_all();
    }
}

}  // namespace drel::server
