#include "model/card/CardDatabase.h"

#include "core/LLJson.h"
#include "core/cipher/Cipher.h"
#include "model/card/Cards.h"

namespace drel {

CardDatabase::CardDatabase(const LLJson& root) : version_(root["version"].toText()) {
    for (const auto& [key, entry] : root.members()) {
        const int cardId = leadingInt(key);
        if (key == std::to_string(cardId) && !entry.isNull()) entries_.emplace(cardId, CardEntry::read(entry));
    }
}

CardDatabase CardDatabase::fromFile(std::string_view bytes) { return CardDatabase(LLJson::parse(decipher(bytes))); }

const CardEntry* CardDatabase::find(int cardId) const {
    const auto found = entries_.find(cardId);
    return found == entries_.end() ? nullptr : &found->second;
}

LLBaseCardData* CardDatabase::getCardData(int cardId, int level, int packageId, int ownerId) const {
    const CardEntry* entry = find(wholeCardId(cardId));
    if (!entry) return create<LLRandCardData>();

    LLBaseCardData* card = makeCard(cardId, *entry);
    if (card->getCardType() != kCardTypeUnknown) card->setIdInPackage(packageId);
    if (card->as<LLFightCardData>()) card->setLevel(level);
    if (auto* equip = card->as<LLEquipCardData>()) equip->setOwnerId(ownerId);
    return card;
}

LLBaseCardData* CardDatabase::makeCard(int cardId, const CardEntry& entry) {
    if (isPieceId(cardId)) return create<LLPieceCardData>(entry);
    switch (LLTools::cardTypeByCardid(cardId)) {
        case kCardTypeRole: return create<LLRoleCardData>(entry);
        case kCardTypeEquip: return create<LLEquipCardData>(entry);
        case kCardTypeItem: return create<LLItemCardData>(entry);
        case kCardTypeSkill: return create<LLSkillCardData>(entry);
        default: return create<LLRandCardData>();
    }
}

}  // namespace drel
