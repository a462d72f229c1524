/*
 * Records what passes between game and server, and alters answers on their way back. A test queues
 * its changes beforehand, and pass() applies them when an answer to that action comes by. Both
 * sides share the lists, the tamperer and the hold under one mutex.
 */
#include "tests/support/Wire.h"

#include <algorithm>

namespace drel {

std::vector<Wire::Exchange> Wire::exchanges() const {
    const std::lock_guard lock(mutex_);
    return exchanges_;
}

std::vector<std::string> Wire::actions() const {
    std::vector<std::string> names;
    // exchanges() takes the lock and gives a copy, so this must not be called with mutex_ held.
    for (const Exchange& exchange : exchanges()) names.push_back(exchange.action());
    return names;
}

int Wire::count(const std::string& action) const { return static_cast<int>(std::ranges::count(actions(), action)); }

Wire::Exchange Wire::last(const std::string& action) const {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(exchanges_.rbegin(), exchanges_.rend(), action, &Exchange::action);
    return found == exchanges_.rend() ? Exchange() : *found;
}

void Wire::forget() {
    const std::lock_guard lock(mutex_);
    exchanges_.clear();
}

void Wire::changeNext(const std::string& action, Change change) {
    const std::lock_guard lock(mutex_);
    nextChanges_.emplace_back(action, std::move(change));
}

void Wire::replaceNext(const std::string& action, Json::Value answer) {
    changeNext(action, [answer = std::move(answer)](Json::Value& original) { original = answer; });
}

void Wire::refuseNext(const std::string& action, int code, const std::string& errorMsg) {
    replaceNext(action, jsonObject({{"code", code}, {"errorMsg", errorMsg}}));
}

void Wire::loseNext(const std::string& action) { replaceNext(action, Json::nullValue); }

void Wire::changeAll(Tamperer tamperer) {
    const std::lock_guard lock(mutex_);
    tamperer_ = std::move(tamperer);
}

void Wire::setHeld(bool held) {
    const std::lock_guard lock(mutex_);
    held_ = held;
    released_.notify_all();
}

void Wire::pass(const Json::Value& request, Json::Value& answer) {
    const LLJson view(request);
    const std::string action = view["action"].toText();
    std::unique_lock lock(mutex_);
    // The earliest change queued for the action is used up here: two queued for one action alter
    // its next two answers in turn.
    const auto next = std::ranges::find(nextChanges_, action, &std::pair<std::string, Change>::first);
    if (next != nextChanges_.end()) {
        next->second(answer);
        nextChanges_.erase(next);
    }
    // It gets the answer as the one-time change left it. Both run under mutex_, so neither may
    // call back into this Wire.
    if (tamperer_) tamperer_(action, answer);
    exchanges_.push_back({view, answer});
    // The exchange is recorded by now, so a test can see a request whose answer is still held.
    // Waiting gives up mutex_, which lets setHeld(false) in.
    released_.wait(lock, [this] { return !held_; });
}

}  // namespace drel
