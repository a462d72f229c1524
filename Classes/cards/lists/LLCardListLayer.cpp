/*
 * Fills in what is particular to generals in the shared bag list: their order, their rows and the
 * chooser that decomposes them. The tabs, the loading and the fragments are left to the base
 * class.
 */
#include "cards/lists/LLCardListLayer.h"

#include "cards/decompose/LLCardSellChooseLayer.h"
#include "cards/lists/CardOrders.h"
#include "hub/LLNavigationLayer.h"

namespace drel {
namespace {

// A general's buttons stand 24 above the row's foot, their centres at 54.
constexpr float kButtonY = 60.0f / 2 + 24;

class LLRoleListCell : public LLCardListCellRole {
public:
    explicit LLRoleListCell(LLBaseCardData* card) : LLCardListCellRole(card) {
        // Offerings are never raised, so their rows end here without buttons.
        if (isOffering(*card)) return;
        // Added first, this button takes the right end and the next one stands to its left.
        rowButton(
            "升级", [card] { hub().jumpToLayer(kLayerRoleUpLevel, card); }, kButtonY)
            .in(this);
        rowButton(
            "进阶", [card] { hub().jumpToLayer(kLayerRoleNirvana, card); }, kButtonY)
            .silent()
            .in(this);
    }
};

}  // namespace

// The base class gets all the differences in texts and behaviour as data, before any override is
// needed.
LLCardListLayer::LLCardListLayer()
    : BagListLayer({.type = kCardTypeRole,
                    .tabPicture = "role_textpic.png",
                    .decomposeHint = "所有武将都可以分解出银币\n三星和三星以上武将更有几率分解出封神封圣道具",
                    .selectedTabReloads = false},
                   kNetworkFailureNoComma) {}

CardArray LLCardListLayer::inListOrder(CardArray cards) const { return generalListOrder(std::move(cards)); }

LLCardListCellNew* LLCardListLayer::makeRow(LLBaseCardData* card) const { return drel::create<LLRoleListCell>(card); }

void LLCardListLayer::breakdownBtnOnTouched() { hub().pushLayer(LLCardSellChooseLayer::create()); }

}  // namespace drel
