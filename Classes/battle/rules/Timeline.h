// The steps of a fight that are still to come, in order of due time and, among equals, of starting.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "battle/rules/Skills.h"

namespace drel::battle {

class Timeline {
public:
    using Moment = std::int64_t;
    using Step = std::function<void()>;

    Moment now() const { return now_; }
    void moveTo(Moment moment) { now_ = moment; }

    void after(Milliseconds delay, Step step) {
        const Moment due = now_ + delay;
        entries_.insert(std::ranges::upper_bound(entries_, due, {}, &Entry::due), {due, std::move(step)});
    }

    bool isEmpty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    Moment nextDue() const { return entries_.front().due; }

    void runNext() {
        const Entry entry = std::move(entries_.front());
        entries_.erase(entries_.begin());
        now_ = entry.due;
        entry.step();
    }

private:
    struct Entry {
        Moment due;
        Step step;
    };

    Moment now_ = 0;
    std::vector<Entry> entries_;  // never more than one action's worth
};

}  // namespace drel::battle
