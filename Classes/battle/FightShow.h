// Shows on the roles what the rules report: motions, effects, words and sounds.
#pragma once

#include <vector>

#include "battle/rules/FightListener.h"
#include "engine/base/Geometry.h"

namespace drel {

class LLBattleManager;
class LLBattleRole;
class LLBattleWord;
class Node;

// Posted after each pre-fight buff.
inline constexpr const char* kBuffDoneNotice = "addbuffdone";

// Posted with the text "1" when a super skill's popup opens, and with "2" when it closes.
inline constexpr const char* kSkillPopupNotice = "BATTLEROLESHOWEFFECTDESLAYER";

class FightShow : public battle::FightListener {
public:
    // The stage is the parent of the manager's roles. Both outlive the show.
    FightShow(Node& stage, const LLBattleManager& manager);

    // The enemies first.
    const std::vector<LLBattleRole*>& roles() const { return roles_; }

    // The words still over the roles go, so that none is left behind the verdict.
    void clearWords();

    // Where a word scattered over a role at a shift of the screen's chance rests: inside the role's place where it
    // fits there, and so over no neighbour's face.
    static Point wordPlace(const LLBattleWord& word, Point home, Point shift);

private:
    using Fighter = battle::Fighter;
    using Group = battle::Group;

    void buffCast(const Fighter& caster, const battle::Buff& buff, const Group& receivers) override;
    void buffDone() override;
    void gaugeRose(const Fighter& fighter, std::int64_t reached) override;
    void actionBegan(const Fighter& actor) override;
    void announcementOpened(const Fighter& actor) override;
    void skillUsed(const Fighter& actor, const battle::Skill& skill, const Group& targets) override;
    void actionEnded(const Fighter& actor) override;
    void hitLanded(const Fighter& target, const battle::HitOutcome& hit) override;
    void healLanded(const Fighter& target, const battle::HealOutcome& heal) override;
    void lifeStolen(const Fighter& attacker, int amount) override;
    void shieldsGiven(const Fighter& giver, const Group& receivers) override;
    void defenceStateEntered(const Fighter& fighter) override;
    void died(const Fighter& fighter) override;

    void showWound(LLBattleRole& role, const battle::HitOutcome& hit);
    void showRebirth(const LLBattleRole& role);
    void showHealStar(const LLBattleRole& role, double wait);
    void showWord(Node* word, Point position);
    void scatterWord(LLBattleWord* word, const LLBattleRole& role);

    LLBattleRole& roleOf(const Fighter& fighter) const;
    std::vector<LLBattleRole*> rolesOf(const Group& group) const;

    Node& stage_;
    std::vector<LLBattleRole*> roles_;
};

}  // namespace drel
