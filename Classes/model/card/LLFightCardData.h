// A card with attributes that grow: a general, a piece of equipment, or a fragment of either.
#pragma once

#include "model/card/LLBaseCardData.h"

namespace drel {

class LLFightCardData : public LLBaseCardData {
public:
    int getBaseAtk() const { return base_.atk; }
    int getBaseDef() const { return base_.def; }
    int getBaseHp() const { return base_.hp; }
    int getBaseSpeed() const { return base_.speed; }
    int getBaseCrit() const { return base_.crit; }
    int getBaseDodge() const { return base_.dodge; }
    int getBaseAntcrit() const { return base_.antCrit; }
    int getBaseAntdodge() const { return base_.antDodge; }

    double getAtkGrowth() const { return growth_.atk; }
    double getDefGrowth() const { return growth_.def; }
    double getHpGrowth() const { return growth_.hp; }
    double getSpeedGrowth() const { return growth_.speed; }
    double getCritGrowth() const { return growth_.crit; }
    double getDodgeGrowth() const { return growth_.dodge; }
    double getAntcriteGrowth() const { return growth_.antCrit; }
    double getAntdodgeGrowth() const { return growth_.antDodge; }

    // What the card would have at another stage of its growth, for previews.
    virtual Attributes<int> attributesAt(int /*level*/, int /*round*/, double /*roundPercent*/) const { return {}; }

    Attributes<int> attributes() const { return attributesAt(getLevel(), getRound(), getRoundPercent()); }
    int getAtk() const { return attributes().atk; }
    int getDef() const { return attributes().def; }
    int getHp() const { return attributes().hp; }
    int getSpeed() const { return attributes().speed; }
    int getCrit() const { return attributes().crit; }
    int getDodge() const { return attributes().dodge; }
    int getAntCrit() const { return attributes().antCrit; }
    int getAntDodge() const { return attributes().antDodge; }

    int getExp() const { return exp_; }
    void setExp(int exp) { exp_ = exp; }
    int getAddMoney() const { return addMoney_; }
    int getAddExp() const { return addExp_; }
    virtual int offerExp() const { return 0; }
    virtual int offerGodAnimalExp() const { return 0; }
    virtual int getMaxLevel() const { return 0; }

    // The formation unit, 0 to 5, that it stands in or is worn in.
    int getCampIdx() const { return campIdx_; }
    void setCampIdx(int unit) { campIdx_ = unit; }
    bool isInCamp() const override { return campIdx_ >= 0; }

    // The battle position, 1 to 9.
    int getFightIdx() const { return fightIdx_; }
    void setFightIdx(int position) { fightIdx_ = position; }

protected:
    explicit LLFightCardData(const CardEntry& entry);

    const Attributes<int> base_;
    const Attributes<double> growth_;

private:
    int addMoney_;
    int addExp_;
    int exp_ = 0;
    int campIdx_ = kNoUnit;
    int fightIdx_ = kNoPosition;
};

}  // namespace drel
