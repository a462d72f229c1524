/*
 * Computes the attributes of a piece of equipment and singles out the two that its subtype raises.
 * attributesAt works out all eight for a given stage; the temper getters then take one of them
 * through a table of member pointers. Value and icon come from the same table row, which keeps
 * them matched.
 */
#include "model/card/LLEquipCardData.h"

namespace drel {
namespace {

struct Speciality {
    int Attributes<int>::*main;
    const char* mainIcon;
    int Attributes<int>::*second;
    const char* secondIcon;
};

// Weapon, armour, ornament, horse.
constexpr Speciality kSpecialities[] = {
    {&Attributes<int>::atk, "atk_icon.png", &Attributes<int>::crit, "crit_icon.png"},
    {&Attributes<int>::def, "def_icon.png", &Attributes<int>::antCrit, "antcrit_icon.png"},
    {&Attributes<int>::hp, "hp_icon.png", &Attributes<int>::antDodge, "antdodge_icon.png"},
    {&Attributes<int>::speed, "speed_icon.png", &Attributes<int>::dodge, "dodge_icon.png"},
};

const Speciality& specialityOf(eCardSubType subType) {
    // The row is the distance from the weapon subtype, so the table's order must follow the
    // subtype values. A card that isn't equipment falls back to the weapon row: the icon getters
    // then name the weapon's icons, while the value getters return 0 before they get here.
    return kSpecialities[isEquipSubType(subType) ? subType - kCardSubTypeWeapon : 0];
}

}  // namespace

Attributes<int> LLEquipCardData::attributesAt(int level, int round, double roundPercent) const {
    Attributes<int> result;
    result.atk = LLTools::equipAtk(base_.atk, level, growth_.atk, round, roundPercent);
    result.def = LLTools::equipDef(base_.def, level, growth_.def, round, roundPercent);
    result.hp = LLTools::equipHp(base_.hp, level, growth_.hp, round, roundPercent);
    result.speed = LLTools::equipSpeed(base_.speed, level, growth_.speed, round, roundPercent);
    // These last four depend on the round but not on level or percent, and take the round before
    // the growth.
    result.crit = LLTools::equipCrit(base_.crit, round, growth_.crit);
    result.dodge = LLTools::equipDodge(base_.dodge, round, growth_.dodge);
    result.antCrit = LLTools::equipAntCrit(base_.antCrit, round, growth_.antCrit);
    result.antDodge = LLTools::equipAntDodge(base_.antDodge, round, growth_.antDodge);
    return result;
}

int LLEquipCardData::sellPrice() const { return LLTools::equipSellPrice(getLevel(), star_, getAddMoney()); }

int LLEquipCardData::temperAttrAt(int level, int round, double roundPercent) const {
    if (!isEquipSubType(subType_)) return 0;
    return attributesAt(level, round, roundPercent).*specialityOf(subType_).main;
}

int LLEquipCardData::getTemperAttr2AtRelv(int round) const {
    if (!isEquipSubType(subType_)) return 0;
    // The second attributes in the table all ignore level and percent, so only the round moves the
    // result.
    return attributesAt(getLevel(), round, getRoundPercent()).*specialityOf(subType_).second;
}

std::string LLEquipCardData::getAttrPicName() const { return specialityOf(subType_).mainIcon; }

std::string LLEquipCardData::getAttrPicName2() const { return specialityOf(subType_).secondIcon; }

}  // namespace drel
