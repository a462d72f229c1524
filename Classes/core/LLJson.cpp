/*
 * Reads JSON through views that share one parsed document, converts loosely typed values to plain
 * ones, and writes values back as compact text. `tryParse` builds the document, the two index
 * operators reach into it through `viewOf`, and what they cannot find becomes a view without a
 * value, which `value()` presents as null. The conversions therefore test the type first and call
 * the library's accessors only where these fit. A document does not change once it is held: `with`
 * works on a copy.
 */
#include "core/LLJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace drel {
namespace {

// Bounds the reader's recursion, so that absurdly nested text fails to parse instead of using up
// the call stack.
constexpr int kDeepestNesting = 128;
// Fifteen significant digits write 0.1 as 0.1, where seventeen would show 0.10000000000000001.
constexpr int kRealDigits = 15;
constexpr double kLargestWhole = 9e18;  // just inside 64 bits

// A whole number beyond 32 bits counts as a real, as it does for the server.
bool isReal(const Json::Value& value) {
    // So 3000000000, which fits an unsigned int, is whole, while 5000000000 is real and `toText`
    // gives it as "5000000000.0".
    return value.type() == Json::realValue || (value.isNumeric() && !value.isInt() && !value.isUInt());
}

// `strtoll` skips leading white space, stops at the first character that is no digit ("12abc"
// gives 12) and stays at the ends of 64 bits on overflow.
std::int64_t leadingInt64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// Unsigned 32-bit values keep their bits, so that `toUInt` gives them back.
int narrow(std::int64_t whole) {
    // 3000000000 becomes -1294967296, which cast to unsigned is 3000000000 again; 5000000000 has
    // no such form and stops at INT_MAX.
    return whole > UINT_MAX ? INT_MAX : static_cast<int>(std::max<std::int64_t>(whole, INT_MIN));
}

double leadingReal(std::string_view text) {
    // `from_chars` accepts neither leading white space nor a plus sign, so both go first. When the
    // text holds nothing else, the search gives `npos` and `min` turns that into the whole length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n+")));
    double real = 0;
    // On failure, as with "abc" or a number out of range, `real` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), real);
    return real;
}

// As printf's "%.1f" would write it, which is slow enough to show in the loading of the card database.
std::string withOneDecimal(double real) {
    std::array<char, 64> digits;
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), real, std::chars_format::fixed, 1);
    if (error == std::errc()) return std::string(digits.begin(), end);
    // A large real does not fit the array: 1e300 needs 303 characters. The first call only counts
    // them; the second writes, with its terminator landing on the string's own.
    std::string text(std::snprintf(nullptr, 0, "%.1f", real), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.1f", real);
    return text;
}

}  // namespace

LLJson::LLJson(Json::Value value) : value_(std::make_shared<const Json::Value>(std::move(value))) {}

std::optional<LLJson> LLJson::tryParse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without this, text after the first complete value would be ignored and the parse would
    // succeed.
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kDeepestNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    // Ordinary syntax errors come back as a false result, but passing the stack limit throws.
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;  // nested too deeply
    }
    return LLJson(std::move(root));
}

LLJson LLJson::viewOf(const Json::Value* part) const {
    LLJson view;
    // This pointer shares the ownership of the whole document yet points at the part, so the part
    // stays valid after the view it came from is gone.
    if (part) view.value_ = {value_, part};
    return view;
}

LLJson LLJson::operator[](std::string_view key) const {
    // The type is tested first because the library's `find` raises an error on a value such as a
    // number or an array.
    return viewOf(isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr);
}

LLJson LLJson::operator[](std::int64_t index) const {
    const bool exists = isArray() && index >= 0 && index < size();
    return viewOf(exists ? &(*value_)[static_cast<Json::ArrayIndex>(index)] : nullptr);
}

bool LLJson::has(std::string_view key) const { return (*this)[key].value_ != nullptr; }

// `toInt64` already turns negative reals into 0, but a whole number below 32 bits gets through it:
// -5000000000 counts as real here and gives 0, while -5 stays -5.
int LLJson::toInt() const { return isReal(value()) && toDouble() < 0 ? 0 : narrow(toInt64()); }

std::int64_t LLJson::toInt64() const {
    switch (value().type()) {
        case Json::intValue: return value_->asInt64();
        // An unsigned value above INT64_MAX would turn negative in the cast, so it stops there.
        case Json::uintValue: return static_cast<std::int64_t>(std::min<std::uint64_t>(value_->asUInt64(), INT64_MAX));
        // The clamp has to come before the cast, since converting a double outside the range of
        // the type is undefined.
        case Json::realValue: return static_cast<std::int64_t>(std::clamp(toDouble(), 0.0, kLargestWhole));
        case Json::stringValue: return leadingInt64(value_->asString());
        default: return 0;
    }
}

double LLJson::toDouble() const {
    // True and false end here as 0 too, which is why `toBool` asks for a boolean before it falls
    // back on the number.
    if (!isText() && !isNumber()) return 0;
    const double real = isText() ? leadingReal(value_->asString()) : value_->asDouble();
    return std::isfinite(real) ? real : 0;
}

bool LLJson::toBool() const { return value().isBool() ? value_->asBool() : toDouble() != 0; }

std::string LLJson::toText() const {
    if (isNull()) return {};
    if (isText()) return value_->asString();
    return isReal(value()) ? withOneDecimal(toDouble()) : std::to_string(toInt());
}

std::vector<int> LLJson::toInts() const {
    std::vector<int> numbers;
    for (const LLJson& element : *this) numbers.push_back(element.toInt());
    return numbers;
}

LLJson::Iterator LLJson::begin() const { return {*this, 0}; }

// `size()` also counts the members of an object, so without the test a loop over an object would
// run through that many nulls.
LLJson::Iterator LLJson::end() const { return {*this, isArray() ? size() : 0}; }

std::vector<LLJson> LLJson::elements() const { return {begin(), end()}; }

std::vector<std::pair<std::string, LLJson>> LLJson::members() const {
    std::vector<std::pair<std::string, LLJson>> members;
    if (!isObject()) return members;
    members.reserve(value_->size());
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        members.emplace_back(member.name(), viewOf(&*member));
    }
    return members;
}

LLJson LLJson::with(std::string_view key, Json::Value member) const {
    // The document is const and other views may share it, so the member is set in a copy of this
    // value.
    Json::Value object = isObject() ? value() : jsonObject();
    object[std::string(key)] = std::move(member);
    return object;
}

std::string LLJson::write() const { return writeJson(value()); }

Json::Value jsonObject(std::initializer_list<JsonMember> members) {
    Json::Value object(Json::objectValue);
    // When a key is given twice, the later member replaces the earlier.
    for (const JsonMember& member : members) object[member.key] = member.value;
    return object;
}

// As the library's writer quotes a text in UTF-8: only the quote, the backslash and control characters are escaped.
void appendJsonText(std::string& out, std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    out += '"';
    for (const char* c = begin; c != end; ++c) {
        switch (*c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Where char is signed, the bytes of a UTF-8 sequence are negative; compared
                // without the cast, they would be escaped as control characters.
                if (static_cast<unsigned char>(*c) < 0x20) {
                    std::array<char, 8> escaped;
                    std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(*c));
                    out += escaped.data();
                } else {
                    out += *c;
                }
        }
    }
    out += '"';
}

// The text of the library's compact writer, written straight into one string: its streams cost a save of the dev
// server's more than building the value does.
void appendJson(std::string& out, const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: out += "null"; return;
        case Json::intValue: out += std::to_string(value.asLargestInt()); return;
        case Json::uintValue: out += std::to_string(value.asLargestUInt()); return;
        case Json::realValue: out += Json::valueToString(value.asDouble(), kRealDigits); return;
        case Json::booleanValue: out += value.asBool() ? "true" : "false"; return;
        case Json::stringValue: {
            const char* begin = nullptr;
            const char* end = nullptr;
            value.getString(&begin, &end);
            return appendJsonText(out, std::string_view(begin, static_cast<std::size_t>(end - begin)));
        }
        case Json::arrayValue: {
            out += '[';
            for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
                if (index > 0) out += ',';
                appendJson(out, value[index]);
            }
            out += ']';
            return;
        }
        case Json::objectValue: {
            out += '{';
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (member != value.begin()) out += ',';
                const char* end = nullptr;
                const char* begin = member.memberName(&end);
                appendJsonText(out, std::string_view(begin, static_cast<std::size_t>(end - begin)));
                out += ':';
                appendJson(out, *member);
            }
            out += '}';
            return;
        }
    }
}

std::string writeJson(const Json::Value& value) {
    std::string text;
    appendJson(text, value);
    return text + '\n';
}

int leadingInt(std::string_view text) {
    // Unlike `narrow`, this stops at INT_MAX for 3000000000. The copy into a string supplies the
    // terminator that `strtoll` needs.
    return static_cast<int>(std::clamp<std::int64_t>(leadingInt64(std::string(text)), INT_MIN, INT_MAX));
}

}  // namespace drel
