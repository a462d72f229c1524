/*
 * Builds the actions but runs none of them; SkillShow::play hands them to the role. Steps along
 * the field and turns are multiplied by role.facing(), so that one description serves both sides.
 * All motions share one signature, even where the role isn't needed, so that a SkillShow can name
 * any of them.
 */
#include "battle/effects/RoleMotions.h"

#include "battle/LLBattleRole.h"

namespace drel::motions {
namespace {

constexpr double kBeat = 0.06;

Action redden(LLBattleRole& role) {
    // The colour changes when the sequence gets here, not when the action is built. The role is
    // held by reference and must outlive the action.
    return call([&role] { role.setRedColor(); });
}

}  // namespace

Action lunge(LLBattleRole& role) {
    const auto step = [&](int degrees, int rise) {
        // Only the turn depends on the facing; the rise is the same for both sides and adds up to
        // 30 - 20 - 10 = 0.
        return spawn(rotateTo(0.1, degrees * role.facing()), moveBy(0.1, {0, rise}));
    };
    return sequence(step(-20, 30), step(40, -20), step(0, -10));
}

Action recoil(LLBattleRole& role) {
    const Point forward{0, 40 * role.facing()};
    return sequence(moveBy(0.1, -forward), moveBy(0.3, forward));
}

Action pulse(LLBattleRole&) { return sequence(scaleTo(0.18, 1.26f), scaleTo(0.24, 1)); }

Action shake(LLBattleRole& role) {
    const Action left = moveBy(kBeat, {-4, 0});
    const Action right = moveBy(kBeat, {4, 0});
    // The sideways steps add up to 4 to the left, and the last scale is 1.1625, so the role isn't
    // back in its resting state when this ends.
    return sequence(redden(role), scaleTo(kBeat, 1.0995f), scaleTo(kBeat, 1.065f), left, spawn(scaleTo(kBeat, 1), left),
                    right, right, left, scaleTo(2 * kBeat, 1.1625f));
}

Action columnStrike(LLBattleRole& role) {
    const auto step = [&](int forward) { return moveBy(0.1, {0, forward * role.facing()}); };
    return sequence(step(-10), step(30), step(-20));
}

Action charge(LLBattleRole& role) {
    const auto lean = [&](int degrees) { return rotateTo(kBeat, degrees * role.facing()); };
    const auto step = [&](int forward) { return moveBy(kBeat, {0, forward * role.facing()}); };
    // The turn and the steps end at zero, but the scale stays at 1.1625.
    return sequence(redden(role), scaleTo(kBeat, 1.0975f), spawn(scaleTo(kBeat, 0.65f), lean(8)), lean(15),
                    spawn(lean(30), step(-20)), spawn(lean(-15), step(20)), delay(kBeat), lean(-8),
                    spawn(lean(0), scaleTo(kBeat, 1.1625f)));
}

Action zigzag(LLBattleRole&) {
    // Eight steps of 0.05 seconds that add up to zero both ways, so the role is back where it
    // began after 0.4 seconds.
    constexpr Point kSteps[] = {{-10, 10}, {10, 0}, {10, -10}, {-10, -10}, {-10, 0}, {-10, 10}, {10, 10}, {10, -10}};
    std::vector<Action> steps;
    for (Point step : kSteps) steps.push_back(moveBy(0.05, step));
    return sequence(steps);
}

Action brace(LLBattleRole&) { return sequence(scaleTo(0.1, 1.15f), scaleTo(0.1, 1)); }

Action swell(LLBattleRole&) {
    return sequence(scaleTo(0.12, 1.195f), scaleTo(0.06, 1.13f), delay(0.12), scaleTo(0.12, 1));
}

// The skill's effects show the leap in the role's stead.
Action leap(LLBattleRole&) { return vanish(); }

}  // namespace drel::motions
