// The popup with which an own role announces its super skill: its portrait, a shower of particles and the name.
#pragma once

#include <functional>

#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLBattleRole;

class LLBattleEffectDesLayer : public LLNotouchLayerColor {
public:
    // The popup closes by itself, and calls back as it does.
    static LLBattleEffectDesLayer* create(const LLBattleRole* role, std::function<void()> callback);

    LLBattleEffectDesLayer(const LLBattleRole* role, std::function<void()> callback);

    void dismiss();

private:
    void addPortrait(int pictureId);
    void addParticles(int skillId);
    void addName(int skillId);

    std::function<void()> callback_;
};

}  // namespace drel
