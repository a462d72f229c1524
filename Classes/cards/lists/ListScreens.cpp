#include "cards/lists/ListScreens.h"

#include "cards/bag/LLItemListLayer.h"
#include "cards/book/LLCardBookLayer.h"
#include "cards/decompose/LLCardSellChooseLayer.h"
#include "cards/decompose/LLTemperEquipChooseLayer.h"
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/lists/LLBreakPointLayer.h"
#include "cards/lists/LLCardListLayer.h"
#include "cards/lists/LLEquipListLayer.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "ui/HubLink.h"

namespace drel {

void addListScreens(Screens& screens) {
    using enum ScreenRow::Way;
    screens.add({kLayerRoleList, roleBag}, [] { return LLCardListLayer::create(); });
    screens.add({kLayerSellRole, roleBag}, [] { return LLCardSellChooseLayer::create(); });
    screens.add({kLayerEquipList, equipBag}, [] { return LLEquipListLayer::create(); });
    screens.add({kLayerCardPieces, request, "cardpiecelist"}, [](const Opening& opening) {
        LLBreakPointLayer* layer = LLBreakPointLayer::create();
        layer->successToGetPieceList(opening.answer);
        return layer;
    });
    screens.add({kLayerCardBook, request, "manual"},
                [](const Opening& opening) { return LLCardBookLayer::create(opening.answer); });
    screens.add({kLayerItemList, request, "luggage"}, [](const Opening& opening) {
        LLItemListLayer* layer = LLItemListLayer::create();
        layer->reload(opening.answer["luggage"]);
        return layer;
    });

    ui::hubLink().openGeneralList = [] { hub().jumpToLayer(kLayerRoleList); };
    screens.showCardDetail = showCardDetail;
    ui::hubLink().showCardDetail = [](LLBaseCardData* card) { showCardDetail(card, player().getCamp()); };
    ui::hubLink().chooseRolesToDecompose = [] { hub().pushLayer(LLCardSellChooseLayer::create()); };
    ui::hubLink().chooseEquipToDecompose = [](const CardArray& cards) {
        hub().pushLayer(cards.empty() ? LLTemperEquipChooseLayer::create(nullptr)
                                      : create<LLTemperEquipChooseLayer>(cards));
    };
}

}  // namespace drel
