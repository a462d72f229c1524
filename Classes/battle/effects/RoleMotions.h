// How a role moves while it uses a skill. The rules say when the action ends; the role then returns to its place.
#pragma once

namespace drel {

class Action;
class LLBattleRole;

namespace motions {

Action lunge(LLBattleRole& role);
Action recoil(LLBattleRole& role);
Action pulse(LLBattleRole& role);
Action shake(LLBattleRole& role);
Action columnStrike(LLBattleRole& role);
Action charge(LLBattleRole& role);
Action zigzag(LLBattleRole& role);
Action brace(LLBattleRole& role);
Action swell(LLBattleRole& role);
Action leap(LLBattleRole& role);

}  // namespace motions
}  // namespace drel
