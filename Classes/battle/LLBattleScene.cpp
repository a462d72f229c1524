#include "battle/LLBattleScene.h"

#include <set>

#include "battle/LLBattleLayer.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/effects/SkillShows.h"
#include "core/player/LLGameManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"

namespace drel {
namespace {

constexpr int kControlsSheet = 16;
constexpr int kRebirthSheet = 23;

}  // namespace

LLBattleScene* LLBattleScene::create(LLBattleManager* manager) {
    return manager ? drel::create<LLBattleScene>(*manager) : nullptr;
}

LLBattleScene::LLBattleScene(LLBattleManager& manager) {
    loadResources(manager);
    setTag(kSceneTagBattle);
    addChild(LLBattleLayer::create(&manager));
}

LLBattleScene::~LLBattleScene() { removeResources(); }

void LLBattleScene::loadResources(const LLBattleManager& manager) {
    std::set<int> numbers{kControlsSheet, kRebirthSheet};
    for (const BattleRoles* side : {&manager.getEnemyArray(), &manager.getPlayerArray()}) {
        for (const LLBattleRole* role : *side) {
            const battle::Fighter& fighter = role->fighter();
            for (const int skill : {fighter.buffSkill, fighter.normalSkill, fighter.superSkill}) {
                for (const int number : effectSheetsOf(skill)) numbers.insert(number);
            }
        }
    }
    std::vector<std::string> stems{"battleEffect_font"};
    for (const int number : numbers) stems.push_back(strf("battleEffect%d", number));
    // Each sheet is inflated on a thread of its own, those that the last fight left loaded not at all.
    std::vector<std::string> pictures;
    for (const std::string& stem : stems) pictures.push_back(stem + ".pvr.ccz");
    textureCache().prefetch(pictures);
    for (const std::string& stem : stems) sheets_.emplace_back(stem);
}

void LLBattleScene::removeResources() {
    sheets_.clear();
    // The map and the roles hold their textures until the pool lets them go, so the sweep waits for a later frame.
    if (Scene* next = director().runningScene(); next && next != this) {
        next->after(0, [] { textureCache().trim(); });
    }
}

}  // namespace drel
