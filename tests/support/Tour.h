// The tour that visits every screen and dialog. Each feature adds a file with its stretch of it:
//
//     DREL_TOUR(Bag) {
//         logIn();
//         tap("背包");
//         screenshot("bag");
//     }
//
// A stretch is walked at three screen sizes, and fails on any warning and on any counted object that outlives the
// game. It is then replayed with damaged answers, where only a crash, a sanitizer's report or a hang fails it, and
// with faulty requests, where a waiting layer left behind and a warning fail it too.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/Overlaps.h"
#include "tests/support/Tester.h"

namespace drel {

class Tour : public Tester {
public:
    using Maker = std::unique_ptr<Tour> (*)(Size screen);

    static bool add(const char* name, Maker make, Here here = Here::current());

    using Tester::Tester;

    // In a replay it only draws.
    using Tester::screenshot;
    void screenshot(const std::string& name, InMotion, Here here = Here::current()) override;

    // Replays spare the answers of `logIn`, or none of them would get far. One stretch covers those by passing true.
    void logIn(Profile profile = Profile::veteran, bool damageable = false, Here here = Here::current());

private:
    friend class TourRun;
    friend class FaultyReplay;

    virtual void walk() = 0;
    void act(const std::function<void()>& step) override { acting_ ? acting_(step) : step(); }
    void reportFailure(const std::string& what, Here here) override;

    bool replaying_ = false;
    std::atomic<bool> sparingAnswers_ = false;
    std::atomic<bool> damaged_ = false;
    std::function<void(const std::function<void()>& step)> acting_;  // a faulty replay's, around every step
};

// Replays a stretch with faults on its requests: each one refused, lost, answered late or answered twice.
void replayWithFaults(Tour::Maker make, const std::string& name);

}  // namespace drel

#define DREL_TOUR(name)                                                                \
    class name##Tour : public ::drel::Tour {                                           \
    public:                                                                            \
        using Tour::Tour;                                                              \
        void walk() override;                                                          \
    };                                                                                 \
    const bool k##name##TourAdded = ::drel::Tour::add(#name, [](::drel::Size screen) { \
        return std::unique_ptr<::drel::Tour>(std::make_unique<name##Tour>(screen));    \
    });                                                                                \
    void name##Tour::walk()
