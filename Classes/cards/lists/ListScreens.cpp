/*
 * Registers the card screens with the hub and fills in the links through which other parts of the
 * game open them. Each screen's row tells how it is opened, and its function then builds the
 * layer. Those opened by a request get the server's answer in the opening, while the bag screens
 * take no argument. The links are plain functions that capture nothing, so they stay valid after
 * the registration returns.
 */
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
#include "ui/layout/TopBar.h"

namespace drel {

void addListScreens(Screens& screens) {
    using enum ScreenRow::Way;
    // The background that the list screens share; the card book names its own instead.
    const std::vector<std::string> list = {ui::kListBackground};
    screens.add({.type = kLayerRoleList, .way = roleBag, .pictures = list}, [] { return LLCardListLayer::create(); });
    screens.add({.type = kLayerSellRole, .way = roleBag, .pictures = list},
                [] { return LLCardSellChooseLayer::create(); });
    screens.add({.type = kLayerEquipList, .way = equipBag, .pictures = list},
                [] { return LLEquipListLayer::create(); });
    screens.add({.type = kLayerCardPieces, .way = request, .action = "cardpiecelist", .pictures = list},
                [](const Opening& opening) {
                    // This form of the layer has its own title and starts empty, so the answer is
                    // put in before the layer is handed over.
                    LLBreakPointLayer* layer = LLBreakPointLayer::create();
                    layer->successToGetPieceList(opening.answer);
                    return layer;
                });
    screens.add({.type = kLayerCardBook, .way = request, .action = "manual", .pictures = {"common_campbg.png"}},
                [](const Opening& opening) { return LLCardBookLayer::create(opening.answer); });
    screens.add({.type = kLayerItemList, .way = request, .action = "luggage", .pictures = list},
                [](const Opening& opening) {
                    LLItemListLayer* layer = LLItemListLayer::create();
                    // Only the inner "luggage" part of the answer is passed on, not the whole of
                    // it.
                    layer->reload(opening.answer["luggage"]);
                    return layer;
                });

    ui::hubLink().openGeneralList = [] { hub().jumpToLayer(kLayerRoleList); };
    screens.showCardDetail = showCardDetail;
    screens.showGiftDetail = showGiftDetail;
    // The link takes just a card, so the player's formation is added here, read anew at each call.
    ui::hubLink().showCardDetail = [](LLBaseCardData* card) { showCardDetail(card, player().getCamp()); };
    ui::hubLink().chooseRolesToDecompose = [] { hub().pushLayer(LLCardSellChooseLayer::create()); };
    ui::hubLink().chooseEquipToDecompose = [](const CardArray& cards) {
        // Without given cards the chooser is made the same way as from the equipment list.
        hub().pushLayer(cards.empty() ? LLTemperEquipChooseLayer::create(nullptr)
                                      : create<LLTemperEquipChooseLayer>(cards));
    };
}

}  // namespace drel
