// A general: skills, relations, and three tiers of advancement.
#pragma once

#include "model/card/LLFightCardData.h"

namespace drel {

class LLRoleCardData : public LLFightCardData {
public:
    // The last round of each tier: mortal, divine ("神") and sacred ("圣").
    static constexpr int kLastMortalRound = 12;
    static constexpr int kLastDivineRound = 25;
    static constexpr int kLastSacredRound = 38;

    explicit LLRoleCardData(const CardEntry& entry);

    std::string getCardName() const override;
    float getRealStar() const override;

    // The round as counted within its tier.
    int getShowRound() const override;
    void setRoundPercent(float percent) override;
    int maxRound() const;
    bool canFengShen() const { return getRound() == kLastMortalRound; }
    bool canFengSheng() const { return getRound() == kLastDivineRound; }
    int getMaxLevel() const override;

    Attributes<int> attributesAt(int level, int round, double roundPercent) const override;
    int sellPrice() const override;
    int offerExp() const override;
    int offerGodAnimalExp() const override;

    // The skill that acts as the general enters a fight, the peerless skill, and the plain attack.
    int getBuffId() const { return buffId_; }
    int getSkillId() const { return skillId_; }
    int getNormalSkillId() const { return normalSkillId_; }
    eRoleBattleType getBattleType() const { return battleType_; }
    void setBattleType(eRoleBattleType type) { battleType_ = type; }

    // The number of the job's icon.
    int getJobType() const { return jobIcon_; }

    const std::vector<CardRelation>& getRsArray() const { return relations_; }

    // One text for each relation: the bonus, a "|", then the condition.
    std::vector<std::string> getRsTextArray() const;
    static std::string textOfCardMatch(const CardRelation& relation);

private:
    int buffId_;
    int skillId_;
    int normalSkillId_;
    eRoleBattleType battleType_;
    int jobIcon_;
    std::vector<CardRelation> relations_;
};

}  // namespace drel
