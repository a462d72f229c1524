// Actions are values that describe a change of a node over time. They compose, and one can run on many nodes.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace drel {

class Motion;
class Node;

class Action {
public:
    using Starter = std::function<std::unique_ptr<Motion>(Node&)>;

    // Does nothing and takes no time.
    Action();
    Action(double duration, Starter starter);

    double duration() const { return duration_; }
    std::unique_ptr<Motion> startOn(Node& node) const;

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

// Moves add up: several can run on one node at once.
Action moveTo(double seconds, Point target);
Action moveBy(double seconds, Point distance);
Action jumpTo(double seconds, Point target, float height, int jumps);
Action jumpBy(double seconds, Point distance, float height, int jumps);

Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action scaleBy(double seconds, float factor);

// In degrees, clockwise. `rotateTo` takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);

// `fadeIn` starts from clear; the others start from the node's opacity.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action fadeTo(double seconds, int opacity);
Action tintTo(double seconds, Color color);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action removeSelf();

// The building blocks of the above. `begin` runs when the action starts and returns what to do at each fraction of
// the way; an easing may take the fraction a little below 0 or above 1.
using TweenStep = std::function<void(float fraction)>;
Action tween(double seconds, std::function<TweenStep(Node&)> begin);
Action instant(std::function<void(Node&)> effect);

// One after the other; each step hands its leftover time to the next.
Action sequence(std::vector<Action> steps);
template <std::same_as<Action>... Rest>
Action sequence(const Action& first, const Rest&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}

// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> strands);
template <std::same_as<Action>... Rest>
Action spawn(const Action& first, const Rest&... rest) {
    return spawn(std::vector<Action>{first, rest...});
}

Action repeat(const Action& action, int times);

// An action that takes no time runs only once.
Action repeatForever(const Action& action);

// `in` starts slowly and `out` ends slowly; the `back` curves overshoot.
enum class Ease { in, out, inOut, backIn, backOut, backInOut };
Action ease(Ease curve, const Action& action);

}  // namespace drel
