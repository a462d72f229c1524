// What the detail popups of all kinds of card have in common.
#pragma once

#include "model/card/LLBaseCardData.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLBaseBriefLayer : public LLAlertLayerNew {
public:
    // Hides the buttons that change the card, in a popup that has any.
    virtual void hiddenFuncBtn() {}

protected:
    // The frame's middle stands at that fraction of the window.
    LLBaseBriefLayer(LLBaseCardData& card, Size frameSize, Point windowFraction = {0.5, 0.5});

    LLBaseCardData& card() const { return *card_; }

    // A dark box with the heading "简介" and the card's description under it.
    ui::Put<NinePatch> descriptionBox(Size size, Color textColor) const;

private:
    RefPtr<LLBaseCardData> card_;
};

}  // namespace drel
