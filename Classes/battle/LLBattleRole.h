// One fighter on the battlefield: it holds the values that the rules change, and shows what becomes of them.
#pragma once

#include "battle/rules/Fighter.h"
#include "engine/scene/Node.h"

namespace drel {

class Action;
class ProgressBar;

class LLBattleRole : public Node {
public:
    // How far off its place a role waits before it marches in, and for how many seconds it marches.
    static constexpr float kMarchDistance = 480;
    static constexpr double kMarchTime = 3;
    // The pitch of the places of a grid, across and up: a role with its bars keeps inside it.
    static constexpr Size kCellSize{145, 150};

    static LLBattleRole* create(const battle::Fighter& fighter);

    explicit LLBattleRole(const battle::Fighter& fighter);

    battle::Fighter& fighter() { return fighter_; }
    const battle::Fighter& fighter() const { return fighter_; }

    int getTid() const { return fighter_.tid; }
    int getImageid() const { return fighter_.pictureId; }
    // The picture of the body of a role of that image.
    static std::string bodyPicture(int imageId);
    int getRebornRound() const { return fighter_.round; }
    int getLocation() const { return fighter_.location; }
    int getSuperSkillID() const { return fighter_.superSkill; }
    std::int64_t getHp() const { return fighter_.hp; }
    bool getIsAlife() const { return fighter_.alive; }
    bool getIsEnemy() const { return fighter_.isEnemy; }

    // 1 for an own role, which faces up the screen, and -1 for an enemy.
    int facing() const { return fighter_.isEnemy ? -1 : 1; }

    Point getOriginalPos() const { return home_; }
    void setOriginalPos(Point home) { home_ = home; }

    // Needs the battle's sheets.
    void initDisplayFrame();
    void enterBattlefield();

    void showProcessBar();
    void hideProcessBar();
    void refreshActionProcessBar(std::int64_t gauge);
    void refreshHpProcessBar();

    void setRedColor();
    void setNoColor();

    // Ends whatever motion is left and stands the role upright at its place.
    void returnHome();
    void perform(const Action& motion);
    void shake();
    void die();

    // Each state's looping picture stays until the state ends or the role dies.
    void showShield();
    void showDefenceState();
    void showBerserk();
    void removeEndedStates();

    // Gives a living role a shield without the opening effect.
    void beAddShield_2(std::optional<int> amount);

private:
    ProgressBar* addBar(std::string_view picture, float y);

    battle::Fighter fighter_;
    Point home_;
    WeakRef<Node> body_;
    WeakRef<ProgressBar> gaugeBar_;
    WeakRef<ProgressBar> hpBar_;
};

}  // namespace drel
