// How each skill and each buff looks and sounds. What they do is `battle/rules/Skills.h`'s.
#pragma once

#include <vector>

#include "battle/effects/LLBullet.h"

namespace drel {

class LLBattleRole;

// One run of frames on the battlefield.
struct SkillEffect {
    enum class On {
        self,
        selfPerTarget,
        targets,
        targetRow,  // the window's middle, level with the first target
        ownColumn,  // the actor's column, with `offset.y` from the bottom of the window
        farColumn,  // the actor's column, with `offset.y` from the other side's edge of the window
        farMiddle,  // the window's middle, likewise
    };

    EffectFrames frames;
    float scale = 1;
    On on = On::self;
    Point offset;
    bool mirrored = false;  // upside down when an enemy acts
    float enemyRise = 0;    // added to the offset when an enemy acts
    bool backwards = false;
};

struct SkillShow {
    enum class Sound { once, perTarget };

    int skillId;
    Action (*motion)(LLBattleRole& role);
    const char* sound;  // null when the state that the skill brings has its own
    std::vector<SkillEffect> effects;
    Sound soundTimes = Sound::once;
    std::vector<int> stateSheets;  // what that state shows, and what the rules' handout of shields shows

    void play(LLBattleRole& actor, const std::vector<LLBattleRole*>& targets) const;
};

struct BuffShow {
    int buffId;
    EffectFrames frames;  // the frame after these is the buff's name

    void play(LLBattleRole& caster, const std::vector<LLBattleRole*>& receivers) const;
};

// Null for an unknown id.
const SkillShow* findSkillShow(int skillId);
const BuffShow* findBuffShow(int buffId);

// The numbers of the effect sheets that a skill or a buff plays frames from.
// The scene loads these; the shield call's circle (sheet 3) and the super blade (33) would show no frames otherwise.
std::vector<int> effectSheetsOf(int skillId);

// Plays frames once on the stage.
LLBullet* playEffect(Node& stage, const EffectFrames& frames, Point position, float scale = 1);

}  // namespace drel
