// A general's skill, shown as a card.
#pragma once

#include "model/card/LLBaseCardData.h"

namespace drel {

class LLSkillCardData : public LLBaseCardData {
public:
    explicit LLSkillCardData(const CardEntry& entry) : LLBaseCardData(entry) {}
};

}  // namespace drel
