// A formation, the player's or anybody else's: six units, the guardian beasts and the morale.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/card/Formulas.h"
#include "model/card/LLEquipCardData.h"
#include "model/card/LLRoleCardData.h"

namespace drel {

class CardSource;
class LLJson;

// A general and what he wears. Any of the five can be missing.
struct CampUnit {
    RefPtr<LLRoleCardData> role;
    RefPtr<LLEquipCardData> weapon;
    RefPtr<LLEquipCardData> armor;
    RefPtr<LLEquipCardData> ornament;
    RefPtr<LLEquipCardData> horse;

    bool empty() const { return !role && !weapon && !armor && !ornament && !horse; }

    // Where equipment of this sub type goes; null for any other sub type.
    RefPtr<LLEquipCardData>* slot(eCardSubType subType);
    LLEquipCardData* equip(eCardSubType subType) const;

    // The pieces that are there, from the weapon to the horse.
    std::vector<LLEquipCardData*> equipment() const;
};

enum class GodAnimal { atk, def, hp, speed };

inline constexpr GodAnimal kGodAnimals[] = {GodAnimal::atk, GodAnimal::def, GodAnimal::hp, GodAnimal::speed};

// The beast's name in the server's records: "atk", "def", "hp" or "speed".
const char* godAnimalKey(GodAnimal beast);

class LLBaseCamp : public Ref {
public:
    static constexpr int kUnitCount = 6;
    static constexpr int kPositionCount = 9;

    // Fills a new formation from another player's record; false, and nothing read, when that has no troop.
    bool initWithJsonValue(const LLJson& record);
    bool initWithJsonValue(const LLJson& record, const CardSource& cards);

    const std::string& getUserName() const { return userName_; }
    unsigned getMorale() const { return morale_; }
    void setMorale(unsigned morale) { morale_ = morale; }

    // Unit 0 is the leader's. An index out of range gives an empty unit.
    const std::array<CampUnit, kUnitCount>& getAllUnit() const { return units_; }
    const CampUnit& unitAtIndex(int index) const;
    LLRoleCardData* roleAtIndex(int index) const { return unitAtIndex(index).role; }
    LLRoleCardData* roleByTid(int cardId) const;

    // The units that hold anything, with and without the leader's.
    std::vector<CampUnit> currentFightUnits() const { return filledUnitsFrom(0); }
    std::vector<CampUnit> legatusUnits() const { return filledUnitsFrom(1); }
    int getCurrentFightCount() const;

    // General, relations, equipment and beasts together; all 0 for a unit without a general.
    Attributes<int> totalsOfUnit(int index) const;
    int totalAtkOfUnit(int index) const { return totalsOfUnit(index).atk; }
    int totalDefOfUnit(int index) const { return totalsOfUnit(index).def; }
    int totalHpOfUnit(int index) const { return totalsOfUnit(index).hp; }
    int totalSpeedOfUnit(int index) const { return totalsOfUnit(index).speed; }
    int totalCritOfUnit(int index) const { return totalsOfUnit(index).crit; }
    int totalDodgeOfUnit(int index) const { return totalsOfUnit(index).dodge; }
    int totalAntCritOfUnit(int index) const { return totalsOfUnit(index).antCrit; }
    int totalAntDodgeOfUnit(int index) const { return totalsOfUnit(index).antDodge; }

    bool satisfyRelation(const CampUnit& unit, const CardRelation& relation) const;

    // What the general's fulfilled relations add to an attribute: 0.1 for 10 %.
    float calculateAddPercent(const CampUnit& unit, eRelationBonus bonus) const;

    LevelProgress getGodAnimal(GodAnimal beast) const { return beasts_[static_cast<int>(beast)]; }
    void setGodAnimal(GodAnimal beast, LevelProgress progress) { beasts_[static_cast<int>(beast)] = progress; }

    // The same by name.
    int getGodAnimalAtkLv() const { return getGodAnimal(GodAnimal::atk).level; }
    void setGodAnimalAtkLv(int level) { setGodAnimal(GodAnimal::atk, {level, getGodAnimalAtkExp()}); }
    int getGodAnimalAtkExp() const { return getGodAnimal(GodAnimal::atk).exp; }
    void setGodAnimalAtkExp(int exp) { setGodAnimal(GodAnimal::atk, {getGodAnimalAtkLv(), exp}); }
    int getGodAnimalDefLv() const { return getGodAnimal(GodAnimal::def).level; }
    void setGodAnimalDefLv(int level) { setGodAnimal(GodAnimal::def, {level, getGodAnimalDefExp()}); }
    int getGodAnimalDefExp() const { return getGodAnimal(GodAnimal::def).exp; }
    void setGodAnimalDefExp(int exp) { setGodAnimal(GodAnimal::def, {getGodAnimalDefLv(), exp}); }
    int getGodHpLv() const { return getGodAnimal(GodAnimal::hp).level; }
    void setGodHpLv(int level) { setGodAnimal(GodAnimal::hp, {level, getGodHpExp()}); }
    int getGodHpExp() const { return getGodAnimal(GodAnimal::hp).exp; }
    void setGodHpExp(int exp) { setGodAnimal(GodAnimal::hp, {getGodHpLv(), exp}); }
    int getGodAnimalSpeedLv() const { return getGodAnimal(GodAnimal::speed).level; }
    void setGodAnimalSpeedLv(int level) { setGodAnimal(GodAnimal::speed, {level, getGodAnimalSpeedExp()}); }
    int getGodAnimalSpeedExp() const { return getGodAnimal(GodAnimal::speed).exp; }
    void setGodAnimalSpeedExp(int exp) { setGodAnimal(GodAnimal::speed, {getGodAnimalSpeedLv(), exp}); }

    // Takes the beasts that the server's "godanimal" record names, and leaves the others.
    void readGodAnimals(const LLJson& record);

    // What each beast adds to every unit.
    int getGodAnimalAtk() const { return LLTools::godAnimalAtk(getGodAnimalAtkLv()); }
    int getGodAnimalDef() const { return LLTools::godAnimalDef(getGodAnimalDefLv()); }
    int getGodAnimalHp() const { return LLTools::godAnimalHp(getGodHpLv()); }
    int getGodAnimalSpeed() const { return LLTools::godAnimalSpeed(getGodAnimalSpeedLv()); }

protected:
    static bool isUnit(int index) { return index >= 0 && index < kUnitCount; }

    std::array<CampUnit, kUnitCount> units_;

private:
    void readCard(int index, const LLJson& record, int playerLevel, const CardSource& cards);
    std::vector<CampUnit> filledUnitsFrom(int first) const;

    std::array<LevelProgress, std::size(kGodAnimals)> beasts_;
    unsigned morale_ = 0;
    std::string userName_;
};

}  // namespace drel
