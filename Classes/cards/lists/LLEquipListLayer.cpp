/*
 * Fills in what is particular to equipment in the shared bag list: its order, its rows and its
 * decomposition chooser. A row's buttons depend on whether the piece is a horse and on its stars.
 */
#include "cards/lists/LLEquipListLayer.h"

#include "cards/decompose/LLTemperEquipChooseLayer.h"
#include "cards/lists/CardOrders.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr int kLowestRefinableStar = 3;

class LLEquipListCell : public LLCardListCellEquip {
public:
    explicit LLEquipListCell(LLBaseCardData* card) : LLCardListCellEquip(card) {
        const bool refinable = card->getStar() >= kLowestRefinableStar;
        // A horse below three stars gets no button at all, while any other piece can at least be
        // levelled up.
        if (card->getCardSubType() == kCardSubTypeHorse) {
            if (refinable) addJumpButton("培 养", kLayerHorseNirvana);
        } else {
            addJumpButton("升 级", kLayerEquipUpLevel);
            if (refinable) addJumpButton("淬 炼", kLayerTemperEquip);
        }
    }

private:
    void addJumpButton(std::string_view title, LLLayerType screen) {
        // The card is read from the row at the tap; the row holds a reference to it.
        rowButton(title, [this, screen] { hub().jumpToLayer(screen, card()); }).in(this);
    }
};

}  // namespace

LLEquipListLayer::LLEquipListLayer()
    : BagListLayer({.type = kCardTypeEquip,
                    .tabPicture = "equip_textpic.png",
                    .decomposeHint = "所有装备都可以分解出银币，炼晶\n三星和三星以上装备更有几率分解出封神封圣道具",
                    .selectedTabReloads = true},
                   LLTools::getUItextForKey("request_error_msg")) {}

CardArray LLEquipListLayer::inListOrder(CardArray cards) const {
    return equipListOrder(std::move(cards), player().shouldRunGuider());
}

LLCardListCellNew* LLEquipListLayer::makeRow(LLBaseCardData* card) const { return drel::create<LLEquipListCell>(card); }

void LLEquipListLayer::breakdownBtnOnTouched() {
    // The chooser itself works out what can be decomposed, so it is built first and only pushed if
    // it has candidates.
    LLTemperEquipChooseLayer* chooser = LLTemperEquipChooseLayer::create(nullptr);
    if (chooser->candidates().empty()) return LLTools::showAlertBar("当前无可分解装备");
    hub().pushLayer(chooser);
}

}  // namespace drel
