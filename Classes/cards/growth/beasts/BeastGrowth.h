// The four guardian beasts, and the arithmetic of feeding generals to them.
#pragma once

#include <vector>

#include "model/card/LLBaseCamp.h"

namespace drel {

enum EGODANIMALTYPE : int { kGodAnimalAtk = 1, kGodAnimalDef = 2, kGodAnimalSpeed = 3, kGodAnimalHp = 4 };

namespace growth {

struct BeastKind {
    EGODANIMALTYPE kind;
    GodAnimal beast;
    const char* name;
    const char* picture;
    const char* icon;
};

// In the order of the screen: attack, defence, speed, hit points.
inline constexpr BeastKind kBeastKinds[] = {
    {kGodAnimalAtk, GodAnimal::atk, "白虎之力", "godanimal_atk.png", "atk_icon.png"},
    {kGodAnimalDef, GodAnimal::def, "玄武之力", "godanimal_def.png", "def_icon.png"},
    {kGodAnimalSpeed, GodAnimal::speed, "青龙之力", "godanimal_speed.png", "speed_icon.png"},
    {kGodAnimalHp, GodAnimal::hp, "朱雀之力", "godanimal_hp.png", "hp_icon.png"},
};

// Null for a number that is no kind.
const BeastKind* beastKind(int kind);

// What a beast of this level adds to every unit.
int beastBonus(GodAnimal beast, int level);

// A beast may grow while its level is below twice the player's.
bool beastMayGrow(int level, int playerLevel);

struct BeastPreview {
    int level = 0;
    int exp = 0;   // within that level
    int need = 1;  // for the next
    int bonus = 0;
};

// The beast as it is, fed that much more experience.
BeastPreview previewBeast(GodAnimal beast, LevelProgress now, int fedExp);

int beastExpOf(const CardArray& generals);

// One run of the experience bar, in percent.
struct BarStep {
    float from;
    float to;
};

// The runs that take the bar from `start` to the preview: one whole run for each level passed, up from 0 or down from
// 100 after the first, and then to `target` while the beast may still grow. No beast stands below 0, and no feeding
// passes more than 1,000 levels: a damaged answer's level would run the bar through billions of runs.
std::vector<BarStep> beastBarSteps(int previousLevel, int level, float start, float target, bool mayGrow);

}  // namespace growth
}  // namespace drel
