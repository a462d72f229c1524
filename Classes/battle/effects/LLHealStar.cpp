#include "battle/effects/LLHealStar.h"

#include "engine/draw/ParticleSystem.h"

namespace drel {

LLHealStar* LLHealStar::createHealStar(double wait) { return drel::create<LLHealStar>(wait); }

LLHealStar::LLHealStar(double wait) {
    run(sequence(delay(wait), call([this] { showStar(); }), delay(1), removeSelf()));
}

void LLHealStar::showStar() { addChild(ParticleSystem::create("healstar_p.plist")); }

}  // namespace drel
