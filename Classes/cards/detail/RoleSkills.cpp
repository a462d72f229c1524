/*
 * Assembles the skill lines of a general's popup: his own skills, worded by the description data,
 * then the shared ones from a fixed table. His round of advancement decides which lines are lit,
 * and a locked skill is still listed.
 */
#include "cards/detail/RoleSkills.h"

#include <climits>

#include "core/data/LLDescManager.h"
#include "engine/base/Format.h"
#include "model/card/LLRoleCardData.h"

namespace drel {
namespace {

constexpr int kEntrySkillRound = 5;

// A skill that every general of so many stars gains at a round of advancement.
struct Awakening {
    int fewestStars;
    int mostStars;
    int round;
    const char* title;
    const char* unlockNote;
    const char* text;
};

// Stars choose the rows and the round lights them. A general of 4 stars at round 18 gets the first
// three rows, with the first two lit. One of 5 stars gets the last row in place of the third, and
// one of 2 stars gets none.
constexpr Awakening kAwakenings[] = {
    {3, INT_MAX, 13, "神将技能: 觉醒", "完成[封神]激活", "普通技能效果提高20%"},
    {4, INT_MAX, 18, "绝世技能: 无双", "武将[神]+5激活", "无双技能效果提高20%"},
    {4, 4, 26, "圣将技能: 回生", "完成[封圣]激活", "战斗中死亡可以复活一次,复活后生命值为60%"},
    {5, 5, 26, "圣将技能: 起死回生", "完成[封圣]激活", "战斗中死亡可以复活一次,复活后生命值为100%"},
};

// The defaults suit a skill he has from the start: no unlock note, and lit.
SkillLine ownSkill(const char* kind, int skillId, const char* unlockNote = "", bool lit = true) {
    const CardDesc& skill = LLDescManager::shareDesc()->findCardDescByCardId(textIdOfCard(skillId));
    return {strf("%s: %s", kind, skill.text("name")), unlockNote, skill.text("des"), lit};
}

}  // namespace

std::vector<SkillLine> skillLinesOf(const LLRoleCardData& role) {
    std::vector lines{ownSkill("普通技能", role.getNormalSkillId()), ownSkill("无双技能", role.getSkillId())};
    // An id of 0 or less adds no line. Otherwise the line is grey at round 4 and lit from round 5.
    if (role.getBuffId() > 0) {
        lines.push_back(ownSkill("登场技能", role.getBuffId(), "武将+5激活", role.getRound() >= kEntrySkillRound));
    }
    for (const Awakening& skill : kAwakenings) {
        // Both star bounds are inclusive, so {4, 4} matches 4 stars alone, and INT_MAX sets no
        // upper limit.
        if (role.getStar() < skill.fewestStars || role.getStar() > skill.mostStars) continue;
        lines.push_back({skill.title, skill.unlockNote, skill.text, role.getRound() >= skill.round});
    }
    return lines;
}

}  // namespace drel
