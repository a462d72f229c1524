// What a fight tells whoever shows it. Each call comes after the change that it reports, and decides nothing.
#pragma once

#include <cstdint>

#include "battle/rules/Grid.h"
#include "battle/rules/LLBattleRobot.h"
#include "battle/rules/Skills.h"

namespace drel::battle {

class FightListener {
public:
    virtual ~FightListener() = default;

    virtual void buffCast(const Fighter& /*caster*/, const Buff&, const Group& /*receivers*/) {}
    virtual void buffDone() {}
    virtual void fightStarted() {}

    // `reached` is the gauge before a full one was taken off it.
    virtual void gaugeRose(const Fighter&, std::int64_t /*reached*/) {}
    virtual void clockMoved() {}

    virtual void actionBegan(const Fighter& /*actor*/) {}
    virtual void announcementOpened(const Fighter& /*actor*/) {}
    virtual void skillUsed(const Fighter& /*actor*/, const Skill&, const Group& /*targets*/) {}
    virtual void actionEnded(const Fighter& /*actor*/) {}

    virtual void hitLanded(const Fighter& /*target*/, const HitOutcome&) {}
    virtual void healLanded(const Fighter& /*target*/, const HealOutcome&) {}
    virtual void lifeStolen(const Fighter& /*attacker*/, int /*amount*/) {}
    virtual void shieldsGiven(const Fighter& /*giver*/, const Group& /*receivers*/) {}
    virtual void defenceStateEntered(const Fighter&) {}
    virtual void died(const Fighter&) {}

    // Not called for a fight that is skipped.
    virtual void fightEnded(bool /*won*/) {}
};

}  // namespace drel::battle
