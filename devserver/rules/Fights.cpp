/*
 * Builds the answer that describes a fight and, where the layout says that the server decides,
 * plays it out as well. The seed is spread into a fixed sequence of random numbers, which both
 * drives the rules here and goes into the answer. The same sides, cards and seed therefore give
 * the same result again, and stored battles rely on that for their replays.
 */
#include "devserver/rules/Fights.h"

#include "battle/FightAnswer.h"
#include "battle/rules/Fight.h"
#include "devserver/rules/Dice.h"
#include "devserver/rules/Refusal.h"

namespace drel::server {
namespace {

// A prime, so that a long fight doesn't meet the same numbers at the same rolls when the sequence repeats.
constexpr int kSequenceLength = 199;
// Numbers run from 0 to 9999.
constexpr int kRandomRange = 10000;

std::vector<int> randomSequence(std::uint32_t seed) {
    Dice dice(seed);
    std::vector<int> sequence(kSequenceLength);
    for (int& number : sequence) number = dice.below(kRandomRange);
    return sequence;
}

// Pairs fighters with troop entries by position, so both must be in the same order. The hit points
// go into the answer and are also returned.
std::vector<std::int64_t> recordHpLeft(const std::vector<battle::Fighter>& fighters, Json::Value& side) {
    std::vector<std::int64_t> hpLeft;
    for (Json::ArrayIndex index = 0; index < fighters.size(); ++index) {
        side["troop"][index]["retsthp"] = hpLeft.emplace_back(fighters[index].hp);
    }
    return hpLeft;
}

}  // namespace

PreparedFight prepareFight(eBattleType type, const Json::Value& playerSide, const Json::Value& enemySide,
                           const CardSource& cards, std::uint32_t seed) {
    const FightAnswerLayout* layout = FightAnswerLayout::of(type);
    if (!layout) throw std::logic_error("unknown battle type");

    PreparedFight fight{jsonObject()};
    // A reference into `fight.answer`, so what is written through it lands in the answer itself,
    // nested or not.
    Json::Value& parent = layout->parentKey ? fight.answer[layout->parentKey] : fight.answer;
    parent[layout->playerKey] = playerSide;
    parent[layout->enemyKey] = layout->bareEnemyTroop ? enemySide["troop"] : enemySide;
    // For these types the outcome and the hit points left stay unset, and the seed goes unused.
    if (!layout->serverDecides) return fight;

    // The fight is played from the answer as the client will read it, so the two cannot disagree.
    const std::vector<int> sequence = randomSequence(seed);
    FightAnswer read = FightAnswer::read(fight.answer, type, cards);
    battle::Fight rules({read.players, read.playerMorale}, {read.enemies, read.enemyMorale}, battle::Chance(sequence));
    fight.won = rules.playOut();
    // Has to come after `playOut`, as it records what the fight has left.
    fight.playerHpLeft = recordHpLeft(read.players, parent[layout->playerKey]);
    fight.enemyHpLeft = recordHpLeft(read.enemies, parent[layout->enemyKey]);
    parent["random"] = toJson(sequence);
    parent["result"] = fight.won;
    return fight;
}

void answerAgain(Json::Value& answer, int settledFight, const Json::Value& settledAnswer, int fight) {
    // Fight 0 is refused even when the settled one is 0 too, so two unset numbers don't pass for a
    // match.
    require(settledFight == fight && fight != 0, "大哥,这场战斗已经结束");
    // Copied key by key, so what the answer already holds under other names stays.
    for (const std::string& key : settledAnswer.getMemberNames()) answer[key] = settledAnswer[key];
}

}  // namespace drel::server
