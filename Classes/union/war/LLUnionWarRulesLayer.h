// The war's three rule pages: the war's and the reinforcements', which return where they were opened from, and the
// garrison's, which returns to the garrison of its stronghold.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "hub/LayerType.h"

namespace drel {

class LLUnionWarRulesLayer : public Layer {
public:
    LLUnionWarRulesLayer(const std::string& title, const std::string& key, LLLayerType returnTo);

    void closeBtnOnTouched();

private:
    LLLayerType returnTo_;
};

class LLUnionWarDefenseRuleLayer : public Layer {
public:
    explicit LLUnionWarDefenseRuleLayer(int fortId);

    int getFortId() const { return fortId_; }
    void closeBtnOnTouched();

private:
    int fortId_;
};

}  // namespace drel
