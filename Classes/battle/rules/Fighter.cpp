#include "battle/rules/Fighter.h"

namespace drel::battle {
namespace {

constexpr int kMoraleHeadStart = 6000;

// The server keeps this share in single precision.
constexpr double kPartialRebirth = 0.6f;

// Every third action is the super skill, so job 3 opens with it and job 2 has it second.
int firstActionCount(int job) { return job == 2 || job == 3 ? job - 1 : 0; }

}  // namespace

void Fighter::learn(const GeneralTraits& traits) {
    buffSkill = traits.buffSkill;
    normalSkill = traits.normalSkill;
    superSkill = traits.superSkill;
    actionCount = firstActionCount(traits.job);

    buffPending = traits.star > 2 && round > 4;
    strongNormalSkill = traits.star > 2 && round > 12;
    strongSuperSkill = traits.star > 3 && round > 17;
    if (traits.star > 3 && round > 25) rebornShare = traits.star == 5 ? 1.0 : kPartialRebirth;
}

float Fighter::health() const { return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f; }

void Fighter::moraleWin() { gauge = kMoraleHeadStart; }

}  // namespace drel::battle
