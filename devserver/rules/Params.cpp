#include "devserver/rules/Params.h"

#include <algorithm>
#include <charconv>

#include "core/tools/Texts.h"
#include "devserver/rules/Refusal.h"

namespace drel::server {
namespace {

void check(bool wellFormed, std::string_view key) {
    if (!wellFormed) refuse(strf("请求参数有误(%s)", key), kCodeBadRequest);
}

int parseWhole(std::string_view text, std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    check(error == std::errc() && end == text.data() + text.size(), key);
    return number;
}

}  // namespace

int Params::whole(std::string_view key, int lowest, int highest) const {
    const LLJson member = request_[key];
    check(member.isText() || member.value().isInt(), key);
    const int number = member.isText() ? parseWhole(member.toText(), key) : member.value().asInt();
    check(number >= lowest && number <= highest, key);
    return number;
}

bool Params::flag(std::string_view key) const {
    return request_[key].value().isBool() ? request_[key].toBool() : whole(key, 0, 1) == 1;
}

std::string Params::text(std::string_view key) const {
    check(request_[key].isText(), key);
    return request_[key].toText();
}

std::vector<int> Params::ids(std::string_view key) const {
    std::vector<int> ids;
    for (const std::string& piece : LLTools::split(text(key), ",")) {
        if (piece.empty()) continue;
        const int id = parseWhole(piece, key);
        check(std::ranges::find(ids, id) == ids.end(), key);
        ids.push_back(id);
    }
    return ids;
}

Params Params::object(std::string_view key) const {
    check(request_[key].isObject(), key);
    return Params(request_[key]);
}

std::vector<Params> Params::objects(std::string_view key) const {
    check(request_[key].isArray(), key);
    std::vector<Params> objects;
    for (LLJson element : request_[key]) {
        check(element.isObject(), key);
        objects.emplace_back(element);
    }
    return objects;
}

}  // namespace drel::server
