/*
 * Collects the features that the server is built from and refuses those that clash. `addFeature`
 * claims each name, key and act in the registry before it stores the feature, and throws
 * `std::logic_error` if one is taken. Handlers are then found through `features`, and
 * `requireDeclared` checks a saved struct against what was declared. Called from a static
 * initializer, a throw ends the program before `main`.
 */
#include "devserver/Feature.h"

#include <set>
#include <stdexcept>

#include "engine/base/Lasting.h"

namespace drel::server {
namespace {

struct Registry {
    std::vector<Feature> features;
    // Shared by actions, guest actions and pages, so a name can be claimed in only one of them.
    std::set<std::string> names;
    // Action and type together: {"fighting", 2} and {"fighting", 3} may belong to two features,
    // and neither clashes with "fighting" in `names`.
    std::set<std::pair<std::string, int>> kinds;

    std::set<std::string> recordKeys[3];  // shared, state, state of the day
    std::set<std::string> actNames;

    void claim(const auto& handlers) {
        for (const auto& [name, handler] : handlers) {
            if (!names.insert(name).second) throw std::logic_error("two features answer " + name);
        }
    }

    void claim(const Feature& feature) {
        // In the order of `recordKeys`. Each kind has its own set, so the same key may stand once
        // in each.
        const std::vector<SavedRecord>* kinds[] = {&feature.records, &feature.state, &feature.stateToday};
        for (int kind = 0; kind < 3; ++kind) {
            for (const SavedRecord& record : *kinds[kind]) {
                if (!recordKeys[kind].insert(record.key).second)
                    throw std::logic_error("two features keep " + record.key);
            }
        }
        for (const Act& act : feature.acts) {
            if (!actNames.insert(act.name).second) throw std::logic_error("two features play " + act.name);
            if (act.every <= 0 || act.mostMissed <= 0 || !act.play)
                throw std::logic_error("no way to play " + act.name);
        }
    }
};

}  // namespace

bool addFeature(Feature feature) {
    Registry& registry = lasting<Registry>();
    registry.claim(feature.actions);
    for (const auto& [kind, handler] : feature.kinds) {
        if (!registry.kinds.insert(kind).second) throw std::logic_error("two features answer " + kind.first);
    }
    registry.claim(feature.guestActions);
    registry.claim(feature.pages);
    registry.claim(feature);
    // Moved only after the claims, which still read it.
    registry.features.push_back(std::move(feature));
    return true;
}

// Adding a feature may move the vector's elements, so keep no pointer into it while features are
// still being added.
const std::vector<Feature>& features() { return lasting<Registry>().features; }

void requireDeclared(const SavedRecord& wanted, std::vector<SavedRecord> Feature::*kind) {
    for (const Feature& feature : features()) {
        for (const SavedRecord& record : feature.*kind) {
            if (record.key != wanted.key) continue;
            // The key decides the match, and the type must then agree, or one struct would be read
            // from another's data.
            if (record.type != wanted.type) throw std::logic_error(wanted.key + " is kept as another struct");
            return;
        }
    }
    throw std::logic_error("no feature keeps " + wanted.key);
}

bool requireOwnState(const char* key, const std::type_info& type, bool today) {
    // Only key and type are compared, so `check` stays null.
    requireDeclared({key, std::type_index(type)}, today ? &Feature::stateToday : &Feature::state);
    return true;
}

}  // namespace drel::server
