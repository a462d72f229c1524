#include "devserver/Feature.h"

#include <set>
#include <stdexcept>

#include "engine/base/Lasting.h"

namespace drel::server {
namespace {

struct Registry {
    std::vector<Feature> features;
    std::set<std::string> names;
    std::set<std::pair<std::string, int>> kinds;

    void claim(const auto& handlers) {
        for (const auto& [name, handler] : handlers) {
            if (!names.insert(name).second) throw std::logic_error("two features answer " + name);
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
    registry.features.push_back(std::move(feature));
    return true;
}

const std::vector<Feature>& features() { return lasting<Registry>().features; }

}  // namespace drel::server
