// What one file of `features/` adds to the server, and what its handlers are given. See docs/devserver.md.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "devserver/Options.h"
#include "devserver/World.h"
#include "devserver/rules/Params.h"
#include "devserver/rules/Player.h"
#include "devserver/rules/Records.h"
#include "devserver/state/SaveCheck.h"
#include "engine/base/Format.h"

namespace drel::server {

// A request of a role. The account is a copy, saved only if the handler returns; "code" and "role" are added then.
struct Call : Player {
    Call(World& world, Account& account, Params params) : Player(world, account), params(std::move(params)) {}

    const Params params;
    Json::Value answer = jsonObject();

    // The member of the answer that "role" goes into; empty for the answer itself.
    std::string roleHolder;
};

// A request from before a role is chosen, such as that for the list of servers.
struct GuestCall {
    World& world;
    const Params params;
    const std::string owner;
    Json::Value answer = jsonObject();
};

// A GET or POST of an address other than that of the actions.
struct PageRequest {
    std::string serverUrl;  // ends in "/"
    std::string path;
    std::map<std::string, std::string> query;  // also the fields of a posted form
    std::string body;
};

struct Page {
    std::string body;
    int status = 200;
};

// A struct that is saved under its `kKey`: a record that many players share, beside the accounts, or a feature's own
// state in each role's save. One feature declares it, in `Feature::records`, `state` or `stateToday`, and any handler
// reads and changes it through `shared<T>()`, `state<T>()` or `stateToday<T>()`.
// The struct's `void check(RecordCheck&)` checks its values when the server starts (state/SaveCheck.h).
struct SavedRecord {
    std::string key;
    std::type_index type;
    void (*check)(RecordCheck&) = nullptr;
};

template <class T>
SavedRecord record() {
    return {T::kKey, typeid(T), [](RecordCheck& check) { check.verdict<T>(); }};
}

// One turn of an act of the invented players, played within the request that comes after it.
struct Turn {
    World& world;
    Player& player;  // the client whose request came
    Time time;       // when the turn fell, which is no later than now
    Dice dice;       // the same for this turn of this act in every run with the same seed

    // An invented player near the client's level, so that what they do grows with him.
    Player& actor();
};

// What the invented players do as the game's clock runs: one turn every `every` seconds. After a pause, only the latest
// `mostMissed` turns are played.
struct Act {
    std::string name;
    int every = 60;
    int mostMissed = 1;
    void (*play)(Turn&) = nullptr;
};

struct Feature {
    std::map<std::string, void (*)(Call&)> actions;

    // Requests of an action that another feature answers, which this one takes when their "type" is the number given:
    // {{"fighting", 2}, fightDungeon}.
    std::map<std::pair<std::string, int>, void (*)(Call&)> kinds;
    std::map<std::string, void (*)(GuestCall&)> guestActions;

    // By path. A top-level folder, such as "/packages/", serves everything below it.
    std::map<std::string, Page (*)(World&, const PageRequest&)> pages;

    // Adds to a new account, after its level, money and cards have been set.
    void (*profile)(Player&, Profile) = nullptr;

    // Around every action of a role: for what time brings, and for what follows from deeds.
    void (*before)(Player&) = nullptr;
    void (*after)(Player&) = nullptr;

    // Adds to the answer of "initrole".
    void (*enter)(Call&) = nullptr;

    // Sets its own keys of the "role" record.
    void (*role)(Player&, Json::Value& role) = nullptr;

    // Takes a reward that is a currency of its own, and says whether it did.
    bool (*grant)(Player&, Reward) = nullptr;

    // Serves "receivereward" if the event id is one of its own, and says whether it did.
    bool (*claim)(Call&, int eid) = nullptr;

    // The shared records that it keeps, and its structs in each role's save: `Player::state` and `Player::stateToday`.
    // Two features that declare the same key in one of them stop the server at start.
    std::vector<SavedRecord> records;
    std::vector<SavedRecord> state;
    std::vector<SavedRecord> stateToday;

    // What its invented players do, each under a name of its own.
    std::vector<Act> acts;
};

// `const bool added = addFeature({.actions = {{"bag", bag}}});` at the end of a feature's file.
bool addFeature(Feature feature);
const std::vector<Feature>& features();

// Throws unless a feature declares this key for this struct, among its shared records or its state of the kind given.
void requireDeclared(const SavedRecord& record, std::vector<SavedRecord> Feature::*kind = &Feature::records);

template <class Hook, class... Arguments>
void runHooks(Hook Feature::*hook, Arguments&... arguments) {
    for (const Feature& feature : features()) {
        if (feature.*hook) (feature.*hook)(arguments...);
    }
}

}  // namespace drel::server
