/*
 * Reads the members of a request as numbers, texts, lists or nested requests, and refuses it at
 * the first that does not fit. The readers fetch a value through `member` and put their conditions
 * to `check`, which names the offending key. `whole` and `ids` share one parser for numbers in
 * text, and `typed` mends what it reads where `text` would refuse.
 */
#include "devserver/rules/Params.h"

#include <algorithm>
#include <charconv>

#include "core/tools/Texts.h"
#include "devserver/rules/Refusal.h"
#include "engine/base/Utf8.h"

namespace drel::server {
namespace {

// The readers carry on as if the condition held, so `refuse` must not return.
void check(bool wellFormed, std::string_view key) {
    if (!wellFormed) refuse(strf("请求参数有误(%s)", key), kCodeBadRequest);
}

// The whole text has to be used up: "12a", "+5", an empty text and a number too big for an int are
// refused. "-5" gets through, so the callers test the range.
int parseWhole(std::string_view text, std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    check(error == std::errc() && end == text.data() + text.size(), key);
    return number;
}

// Control characters, the line and paragraph separators, and the marks, embeddings, overrides and isolates that turn
// the direction of writing, with which a name could show as another's.
bool isHidden(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kHidden[] = {
        {0x00, 0x1F}, {0x7F, 0x9F}, {0x061C, 0x061C}, {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069},
    };
    return std::ranges::any_of(
        kHidden, [character](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace

LLJson Params::member(std::string_view key) const {
    if (read_) read_->emplace(key);
    return request_[key];
}

int Params::whole(std::string_view key, int lowest, int highest) const {
    const LLJson member = this->member(key);
    // JsonCpp counts 3.0 as an int, but not 3.5, nor a number beyond the range of int, on which
    // `asInt` would throw.
    check(member.isText() || member.value().isInt(), key);
    const int number = member.isText() ? parseWhole(member.toText(), key) : member.value().asInt();
    check(number >= lowest && number <= highest, key);
    return number;
}

bool Params::flag(std::string_view key) const {
    const LLJson member = this->member(key);
    return member.value().isBool() ? member.toBool() : whole(key, 0, 1) == 1;
}

std::string Params::text(std::string_view key) const {
    const LLJson member = this->member(key);
    check(member.isText() && utf8::isValid(member.toText()), key);
    return member.toText();
}

std::string Params::typed(std::string_view key) const {
    const LLJson member = this->member(key);
    check(member.isText(), key);
    const std::string whole = member.toText();
    std::string_view rest = whole;
    std::string mended;
    while (!rest.empty()) {
        const char32_t character = utf8::takeStrictly(rest);
        // "A", U+202E, "B" becomes "AB"; a text of nothing but such characters comes back empty.
        if (character != utf8::kMalformed && !isHidden(character)) utf8::append(mended, character);
    }
    return mended;
}

std::vector<int> Params::ids(std::string_view key) const {
    std::vector<int> ids;
    for (const std::string& piece : LLTools::split(text(key), ",")) {
        // An empty text thus gives no ids and "3,,5" gives 3 and 5, while "3,03" is refused below,
        // since numbers are compared and not spellings.
        if (piece.empty()) continue;
        const int id = parseWhole(piece, key);
        check(id >= 0 && id <= kLargestWhole && std::ranges::find(ids, id) == ids.end(), key);
        ids.push_back(id);
    }
    return ids;
}

Params Params::object(std::string_view key) const {
    const LLJson member = this->member(key);
    check(member.isObject(), key);
    return Params(member);
}

std::vector<Params> Params::objects(std::string_view key) const {
    const LLJson member = this->member(key);
    check(member.isArray(), key);
    std::vector<Params> objects;
    for (LLJson element : member) {
        check(element.isObject(), key);
        objects.emplace_back(element);
    }
    return objects;
}

}  // namespace drel::server
