// The actions that are made of other actions, and the two kinds that all the rest are built from.
#include "engine/time/Action.h"

#include <algorithm>
#include <limits>

#include "engine/time/Motion.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

// The length of an endless repeat, and also the time that `finish` seeks to, since no finite step
// or strand ends later.
constexpr double kForever = std::numeric_limits<double>::infinity();

class TweenMotion : public Motion {
public:
    TweenMotion(double duration, TweenStep step) : duration_(duration), step_(std::move(step)) {}

    void seek(const Performance&, double time) override {
        // An action without length has no fraction to compute, so its step is called from `finish`
        // alone, once and with 1.
        if (duration_ > 0) step_(static_cast<float>(time / duration_));
    }
    void finish(const Performance&) override { step_(1); }

private:
    double duration_;
    TweenStep step_;
};

// Plays `count` steps in turn, going round the list as often as that takes.
class ChainMotion : public Motion {
public:
    ChainMotion(Actions steps, std::size_t count) : steps_(std::move(steps)), count_(count) {}

    void seek(const Performance& performance, double time) override {
        // A loop, because one long frame can pass several steps. With steps of 0.5 and 1 second, a
        // seek to 0.7 finishes the first and seeks the second to 0.2. The stop flag is read again
        // on each round, as a callback in the last step may have set it. An empty list comes with
        // a count of 0, so the modulo below is never reached.
        while (done_ < count_ && !performance.stopped) {
            const Action& step = (*steps_)[done_ % steps_->size()];
            // Started only when its turn comes, so that it begins from the node as the step before
            // left it.
            if (!current_) current_ = step.startOn(performance.node);
            if (time + kTimeMargin < stepStart_ + step.duration())
                return current_->seek(performance, time - stepStart_);
            current_->finish(performance);
            current_.reset();
            stepStart_ += step.duration();
            ++done_;
        }
    }
    void finish(const Performance& performance) override { seek(performance, kForever); }

private:
    Actions steps_;
    std::size_t count_;
    std::size_t done_ = 0;
    double stepStart_ = 0;
    std::unique_ptr<Motion> current_;
};

// Plays all strands on one clock. They start together in the constructor, before any has changed
// the node; one that ends early is finished and its slot set to null, so it isn't finished twice.
class SpawnMotion : public Motion {
public:
    SpawnMotion(Actions strands, Node& node) : strands_(std::move(strands)) {
        for (const Action& strand : *strands_) motions_.push_back(strand.startOn(node));
    }

    void seek(const Performance& performance, double time) override {
        for (std::size_t index = 0; index < motions_.size() && !performance.stopped; ++index) {
            auto& motion = motions_[index];
            if (!motion) continue;
            if (time + kTimeMargin < (*strands_)[index].duration()) {
                motion->seek(performance, time);
            } else {
                motion->finish(performance);
                motion.reset();
            }
        }
    }
    void finish(const Performance& performance) override { seek(performance, kForever); }

private:
    Actions strands_;
    std::vector<std::unique_ptr<Motion>> motions_;
};

double eased(Ease curve, double t) {
    const auto in = [](double x) { return x * x; };
    // These factors make the overshoot a tenth of the way.
    const auto backIn = [](double x) { return x * x * (2.70158 * x - 1.70158); };
    // `mirrored` halves the curve, so this one dips twice as deep as `backIn` to leave the same
    // overshoot.
    const auto backHalf = [](double x) { return x * x * (3.59491 * x - 2.59491); };
    // Squeezes a curve into the first half and turns it round for the second: with `in`, 0.25
    // gives 0.125 and 0.75 gives 0.875.
    const auto mirrored = [t](auto half) { return t < 0.5 ? half(2 * t) / 2 : 1 - half(2 - 2 * t) / 2; };
    switch (curve) {
        case Ease::in: return in(t);
        case Ease::out: return 1 - in(1 - t);
        case Ease::inOut: return mirrored(in);
        case Ease::backIn: return backIn(t);
        case Ease::backOut: return 1 - backIn(1 - t);
        case Ease::backInOut: return mirrored(backHalf);
    }
    return t;
}

// Bends the clock of the whole inner action, not of each step in it. For a sequence of two
// 1-second steps under `Ease::in`, 1 second becomes 0.25 * 2 = 0.5, so the first step is only half
// done.
class EasedMotion : public Motion {
public:
    EasedMotion(Ease curve, const Action& action, Node& node)
        : curve_(curve), duration_(action.duration()), inner_(action.startOn(node)) {}

    void seek(const Performance& performance, double time) override {
        inner_->seek(performance, eased(curve_, time / duration_) * duration_);
    }
    void finish(const Performance& performance) override { inner_->finish(performance); }

private:
    Ease curve_;
    double duration_;
    std::unique_ptr<Motion> inner_;
};

// Every start gets a `ChainMotion` with its own progress, while the list of steps is shared and
// never changes.
Action chain(std::vector<Action> steps, std::size_t count, double duration) {
    const Actions shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return {duration, [shared, count](Node&) { return std::make_unique<ChainMotion>(shared, count); }};
}

}  // namespace

Action::Action() : Action(delay(0)) {}

// A negative or NaN duration becomes 0. Copies of an action share one starter.
Action::Action(double duration, Starter starter)
    : duration_(duration > 0 ? duration : 0), starter_(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<Motion> Action::startOn(Node& node) const { return (*starter_)(node); }

Action tween(double seconds, std::function<TweenStep(Node&)> begin) {
    return {seconds, [seconds, begin = std::move(begin)](Node& node) {
                return std::make_unique<TweenMotion>(seconds, begin(node));
            }};
}

Action instant(std::function<void(Node&)> effect) {
    return tween(0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; });
}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    // Read before the call, whose arguments may be evaluated in any order: the move could empty
    // the vector first.
    const std::size_t count = steps.size();
    return chain(std::move(steps), count, duration);
}

Action spawn(std::vector<Action> strands) {
    double duration = 0;
    for (const Action& strand : strands) duration = std::max(duration, strand.duration());
    const Actions shared = std::make_shared<const std::vector<Action>>(std::move(strands));
    return {duration, [shared](Node& node) { return std::make_unique<SpawnMotion>(shared, node); }};
}

Action repeat(const Action& action, int times) {
    return times > 0 ? chain({action}, times, action.duration() * times) : Action();
}

Action repeatForever(const Action& action) {
    // Without length, `stepStart_` would never get ahead of the time, and the loop in
    // `ChainMotion::seek` would go on practically without end.
    return action.duration() > 0 ? chain({action}, std::numeric_limits<std::size_t>::max(), kForever) : action;
}

Action ease(Ease curve, const Action& action) {
    // `EasedMotion` divides by the duration and multiplies by it, so neither 0 nor infinity may
    // get there.
    if (action.duration() == 0 || action.duration() == kForever) return action;
    return {action.duration(), [=](Node& node) { return std::make_unique<EasedMotion>(curve, action, node); }};
}

}  // namespace drel
