// One entry of the card database: everything about a card that never changes.
#pragma once

#include <vector>

namespace drel {

class LLJson;

template <class Number>
struct Attributes {
    Number atk = 0;
    Number def = 0;
    Number hp = 0;
    Number speed = 0;
    Number crit = 0;
    Number dodge = 0;
    Number antCrit = 0;
    Number antDodge = 0;

    bool operator==(const Attributes&) const = default;
};

// Says on which of its actions a general first uses its super skill; any other value means the third.
enum eRoleBattleType : int { kRoleBattleTypeThird = 1, kRoleBattleTypeSecond = 2, kRoleBattleTypeFirst = 3 };

// What a relation raises.
enum eRelationBonus : int { kRelationAtk = 1, kRelationDef, kRelationHp, kRelationSpeed };

// A bonus that a general has beside certain generals (types 1 to 4) or wearing certain equipment (5 to 8).
struct CardRelation {
    static constexpr int kEquipTypeOffset = 4;

    std::vector<int> cardIds;
    int type = 0;
    int percent = 0;

    bool needsRoles() const { return type >= kRelationAtk && type <= kRelationSpeed; }
    bool raises(eRelationBonus bonus) const { return type == bonus || type == bonus + kEquipTypeOffset; }
};

struct CardEntry {
    static CardEntry read(LLJson json);

    int id = 0;
    int textId = 0;
    int star = 0;
    int iconId = 0;
    int spriteId = 0;
    int packageId = 0;
    int level = 0;

    Attributes<int> base;
    Attributes<double> growth;
    int addExp = 0;    // the experience it gives when used up; 0 leaves that to the formula
    int addMoney = 0;  // its sell price, likewise

    int buffId = 0;
    int skillId = 0;
    int normalSkillId = 0;
    int jobIcon = 0;
    eRoleBattleType battleType{};
    std::vector<CardRelation> relations;

    bool usable = true;
};

}  // namespace drel
