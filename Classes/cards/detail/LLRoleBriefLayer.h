// The detail popup of a general: his card and story, and tabs for his skills, bonds and attributes.
#pragma once

#include "cards/detail/LLBaseBriefLayer.h"
#include "model/card/LLBaseCamp.h"

namespace drel {

class LLRoleBriefLayer : public LLBaseBriefLayer {
public:
    // Null unless the card is a general. The formation may be null.
    static LLRoleBriefLayer* create(LLBaseCardData* card, LLBaseCamp* camp);

    LLRoleBriefLayer(LLRoleCardData& role, LLBaseCamp* camp);

private:
    enum Tab { kSkillTab, kBondTab, kAttributeTab };

    void showTab(int tab);
    Node* createSkillSc() const;
    Node* createJiBanSc() const;
    Node* createAttrPanel() const;

    RefPtr<LLRoleCardData> role_;
    RefPtr<LLBaseCamp> camp_;
    RefPtr<Node> page_;
};

}  // namespace drel
