/*
 * Turns a card's star, level and round into the figures that the growth screens show, and a server
 * answer into horse cards. Nothing is kept between calls: the results follow from the arguments
 * and the shared formulas. Previews ask for the round after the card's own, while a level-up
 * result works backwards from a card that has already been raised.
 */
#include "cards/growth/equipment/EquipGrowth.h"

#include <algorithm>
#include <cmath>

#include "core/Arithmetic.h"
#include "model/card/LLCardDataFactory.h"

namespace drel::growth {

// Priced for the round to come: a piece at round 3 asks for the cost of round 4. Negative stars
// and rounds count as 0.
RefineCost temperCost(const LLEquipCardData& equip) {
    return LLTools::needMaterialToRefine(std::max(equip.getStar(), 0), std::max(plus(equip.getRound(), 1), 0));
}

// The product is taken in single precision before the floor, as the figures have always been shown.
int temperPercent(double roundPercent, int round) {
    // 0.29 x 100 x 1 is 28.999999999999996 in double precision and would floor to 28; single
    // precision rounds it to 29 first.
    return truncated<int>(std::floor(static_cast<float>(roundPercent * 100 * round)));
}

// No factor of 100 here: 0.29 at round 10 is 2.9, which gives 2.
int extraPerTenLevels(double roundPercent, int round) {
    return truncated<int>(std::floor(static_cast<float>(roundPercent * round)));
}

// The card must already hold its new level. The old one is counted back, never below 1: level 12
// after 5 gained was 7. Only the level differs between the two attribute figures, as both use the
// card's present round and round percent.
EquipLevelResult equipLevelResult(const LLEquipCardData& equip, int levelsGained) {
    EquipLevelResult result;
    result.newLevel = equip.getLevel();
    result.oldLevel = std::max(minus(result.newLevel, levelsGained), 1);
    const auto level = static_cast<unsigned>(result.oldLevel);
    switch (equip.getCardSubType()) {
        case kCardSubTypeWeapon:
            result.icon = "atk_icon.png";
            result.before = LLTools::equipAtk(equip.getBaseAtk(), level, equip.getAtkGrowth(), equip.getRound(),
                                              equip.getRoundPercent());
            result.after = equip.getAtk();
            break;
        case kCardSubTypeArmor:
            result.icon = "def_icon.png";
            result.before = LLTools::equipDef(equip.getBaseDef(), level, equip.getDefGrowth(), equip.getRound(),
                                              equip.getRoundPercent());
            result.after = equip.getDef();
            break;
        case kCardSubTypeOrnament:
            result.icon = "hp_icon.png";
            result.before = LLTools::equipHp(equip.getBaseHp(), level, equip.getHpGrowth(), equip.getRound(),
                                             equip.getRoundPercent());
            result.after = equip.getHp();
            break;
        default: break;
    }
    return result;
}

int horsePrice(const LLEquipCardData& horse, int knownPrice) {
    // Zero is a price like any other and is kept; only a negative one falls back to the formula.
    return knownPrice >= 0 ? knownPrice : LLTools::needMoneyHorseJinjie(plus(horse.getRound(), 1), horse.getStar());
}

HorseStage horseAfterStage(const LLEquipCardData& horse) {
    // At the tenth stage the next stage is the tenth again, so the preview never goes past the
    // last one.
    const int next = std::min(plus(horse.getRound(), 1), kHighestHorseRound);
    // The rate is looked up by star, not taken from the horse's own round percent.
    const double rate = LLTools::getRefineAttrGrownrate(kCardSubTypeHorse, std::max(horse.getStar(), 0));
    return {static_cast<int>(
                LLTools::equipSpeed(horse.getBaseSpeed(), horse.getLevel(), horse.getSpeedGrowth(), next, rate)),
            horse.getTemperAttr2AtRelv(next)};
}

CardArray horseMaterials(const LLJson& answer) {
    CardArray materials;
    // Pills carry their card id in "ctid" and their package id in "lid"; the horses below use
    // "tid" and "cid". Records of another type are skipped.
    for (LLJson record : answer["item"]) {
        LLBaseCardData* pill = makeCard(record["ctid"].toInt());
        if (pill->getCardType() != kCardTypeItem) continue;
        pill->setIdInPackage(record["lid"].toInt());
        pill->setNum(record["num"].toInt());
        materials.push_back(pill);
    }
    for (LLJson record : answer["horse"]) {
        LLBaseCardData* horse = makeCard(record["tid"].toInt());
        if (horse->getCardSubType() != kCardSubTypeHorse) continue;
        horse->setIdInPackage(record["cid"].toInt());
        horse->setRound(std::clamp(record["round"].toInt(), 0, kHighestHorseRound));
        // The level belongs to the whole answer, so all horses of one answer share it.
        horse->setLevel(answer["rolelv"].toInt());
        horse->setRoundPercent(static_cast<float>(record["roundrate"].toDouble()));
        materials.push_back(horse);
    }
    return materials;
}

}  // namespace drel::growth
