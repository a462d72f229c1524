// The two tournaments' rule pages; each closes back to the screen it was opened from.
#pragma once

#include "engine/scene/Layer.h"

namespace drel {

class LLThroneRuleLayer : public Layer {
public:
    static LLThroneRuleLayer* create() { return drel::create<LLThroneRuleLayer>(); }
    LLThroneRuleLayer();
};

// Its text scrolls in its frame.
class LLHegemonyRuleLayer : public Layer {
public:
    static LLHegemonyRuleLayer* create() { return drel::create<LLHegemonyRuleLayer>(); }
    LLHegemonyRuleLayer();
};

}  // namespace drel
