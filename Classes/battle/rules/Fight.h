// A fight from its first buff to its outcome, on a timeline of whole milliseconds. It has no node and touches nothing
// process-wide, so the same fight plays alike on any thread, at any frame length and with no screen at all.
#pragma once

#include <vector>

#include "battle/rules/Chance.h"
#include "battle/rules/FightListener.h"
#include "battle/rules/Fighter.h"
#include "battle/rules/Grid.h"
#include "battle/rules/Timeline.h"

namespace drel::battle {

// How long the loop stands still for a super skill's description popup.
inline constexpr Milliseconds kAnnouncementLength = 1150;

// The fighters are changed in place and must outlive the fight.
struct Side {
    Side() = default;
    Side(std::vector<Fighter>& troop, int morale = 0);

    Group fighters;
    int morale = 0;
};

class Fight {
public:
    Fight(Side player, Side enemy, Chance chance);
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // Null for nobody.
    void setListener(FightListener* listener);

    // Starts the buffs, which the loop follows.
    void begin();

    // Runs whatever falls due. Parts of a millisecond are carried over to the next call.
    void advance(double seconds);

    // Begins and plays to the end, landing what is still under way then. True when the player's side has won.
    bool playOut();

    // Stops the fight with the hit points that the server's fight ended with. Nothing under way lands any more.
    void skip();

    // A held fight lets its ticks pass unused.
    void setHeld(bool held) { held_ = held; }

    bool isRunning() const { return phase_ == Phase::running; }
    int secondsLeft() const;
    Timeline::Moment now() const { return timeline_.now(); }
    int drawCount() const { return chance_.drawCount(); }

private:
    enum class Phase { waiting, buffs, running, over };
    enum class SkillKind { normal, super };

    // The loop, in Fight.cpp.
    void runUntil(Timeline::Moment end);
    void battleBuff();
    void addBuff(Fighter& caster, const Buff& buff);
    void battleStart();
    void moralePk();
    void sortActionList();
    void battleLoop();
    void checkResult();
    void increaseActionProcess(Fighter& fighter);
    void roleAction();

    // One fighter's action, in FightActions.cpp.
    void doAction(Fighter& actor);
    void useSkill(Fighter& actor, SkillKind kind);
    void announce(Fighter& actor);
    void runSkill(Fighter& actor, SkillKind kind);
    bool canGetSuperSkillAttacker(Fighter& actor);
    Group findTargets(Fighter& actor, Targets targets);
    void perform(Fighter& actor, const Skill& skill, const Group& targets, double multiplier);
    void send(LLBattleRobot carrier, const Group& targets, Milliseconds delay,
              void (Fight::*land)(const LLBattleRobot&));
    void beAttack(const LLBattleRobot& carrier);
    void beHeal(const LLBattleRobot& carrier);
    void handOutShields(Fighter& actor, const Skill& skill, double multiplier);
    void intoDefenceState(Fighter& actor);
    void growBerserk(Fighter& actor, double multiplier);
    void endActionAfter(Milliseconds delay, Fighter& actor);

    const Grid& friendsOf(const Fighter& fighter) const { return fighter.isEnemy ? enemyGrid_ : playerGrid_; }
    const Grid& hostilesOf(const Fighter& fighter) const { return fighter.isEnemy ? playerGrid_ : enemyGrid_; }

    Side player_;
    Side enemy_;
    Grid playerGrid_{false};
    Grid enemyGrid_{true};
    Group actionList_;
    Chance chance_;
    FightListener silence_;
    FightListener* listener_ = &silence_;

    Timeline timeline_;
    Timeline::Moment nextTick_ = 0;
    double carriedMilliseconds_ = 0;

    Phase phase_ = Phase::waiting;
    Milliseconds clock_ = 0;  // runs only while somebody acts
    Milliseconds idleFor_ = 0;
    bool actionInProgress_ = false;
    bool announcing_ = false;
    bool held_ = false;
    bool won_ = false;
};

}  // namespace drel::battle
