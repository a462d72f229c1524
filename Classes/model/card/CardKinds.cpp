/*
 * Finds what a card id or sub type stands for in one fixed table, whose rows tie a range of ids to
 * a type, a sub type, a name and a replace code. The id functions search by range and the name
 * functions by sub type, from the top down to the first match. Whatever matches no row gets a
 * shared empty kind, so no caller has to handle a failed search.
 */
#include "model/card/CardKinds.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace drel::LLTools {
namespace {

struct Kind {
    int firstId;
    int lastId;
    eCardType type;
    eCardSubType subType;
    const char* name = "";
    const char* replaceCode = "NULL";
};

// Not the same as the first row below: id 0 is kCardTypeUnknown, while an id in no range, such as
// 30000 or a fragment's, is kCardTypeNone.
constexpr Kind kNoKind{0, 0, kCardTypeNone, kCardSubTypeNone};

// Both ends belong to a range: 20399 is a leader skill, 20400 a peerless one.
constexpr Kind kKinds[] = {
    {0, 0, kCardTypeUnknown, kCardSubTypeNone},
    {10000, 10999, kCardTypeRole, kCardSubTypeShu, "蜀国", "a"},
    {11000, 11999, kCardTypeRole, kCardSubTypeWei, "魏国", "a"},
    {12000, 12999, kCardTypeRole, kCardSubTypeWu, "吴国", "a"},
    {13000, 13999, kCardTypeRole, kCardSubTypeJin, "晋国", "a"},
    {14000, 14999, kCardTypeRole, kCardSubTypeWarlords, "群雄", "a"},
    {15000, 15999, kCardTypeRole, kCardSubTypeLegend, "传奇", "a"},
    {16000, 16999, kCardTypeEquip, kCardSubTypeWeapon, "武器", "b"},
    {17000, 17999, kCardTypeEquip, kCardSubTypeArmor, "防具", "c"},
    {18000, 18999, kCardTypeEquip, kCardSubTypeOrnament, "饰品", "d"},
    {19000, 19999, kCardTypeEquip, kCardSubTypeHorse, "坐骑", "e"},
    {20000, 20399, kCardTypeSkill, kCardSubTypeLeaderSkill, "主将技"},
    {20400, 20999, kCardTypeSkill, kCardSubTypePeerlessSkill, "无双技"},
    {21000, 29999, kCardTypeItem, kCardSubTypeNone},
};

const Kind& kindOfId(int cardId) {
    for (const Kind& kind : kKinds) {
        if (cardId >= kind.firstId && cardId <= kind.lastId) return kind;
    }
    return kNoKind;
}

const Kind& kindOfSubType(eCardSubType subType) {
    // Two rows have kCardSubTypeNone. The first one wins, and its empty name and "NULL" code equal
    // those of kNoKind.
    const Kind* kind = std::ranges::find(kKinds, subType, &Kind::subType);
    return kind == std::end(kKinds) ? kNoKind : *kind;
}

}  // namespace

eCardType cardTypeByCardid(int cardId) { return kindOfId(cardId).type; }

eCardSubType cardSubTypeByCardid(int cardId) { return kindOfId(cardId).subType; }

std::string cardSubNameBySubType(eCardSubType subType) { return kindOfSubType(subType).name; }

std::string campSubTypeForReplace(eCardSubType subType) { return kindOfSubType(subType).replaceCode; }

std::string cardIconName(int iconId) { return strf("s_%d.png", iconId); }

std::string cardSpriteImageName(int spriteId) { return strf("b_%d.png", spriteId); }

}  // namespace drel::LLTools
