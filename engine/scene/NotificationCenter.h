// Named notices, delivered at once to whoever observes the name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Owner.h"

namespace drel {

// What comes with a notice: a text, named texts, or nothing.
struct Notice {
    std::string text;
    std::map<std::string, std::string, std::less<>> fields;

    // Empty when there is no such field.
    std::string field(std::string_view key) const;
};

class NotificationCenter {
public:
    using Callback = std::function<void(const Notice&)>;

    // Lasts until the owner goes, on stage or not. An owner has one callback for each name: a second replaces it.
    void observe(const Owner& owner, std::string_view name, Callback callback);
    void stopObserving(const Owner& owner, std::string_view name);
    void stopObserving(const Owner& owner);

    // Observers are called in the order of their arrival. One added during delivery misses this notice.
    void post(std::string_view name, const Notice& notice = {});

    void reset();

private:
    struct Observer {
        const Owner* owner;
        Life life;
        std::string name;
        Callback callback;
        bool stopped = false;
    };

    void removeIf(const std::function<bool(const Observer&)>& matches);

    std::vector<std::shared_ptr<Observer>> observers_;
};

NotificationCenter& notices();

}  // namespace drel
