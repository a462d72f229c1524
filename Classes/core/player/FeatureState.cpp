/*
 * Holds the features' login state by type, and two lists of readers that copy server members into
 * it. The state goes with the login but the lists last for the launch, so a reader registered once
 * serves every later login. Readers run in the order of their registration.
 */
#include "core/player/FeatureState.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

namespace drel {
namespace {

struct States {
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
};

struct MemberReader {
    // Only the pointer is kept, so the key must outlive the list, as a string literal does.
    const char* key;
    std::function<void(const LLJson&)> apply;
};

struct MemberReaders {
    std::vector<MemberReader> readers;
};

Singleton<States> sharedStates(Lifetime::login);
Singleton<MemberReaders> roleReaders(Lifetime::launch);
Singleton<MemberReaders> loginReaders(Lifetime::launch);

}  // namespace

// A new type gets an empty slot, which `loginState` fills. The reference survives the adding of
// other types, since a rehash of the map moves no elements.
std::shared_ptr<void>& detail::loginStateSlot(std::type_index type) { return sharedStates.get()->slots[type]; }

void readRoleMember(const char* key, std::function<void(const LLJson& value)> apply) {
    roleReaders.get()->readers.push_back({key, std::move(apply)});
}

void applyRoleMembers(const LLJson& role) {
    // A reader must not register another one from here: growing the vector would invalidate this
    // loop.
    for (const MemberReader& reader : roleReaders.get()->readers) reader.apply(role[reader.key]);
}

void readLoginMember(const char* key, std::function<void(const LLJson& value)> apply) {
    loginReaders.get()->readers.push_back({key, std::move(apply)});
}

void applyLoginMembers(const LLJson& answer) {
    for (const MemberReader& reader : loginReaders.get()->readers) {
        if (answer.has(reader.key)) reader.apply(answer[reader.key]);
    }
}

int roleCount(const LLJson& value) {
    // 3000000000 becomes 2147483647 instead of wrapping to a negative count.
    return static_cast<int>(std::clamp<std::int64_t>(value.toInt64(), INT_MIN, INT_MAX));
}

}  // namespace drel
