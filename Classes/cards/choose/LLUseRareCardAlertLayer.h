// The confirmation that names the rare cards among those about to be used up.
#pragma once

#include "model/card/LLBaseCardData.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLUseRareCardAlertLayer : public LLAlertLayerNew {
public:
    // Those above two stars or advanced, most stars first. The merchants exist to be sold, and never count. Advanced
    // ones count whatever their stars: the choosers ask whenever a ticked general is advanced, and a dialog that came
    // out null there would leave their button doing nothing.
    static CardArray rareCardsAmong(const CardArray& cards);

    // Null when none of the cards is rare.
    static LLUseRareCardAlertLayer* create(const CardArray& cards);

    // Asks before the action if any of the cards is rare, and otherwise runs it at once.
    static void confirm(const Owner& owner, const CardArray& cards, TapHandler action);

    static Color star2Coloer(int star);

    explicit LLUseRareCardAlertLayer(const CardArray& rareCards);

    void setCallFunc(const Owner& owner, TapHandler action) { action_ = {owner, std::move(action)}; }

private:
    void addNames(const CardArray& cards, Rect area);
    void confirmBtnOnTouched();

    OwnedCallback<> action_;
};

}  // namespace drel
