// The scene of every fight. It keeps loaded the effect sheets that this fight's skills need, and no others.
//
//     LLGameManager::replaceScene(LLBattleScene::create(LLBattleManager::create(answer, type, initType)));
#pragma once

#include <list>

#include "engine/scene/Scene.h"
#include "ui/effect/SheetHold.h"

namespace drel {

class LLBattleManager;

class LLBattleScene : public Scene {
public:
    // Null for a null manager.
    static LLBattleScene* create(LLBattleManager* manager);

    explicit LLBattleScene(LLBattleManager& manager);
    ~LLBattleScene() override;

private:
    void loadResources(const LLBattleManager& manager);
    void removeResources();

    std::list<ui::SheetHold> sheets_;
};

}  // namespace drel
