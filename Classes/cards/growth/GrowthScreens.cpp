#include "cards/growth/GrowthScreens.h"

#include "cards/growth/beasts/LLGodAnimalLayer.h"
#include "cards/growth/equipment/LLHorseNirvanaLayer.h"
#include "cards/growth/equipment/LLTemperEquipLayer.h"
#include "cards/growth/equipment/LLUpEquipLvLayer.h"
#include "cards/growth/general/LLRoleNirvanaLayer.h"
#include "cards/growth/general/LLRoleUpLevelLayer.h"
#include "hub/Screens.h"

namespace drel {

void addGrowthScreens(Screens& screens) {
    screens.add(kLayerRoleUpLevel, [](const Opening& opening) { return LLRoleUpLevelLayer::create(opening.card); });
    screens.add(kLayerRoleNirvana,
                [](const Opening& opening) { return LLRoleNirvanaLayer::create(opening.card, opening.answer); });
    screens.add(kLayerEquipUpLevel, [](const Opening& opening) {
        LLUpEquipLvLayer* layer = LLUpEquipLvLayer::create();
        auto* equip = opening.card ? opening.card->as<LLEquipCardData>() : nullptr;
        if (layer && equip) layer->setTargetEquip(equip);
        return layer;
    });
    screens.add(kLayerHorseNirvana, [](const Opening& opening) { return LLHorseNirvanaLayer::create(opening.card); });
    screens.add(kLayerGodAnimal, [] { return LLGodAnimalLayer::create(); });
    screens.add(kLayerTemperEquip,
                [](const Opening& opening) { return LLTemperEquipLayer::create(opening.card, opening.answer); });
}

}  // namespace drel
