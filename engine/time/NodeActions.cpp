// The actions that change a node's own properties.
#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/time/Action.h"

namespace drel {
namespace {

// Moves the node by what the path has gained since the last step, which leaves room for other moves. A node that
// nothing else has moved is placed from its start instead, so that it arrives exactly.
TweenStep travel(Node& node, Point target, float height, int jumps) {
    // The full path is fixed here, while target and placed change from step to step, which is why
    // the lambda is mutable.
    const Point distance = target - node.position();
    return [=, &node, placed = node.position()](float fraction) mutable {
        // Whatever else moved the node since the last step shifts the target too. On a path from x
        // 0 to 100, the node is placed at 50 halfway; if something then pushes it to 60, the
        // target becomes 110 and the last step ends there.
        target += node.position() - placed;
        // The fraction of the current jump. The parabola below is 0 at both ends of a jump and
        // reaches height in its middle: with 2 jumps, fraction 0.25 gives hop 0.5 and the full
        // height, and fraction 0.5 is back on the path. Zero jumps keep hop at 0, a straight line.
        const float hop = std::fmod(fraction * static_cast<float>(jumps), 1.0f);
        placed = target - distance * (1 - fraction) + Point(0, 4 * height * hop * (1 - hop));
        node.setPosition(placed);
    };
}

TweenStep rescale(Node& node, Point target) {
    // The start is read once, as the step function is built. Each step then writes an absolute
    // scale, so a scale set by other code in between is overwritten.
    return [&node, target, start = Point(node.scaleX(), node.scaleY())](float fraction) {
        node.setScale(std::lerp(start.x, target.x, fraction), std::lerp(start.y, target.y, fraction));
    };
}

TweenStep turn(Node& node, float degrees) {
    return [&node, degrees, start = node.rotation()](float fraction) { node.setRotation(start + degrees * fraction); };
}

// Rounds to the nearest value, so halfway from 0 to 255 gives 128. The clamp keeps a target or
// fraction outside its range from wrapping around in the conversion to a byte.
std::uint8_t mixChannel(int start, int target, float fraction) {
    const float mixed = std::lerp(static_cast<float>(start), static_cast<float>(target), fraction);
    return static_cast<std::uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
}

TweenStep fade(Node& node, int start, int target) {
    return [=, &node](float fraction) { node.setOpacity(mixChannel(start, target, fraction)); };
}

}  // namespace

Action moveTo(double seconds, Point target) { return jumpTo(seconds, target, 0, 0); }

Action moveBy(double seconds, Point distance) { return jumpBy(seconds, distance, 0, 0); }

Action jumpTo(double seconds, Point target, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return travel(node, target, height, jumps); });
}

Action jumpBy(double seconds, Point distance, float height, int jumps) {
    // The target is worked out from the node's position inside the lambda, not when the action is
    // made, so the distance counts from where the node then stands.
    return tween(seconds, [=](Node& node) { return travel(node, node.position() + distance, height, jumps); });
}

Action scaleTo(double seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action scaleBy(double seconds, float factor) {
    // The factor applies to the scale the node has when the lambda runs: 1.5 with a factor of 2
    // ends at 3.
    return tween(seconds, [=](Node& node) { return rescale(node, Point(node.scaleX(), node.scaleY()) * factor); });
}

Action rotateTo(double seconds, float degrees) {
    // The remainder lies between -180 and 180, which gives the shorter way round. From 350 to 10
    // degrees it turns by 20 and ends at 370, the same direction.
    return tween(seconds, [=](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.0f)); });
}

Action rotateBy(double seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

Action fadeIn(double seconds) {
    // Starts from 0 whatever the opacity was, unlike fadeTo, which starts from the present one.
    return tween(seconds, [](Node& node) { return fade(node, 0, kOpaque); });
}

Action fadeOut(double seconds) { return fadeTo(seconds, 0); }

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, [=](Node& node) { return fade(node, node.opacity(), opacity); });
}

Action tintTo(double seconds, Color color) {
    return tween(seconds, [color](Node& node) {
        return [&node, color, start = node.color()](float fraction) {
            node.setColor({mixChannel(start.r, color.r, fraction), mixChannel(start.g, color.g, fraction),
                           mixChannel(start.b, color.b, fraction)});
        };
    });
}

Action delay(double seconds) {
    // The step does nothing; only the length of the tween counts.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    // Calling an empty std::function would throw, so an empty callback yields a default Action
    // instead.
    if (!callback) return {};
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action appear() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action vanish() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace drel
