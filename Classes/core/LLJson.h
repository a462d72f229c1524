// A read-only view of JSON from the server or a file, through which no value can throw or crash.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace drel {

// What is missing or of the wrong type reads as null, and null reads as 0, false, "" or an empty list. A view shares
// the ownership of its document, so it is cheap to copy and safe to keep or capture.
class LLJson {
public:
    class Iterator;

    LLJson() = default;
    LLJson(Json::Value value);

    // Nothing when the text is not one JSON value.
    static std::optional<LLJson> tryParse(std::string_view text);

    // Null when the text is not one JSON value.
    static LLJson parse(std::string_view text) { return tryParse(text).value_or(LLJson()); }

    LLJson operator[](std::string_view key) const;
    LLJson operator[](std::int64_t index) const;

    // True also for a member whose value is null.
    bool has(std::string_view key) const;

    bool isNull() const { return value().isNull(); }
    bool isArray() const { return value().isArray(); }
    bool isObject() const { return value().isObject(); }
    bool isText() const { return value().isString(); }
    bool isNumber() const { return value().isNumeric(); }

    // The elements of an array or the members of an object; 0 for anything else.
    int size() const { return static_cast<int>(value().size()); }
    bool empty() const { return size() == 0; }

    // A text gives its leading number, a real is truncated (a negative one to 0), and true is 0.
    int toInt() const;
    unsigned toUInt() const { return static_cast<unsigned>(toInt()); }

    // For totals beyond 32 bits.
    std::int64_t toInt64() const;

    // A number, or a text's leading number; always finite.
    double toDouble() const;

    // True, a non-zero number or a non-zero numeric text.
    bool toBool() const;

    // A real has one decimal; what is neither null nor a text is printed as `toInt`.
    std::string toText() const;

    // The elements of an array, each as `toInt`.
    std::vector<int> toInts() const;

    // The elements of an array; anything else has none.
    Iterator begin() const;
    Iterator end() const;
    std::vector<LLJson> elements() const;

    // The members of an object in the order of their keys; anything else has none.
    std::vector<std::pair<std::string, LLJson>> members() const;

    // A copy with one member set. What is not an object counts as an empty one.
    LLJson with(std::string_view key, Json::Value member) const;

    const Json::Value& value() const { return value_ ? *value_ : Json::Value::nullSingleton(); }

    // The compact form: one line that ends in a line feed.
    std::string write() const;

    bool operator==(const LLJson& other) const { return value() == other.value(); }

private:
    LLJson viewOf(const Json::Value* part) const;

    std::shared_ptr<const Json::Value> value_;
};

class LLJson::Iterator {
public:
    using value_type = LLJson;
    using reference = LLJson;
    using pointer = void;
    using difference_type = int;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    Iterator(LLJson array, int index) : array_(std::move(array)), index_(index) {}

    LLJson operator*() const { return array_[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    Iterator operator++(int) { return {array_, index_++}; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

private:
    LLJson array_;
    int index_ = 0;
};

// Any number, enumerator, text, view or list of those as a JSON value.
template <class T>
Json::Value toJson(const T& value) {
    if constexpr (std::is_same_v<T, LLJson>) {
        return value.value();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_constructible_v<Json::Value, const T&>) {
        return Json::Value(value);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return std::string(value);
    } else {
        Json::Value array(Json::arrayValue);
        for (const auto& element : value) array.append(toJson(element));
        return array;
    }
}

// One member of an object that is written in braces.
struct JsonMember {
    template <class T>
    JsonMember(std::string key, const T& value) : key(std::move(key)), value(toJson(value)) {}

    std::string key;
    Json::Value value;
};

// jsonObject({{"cid", card.id}, {"name", name}})
Json::Value jsonObject(std::initializer_list<JsonMember> members = {});

// The compact form: one line that ends in a line feed.
std::string writeJson(const Json::Value& value);

// Pieces of that form, for a writer of its own: a value, and a text in quotes.
void appendJson(std::string& out, const Json::Value& value);
void appendJsonText(std::string& out, std::string_view text);

// The number at the start of a text, after white space and a sign; 0 when there is none.
int leadingInt(std::string_view text);

namespace LLTools {

inline int parseJsonValueToInt(const LLJson& value) { return value.toInt(); }
inline std::string parseJsonValueToString(const LLJson& value) { return value.toText(); }

}  // namespace LLTools
}  // namespace drel
