// What a feature keeps for the length of a login, found by its type, so that the player's own state names no
// feature:
//     struct ArenaState { int challengesLeft = 0; };
//     loginState<ArenaState>().challengesLeft
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "core/LLJson.h"

namespace drel {

namespace detail {
std::shared_ptr<void>& loginStateSlot(std::type_index type);
}  // namespace detail

// Made on first use in a login, and let go when the login ends.
template <class State>
State& loginState() {
    std::shared_ptr<void>& slot = detail::loginStateSlot(typeid(State));
    if (!slot) slot = std::make_shared<State>();
    return *static_cast<State*>(slot.get());
}

// A member of the "role" record that a feature reads into its state whenever a record comes; registered once, at
// launch. The value is null when the record doesn't carry the member.
void readRoleMember(const char* key, std::function<void(const LLJson& value)> apply);

// Every reader, with the record's member of its key.
void applyRoleMembers(const LLJson& role);

// A member of the answer that enters the game ("initrole") that a feature reads into its state; registered once, at
// launch. A reader whose member the answer doesn't carry is passed over.
void readLoginMember(const char* key, std::function<void(const LLJson& value)> apply);
void applyLoginMembers(const LLJson& answer);

// A count that the record gives: one out of the integer's range stops at its end.
int roleCount(const LLJson& value);

}  // namespace drel
