// Figures: what the game promises of its speed, each measured and held against its target.
//
//     DREL_FIGURES(Cipher) {
//         const std::string text = longAnswer();
//         figure("decipher 1 MB", milliseconds([&] { decipher(text); }), "ms").atMost(20);
//     }
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace drel::bench {

// The wall time of one run of `work`: the best of a few rounds, so that a busy machine matters less.
double milliseconds(const std::function<void()>& work);

// How many times `work` calls operator new on this thread.
long allocations(const std::function<void()>& work);

struct [[nodiscard]] Figure {
    std::string name;
    double value;
    std::string unit;

    // Each prints the figure's line. A miss fails the run.
    void atMost(double target) const;
    void atLeast(double target) const;
    void note() const;  // for a figure without a target
};

inline Figure figure(std::string name, double value, std::string unit = {}) {
    return {std::move(name), value, std::move(unit)};
}

// Something other than a figure that has to hold for the figures to mean anything.
void require(bool holds, const std::string& what);

bool addGroup(const char* name, void (*measure)());

}  // namespace drel::bench

// A group of figures. Each group runs in a process of its own; `./check bench NAME` picks groups by name.
#define DREL_FIGURES(name)                                                     \
    void measure##name();                                                      \
    const bool k##name##Added = ::drel::bench::addGroup(#name, measure##name); \
    void measure##name()
