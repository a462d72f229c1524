/*
 * Turns two armies into the JSON answer that describes a fight and, for the battle types that the
 * server decides, plays the fight out. Armies come from a camp through `armyOf`, or are put
 * together from single cards with `soldierOf`. `prepareFight` writes both sides where the type's
 * layout wants them. If the server decides, it then draws a random sequence from the seed, plays
 * the fight and puts the outcome into both the answer and the returned armies.
 */
#include "devserver/battle/Fights.h"

#include <random>

#include "battle/FightAnswer.h"
#include "battle/rules/Fight.h"
#include "model/card/CardDatabase.h"
#include "model/card/LLBaseCamp.h"

namespace drel::server {
namespace {

// A prime, so that a long fight doesn't meet the same numbers at the same rolls when the sequence repeats.
constexpr int kSequenceLength = 199;
// Rolls are taken modulo this, so they run from 0 to 9999.
constexpr int kRandomRange = 10000;

// The general starts unhurt: `stats.hp` fills both the current and the greatest hit points.
Soldier soldierOf(const LLRoleCardData& general, int location, const Attributes<int>& stats) {
    return {general.getCardId(), location, general.getRound(), stats, stats.hp, stats.hp};
}

Json::Value troopRecord(const Soldier& soldier) {
    return jsonObject({{"tid", soldier.tid},
                       {"loc", soldier.location},
                       {"round", soldier.round},
                       {"atk", soldier.stats.atk},
                       {"def", soldier.stats.def},
                       {"speed", soldier.stats.speed},
                       {"crit", soldier.stats.crit},
                       {"dodge", soldier.stats.dodge},
                       {"antcrit", soldier.stats.antCrit},
                       {"antdodge", soldier.stats.antDodge},
                       {"hp", soldier.hp},
                       {"mhp", soldier.maxHp},
                       {"canreborn", soldier.canReborn},
                       {"buffed", soldier.buffed}});
}

Json::Value sideRecord(const Army& army) {
    Json::Value troop(Json::arrayValue);
    for (const Soldier& soldier : army.troop) troop.append(troopRecord(soldier));
    return jsonObject({{"troop", troop}, {"morale", army.morale}});
}

// The standard fixes the output of `mt19937` but not that of its distributions, so the plain
// remainder gives the same sequence for a seed with every library.
std::vector<int> randomSequence(std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::vector<int> sequence(kSequenceLength);
    for (int& number : sequence) number = static_cast<int>(generator() % kRandomRange);
    return sequence;
}

// Fighters, soldiers and troop records are matched by index alone, so all three must keep the same
// order. "hp" in the record stays as it was at the start, and "retsthp" is added beside it.
void recordHpLeft(const std::vector<battle::Fighter>& fighters, Army& army, Json::Value& side) {
    for (Json::ArrayIndex index = 0; index < fighters.size(); ++index) {
        army.troop[index].hp = fighters[index].hp;
        side["troop"][index]["retsthp"] = fighters[index].hp;
    }
}

}  // namespace

std::int64_t Army::totalHp() const {
    std::int64_t total = 0;
    for (const Soldier& soldier : troop) total += soldier.hp;
    return total;
}

Army armyOf(const LLBaseCamp& camp) {
    Army army{.morale = static_cast<int>(camp.getMorale())};
    for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
        const LLRoleCardData* general = camp.roleAtIndex(unit);
        // Empty units and generals off the grid are skipped, so an index in `troop` is not a unit
        // number.
        if (!general || !battle::isOnGrid(general->getFightIdx())) continue;
        army.troop.push_back(soldierOf(*general, general->getFightIdx(), camp.totalsOfUnit(unit)));
    }
    return army;
}

Soldier soldierOf(const CardSource& cards, int tid, int level, int location, int round) {
    auto* general = cards.getCardData(tid, level)->as<LLRoleCardData>();
    // A card that is no general gives a soldier with zero stats and no hit points.
    if (!general) return {tid, location, round};
    general->setRound(round);
    general->setRoundPercent(LLTools::roleRoundPercent(round));
    return soldierOf(*general, location, general->attributes());
}

PreparedFight prepareFight(eBattleType type, Army player, Army enemy, const CardSource& cards, std::uint32_t seed) {
    PreparedFight fight{jsonObject(), false, std::move(player), std::move(enemy)};
    const FightAnswerLayout* layout = FightAnswerLayout::of(type);
    // A type without a layout gets an empty object, and its armies come back unchanged.
    if (!layout) return fight;

    Json::Value& parent = layout->parentKey ? fight.answer[layout->parentKey] : fight.answer;
    parent[layout->playerKey] = sideRecord(fight.player);
    parent[layout->enemyKey] = layout->bareEnemyTroop ? sideRecord(fight.enemy)["troop"] : sideRecord(fight.enemy);
    // Here `won` stays false without meaning a defeat, and the seed goes unused.
    if (!layout->serverDecides) return fight;

    // The fight is played from the answer as the client will read it, so the two cannot disagree.
    const std::vector<int> sequence = randomSequence(seed);
    FightAnswer read = FightAnswer::read(fight.answer, type, cards);
    fight.won = battle::Fight({read.players, read.playerMorale}, {read.enemies, read.enemyMorale}, battle::Chance(sequence))
                    .playOut();
    // The client gets the very sequence that the fight was played with.
    parent["random"] = toJson(sequence);
    parent["result"] = fight.won;
    recordHpLeft(read.players, fight.player, parent[layout->playerKey]);
    recordHpLeft(read.enemies, fight.enemy, parent[layout->enemyKey]);
    return fight;
}

}  // namespace drel::server
