// Which screen a new home scene opens, after the login or a fight.
#pragma once

namespace drel {

// Numbers the screens that a new home scene can open on, from 0 to 28 without a gap.
// `kSceneInitNone` stands among them at 12 rather than at an end, so a test such as "greater than
// none" does not tell real screens apart.
enum eGameSceneInitType : int {
    kSceneInitHome = 0,
    kSceneInitCamp = 1,
    kSceneInitTask = 2,
    kSceneInitArena = 3,
    kSceneInitActivity = 4,
    kSceneInitEmploy = 5,
    kSceneInitDungeons = 6,
    kSceneInitRoleUpLevel = 7,
    kSceneInitEquipUpLevel = 8,
    kSceneInitBaZhen = 9,
    kSceneInitGrabMine = 10,
    kSceneInitAdventureEvent = 11,
    kSceneInitNone = 12,
    kSceneInitSubTask = 13,
    kSceneInitSubEliteTask = 14,
    kSceneInitUnionSmallTask = 15,
    kSceneInitUnionHero = 16,
    kSceneInitThrone = 17,
    kSceneInitHegemonyHeaven = 18,
    kSceneInitHegemonyEarth = 19,
    kSceneInitHegemonyReport1 = 20,
    kSceneInitHegemonyReport2 = 21,
    kSceneInitQuarterFinals1 = 22,
    kSceneInitQuarterFinals2 = 23,
    kSceneInitUnionWar = 24,
    kSceneInitPkContest = 25,
    kSceneInitHuLaoGuan = 26,
    kSceneInitZhanXianRen = 27,
    kSceneInitWorldBoss = 28,
};

// One more than the last value, 28; an entry added to the enum has to raise it by hand.
inline constexpr int kSceneInitTypeCount = 29;

}  // namespace drel
