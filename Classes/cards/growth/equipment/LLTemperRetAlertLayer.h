// The summary of one tempering step: the piece, its name before and after, and its main attribute before and after.
#pragma once

#include "model/card/LLEquipCardData.h"
#include "ui/dialog/LLAlertLayer.h"

namespace drel {

class LLTemperRetAlertLayer : public LLAlertLayer {
public:
    // `previous` is the main attribute before the step. Null for a null card.
    static LLTemperRetAlertLayer* create(LLBaseCardData* card, int previous);

    LLTemperRetAlertLayer(LLEquipCardData& card, int previous);

private:
    void confirmBtnOnTouched() { removeFromParent(); }
};

}  // namespace drel
