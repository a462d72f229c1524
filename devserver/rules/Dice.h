// The server's own source of chance, apart from the client's, so that a seed repeats what it does.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>

namespace drel::server {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    // From 0 to bound - 1; 0 when the bound is not positive.
    int below(int bound) { return bound > 0 ? static_cast<int>(generator_() % bound) : 0; }

    // Both ends included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <class Choices>
    auto pick(const Choices& choices) {
        if (std::empty(choices)) throw std::logic_error("nothing to pick from");
        return *std::next(std::begin(choices), below(static_cast<int>(std::size(choices))));
    }

    // Each choice is as likely as its `weight` member says.
    template <class Choices>
    auto pickWeighted(const Choices& choices) {
        int total = 0;
        for (const auto& choice : choices) total += choice.weight;
        int roll = below(total);
        for (const auto& choice : choices) {
            roll -= choice.weight;
            if (roll < 0) return choice;
        }
        throw std::logic_error("nothing to pick from");
    }

private:
    std::mt19937 generator_;
};

}  // namespace drel::server
