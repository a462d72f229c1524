/*
 * Writes an account as JSON text, handing the serializer the kept texts of members that equal
 * those of the `before` account. Each write refreshes the kept texts of the members that changed,
 * so the next one can reuse them.
 */
#include "devserver/state/SaveTexts.h"

#include <cstring>

namespace drel::server {
namespace {

// The members whose text is kept, under their keys in `Account::fields`, and how to see that one hasn't changed,
// which costs far less than writing it.
struct KeptMember {
    const char* key;
    bool (*same)(const Account&, const Account&);
};

template <auto Member>
bool same(const Account& one, const Account& other) {
    return one.*Member == other.*Member;
}

// An entry's place here is its index in `Kept::texts` and in `unchanged`, and the number of
// entries has to equal `kKeptMembers`.
constexpr KeptMember kKeptTable[] = {
    {"cards", same<&Account::cards>},           {"items", same<&Account::items>},   {"pieces", same<&Account::pieces>},
    {"gifts", same<&Account::gifts>},           {"beasts", same<&Account::beasts>}, {"deeds", same<&Account::deeds>},
    {"deedsToday", same<&Account::deedsToday>},
};

int keptIndex(const std::string& key) {
    for (std::size_t index = 0; index < std::size(kKeptTable); ++index) {
        if (key == kKeptTable[index].key) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

std::string SaveTexts::write(const Account& account, const Account* before) {
    static_assert(std::size(kKeptTable) == kKeptMembers);
    const auto found = kept_.find(account.rid);
    // Without `before` there is nothing to compare with, so no text is reused and each kept one is
    // replaced.
    const bool known = before && found != kept_.end();
    Kept& kept = known ? found->second : kept_[account.rid];

    std::array<KeptText, kKeptMembers> reused{};
    std::array<bool, kKeptMembers> unchanged{};
    // `reused` is packed while `unchanged` goes by table index: if only "pieces" and "deeds" are
    // the same, they fill `reused[0]` and `reused[1]` but set `unchanged[2]` and `unchanged[5]`.
    std::size_t count = 0;
    for (std::size_t index = 0; known && index < kKeptMembers; ++index) {
        if (!kKeptTable[index].same(account, *before)) continue;
        unchanged[index] = true;
        reused[count++] = {kKeptTable[index].key, kept.texts[index]};
    }

    std::string out;
    MemberTexts members;
    members.reserve(2 * kUsualMembers);
    Fields fields(out, members, std::span(reused.data(), count));
    const_cast<Account&>(account).fields(fields);  // writing only reads the members
    for (const MemberText& member : members) {
        const int index = keptIndex(member.key);
        // Has to come before `closeObject`, which rewrites `out` and so makes these offsets
        // meaningless.
        if (index >= 0 && !unchanged[index]) kept.texts[index].assign(out, member.begin, member.end - member.begin);
    }
    closeObject(out, 0, members);
    out += '\n';
    return out;
}

}  // namespace drel::server
