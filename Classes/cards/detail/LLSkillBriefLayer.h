// The detail popup of a skill, and that of an item, which looks the same.
#pragma once

#include "cards/detail/LLBaseBriefLayer.h"

namespace drel {

class LLSkillBriefLayer : public LLBaseBriefLayer {
public:
    static LLSkillBriefLayer* create(LLBaseCardData* card) {
        return card ? drel::create<LLSkillBriefLayer>(*card) : nullptr;
    }

    explicit LLSkillBriefLayer(LLBaseCardData& card);
};

class LLItemBriefLayer : public LLSkillBriefLayer {
public:
    static LLItemBriefLayer* create(LLBaseCardData* card) {
        return card ? drel::create<LLItemBriefLayer>(*card) : nullptr;
    }

    using LLSkillBriefLayer::LLSkillBriefLayer;
};

}  // namespace drel
