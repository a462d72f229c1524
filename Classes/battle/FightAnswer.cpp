/*
 * Turns a fight answer into two lists of fighters, with morale and, where the server decides the
 * fight, its verdict and random values. A constant table, looked up by kind, tells the reader
 * which members to open. Each troop record becomes a fighter, and its card then adds the picture
 * and, for a general, the skills. The tutorial stage also gets fixed allies. No state is kept
 * between calls.
 */
#include "battle/FightAnswer.h"

#include <algorithm>

#include "model/card/CardDatabase.h"
#include "model/card/LLRoleCardData.h"

namespace drel {
namespace {

using battle::Fighter;
using enum FightAnswerLayout::Area;

// Keys that a row leaves out take the defaults "enemydata" and "roledata", at the top of the
// answer. A kind added to eBattleType without a row here would read as a fight with nobody on
// either side.
constexpr FightAnswerLayout kLayouts[] = {
    {.type = kBattleTypeTask, .area = named, .bareEnemyTroop = true},
    {.type = kBattleTypeDungeons, .area = named, .bareEnemyTroop = true},
    {.type = kBattleTypePk, .area = random, .hasMorale = true},
    {.type = kBattleTypeGuideTask, .area = named, .bareEnemyTroop = true},
    {.type = kBattleTypeBaZhen, .area = random, .serverDecides = true},
    {.type = kBattleTypeRob, .area = random, .hasMorale = true},
    {.type = kBattleTypeAdventure, .area = random},
    {.type = kBattleTypeEliteTask, .area = named, .bareEnemyTroop = true},
    {.type = kBattleTypeUnionTask, .area = random},
    {.type = kBattleTypeUnionHero, .area = random},
    {.type = kBattleTypeReplay,
     .area = named,
     .hasMorale = true,
     .serverDecides = true,
     .enemyKey = "rivaltroop",
     .playerKey = "troop"},
    {.type = kBattleTypeUnionWar,
     .area = none,
     .hasMorale = true,
     .serverDecides = true,
     .enemyKey = "enemyData",
     .playerKey = "playerData",
     .parentKey = "battleresult"},
    {.type = kBattleTypePkContest, .area = random, .hasMorale = true, .serverDecides = true},
    {.type = kBattleTypeHuLaoGuan, .area = random, .serverDecides = true},
    {.type = kBattleTypeZhanXianRen, .area = random, .serverDecides = true},
    {.type = kBattleTypeWorldBoss, .area = random, .serverDecides = true},
};

struct TutorialAlly {
    int tid;
    int location;
    int atk;
    int speed;
};

// In order: card, place, attack and speed. The other values, alike for all of them, are set in
// initGuiderPlayerInfo.
constexpr TutorialAlly kTutorialAllies[] = {{10000, 4, 120, 1200}, {10100, 6, 120, 1200}, {10101, 2, 80, 1000}};

// A card that is no general stands on the field without skills.
void learnFromCard(Fighter& fighter, const CardSource& cards) {
    LLBaseCardData* card = cards.getCardData(fighter.tid);
    fighter.pictureId = card->getIconId();
    auto* general = card->as<LLRoleCardData>();
    if (!general) return;
    fighter.learn({general->getIntRealStar(), general->getBattleType(), general->getBuffId(),
                   general->getNormalSkillId(), general->getSkillId()});
}

Fighter readFighter(const LLJson& record, const CardSource& cards) {
    // maxHp takes the larger of the two values, so "hp" 800 with "mhp" 500 gives 800 and nobody
    // starts above the maximum. Rebirth is allowed when "canreborn" is absent; it must be present
    // and false to forbid it.
    Fighter fighter{
        .tid = record["tid"].toInt(),
        .round = record["round"].toInt(),
        .location = record["loc"].toInt(),
        .atk = record["atk"].toInt(),
        .def = record["def"].toInt(),
        .speed = record["speed"].toInt(),
        .hp = record["hp"].toInt64(),
        .maxHp = std::max(record["hp"].toInt64(), record["mhp"].toInt64()),
        .hpFromServer = record["retsthp"].toInt64(),
        .crit = record["crit"].toInt(),
        .antiCrit = record["antcrit"].toInt(),
        .dodge = record["dodge"].toInt(),
        .antiDodge = record["antdodge"].toInt(),
        .buffedByServer = record["buffed"].toBool(),
        .rebirthAllowed = !record.has("canreborn") || record["canreborn"].toBool(),
    };
    learnFromCard(fighter, cards);
    return fighter;
}

void initBattleRole(std::vector<Fighter>& side, const LLJson& troop, bool isEnemy, eBattleType type,
                    const CardSource& cards) {
    for (LLJson record : troop) {
        Fighter& fighter = side.emplace_back(readFighter(record, cards));
        fighter.isEnemy = isEnemy;
        // Only the player's own side in a live fight announces; in a replay neither side does.
        fighter.announcesSuperSkill = !isEnemy && type != kBattleTypeReplay;
    }
}

void initGuiderPlayerInfo(std::vector<Fighter>& side, const CardSource& cards) {
    for (const TutorialAlly& ally : kTutorialAllies) {
        Fighter fighter{.tid = ally.tid, .location = ally.location, .atk = ally.atk, .def = 50, .speed = ally.speed};
        fighter.hp = fighter.maxHp = 500;
        fighter.crit = fighter.dodge = 500;
        learnFromCard(fighter, cards);
        // These follow learnFromCard, which hands the card's buff to the fighter; set before it,
        // the zeros could be overwritten.
        fighter.buffSkill = 0;
        fighter.actionCount = 0;
        side.push_back(fighter);
    }
}

}  // namespace

const FightAnswerLayout* FightAnswerLayout::of(eBattleType type) {
    const auto* layout = std::ranges::find(kLayouts, type, &FightAnswerLayout::type);
    return layout == std::end(kLayouts) ? nullptr : layout;
}

FightAnswer FightAnswer::read(const LLJson& answer, eBattleType type, const CardSource& cards) {
    FightAnswer fight;
    const FightAnswerLayout* layout = FightAnswerLayout::of(type);
    if (!layout) return fight;

    // In a union war the enemy's troop lies at "battleresult", "enemyData", "troop"; in a campaign
    // stage "enemydata" is the troop itself.
    const LLJson parent = layout->parentKey ? answer[layout->parentKey] : answer;
    const LLJson enemy = parent[layout->enemyKey];
    const LLJson player = parent[layout->playerKey];
    initBattleRole(fight.enemies, layout->bareEnemyTroop ? enemy : enemy["troop"], true, type, cards);
    // The allies join the list ahead of the player's own troop. "taskid" is read from the answer
    // itself, not from the parent.
    if (type == kBattleTypeGuideTask && answer["taskid"].toInt() == kTutorialStage) {
        initGuiderPlayerInfo(fight.players, cards);
    }
    initBattleRole(fight.players, player["troop"], false, type, cards);

    if (layout->hasMorale) {
        fight.enemyMorale = enemy["morale"].toInt();
        fight.playerMorale = player["morale"].toInt();
    }
    // For the other kinds isWin stays false and random stays empty, so a caller must check the
    // layout before reading a verdict from them.
    if (layout->serverDecides) {
        fight.isWin = parent["result"].toBool();
        fight.random = parent["random"];
    }
    return fight;
}

}  // namespace drel
