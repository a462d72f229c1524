/*
 * Turns a corner of saved JSON back into JSON, as a value or as text, with the members in use
 * taking the place of their saved forms. Both the saved members and the slots keep their texts
 * between writes, so that unchanged ones are only copied. `closeObject` makes the final object
 * from member texts lying in any order in the output.
 */
#include "devserver/state/Saved.h"

#include <algorithm>
#include <cstring>

namespace drel::server {

Json::Value Corner::toJson() const {
    Json::Value json = saved_.isObject() ? saved_.value() : jsonObject();
    for (const auto& [key, slot] : inUse_) json[key] = slot.store(*slot.value);
    return json;
}

void Corner::appendTo(std::string& out) const {
    // Made on the first write and kept, so later writes don't serialize the saved members again.
    if (!savedTexts_) {
        auto texts = std::make_shared<SavedTexts>();
        if (saved_.isObject()) {
            const Json::Value& saved = saved_.value();
            for (auto member = saved.begin(); member != saved.end(); ++member) {
                std::string text;
                appendJson(text, *member);
                texts->emplace(member.name(), std::move(text));
            }
        }
        savedTexts_ = std::move(texts);
    }
    const std::size_t start = out.size();
    MemberTexts members;
    for (const auto& [key, text] : *savedTexts_) {
        if (inUse_.contains(key)) continue;
        const std::size_t begin = out.size();
        out += text;
        members.push_back({key, begin, out.size()});
    }
    for (auto& [key, slot] : inUse_) {
        // A slot without a text borrows that of its origin if the values are still equal. The
        // origin is let go afterwards either way, so this comparison is made at most once for it.
        if (!slot.text && slot.origin.first && slot.same(*slot.value, *slot.origin.first))
            slot.text = slot.origin.second;
        slot.origin = {};
        if (!slot.text) {
            std::string text;
            slot.append(text, *slot.value);
            slot.text = std::make_shared<const std::string>(std::move(text));
        }
        const std::size_t begin = out.size();
        out += *slot.text;
        members.push_back({key, begin, out.size()});
    }
    closeObject(out, start, members);
}

// Stricter than `==` on reals, which are compared by their bytes: 0.0 and -0.0 differ, as their
// texts may, while a NaN equals one with the same bits.
bool sameJson(const Json::Value& one, const Json::Value& other) {
    if (one.type() != other.type()) return false;
    switch (one.type()) {
        case Json::realValue: {
            const double mine = one.asDouble();
            const double theirs = other.asDouble();
            return std::memcmp(&mine, &theirs, sizeof mine) == 0;
        }
        case Json::arrayValue:
        case Json::objectValue: {
            if (one.size() != other.size()) return false;
            const bool object = one.type() == Json::objectValue;
            // JsonCpp keeps an object's members sorted by key, so equal objects give their keys in
            // the same order and one walk over both is enough.
            for (auto mine = one.begin(), theirs = other.begin(); mine != one.end(); ++mine, ++theirs) {
                if (object) {
                    const char* mineEnd = nullptr;
                    const char* theirsEnd = nullptr;
                    const char* myKey = mine.memberName(&mineEnd);
                    const char* theirKey = theirs.memberName(&theirsEnd);
                    if (std::string_view(myKey, mineEnd - myKey) != std::string_view(theirKey, theirsEnd - theirKey)) {
                        return false;
                    }
                }
                if (!sameJson(*mine, *theirs)) return false;
            }
            return true;
        }
        default: return one == other;
    }
}

// Replaces the bare texts from `start` on with one object, keys sorted. With `start` 0, an `out`
// of `127` where "b" spans 0 to 2 and "a" spans 2 to 3 becomes `{"a":7,"b":12}`.
void closeObject(std::string& out, std::size_t start, MemberTexts& members) {
    // Of one key, the member written last comes last; few enough to sort in place, with no buffer.
    std::ranges::sort(members, [](const MemberText& one, const MemberText& other) {
        return one.key != other.key ? one.key < other.key : one.begin < other.begin;
    });
    thread_local std::string object;  // kept for the next object, so that writing one allocates nothing
    object.clear();
    object += '{';
    bool first = true;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const MemberText& member = members[index];
        // Passes over all but the last of equal keys, so the member written last wins.
        if (index + 1 < members.size() && members[index + 1].key == member.key) continue;
        if (!std::exchange(first, false)) object += ',';
        appendJsonText(object, member.key);
        object += ':';
        object.append(out, member.begin, member.end - member.begin);
    }
    object += '}';
    // Only now may the bare texts go, since the loop above copied from them; what stood before
    // `start` stays.
    out.resize(start);
    out += object;
}

}  // namespace drel::server
