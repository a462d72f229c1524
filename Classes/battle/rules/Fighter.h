// One general in a fight: its values, its skills and what has happened to it so far.
#pragma once

#include <cstdint>

namespace drel::battle {

inline constexpr int kFullGauge = 24000;

// What a general's card brings to a fight, beside the values of its troop record.
struct GeneralTraits {
    int star = 0;
    int job = 0;
    int buffSkill = 0;
    int normalSkill = 0;
    int superSkill = 0;
};

struct Fighter {
    // Takes the card's skills, and the strengthening that its star and this fighter's `round` have earned.
    void learn(const GeneralTraits& traits);

    // Hit points as a share of the maximum, in single precision.
    float health() const;

    void moraleWin();
    bool isCanAction() const { return ready && alive; }

    int tid = 0;
    int pictureId = 0;
    int round = 0;
    int location = 0;  // 1 to 9, front row first; any other leaves the fighter off the grid
    bool isEnemy = false;

    int atk = 0;
    int def = 0;
    int speed = 0;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    std::int64_t hpFromServer = 0;  // at the end of the fight as the server played it

    // Chances in 1/10000.
    int crit = 0;
    int antiCrit = 0;
    int dodge = 0;
    int antiDodge = 0;

    int buffSkill = 0;
    int normalSkill = 0;
    int superSkill = 0;
    bool buffPending = false;
    bool buffedByServer = false;
    bool strongNormalSkill = false;
    bool strongSuperSkill = false;
    bool announcesSuperSkill = true;

    double rebornShare = 0;  // of the maximum hit points; 0 once the one rebirth is spent
    bool rebirthAllowed = true;

    bool alive = true;
    bool ready = false;
    std::int64_t gauge = 0;
    int actionCount = 0;
    int shield = 0;
    int defenceHits = 0;
    int berserkStacks = 0;
};

}  // namespace drel::battle
