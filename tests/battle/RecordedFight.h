// A six-against-six fight with buffs, popups, random targets, shields and rebirths, and a log of what a fight does.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/Fight.h"
#include "engine/base/Format.h"

namespace drel::battle {

// Owns the fighters that its fights work on, so it must outlive them. A fight leaves its wounds
// behind, and a fresh object is needed to play the same fight again.
struct RecordedFight {
    RecordedFight() {
        enlist(players, 2, {5, 1, kBossBuffSkill, kHackingSkill, kVimpireVerticalAttackSkill});
        enlist(players, 1, {4, 2, kToughBuffSkill, kHackingSkill, kBerserkerStateSkill});
        enlist(players, 5, {5, 3, kSnipeBuffSkill, kWeakThunderSkill, kThunderSkill});
        enlist(players, 6, {3, 2, kInsightBuffSkill, kShotSkill, kShotRandomSkill});
        enlist(players, 7, {4, 3, kBrokenBuffSkill, kWeakCureSkill, kAoeShieldSkill});
        enlist(players, 9, {5, 1, kBrokenBuffSkill, kWeakFireSkill, kWildfireSkill});
        enlist(enemies, 1, {5, 3, kToughBuffSkill, kHackingSkill, kDefenceStateSkill});
        enlist(enemies, 3, {4, 2, kBossBuffSkill, kHackingSkill, kTankHitSkill});
        enlist(enemies, 4, {3, 1, kSnipeBuffSkill, kWeakIceSkill, kWildIceSkill});
        enlist(enemies, 5, {5, 2, kBrokenBuffSkill, kHackingSkill, kHorizontalAttackSkill});
        enlist(enemies, 8, {4, 3, kInsightBuffSkill, kShotSkill, kShotBackRowSkill});
        enlist(enemies, 9, {3, 1, kToughBuffSkill, kWeakCureSkill, kWildCureSkill});
        // A fixed sequence in place of real chance: 1 gives 7919, 2 gives 31676 % 10007 = 1655.
        // The largest product is about 74.5 million and fits an int. A fight with more than 97
        // draws goes through the list again.
        for (int index = 1; index <= 97; ++index) random.push_back(index * index * 7919 % 10007);
    }

    void enlist(std::vector<Fighter>& troop, int location, const GeneralTraits& traits) {
        // The side is told by the address of the troop, so only the two members of this object may
        // be passed. The stats follow from location and stars: at location 2 with five stars,
        // attack is 760, defence 180, speed 1272 and hit points 3900.
        Fighter fighter{.round = 20 + location, .location = location, .isEnemy = &troop == &enemies};
        fighter.atk = 700 + 30 * location;
        fighter.def = 200 - 10 * location;
        fighter.speed = 900 + 70 * traits.star + 11 * location;
        fighter.hp = fighter.maxHp = 4200 - 150 * location;
        fighter.crit = fighter.antiDodge = 2000;
        fighter.dodge = fighter.antiCrit = 1500;
        // Only the player's super skills open the popup that stops the clock.
        fighter.announcesSuperSkill = !fighter.isEnemy;
        // The round must be set by now, because what a fighter learns depends on it as well as on
        // the stars.
        fighter.learn(traits);
        troop.push_back(fighter);
    }

    Fight fight() { return Fight({players, 10}, {enemies, 20}, Chance(random)); }

    std::vector<Fighter> players;
    std::vector<Fighter> enemies;
    std::vector<int> random;
};

// One line for each event: "2400 p2 uses 20400", where p2 is the player's fighter at location 2.
class FightLog : public FightListener {
public:
    // The fight calls this log until another listener is set. If the log dies before the fight, it
    // has to be detached first, as BattleFight's play() does.
    explicit FightLog(Fight& fight) : fight_(fight) { fight.setListener(this); }

    void buffCast(const Fighter& caster, const Buff& buff, const Group&) override { add(caster, "casts", buff.id); }
    void announcementOpened(const Fighter& actor) override { add(actor, "announces", actor.superSkill); }
    void skillUsed(const Fighter& actor, const Skill& skill, const Group&) override { add(actor, "uses", skill.id); }
    // The number is the count of actions including the one that ends here.
    void actionEnded(const Fighter& actor) override { add(actor, "ends", actor.actionCount); }
    // This is the damage of the hit, which can exceed the hit points that the target had left.
    void hitLanded(const Fighter& target, const HitOutcome& hit) override { add(target, "loses", hit.damage); }
    void healLanded(const Fighter& target, const HealOutcome& heal) override { add(target, "gains", heal.amount); }
    void lifeStolen(const Fighter& attacker, int amount) override { add(attacker, "steals", amount); }
    void fightEnded(bool won) override { lines.push_back(strf("%d %s", fight_.now(), won ? "won" : "lost")); }

    std::vector<std::string> lines;

private:
    // The time is read from the fight at the moment of the event, in milliseconds.
    void add(const Fighter& fighter, const char* verb, int number) {
        lines.push_back(
            strf("%d %s%d %s %d", fight_.now(), fighter.isEnemy ? "e" : "p", fighter.location, verb, number));
    }

    Fight& fight_;
};

}  // namespace drel::battle
