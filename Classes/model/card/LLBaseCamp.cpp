/*
 * Builds a formation from a player's record and works out what its units are worth in battle.
 * Reading goes unit by unit: each card record becomes a card from the given source, gets its place
 * and round, and lands in the general's or an equipment slot; the beasts follow. Totals are
 * computed anew on each call from the cards, the fulfilled relations and the beast levels, so a
 * change to any of them shows in the next call. Relations of generals look at the whole formation,
 * those of equipment only at the unit itself.
 */
#include "model/card/LLBaseCamp.h"

#include <algorithm>

#include "core/Arithmetic.h"
#include "core/LLJson.h"
#include "model/card/LLCardDataFactory.h"

namespace drel {
namespace {

// 4 + 4 = 8, the highest relation type that equipment can fulfil.
constexpr int kLastRelationType = kRelationSpeed + CardRelation::kEquipTypeOffset;

// In the order of the sub types, from the weapon's.
constexpr RefPtr<LLEquipCardData> CampUnit::*kSlots[] = {&CampUnit::weapon, &CampUnit::armor, &CampUnit::ornament,
                                                         &CampUnit::horse};

// A missing piece counts as all zeros, which spares the totals a null check for each slot.
Attributes<int> attributesOf(const LLEquipCardData* equip) { return equip ? equip->attributes() : Attributes<int>{}; }

// Single precision throughout, as on the server.
int total(int general, int equipment, float bonus = 0, int beast = 0) {
    // The bonus raises the general's share alone: 1000 with 0.1, equipment of 200 and a beast of
    // 50 make 1100 + 200 + 50 = 1350.
    const float raised = static_cast<float>(general) * (1 + bonus);
    return truncated<int>(raised + static_cast<float>(equipment) + static_cast<float>(beast));
}

}  // namespace

// Gives the slot itself, so that a caller can put a card in it. The index is the distance from the
// weapon's sub type, 2 for an ornament, so the enum and kSlots must keep the same order.
RefPtr<LLEquipCardData>* CampUnit::slot(eCardSubType subType) {
    return isEquipSubType(subType) ? &(this->*kSlots[subType - kCardSubTypeWeapon]) : nullptr;
}

// Null means either an empty slot or a sub type that is not equipment.
LLEquipCardData* CampUnit::equip(eCardSubType subType) const {
    return isEquipSubType(subType) ? (this->*kSlots[subType - kCardSubTypeWeapon]).get() : nullptr;
}

std::vector<LLEquipCardData*> CampUnit::equipment() const {
    std::vector<LLEquipCardData*> pieces;
    for (const auto place : kSlots) {
        if (this->*place) pieces.push_back(this->*place);
    }
    return pieces;
}

const char* godAnimalKey(GodAnimal beast) {
    // Indexed by the enum's value, so the order must follow GodAnimal.
    constexpr const char* kKeys[] = {"atk", "def", "hp", "speed"};
    return kKeys[static_cast<int>(beast)];
}

bool LLBaseCamp::initWithJsonValue(const LLJson& record) {
    return initWithJsonValue(record, *LLCardDataFactory::Instance());
}

bool LLBaseCamp::initWithJsonValue(const LLJson& record, const CardSource& cards) {
    const LLJson troop = record["troop"];
    if (!troop.isArray() || troop.empty()) return false;

    userName_ = record["username"].toText();
    morale_ = record["morale"].toUInt();
    // The position in "troop" is the unit's index, and elements past the sixth are not read.
    for (int index = 0; index < kUnitCount; ++index) {
        for (LLJson card : troop[index]) {
            if (!card.empty()) readCard(index, card, record["rolelv"].toInt(), cards);
        }
    }
    readGodAnimals(record["godanimal"]);
    return true;
}

void LLBaseCamp::readCard(int index, const LLJson& record, int playerLevel, const CardSource& cards) {
    // Cards that cannot fight, such as items, are dropped here without failing the whole record.
    auto* card = cards.getCardData(record["tid"].toInt(), record["lv"].toInt())->as<LLFightCardData>();
    if (!card) return;
    card->setCampIdx(index);
    card->setFightIdx(record["loc"].toInt());
    card->setRound(record["round"].toInt());
    // A record without a rate gets 1.
    card->setRoundPercent(record.has("roundrate") ? record["roundrate"].toDouble() : 1);

    if (auto* role = card->as<LLRoleCardData>()) units_[index].role = role;
    if (auto* equip = card->as<LLEquipCardData>()) {
        // A horse takes the player's level in place of the "lv" it was made with.
        if (equip->getCardSubType() == kCardSubTypeHorse) equip->setLevel(playerLevel);
        if (auto* slot = units_[index].slot(equip->getCardSubType())) *slot = equip;
    }
}

void LLBaseCamp::readGodAnimals(const LLJson& record) {
    for (GodAnimal beast : kGodAnimals) {
        const LLJson progress = record[godAnimalKey(beast)];
        if (record.has(godAnimalKey(beast))) setGodAnimal(beast, {progress["lv"].toInt(), progress["exp"].toInt()});
    }
}

const CampUnit& LLBaseCamp::unitAtIndex(int index) const {
    // Static, so the reference handed out for a bad index stays valid after the call.
    static const CampUnit kEmptyUnit;
    return isUnit(index) ? units_[index] : kEmptyUnit;
}

LLRoleCardData* LLBaseCamp::roleByTid(int cardId) const {
    for (int index = 0; index < getCurrentFightCount(); ++index) {
        LLRoleCardData* role = units_[index].role;
        if (role && role->getCardId() == cardId) return role;
    }
    return nullptr;
}

// The result is a copy with the gaps closed: its positions are not unit indexes, and filling a
// slot in it leaves the formation as it was. `first` must not exceed kUnitCount.
std::vector<CampUnit> LLBaseCamp::filledUnitsFrom(int first) const {
    std::vector<CampUnit> filled(units_.begin() + first, units_.end());
    std::erase_if(filled, std::mem_fn(&CampUnit::empty));
    return filled;
}

// A unit with equipment but no general counts too.
int LLBaseCamp::getCurrentFightCount() const {
    return kUnitCount - static_cast<int>(std::ranges::count_if(units_, &CampUnit::empty));
}

Attributes<int> LLBaseCamp::totalsOfUnit(int index) const {
    const CampUnit& unit = unitAtIndex(index);
    if (!unit.role) return {};

    const Attributes<int> role = unit.role->attributes();
    const Attributes<int> weapon = attributesOf(unit.weapon);
    const Attributes<int> armor = attributesOf(unit.armor);
    const Attributes<int> ornament = attributesOf(unit.ornament);
    const Attributes<int> horse = attributesOf(unit.horse);
    // Each attribute is taken from one kind of equipment: attack and crit from the weapon, defence
    // and antCrit from the armour, hp and antDodge from the ornament, speed and dodge from the
    // horse. Whatever else a piece has is left out, and the last four get neither relations nor
    // beasts.
    return {
        .atk = total(role.atk, weapon.atk, calculateAddPercent(unit, kRelationAtk), getGodAnimalAtk()),
        .def = total(role.def, armor.def, calculateAddPercent(unit, kRelationDef), getGodAnimalDef()),
        .hp = total(role.hp, ornament.hp, calculateAddPercent(unit, kRelationHp), getGodAnimalHp()),
        .speed = total(role.speed, horse.speed, calculateAddPercent(unit, kRelationSpeed), getGodAnimalSpeed()),
        .crit = total(role.crit, weapon.crit),
        .dodge = total(role.dodge, horse.dodge),
        .antCrit = total(role.antCrit, armor.antCrit),
        .antDodge = total(role.antDodge, ornament.antDodge),
    };
}

bool LLBaseCamp::satisfyRelation(const CampUnit& unit, const CardRelation& relation) const {
    const auto isPresent = [&](int cardId) {
        if (relation.needsRoles()) {
            return std::ranges::any_of(
                units_, [&](const CampUnit& other) { return other.role && other.role->getCardId() == cardId; });
        }
        // The wanted card's id tells which slot to look in. As a slot holds one piece, a relation
        // that lists two different weapons cannot be fulfilled.
        const LLEquipCardData* worn = unit.equip(LLTools::cardSubTypeByCardid(cardId));
        return relation.type <= kLastRelationType && worn && worn->getCardId() == cardId;
    };
    // Every listed card must be there; an empty list counts as fulfilled.
    return std::ranges::all_of(relation.cardIds, isPresent);
}

// Percentages add up rather than multiply: 10 and 15 give 0.25. The cast to float comes before the
// division, as 10 / 100 in whole numbers would be 0.
float LLBaseCamp::calculateAddPercent(const CampUnit& unit, eRelationBonus bonus) const {
    if (!unit.role) return 0;
    float sum = 0;
    for (const CardRelation& relation : unit.role->getRsArray()) {
        if (relation.raises(bonus) && satisfyRelation(unit, relation))
            sum += static_cast<float>(relation.percent) / 100;
    }
    return sum;
}

}  // namespace drel
