/*
 * Keeps pointers to one side's fighters by location and answers which living ones a skill reaches.
 * Most group queries filter through livingWhere, which sets the order that random picks and ties
 * depend on. Attacker locations belong to the other side, whose columns are mirrored.
 */
#include "battle/rules/Grid.h"

#include "battle/rules/Chance.h"
#include "battle/rules/Fighter.h"

namespace drel::battle {
namespace {

constexpr int kColumns = 3;
constexpr int kFrontRow = 0;
constexpr int kMiddleRow = 1;
constexpr int kBackRow = 2;
constexpr int kMiddleColumn = 1;

// By the attacker's column, the order in which it tries the other side's columns.
constexpr int kColumnOrder[kColumns][kColumns] = {{2, 1, 0}, {1, 0, 2}, {0, 1, 2}};

// Location 6 is row 1, column 2, both counted from 0.
int rowOf(int location) { return (location - 1) / kColumns; }
int columnOf(int location) { return (location - 1) % kColumns; }

}  // namespace

void Grid::place(Fighter& fighter) {
    if (isOnGrid(fighter.location)) places_[fighter.location - 1] = &fighter;
}

template <class Test>
Group Grid::livingWhere(Test test) const {
    Group group;
    group.reserve(kGridPlaces);
    for (int slot = 0; slot < kGridPlaces; ++slot) {
        // An enemy grid is walked from 9 down to 1. Changing this order would change whom a given
        // random draw picks.
        const int location = isEnemy_ ? kGridPlaces - slot : slot + 1;
        Fighter* fighter = at(location);
        if (fighter && fighter->alive && test(location)) group.push_back(fighter);
    }
    return group;
}

Group Grid::getLivingGroup() const {
    return livingWhere([](int) { return true; });
}

Group Grid::row(int index) const {
    return livingWhere([index](int location) { return rowOf(location) == index; });
}

Group Grid::rowOrMiddle(int index) const {
    Group group = row(index);
    // With the front row dead the middle row is hit, but the back row is not tried; the group may
    // still be empty.
    return group.empty() ? row(kMiddleRow) : group;
}

Group Grid::getFrontRowGroup() const { return rowOrMiddle(kFrontRow); }
Group Grid::getMiddleRowGroup() const { return row(kMiddleRow); }
Group Grid::getBackRowGroup() const { return rowOrMiddle(kBackRow); }

Group Grid::getSameColumnGroup(int attackerLocation) const {
    // An attacker at 4 stands in column 0 and faces column 2, so it reaches 3, 6 and 9. One off
    // the grid gets the middle column.
    const int across = isOnGrid(attackerLocation) ? kColumnOrder[columnOf(attackerLocation)][0] : kMiddleColumn;
    return livingWhere([across](int location) { return columnOf(location) == across; });
}

Fighter* Grid::getAttackTarget(int attackerLocation) const {
    if (!isOnGrid(attackerLocation)) return nullptr;
    for (int index : {kFrontRow, kMiddleRow, kBackRow}) {
        // An attacker at 1, 4 or 7 tries 3, 2, 1, then 6, 5, 4, then 9, 8, 7.
        for (int column : kColumnOrder[columnOf(attackerLocation)]) {
            Fighter* fighter = at(index * kColumns + column + 1);
            if (fighter && fighter->alive) return fighter;
        }
    }
    return nullptr;
}

Fighter* Grid::getRandomHostility(Chance& chance) const {
    const Group group = getLivingGroup();
    return group.empty() ? nullptr : group[chance.pick(group.size())];
}

Group Grid::getRandom3Hostility(Chance& chance) const {
    // Fighters are removed at random until three remain, so five living take two picks, three or
    // fewer take none, and grid order is kept.
    Group group = getLivingGroup();
    while (group.size() > 3) group.erase(group.begin() + chance.pick(group.size()));
    return group;
}

Fighter* Grid::getHealTarget() const {
    Fighter* weakest = nullptr;
    for (Fighter* fighter : getLivingGroup()) {
        // With equal shares at 2 and 7, the player's side gives 7 and the enemy's, walked
        // downwards, gives 2.
        if (fighter->health() <= (weakest ? weakest->health() : 1.0f)) weakest = fighter;
    }
    return weakest;
}

Fighter* Grid::getWeaklessHostility() const {
    Fighter* weakest = nullptr;
    for (Fighter* fighter : getLivingGroup()) {
        // The strict comparison gives null for a side at full health.
        if (fighter->health() < (weakest ? weakest->health() : 1.0f)) weakest = fighter;
    }
    return weakest;
}

}  // namespace drel::battle
