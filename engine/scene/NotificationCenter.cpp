/*
 * Keeps observers in order of arrival and calls those whose name matches. Delivery goes over a
 * separate list of shared pointers, so a callback may add, remove or post; every removal goes
 * through removeIf, which also marks the observer as stopped, and a delivery under way then skips
 * it.
 */
#include "engine/scene/NotificationCenter.h"

#include "engine/base/Lasting.h"

namespace drel {

NotificationCenter& notices() { return lasting<NotificationCenter>(); }

std::string Notice::field(std::string_view key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

void NotificationCenter::observe(const Owner& owner, std::string_view name, Callback callback) {
    stopObserving(owner, name);
    observers_.push_back(
        std::make_shared<Observer>(Observer{&owner, owner.life(), std::string(name), std::move(callback)}));
}

void NotificationCenter::stopObserving(const Owner& owner, std::string_view name) {
    removeIf([&](const Observer& observer) { return observer.owner == &owner && observer.name == name; });
}

void NotificationCenter::stopObserving(const Owner& owner) {
    removeIf([&](const Observer& observer) { return observer.owner == &owner; });
}

void NotificationCenter::reset() {
    removeIf([](const Observer&) { return true; });
}

void NotificationCenter::post(std::string_view name, const Notice& notice) {
    std::vector<std::shared_ptr<Observer>> audience;
    for (const auto& observer : observers_) {
        if (observer->name == name) audience.push_back(observer);
    }
    // The shared pointer keeps a callback alive while it runs, even if it stops its own observer.
    for (const auto& observer : audience) {
        if (!observer->stopped && observer->life.alive()) observer->callback(notice);
    }
}

void NotificationCenter::removeIf(const std::function<bool(const Observer&)>& matches) {
    // What a callback captured may come back here as it is destroyed, so the list is put in order first.
    std::vector<std::shared_ptr<Observer>> removed;
    for (auto& observer : observers_) {
        // Observers whose owner is gone leave with any removal, whatever it was for, and observe
        // starts with one.
        if (observer->life.alive() && !matches(*observer)) continue;
        observer->stopped = true;
        removed.push_back(std::move(observer));
    }
    std::erase(observers_, nullptr);
}

}  // namespace drel
