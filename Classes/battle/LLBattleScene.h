// The scene of every fight. It keeps loaded the effect sheets that this fight's skills need, and no others, and takes
// them and every texture that nothing holds with it when it goes.
//
//     LLGameManager::replaceScene(LLBattleScene::create(LLBattleManager::create(answer, type, initType)));
#pragma once

#include <deque>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

#include "engine/picture/Texture.h"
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

    // Whether a skill id is among these.
    static bool findSkillInVector(const std::vector<int>& skills, int value);

private:
    void loadResources(const LLBattleManager& manager);
    void removeResources();

    std::list<ui::SheetHold> sheets_;
    struct WaitingSheet {
        std::string stem;
        RefPtr<Texture> picture;
    };
    std::deque<WaitingSheet> waitingSheets_;  // the skills' sheets, added one a frame
    double sinceSecondFrame_ = 0;             // seconds
};

// While a request of one of these actions, which begin fights, is out, the sheets that every fight shows and those of
// the player's formation are decoded on workers, besides what the last fight that it began showed.
void foreseeFights(std::initializer_list<const char*> actions);

// The same for fights between others, such as stored battles: only the sheets and pictures that every fight shows.
void foreseeReplays(std::initializer_list<const char*> actions);

}  // namespace drel
