// What a card id says about its card, and the names that follow from it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace drel {

class LLBaseCardData;
using CardArray = std::vector<RefPtr<LLBaseCardData>>;

enum eCardType : int {
    kCardTypeNone,
    kCardTypeRole,
    kCardTypeEquip,
    kCardTypeItem,
    kCardTypeSkill,
    kCardTypeGift,
    kCardTypePiece,
    kCardTypeUnknown,
    kCardTypeRandomRole,
    kCardTypeRandomEquip,
};

enum eCardSubType : int {
    kCardSubTypeNone,
    kCardSubTypeWei,
    kCardSubTypeShu,
    kCardSubTypeWu,
    kCardSubTypeJin,
    kCardSubTypeWarlords,
    kCardSubTypeLegend,
    kCardSubTypeWeapon,
    kCardSubTypeArmor,
    kCardSubTypeOrnament,
    kCardSubTypeHorse,
    kCardSubTypeLeaderSkill,
    kCardSubTypePeerlessSkill,
};

enum eSortedOrder : int { kSortedOrderDescending, kSortedOrderAscending };

// The unit of a card outside the formation, and the battle position of a general off the grid.
inline constexpr int kNoUnit = -1;
inline constexpr int kNoPosition = -1;

// A fragment's id is its whole card's id times 100.
inline constexpr int kPieceIdFactor = 100;
constexpr bool isPieceId(int cardId) { return cardId >= 1000000; }
constexpr int wholeCardId(int cardId) { return isPieceId(cardId) ? cardId / kPieceIdFactor : cardId; }

// By convention the texts of a card stand under its id times 10.
constexpr int textIdOfCard(int cardId) { return static_cast<int>(static_cast<unsigned>(cardId) * 10); }

constexpr bool isRoleSubType(eCardSubType type) { return type >= kCardSubTypeWei && type <= kCardSubTypeLegend; }
constexpr bool isEquipSubType(eCardSubType type) { return type >= kCardSubTypeWeapon && type <= kCardSubTypeHorse; }

namespace LLTools {

eCardType cardTypeByCardid(int cardId);
eCardSubType cardSubTypeByCardid(int cardId);
std::string cardSubNameBySubType(eCardSubType subType);

// The "type" that "changetroop" takes for a card of this sub type.
std::string campSubTypeForReplace(eCardSubType subType);

std::string cardIconName(int iconId);
std::string cardSpriteImageName(int spriteId);

}  // namespace LLTools
}  // namespace drel
