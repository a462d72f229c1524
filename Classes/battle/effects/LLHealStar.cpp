/*
 * Adds the particles only after the wait, so that they don't start early, and goes one second
 * later along with them.
 */
#include "battle/effects/LLHealStar.h"

#include "engine/draw/Particles.h"

namespace drel {

LLHealStar* LLHealStar::createHealStar(double wait) { return drel::create<LLHealStar>(wait); }

LLHealStar::LLHealStar(double wait) {
    run(sequence(delay(wait), call([this] { showStar(); }), delay(1), removeSelf()));
}

void LLHealStar::showStar() { addChild(Particles::create("healstar_p.plist", "healstar_p.png")); }

}  // namespace drel
