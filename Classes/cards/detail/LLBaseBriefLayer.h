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

    // Where the heading "简介" and the description stand in their dark box.
    struct DescriptionPlaces {
        Point heading;      // the heading's top-left corner, right of and under the box's
        float textFromTop;  // the description's top under the box's; 0 puts it 10 under the heading
    };

    // A dark box with the heading "简介" and the card's description under it, in a text box of 0.9 x 0.8 of it
    // unless a share is given.
    ui::Put<NinePatch> descriptionBox(Size size, Color textColor, DescriptionPlaces places = {{10, 30}, 0},
                                      Point textShare = {0.9f, 0.8f}) const;

private:
    RefPtr<LLBaseCardData> card_;
};

}  // namespace drel
