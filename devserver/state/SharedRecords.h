// The records that many players share, each under its key: the JSON that is saved, and the struct that it holds,
// which is kept from the first request that reads it on. A request copies only the records that it opens to change,
// and compares only those, so that what it costs doesn't grow with the records that it leaves alone.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "devserver/state/Saved.h"

namespace drel::server {

// A record as a request left it: the JSON to save, and its struct.
struct SharedChange {
    Json::Value json;
    std::any value;
};

class SharedRecords {
public:
    SharedRecords() = default;
    explicit SharedRecords(const Json::Value& saved);  // an object, by key

    // The struct as last saved; a default T until one is.
    template <class T>
    const T& get() const {
        Record& record = records_[T::kKey];
        if (!record.value.has_value()) restore(LLJson(record.saved), record.value.emplace<T>());
        return std::any_cast<const T&>(record.value);
    }

    // Null for a key that was never saved.
    const Json::Value& saved(const std::string& key) const;

    // What the records were before a change: none for a key that was never saved.
    using Before = std::map<std::string, std::optional<SharedChange>>;

    // Gives what they were before.
    Before take(std::map<std::string, SharedChange> changes);
    void putBack(Before before);

private:
    struct Record {
        Json::Value saved;
        std::any value;  // empty until it is read
    };

    mutable std::map<std::string, Record, std::less<>> records_;
};

// A request's own copies of the shared records that it opens to change.
class SharedCopies {
public:
    template <class T>
    T& open(const SharedRecords& records) {
        Copy& copy = copies_[T::kKey];
        if (!copy.value.has_value()) {
            copy.value.emplace<T>(records.get<T>());
            copy.store = [](const std::any& value) { return server::store(std::any_cast<const T&>(value)); };
        }
        return std::any_cast<T&>(copy.value);
    }

    // Null unless the request has opened it.
    template <class T>
    const T* find() const {
        const auto found = copies_.find(T::kKey);
        return found == copies_.end() ? nullptr : &std::any_cast<const T&>(found->second.value);
    }

    // Those that differ from what is saved, taken out to be saved.
    std::map<std::string, SharedChange> changes(const SharedRecords& records);

private:
    struct Copy {
        std::any value;
        Json::Value (*store)(const std::any&) = nullptr;
    };

    std::map<std::string, Copy, std::less<>> copies_;
};

}  // namespace drel::server
