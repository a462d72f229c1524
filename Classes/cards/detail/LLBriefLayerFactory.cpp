/*
 * Picks the detail popup by a card's type and offers two one-call ways to show one.
 * showCardDetail() goes through the factory, while showGiftDetail() builds its popup directly,
 * since the factory returns null for gift packs.
 */
#include "cards/detail/LLBriefLayerFactory.h"

#include "cards/detail/LLEquipBriefLayer.h"
#include "cards/detail/LLGiftBriefLayer.h"
#include "cards/detail/LLRoleBriefLayer.h"
#include "cards/detail/LLSkillBriefLayer.h"
#include "model/card/LLCardDataFactory.h"

namespace drel {

LLBaseBriefLayer* LLBriefLayerFactory::create(LLBaseCardData* card, LLBaseCamp* camp) {
    if (!card) return nullptr;
    switch (card->getCardType()) {
        case kCardTypeRole: return LLRoleBriefLayer::create(card, camp);
        case kCardTypeEquip: return LLEquipBriefLayer::create(card);
        case kCardTypeItem: return LLItemBriefLayer::create(card);
        case kCardTypeSkill: return LLSkillBriefLayer::create(card);
        // A new card made from the whole card's id goes through the switch again, so the popup
        // describes that card and not the fragment. A null from makeCard() ends at the check
        // above.
        case kCardTypePiece: return create(makeCard(wholeCardId(card->getCardId())), camp);
        default: return nullptr;
    }
}

void showGiftDetail(LLBaseCardData* pack) {
    if (!pack || pack->getCardType() != kCardTypeGift) return;
    if (LLGiftBriefLayer* popup = LLGiftBriefLayer::create(pack)) popup->show();
}

void showCardDetail(LLBaseCardData* card, LLBaseCamp* camp) {
    LLBaseBriefLayer* popup = LLBriefLayerFactory::create(card, camp);
    if (!popup) return;
    // Does nothing in a popup that keeps the base class's empty version.
    popup->hiddenFuncBtn();
    popup->show();
}

}  // namespace drel
