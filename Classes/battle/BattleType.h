// The kinds of fight.
#pragma once

namespace drel {

enum eBattleType : int {
    kBattleTypeTask = 0,
    kBattleTypeDungeons = 1,
    kBattleTypePk = 2,
    kBattleTypeGuideTask = 3,
    kBattleTypeBaZhen = 4,
    kBattleTypeRob = 5,
    kBattleTypeAdventure = 6,
    kBattleTypeEliteTask = 7,
    kBattleTypeUnionTask = 8,
    kBattleTypeUnionHero = 9,
    kBattleTypeReplay = 10,
    kBattleTypeUnionWar = 11,
    kBattleTypePkContest = 12,
    kBattleTypeHuLaoGuan = 13,
    kBattleTypeZhanXianRen = 14,
    kBattleTypeWorldBoss = 15,
};

// The number of the map.
enum eBattleArea : int {};

// The first stage, in which three famous generals fight beside the new player.
inline constexpr int kTutorialStage = 30001;

constexpr bool isCampaignFight(eBattleType type) {
    return type == kBattleTypeTask || type == kBattleTypeGuideTask || type == kBattleTypeEliteTask;
}

// The arena and the ring contest.
constexpr bool isDuel(eBattleType type) { return type == kBattleTypePk || type == kBattleTypePkContest; }

}  // namespace drel
