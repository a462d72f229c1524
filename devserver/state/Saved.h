// Saving plain structs as JSON. A struct lists its members once, for both directions:
//     void fields(Fields& field) { field("rank", rank)("beaten", beaten); }
#pragma once

#include <any>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/LLJson.h"

namespace drel::server {

// An empty list, which a default JSON value is not.
inline Json::Value jsonArray() { return Json::Value(Json::arrayValue); }

// Each takes numbers, enumerators, texts, JSON values, structs with `fields`, and vectors, arrays and maps of those.
template <class T>
Json::Value store(const T& value);
template <class T>
void restore(const LLJson& json, T& value);

// The text of `writeJson(store(value))` without its line feed, written with no JSON value built on the way: a save
// is written on every request.
template <class T>
void appendStored(std::string& out, const T& value);

// Whether two values would be saved as the same text, found without writing either.
template <class T>
bool sameStored(const T& one, const T& other);

// The members of an object that is being written: each one's key, and where its text lies in the output.
struct MemberText {
    std::string key;
    std::size_t begin = 0;
    std::size_t end = 0;
};
using MemberTexts = std::vector<MemberText>;

// Puts the members' texts, which lie in `out` from `start` on in any order, into braces in the order of their keys,
// as a JSON value keeps them, with the last of a key given twice alone, as assigning it again would leave it.
void closeObject(std::string& out, std::size_t start, MemberTexts& members);
inline constexpr std::size_t kUsualMembers = 16;  // of a struct, room for which is made at once

// A member's text as it was last written, to be written again in place of the member, which has not changed since.
struct KeptText {
    const char* key;
    std::string_view text;
};

class Fields {
public:
    explicit Fields(Json::Value& target) : target_(&target) {}
    explicit Fields(LLJson source) : source_(std::move(source)) {}
    Fields(std::string& out, MemberTexts& texts, std::span<const KeptText> kept = {})
        : out_(&out), texts_(&texts), kept_(kept) {}

    // Notes where each member lies; then, given those of another value of the struct, compares it with this one.
    explicit Fields(std::vector<const void*>& places) : places_(&places) {}
    Fields(const std::vector<const void*>& other, bool& same) : other_(&other), same_(&same) {}

    // A member that an older save lacks keeps its default.
    template <class T>
    Fields& operator()(const char* key, T& member) {
        if (target_) (*target_)[key] = store(member);
        if (texts_) {
            const std::size_t begin = out_->size();
            if (const KeptText* kept = keptText(key)) {
                out_->append(kept->text);
            } else {
                appendStored(*out_, member);
            }
            texts_->push_back({key, begin, out_->size()});
        }
        if (places_) places_->push_back(&member);
        if (other_ && *same_) *same_ = sameStored(member, *static_cast<const T*>((*other_)[compared_++]));
        if (source_.has(key)) restore(source_[key], member);
        return *this;
    }

private:
    const KeptText* keptText(const char* key) const {
        for (const KeptText& kept : kept_) {
            if (std::strcmp(kept.key, key) == 0) return &kept;
        }
        return nullptr;
    }

    Json::Value* target_ = nullptr;
    std::string* out_ = nullptr;
    MemberTexts* texts_ = nullptr;
    std::span<const KeptText> kept_;
    std::vector<const void*>* places_ = nullptr;
    const std::vector<const void*>* other_ = nullptr;
    bool* same_ = nullptr;
    std::size_t compared_ = 0;
    LLJson source_;
};

// Where features keep their own state: one value of each struct, saved under that struct's `kKey`. A copy shares
// each value, and the text it was last written as, until one of them opens it again: an account is copied for every
// request, which opens few of them, and written after it.
class Corner {
public:
    // A default T until it has been changed. The reference is for the request at hand, which writes the text at its
    // end.
    template <class T>
    T& get() const {
        InUse& slot = opened<T>();
        if (slot.value.use_count() > 1) {
            // Kept with its text, which the copy takes again if the caller leaves it the same.
            if (slot.text) slot.origin = {slot.value, slot.text};
            slot.value = std::make_shared<std::any>(*slot.value);
        }
        slot.text.reset();  // the caller may change it
        return std::any_cast<T&>(*slot.value);
    }

    // The same only to read, which copies nothing and leaves the text as it was written.
    template <class T>
    const T& read() const {
        return std::any_cast<const T&>(*opened<T>().value);
    }

    Corner() = default;
    explicit Corner(LLJson saved) : saved_(std::move(saved)) {}
    Json::Value toJson() const;
    void appendTo(std::string& out) const;  // the text of `toJson`

private:
    struct InUse;

    template <class T>
    InUse& opened() const {
        InUse& slot = inUse_[T::kKey];
        if (!slot.value) {
            slot.value = std::make_shared<std::any>();
            restore(saved_[T::kKey], slot.value->emplace<T>());
            slot.store = [](const std::any& value) { return server::store(std::any_cast<const T&>(value)); };
            slot.append = [](std::string& out, const std::any& value) {
                server::appendStored(out, std::any_cast<const T&>(value));
            };
            slot.same = [](const std::any& one, const std::any& other) {
                return sameStored(std::any_cast<const T&>(one), std::any_cast<const T&>(other));
            };
        }
        return slot;
    }

    struct InUse {
        std::shared_ptr<std::any> value;
        std::shared_ptr<const std::string> text;  // as `value` was last written, until it is opened again
        std::pair<std::shared_ptr<const std::any>, std::shared_ptr<const std::string>> origin;  // copied from
        Json::Value (*store)(const std::any&) = nullptr;
        void (*append)(std::string&, const std::any&) = nullptr;
        bool (*same)(const std::any&, const std::any&) = nullptr;
    };

    // The texts of the saved members, by key, which never change.
    using SavedTexts = std::map<std::string, std::string, std::less<>>;

    LLJson saved_;
    mutable std::shared_ptr<const SavedTexts> savedTexts_;  // once it is first written
    mutable std::map<std::string, InUse> inUse_;
};

template <class T>
concept HasFields = requires(T value, Fields fields) {
    value.fields(fields);
};

template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};

template <class T>
Json::Value store(const T& value) {
    if constexpr (std::is_same_v<T, Corner>) {
        return value.toJson();
    } else if constexpr (HasFields<T>) {
        Json::Value json = jsonObject();
        Fields fields(json);
        const_cast<T&>(value).fields(fields);  // storing only reads the members
        return json;
    } else if constexpr (IsMap<T>) {
        Json::Value json = jsonObject();
        for (const auto& [key, element] : value) json[LLJson(toJson(key)).toText()] = store(element);
        return json;
    } else if constexpr (std::is_enum_v<T> || std::is_constructible_v<Json::Value, T>) {
        return toJson(value);
    } else {
        Json::Value json = jsonArray();
        for (const auto& element : value) json.append(store(element));
        return json;
    }
}

// Step for step as `store`, which it has to give the same text as.
template <class T>
void appendStored(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, Corner>) {
        value.appendTo(out);
    } else if constexpr (HasFields<T>) {
        const std::size_t start = out.size();
        MemberTexts members;
        members.reserve(kUsualMembers);
        Fields fields(out, members);
        const_cast<T&>(value).fields(fields);  // storing only reads the members
        closeObject(out, start, members);
    } else if constexpr (IsMap<T>) {
        const std::size_t start = out.size();
        MemberTexts members;
        members.reserve(value.size());
        for (const auto& [key, element] : value) {
            const std::size_t begin = out.size();
            appendStored(out, element);
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                members.push_back({key, begin, out.size()});
            } else {
                members.push_back({LLJson(toJson(key)).toText(), begin, out.size()});
            }
        }
        closeObject(out, start, members);
    } else if constexpr (std::is_same_v<T, std::string>) {
        appendJsonText(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) <= sizeof(Json::Int64)) {
        out += std::to_string(Json::Int64{value});
    } else if constexpr (std::is_same_v<T, Json::Value>) {
        appendJson(out, value);
    } else if constexpr (std::is_enum_v<T> || std::is_constructible_v<Json::Value, T>) {
        appendJson(out, toJson(value));
    } else {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!std::exchange(first, false)) out += ',';
            appendStored(out, element);
        }
        out += ']';
    }
}

// What `writeJson(store(value))` writes, sooner.
template <class T>
std::string writeStored(const T& value) {
    std::string text;
    appendStored(text, value);
    return text + '\n';
}

// Of the same types throughout, and each real number of the same bits, which the text shows.
bool sameJson(const Json::Value& one, const Json::Value& other);

template <class T>
bool sameStored(const T& one, const T& other) {
    if constexpr (HasFields<T>) {
        std::vector<const void*> places;
        places.reserve(kUsualMembers);
        Fields noted(places);
        const_cast<T&>(other).fields(noted);  // comparing only reads the members
        bool same = true;
        Fields compared(places, same);
        const_cast<T&>(one).fields(compared);
        return same;
    } else if constexpr (std::is_same_v<T, Corner>) {
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::memcmp(&one, &other, sizeof one) == 0;  // -0 is written as such
    } else if constexpr (IsMap<T>) {
        if (one.size() != other.size()) return false;
        for (auto mine = one.begin(), theirs = other.begin(); mine != one.end(); ++mine, ++theirs) {
            if (!(mine->first == theirs->first) || !sameStored(mine->second, theirs->second)) return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, Json::Value>) {
        return sameJson(one, other);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_integral_v<T> || std::is_enum_v<T>) {
        return one == other;
    } else {
        if (std::size(one) != std::size(other)) return false;
        for (auto mine = std::begin(one), theirs = std::begin(other); mine != std::end(one); ++mine, ++theirs) {
            if (!sameStored(*mine, *theirs)) return false;
        }
        return true;
    }
}

template <class T>
T restored(const LLJson& json) {
    T value{};
    restore(json, value);
    return value;
}

template <class T>
void restore(const LLJson& json, T& value) {
    if constexpr (std::is_same_v<T, Corner>) {
        value = Corner(json);
    } else if constexpr (HasFields<T>) {
        Fields fields(json);
        value.fields(fields);
    } else if constexpr (std::is_same_v<T, Json::Value>) {
        value = json.value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.toText();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.toBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.toDouble());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(json.toInt64());
    } else if constexpr (IsMap<T>) {
        value.clear();
        for (const auto& [key, element] : json.members()) {
            restore(element, value[restored<typename T::key_type>(Json::Value(key))]);
        }
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (LLJson element : json) value.insert(value.end(), restored<typename T::value_type>(element));
    } else {
        for (std::size_t index = 0; index < std::size(value); ++index) restore(json[index], value[index]);
    }
}

}  // namespace drel::server
