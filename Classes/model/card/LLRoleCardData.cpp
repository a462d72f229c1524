/*
 * Works out what a general's round and star mean for his name, level limit, attributes and prices.
 * The round is one running number across three tiers, and tierOf turns it into the index that the
 * title and level tables use. Attributes come from the base and growth values of the card entry,
 * scaled by the round percent, which is never below 1. Relations are turned into display text from
 * a table of formats.
 */
#include "model/card/LLRoleCardData.h"

#include "core/Arithmetic.h"
#include "core/data/LLDescManager.h"
#include "engine/base/Format.h"
#include "model/card/Formulas.h"

namespace drel {
namespace {

constexpr int kRoundsInTier = 12;

// By relation type, from 1.
constexpr const char* kRelationTexts[] = {
    "攻击提高%d%%|与%s同时上阵", "防御提高%d%%|与%s同时上阵", "血量提高%d%%|与%s同时上阵", "速度提高%d%%|与%s同时上阵",
    "攻击提高%d%%|装备%s",       "防御提高%d%%|装备%s",       "血量提高%d%%|装备%s",       "速度提高%d%%|装备%s",
};

// 0 mortal, 1 divine, 2 sacred.
int tierOf(int round) {
    // Rounds 0 to 12 give 0, 13 to 25 give 1, and 26 onwards give 2.
    if (round > LLRoleCardData::kLastDivineRound) return 2;
    return round > LLRoleCardData::kLastMortalRound ? 1 : 0;
}

}  // namespace

LLRoleCardData::LLRoleCardData(const CardEntry& entry)
    : LLFightCardData(entry),
      buffId_(entry.buffId),
      skillId_(entry.skillId),
      normalSkillId_(entry.normalSkillId),
      battleType_(entry.battleType),
      jobIcon_(entry.jobIcon),
      relations_(entry.relations) {
    LLBaseCardData::setRoundPercent(1);
}

std::string LLRoleCardData::getCardName() const {
    constexpr const char* kTitles[] = {"", "神·", "圣·"};
    return kTitles[tierOf(getRound())] + LLBaseCardData::getCardName();
}

float LLRoleCardData::getRealStar() const {
    // A general of 3 stars counts as 3.5 from round 13 on; other stars gain nothing.
    const bool gainsHalfStar = (star_ == 3 || star_ == 4) && getRound() > kLastMortalRound;
    return static_cast<float>(star_) + (gainsHalfStar ? 0.5f : 0.0f);
}

int LLRoleCardData::getShowRound() const {
    const int tier = tierOf(getRound());
    if (tier == 0) return getRound();
    // The higher tiers span 13 rounds each, the first shown as 0. Round 13 gives 13 - 13 = 0,
    // round 20 gives 7, round 25 gives 12, and round 26 starts again at 26 - 26 = 0.
    const int inTier = getRound() - tier * (kRoundsInTier + 1);
    return inTier == 0 ? 0 : (inTier - 1) % kRoundsInTier + 1;
}

// Keeps the factor at 1 or more. A camp record without a rate arrives as 0 and becomes 1, and "not
// a number" fails the comparison and becomes 1 too.
void LLRoleCardData::setRoundPercent(float percent) { LLBaseCardData::setRoundPercent(percent > 1 ? percent : 1); }

int LLRoleCardData::maxRound() const {
    if (star_ < 3) return kLastMortalRound;
    return star_ == 3 ? kLastDivineRound : kLastSacredRound;
}

int LLRoleCardData::getMaxLevel() const {
    constexpr int kMaxLevels[] = {80, 90, 100};
    return kMaxLevels[tierOf(getRound())];
}

// The round itself is ignored; it affects a general's attributes only through the percent.
Attributes<int> LLRoleCardData::attributesAt(int level, int, double roundPercent) const {
    Attributes<int> result;
    result.atk = LLTools::roleAtk(base_.atk, level, growth_.atk, roundPercent);
    result.def = LLTools::roleDef(base_.def, level, growth_.def, roundPercent);
    result.hp = LLTools::roleHp(base_.hp, level, growth_.hp, roundPercent);
    result.speed = LLTools::roleSpeed(base_.speed, level, growth_.speed, roundPercent);
    // Critical and dodge take no round percent, and their growth loses its fraction: 2.9 counts as
    // 2, a negative value as 0.
    result.crit = LLTools::roleCrit(base_.crit, level, truncated<unsigned>(growth_.crit));
    result.dodge = LLTools::roleDodge(base_.dodge, level, truncated<unsigned>(growth_.dodge));
    return result;
}

int LLRoleCardData::sellPrice() const {
    // A price set on the card goes before the formula; 0 means that none is set.
    return getAddMoney() != 0 ? getAddMoney() : static_cast<int>(LLTools::roleSellPrice(star_, getLevel()));
}

int LLRoleCardData::offerExp() const { return LLTools::offerExpOfRolecard(getLevel(), star_, getAddExp()); }

int LLRoleCardData::offerGodAnimalExp() const { return LLTools::offerGoldAnimalExp(star_); }

std::vector<std::string> LLRoleCardData::getRsTextArray() const {
    std::vector<std::string> texts;
    // A relation of unknown type still adds an empty text, so the texts keep the same indices as
    // the relations.
    for (const CardRelation& relation : relations_) texts.push_back(textOfCardMatch(relation));
    return texts;
}

std::string LLRoleCardData::textOfCardMatch(const CardRelation& relation) {
    // Types count from 1 and the table from 0. Type 2 with 15 percent and the names A and B gives
    // "防御提高15%|与A,B同时上阵".
    if (relation.type < 1 || relation.type > std::ssize(kRelationTexts)) return "";
    std::string names;
    for (int cardId : relation.cardIds) {
        if (!names.empty()) names += ',';
        names += LLDescManager::shareDesc()->getCardNameByCardTextId(textIdOfCard(cardId));
    }
    return strf(kRelationTexts[relation.type - 1], relation.percent, names);
}

}  // namespace drel
