// One side's three-by-three places, and the groups of living fighters that skills pick from them.
#pragma once

#include <array>
#include <vector>

namespace drel::battle {

class Chance;
struct Fighter;

inline constexpr int kGridPlaces = 9;

constexpr bool isOnGrid(int location) { return location >= 1 && location <= kGridPlaces; }

// Always in grid order: own locations ascending, enemy locations descending.
using Group = std::vector<Fighter*>;

class Grid {
public:
    explicit Grid(bool isEnemy) : isEnemy_(isEnemy) {}

    // Takes the place from whoever stood there.
    void place(Fighter& fighter);
    Fighter* at(int location) const { return places_[location - 1]; }

    Group getLivingGroup() const;

    // An empty front or back row gives way to the middle row.
    Group getFrontRowGroup() const;
    Group getMiddleRowGroup() const;
    Group getBackRowGroup() const;

    // The column straight across from a location of the other side.
    Group getSameColumnGroup(int attackerLocation) const;

    // The nearest row that has anybody, and in it the fighter straight across first.
    Fighter* getAttackTarget(int attackerLocation) const;

    Fighter* getRandomHostility(Chance& chance) const;
    Group getRandom3Hostility(Chance& chance) const;

    // The smallest share of hit points: the last of equals, even unhurt.
    Fighter* getHealTarget() const;

    // The smallest share of hit points: the first of equals, and nobody unhurt.
    Fighter* getWeaklessHostility() const;

private:
    template <class Test>
    Group livingWhere(Test test) const;
    Group row(int index) const;
    Group rowOrMiddle(int index) const;

    bool isEnemy_;
    std::array<Fighter*, kGridPlaces> places_{};
};

}  // namespace drel::battle
