// The growth rules of the game: attributes, experience and prices. Pure functions, for any thread.
#pragma once

#include <string>

#include "model/card/CardKinds.h"

namespace drel {

class LLFightCardData;

// The item ids of the refining crystals.
enum eRefineMaterialType : int {
    kRefineMaterialLow = 21024,
    kRefineMaterialMiddle = 21025,
    kRefineMaterialHigh = 21026,
};

struct RefineCost {
    eRefineMaterialType material;
    unsigned count;

    bool operator==(const RefineCost&) const = default;
};

// A level, and the experience gathered towards the next one.
struct LevelProgress {
    int level = 0;
    int exp = 0;

    bool operator==(const LevelProgress&) const = default;
};

// The server computes the same numbers, so every width, order of steps and truncation here is part of the rule.
namespace LLTools {

// Generals. A `fixed` value other than 0 replaces the formula.
unsigned copperOfRoleCardUpLevel(unsigned count, unsigned level);
unsigned offerExpOfRolecard(unsigned level, unsigned star, unsigned fixed);
unsigned expToUpRoleLv(unsigned level, unsigned round);
LevelProgress canUpLevelOfRole(unsigned level, unsigned maxLevel, unsigned round, unsigned exp);
float roleRoundPercent(int round);
unsigned roleAtk(unsigned base, unsigned level, double growth, double roundPercent);
unsigned roleDef(unsigned base, unsigned level, double growth, double roundPercent);
unsigned roleHp(unsigned base, unsigned level, double growth, double roundPercent);
unsigned roleSpeed(unsigned base, unsigned level, double growth, double roundPercent);
unsigned roleCrit(unsigned base, unsigned level, unsigned growth);
unsigned roleDodge(unsigned base, unsigned level, unsigned growth);
unsigned roleAntCrit(unsigned base, unsigned level, unsigned growth);
unsigned roleAntDodge(unsigned base, unsigned level, unsigned growth);
unsigned roleSellPrice(unsigned star, unsigned level);
unsigned offerGoldAnimalExp(unsigned star);

// The price of advancing to `round`.
unsigned needCopperToJinjie(int round, double star);
int needMoneyHorseJinjie(int round, int star);

// Equipment.
unsigned equipSellPrice(unsigned level, unsigned star, unsigned fixed);
unsigned copperOfEquipCardUpLevel(unsigned star, unsigned level);
unsigned equipAtk(unsigned base, unsigned level, double growth, int round, double roundPercent);
unsigned equipDef(unsigned base, unsigned level, double growth, int round, double roundPercent);
unsigned equipHp(unsigned base, unsigned level, double growth, int round, double roundPercent);
unsigned equipSpeed(unsigned base, unsigned level, double growth, int round, double roundPercent);
unsigned equipCrit(unsigned base, unsigned round, double growth);
unsigned equipDodge(unsigned base, unsigned round, double growth);
unsigned equipAntCrit(unsigned base, unsigned round, double growth);
unsigned equipAntDodge(unsigned base, unsigned round, double growth);
RefineCost getTemperMaterial(unsigned star);
std::string getTemperMaterialName(const LLFightCardData* card);

// What it takes to reach `round`.
RefineCost needMaterialToRefine(unsigned star, unsigned round);
double getRefineAttrGrownrate(eCardSubType subType, unsigned star);

// Guardian beasts. A negative level counts as 0.
unsigned godAnimalAtk(int level);
unsigned godAnimalDef(int level);
unsigned godAnimalHp(int level);
unsigned godAnimalSpeed(int level);
int godAnimalUplvExp(int level);
LevelProgress godAnimalLvByExp(int exp, int level);

}  // namespace LLTools
}  // namespace drel
