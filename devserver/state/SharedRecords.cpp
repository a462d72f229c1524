/*
 * Swaps a request's changed records into the shared ones and can undo it. SharedCopies::changes
 * picks the opened copies whose JSON differs from the saved one, take puts them in and returns
 * what they replaced, and putBack restores from that.
 */
#include "devserver/state/SharedRecords.h"

namespace drel::server {

SharedRecords::SharedRecords(const Json::Value& saved) {
    if (!saved.isObject()) return;
    for (const std::string& key : saved.getMemberNames()) records_[key].saved = saved[key];
}

const Json::Value& SharedRecords::saved(const std::string& key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? Json::Value::nullSingleton() : found->second.saved;
}

SharedRecords::Before SharedRecords::take(std::map<std::string, SharedChange> changes) {
    Before before;
    for (auto& [key, change] : changes) {
        auto [found, made] = records_.try_emplace(key);
        auto& was = before[key];
        // A key with no record yet leaves its optional empty, which tells putBack to erase the
        // record.
        if (!made) was = SharedChange{std::move(found->second.saved), std::move(found->second.value)};
        found->second = {std::move(change.json), std::move(change.value)};
    }
    return before;
}

void SharedRecords::putBack(Before before) {
    for (auto& [key, was] : before) {
        if (was) {
            records_[key] = {std::move(was->json), std::move(was->value)};
        } else {
            records_.erase(key);
        }
    }
}

std::map<std::string, SharedChange> SharedCopies::changes(const SharedRecords& records) {
    std::map<std::string, SharedChange> changed;
    for (auto& [key, copy] : copies_) {
        Json::Value json = copy.store(copy.value);
        if (json == records.saved(key)) continue;
        // Moves the struct out of the copy, so the request must not open or find this record
        // afterwards.
        changed[key] = {std::move(json), std::move(copy.value)};
    }
    return changed;
}

}  // namespace drel::server
