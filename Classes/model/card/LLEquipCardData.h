// A weapon, armour, ornament or horse: each raises one main attribute and one second one.
#pragma once

#include "model/card/Formulas.h"
#include "model/card/LLFightCardData.h"

namespace drel {

class LLEquipCardData : public LLFightCardData {
public:
    explicit LLEquipCardData(const CardEntry& entry) : LLFightCardData(entry) {}

    // The package id of the general who wears it; 0 for nobody.
    int getOwnerId() const { return ownerId_; }
    void setOwnerId(int packageId) { ownerId_ = packageId; }

    Attributes<int> attributesAt(int level, int round, double roundPercent) const override;
    int sellPrice() const override;

    int getTemperAttr() const { return temperAttrAt(getLevel(), getRound(), getRoundPercent()); }
    int temperAttrAt(int level, int round, double roundPercent) const;
    std::string getAttrPicName() const;

    int getTemperAttr2() const { return getTemperAttr2AtRelv(getRound()); }
    int getTemperAttr2AtRelv(int round) const;
    std::string getAttrPicName2() const;

    RefineCost getTemperMaterial() const { return LLTools::getTemperMaterial(star_); }
    RefineCost needMaterialToRefine() const { return LLTools::needMaterialToRefine(star_, getRound()); }

private:
    int ownerId_ = 0;
};

}  // namespace drel
