/*
 * Drives a fight from buffs to outcome by running two sources of work in time order: a tick every
 * 100 ms and the steps waiting on the timeline. Buffs are cast one after another, each step
 * starting the next, and when none is left the ticks begin. A tick either fills the gauges and
 * lets a ready fighter act, or, while an action is under way, only moves the fight clock. Actions
 * are carried out in FightActions.cpp and come back through roleAction, with actionInProgress_ and
 * announcing_ telling the loop to wait.
 */
#include "battle/rules/Fight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Arithmetic.h"

namespace drel::battle {
namespace {

constexpr Milliseconds kSecond = 1000;
constexpr Milliseconds kTick = 100;
constexpr Milliseconds kTimeLimit = 180 * kSecond;

bool anyAlive(const Side& side) { return std::ranges::any_of(side.fighters, &Fighter::alive); }

}  // namespace

Side::Side(std::vector<Fighter>& troop, int morale) : morale(morale) {
    // Pointers into the caller's vector are kept, so the vector must not grow or shrink while the
    // fight lives.
    for (Fighter& fighter : troop) fighters.push_back(&fighter);
}

Fight::Fight(Side player, Side enemy, Chance chance)
    : player_(std::move(player)), enemy_(std::move(enemy)), chance_(std::move(chance)) {
    // A fighter off the grid is left out here but stays in the side's list, so it still counts as
    // alive for the result.
    for (Fighter* fighter : player_.fighters) playerGrid_.place(*fighter);
    for (Fighter* fighter : enemy_.fighters) enemyGrid_.place(*fighter);
}

void Fight::setListener(FightListener* listener) { listener_ = listener ? listener : &silence_; }

void Fight::begin() {
    if (phase_ != Phase::waiting) return;
    phase_ = Phase::buffs;
    battleBuff();
}

void Fight::advance(double seconds) {
    double whole = 0;
    carriedMilliseconds_ = std::modf(carriedMilliseconds_ + std::max(seconds, 0.0) * kSecond, &whole);
    const Timeline::Moment end = timeline_.now() + truncated<Milliseconds>(whole);
    runUntil(end);
    timeline_.moveTo(end);
}

bool Fight::playOut() {
    // A held loop moves neither the clock nor the idle time, so without this the run would not
    // reach an end.
    held_ = false;
    begin();
    runUntil(std::numeric_limits<Timeline::Moment>::max());
    return won_;
}

void Fight::runUntil(Timeline::Moment end) {
    while (true) {
        const bool stepIsDue = !timeline_.isEmpty() && timeline_.nextDue() <= end;
        // A tick goes before a step due at the same moment. An action started at 1000 that ends at
        // 1800 is thus charged for the ticks 1100 to 1800, its full 800 ms.
        if (isRunning() && nextTick_ <= (stepIsDue ? timeline_.nextDue() : end)) {
            timeline_.moveTo(std::exchange(nextTick_, nextTick_ + kTick));
            battleLoop();
        } else if (stepIsDue) {
            timeline_.runNext();
        } else {
            return;
        }
    }
}

// What was still under way would change the server's hit points, so it lands nowhere.
void Fight::skip() {
    phase_ = Phase::over;
    timeline_.clear();
    for (const Side* side : {&player_, &enemy_}) {
        for (Fighter* fighter : side->fighters) {
            fighter->hp = fighter->hpFromServer;
            const bool wasAlive = std::exchange(fighter->alive, fighter->hp > 0);
            if (wasAlive && !fighter->alive) listener_->died(*fighter);
        }
    }
}

int Fight::secondsLeft() const { return (kTimeLimit - clock_) / kSecond; }

// The sides take turns, location by location.
void Fight::battleBuff() {
    if (phase_ != Phase::buffs) return;
    for (int location = 1; location <= kGridPlaces; ++location) {
        for (Fighter* fighter : {playerGrid_.at(location), enemyGrid_.at(location)}) {
            // The flag is cleared before the lookup, so a fighter with an unknown buff is passed
            // over once and the rescan after each buff moves on.
            if (!fighter || !std::exchange(fighter->buffPending, false)) continue;
            if (const Buff* buff = findBuff(fighter->buffSkill)) return addBuff(*fighter, *buff);
        }
    }
    battleStart();
}

void Fight::addBuff(Fighter& caster, const Buff& buff) {
    const Group receivers = buff.wholeSide ? friendsOf(caster).getLivingGroup() : Group{&caster};
    listener_->buffCast(caster, buff, receivers);
    // The receivers are copied because the step runs after this method has returned; the caster
    // and the buff outlive it.
    timeline_.after(buff.doneAfter, [this, &caster, &buff, receivers] {
        if (phase_ != Phase::buffs) return;
        // Values that already contain the buff are not raised twice, but the cast takes the same
        // time and is reported alike.
        if (!caster.buffedByServer) {
            for (Fighter* receiver : receivers) buff.apply(*receiver);
        }
        listener_->buffDone();
        battleBuff();
    });
}

void Fight::battleStart() {
    moralePk();
    sortActionList();
    phase_ = Phase::running;
    nextTick_ = timeline_.now() + kTick;
    listener_->fightStarted();
}

void Fight::moralePk() {
    if (player_.morale == enemy_.morale) return;
    for (Fighter* fighter : (player_.morale > enemy_.morale ? player_ : enemy_).fighters) fighter->moraleWin();
}

void Fight::sortActionList() {
    actionList_ = player_.fighters;
    actionList_.insert(actionList_.end(), enemy_.fighters.begin(), enemy_.fighters.end());
    // Equal speeds keep their order, so the player's fighters go before the enemy's.
    std::ranges::stable_sort(actionList_, std::greater(), &Fighter::speed);
}

void Fight::battleLoop() {
    if (held_ || announcing_) return;
    checkResult();
    if (!isRunning()) return;

    if (actionInProgress_) {
        clock_ += kTick;
        idleFor_ = 0;
        listener_->clockMoved();
        return;
    }
    idleFor_ += kTick;
    for (Fighter* fighter : actionList_) increaseActionProcess(*fighter);
    roleAction();
}

// Troops that can never act (no speed, no place on the grid) would stop the clock for good, so idling is limited too.
void Fight::checkResult() {
    // Losing is tested first, so two sides wiped out together count as a defeat.
    const bool lost = clock_ >= kTimeLimit || idleFor_ >= kTimeLimit || !anyAlive(player_);
    if (!lost && anyAlive(enemy_)) return;
    won_ = !lost;
    phase_ = Phase::over;
    listener_->fightEnded(won_);
}

void Fight::increaseActionProcess(Fighter& fighter) {
    if (!fighter.alive) return;
    fighter.gauge += fighter.speed;
    listener_->gaugeRose(fighter, fighter.gauge);
    if (fighter.gauge < kFullGauge) return;
    // The surplus is kept: at speed 700 the 35th tick reaches 24500 and leaves 500 for the next
    // round.
    fighter.gauge -= kFullGauge;
    fighter.ready = true;
}

void Fight::roleAction() {
    const auto next = std::ranges::find_if(actionList_, &Fighter::isCanAction);
    // Also reached when an action ends, so all who are ready act in turn before the gauges rise
    // again.
    actionInProgress_ = isRunning() && next != actionList_.end();
    if (actionInProgress_) doAction(**next);
}

}  // namespace drel::battle
