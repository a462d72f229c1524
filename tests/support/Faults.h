// Faults that a server or a network puts on answers, put on the dev server's answers as they leave it: refusals with
// a game code, lost answers, answers held back until they come late, answers to a request that was done twice, and
// damage.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "tests/support/Tester.h"

namespace drel {

enum class Fault { refused, lost, late, twice, shapes, sizes };
inline constexpr int kFaultKinds = 6;

const char* nameOf(Fault fault);

// Stands in the answer hook ahead of the wire, so the wire records what the game was given.
class Faults {
public:
    // By the request's number among all since the start (from 0) and its action; on the server's thread.
    using Chooser = std::function<std::optional<Fault>(int number, const std::string& action)>;

    explicit Faults(Tester& tester);

    // Nothing is faulted until a chooser is given.
    void choose(Chooser chooser);

    // Whether a late answer waits for `release`, which lets it go, and every later one at once.
    bool holding() const { return holding_; }
    void release();

    // The answers that have left the server.
    int answered() const { return answered_; }

    int count(Fault fault) const { return counts_[static_cast<std::size_t>(fault)]; }
    // One line for the soak's figures, "Faulted: refused N, lost N, ...".
    std::string figures() const;

private:
    void pass(const Json::Value& request, Json::Value& answer);
    void put(Fault fault, int number, const Json::Value& request, Json::Value& answer);

    Tester& tester_;
    std::mutex mutex_;
    std::condition_variable released_;
    Chooser chooser_;
    int number_ = 0;
    bool releasing_ = false;
    std::atomic<bool> holding_ = false;
    std::atomic<int> answered_ = 0;
    std::array<std::atomic<int>, kFaultKinds> counts_{};
};

}  // namespace drel
