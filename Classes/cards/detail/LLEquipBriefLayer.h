// The detail popup of a piece of equipment or a horse, with the buttons that replace and improve it.
#pragma once

#include "cards/detail/LLBaseBriefLayer.h"
#include "hub/LayerType.h"

namespace drel {

class LLEquipBriefLayer : public LLBaseBriefLayer {
public:
    static LLEquipBriefLayer* create(LLBaseCardData* card) {
        return card ? drel::create<LLEquipBriefLayer>(*card) : nullptr;
    }

    explicit LLEquipBriefLayer(LLBaseCardData& card);

    void hiddenFuncBtn() override;

private:
    void addFunctionButtons();
    void replaceBtnOnTouched();
    void showReplaceLayer();
    void leaveFor(LLLayerType screen);

    RefPtr<Node> functionButtons_;
};

}  // namespace drel
