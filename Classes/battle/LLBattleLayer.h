// The battle screen: it marches the roles in, feeds time to the fight, and hands over to the result.
#pragma once

#include "battle/BattleType.h"
#include "battle/FightShow.h"
#include "battle/result/ResultReport.h"
#include "battle/rules/Fight.h"
#include "ui/LLBaseLayer.h"

namespace drel {

class Label;
class SpeedButton;

class LLBattleLayer : public LLBaseLayer, private FightShow {
public:
    // A manager's fight is played once, in a scene that holds its sheets. Null for a null manager.
    static LLBattleLayer* create(LLBattleManager* manager);

    explicit LLBattleLayer(LLBattleManager& manager);

    // The map of the area, or the first area's where the pack has none.
    static std::string mapFile(eBattleArea area);

    bool getIsBattle() const { return fight_.isRunning(); }
    const battle::Fight& fight() const { return fight_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void onEnter() override;
    void onExit() override;

    void initBattleMap(eBattleArea area);
    void placeRole(LLBattleRole& role);

    void battleReadly();
    void battleReadlyAnimationDone();
    void guider();
    void guiderFinish();

    void fightStarted() override;
    void clockMoved() override;
    void fightEnded(bool won) override;

    bool isCanJumpBattle() const;
    bool answerDecides() const;
    void battleJump();
    void showBattleResult(bool won);

    RefPtr<LLBattleManager> manager_;
    battle::Fight fight_;
    ResultReport report_;
    SpeedButton* speedButton_ = nullptr;
    Label* clockLabel_ = nullptr;
    Node* skipButton_ = nullptr;
    WeakRef<Node> guideMask_;
};

}  // namespace drel
