/*
 * Fills the common fields of a card from its database entry and turns the stored ids into names,
 * texts and pictures when asked. The type and subtype are derived from the card id, not read from
 * the entry.
 */
#include "model/card/LLBaseCardData.h"

#include <cmath>

#include "core/Arithmetic.h"
#include "core/data/LLDescManager.h"

namespace drel {

LLBaseCardData::LLBaseCardData(const CardEntry& entry)
    : cardId_(entry.id),
      type_(LLTools::cardTypeByCardid(entry.id)),
      subType_(LLTools::cardSubTypeByCardid(entry.id)),
      star_(entry.star),
      textId_(entry.textId),
      packageId_(entry.packageId),
      iconId_(entry.iconId),
      spriteId_(entry.spriteId) {}

std::string LLBaseCardData::getCardName() const { return LLDescManager::shareDesc()->getCardNameByCardTextId(textId_); }

std::string LLBaseCardData::getDesc() const {
    return LLDescManager::shareDesc()->findCardDescByCardId(textId_).text("des", "暂无描述");
}

std::string LLBaseCardData::getIconName() const { return LLTools::cardIconName(iconId_); }

std::string LLBaseCardData::getBigPicName() const { return LLTools::cardSpriteImageName(spriteId_); }

// Rounds the virtual real star, halves away from zero: 3.5 gives 4, 3.4 gives 3.
int LLBaseCardData::getIntRealStar() const { return truncated<int>(std::round(getRealStar())); }

}  // namespace drel
