/*
 * Makes up a name for a placeholder card from its type, star, sub type and level.
 */
#include "model/card/LLRandCardData.h"

#include "engine/base/Format.h"

namespace drel {

LLRandCardData::LLRandCardData() {
    type_ = kCardTypeUnknown;
    star_ = 1;
}

std::string LLRandCardData::getCardName() const {
    // A random equip with star 4, no sub type and level 5 reads "4星装备Lv5"; level 1 adds no suffix.
    return getLevel() > 1 ? strf("%sLv%d", kindName(), getLevel()) : kindName();
}

std::string LLRandCardData::kindName() const {
    const std::string subName = LLTools::cardSubNameBySubType(subType_);
    if (type_ == kCardTypeRandomRole) return strf("%d星%s武将", star_, subName);
    if (type_ == kCardTypeRandomEquip) return strf("%d星%s", star_, subType_ == kCardSubTypeNone ? "装备" : subName);
    return "";
}

}  // namespace drel
