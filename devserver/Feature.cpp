#include "devserver/Feature.h"

#include <set>
#include <stdexcept>

#include "engine/base/Lasting.h"

namespace drel::server {
namespace {

struct Registry {
    std::vector<Feature> features;
    std::set<std::string> names;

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
    registry.claim(feature.guestActions);
    registry.claim(feature.pages);
    registry.features.push_back(std::move(feature));
    return true;
}

const std::vector<Feature>& features() { return lasting<Registry>().features; }

}  // namespace drel::server
