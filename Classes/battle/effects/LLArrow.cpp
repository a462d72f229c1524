/*
 * Hangs a trail of particles on the node and runs a single sequence of flight, arrival and a pause
 * of half a second, after which the node goes and takes its particles along. The factories differ
 * only in the particle files that they pass.
 */
#include "battle/effects/LLArrow.h"

#include "engine/draw/Particles.h"

namespace drel {

LLArrow* LLArrow::createFrostArrow(Point target, double seconds) {
    return drel::create<LLArrow>(target, seconds, "frost_p_1.plist", "frost_p_2.plist");
}

LLArrow* LLArrow::createLightningArrow(Point target, double seconds) {
    return drel::create<LLArrow>(target, seconds, "lightning_p_1.plist", "lightning_p_2.plist");
}

LLArrow* LLArrow::createFlameArrow(Point target, double seconds) {
    return drel::create<LLArrow>(target, seconds, "flame_p.plist");
}

LLArrow* LLArrow::createArrow(Point target, double seconds) {
    return drel::create<LLArrow>(target, seconds, "arrow_p_1.plist", "arrow_p_2.plist");
}

LLArrow::LLArrow(Point target, double seconds, std::string_view trail, std::string_view burst) {
    Particles* particles = Particles::create(trail);
    addChild(particles);
    // The burst's name is copied into a string because the action runs long after the
    // constructor's view may have lost its text.
    const Action arrive = call([this, particles, burst = std::string(burst)] {
        if (!particles) return;
        if (burst.empty()) return particles->setSpeed(200);
        particles->setVisible(false);
        addChild(Particles::create(burst));
    });
    run(sequence(moveTo(seconds, target), arrive, delay(0.5), removeSelf()));
}

}  // namespace drel
