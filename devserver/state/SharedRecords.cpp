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

void SharedRecords::take(std::map<std::string, SharedChange> changes) {
    for (auto& [key, change] : changes) records_[key] = {std::move(change.json), std::move(change.value)};
}

std::map<std::string, SharedChange> SharedCopies::changes(const SharedRecords& records) {
    std::map<std::string, SharedChange> changed;
    for (auto& [key, copy] : copies_) {
        Json::Value json = copy.store(copy.value);
        if (json == records.saved(key)) continue;
        changed[key] = {std::move(json), std::move(copy.value)};
    }
    return changed;
}

}  // namespace drel::server
