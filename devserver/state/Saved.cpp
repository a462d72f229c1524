#include "devserver/state/Saved.h"

#include <algorithm>

namespace drel::server {

Json::Value Corner::toJson() const {
    Json::Value json = saved_.isObject() ? saved_.value() : jsonObject();
    for (const auto& [key, slot] : inUse_) json[key] = slot.store(slot.value);
    return json;
}

void Corner::appendTo(std::string& out) const {
    MemberTexts members;
    if (saved_.isObject()) {
        const Json::Value& saved = saved_.value();
        for (auto member = saved.begin(); member != saved.end(); ++member) {
            std::string key = member.name();
            if (inUse_.contains(key)) continue;
            appendJson(members.emplace_back(std::move(key), std::string()).second, *member);
        }
    }
    for (const auto& [key, slot] : inUse_) slot.append(members.emplace_back(key, std::string()).second, slot.value);
    appendObject(out, members);
}

void appendObject(std::string& out, MemberTexts& members) {
    std::ranges::stable_sort(members, {}, &MemberTexts::value_type::first);
    out += '{';
    bool first = true;
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (index + 1 < members.size() && members[index + 1].first == members[index].first) continue;
        if (!std::exchange(first, false)) out += ',';
        appendJsonText(out, members[index].first);
        out += ':';
        out += members[index].second;
    }
    out += '}';
}

}  // namespace drel::server
