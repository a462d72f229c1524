/*
 * Registers the growth screens with the hub, each under its layer type with a function that builds
 * the layer from an opening. Nothing is built at registration; the rows only state what applies to
 * a screen, such as a gate, a required card or pictures. Two scene-init values are also tied to
 * jumps that return to the levelling screens.
 */
#include "cards/growth/GrowthScreens.h"

#include "cards/growth/beasts/LLGodAnimalLayer.h"
#include "cards/growth/equipment/LLHorseNirvanaLayer.h"
#include "cards/growth/equipment/LLTemperEquipLayer.h"
#include "cards/growth/equipment/LLUpEquipLvLayer.h"
#include "cards/growth/general/LLRoleNirvanaLayer.h"
#include "cards/growth/general/LLRoleUpLevelLayer.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"

namespace drel {

void addGrowthScreens(Screens& screens) {
    using enum ScreenRow::Way;
    using Gating = LLFunctionFilter;
    screens.add(kLayerRoleUpLevel, [](const Opening& opening) { return LLRoleUpLevelLayer::create(opening.card); });
    screens.add({.type = kLayerRoleNirvana,
                 .way = itemBag,
                 .gate = rows::unlocked(Gating::kFunctionRoleNirvana, true),
                 .pictures = {"common_brick_bg.png"}},
                [](const Opening& opening) { return LLRoleNirvanaLayer::create(opening.card, opening.answer); });
    // The layer is created without a card and given its equipment afterwards. With no card, or one
    // that is not equipment, it still opens, with no target set.
    screens.add(kLayerEquipUpLevel, [](const Opening& opening) {
        LLUpEquipLvLayer* layer = LLUpEquipLvLayer::create();
        auto* equip = opening.card ? opening.card->as<LLEquipCardData>() : nullptr;
        if (layer && equip) layer->setTargetEquip(equip);
        return layer;
    });
    // The only row here that demands a card; its builder passes the opening's card on without a
    // check of its own.
    screens.add({.type = kLayerHorseNirvana, .way = itemBag, .needs = ScreenRow::Needs::card},
                [](const Opening& opening) { return LLHorseNirvanaLayer::create(opening.card); });
    screens.add({.type = kLayerGodAnimal, .gate = rows::unlocked(Gating::kFunctionGodAnimal)},
                [] { return LLGodAnimalLayer::create(); });
    screens.add({.type = kLayerTemperEquip,
                 .way = itemBag,
                 .gate = rows::unlocked(Gating::kFunctionEquipTemper),
                 .pictures = {"common_brick_bg.png"}},
                [](const Opening& opening) { return LLTemperEquipLayer::create(opening.card, opening.answer); });

    screens.addReturn(kSceneInitRoleUpLevel, returnJump(kLayerRoleUpLevel));
    screens.addReturn(kSceneInitEquipUpLevel, returnJump(kLayerEquipUpLevel));
}

}  // namespace drel
