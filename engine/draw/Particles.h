// A node that emits particles while it is on stage: sparks, smoke, trails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/ParticleRecipe.h"
#include "engine/picture/Texture.h"
#include "engine/scene/Node.h"

namespace drel {

// The emitter is at the node's position. Particles stay where they were born when it moves on.
class Particles : public Node {
public:
    // `picture` replaces the one that the file names. Null, with a warning, when either is missing or damaged.
    static Particles* create(std::string_view file, std::string_view picture = {});

    Particles(std::string_view file, ParticleRecipe recipe, Texture& texture);

    // For the particles that are born from now on.
    void setSpeed(float speed) { recipe_.speed.middle = speed; }

    int particleCount() const { return static_cast<int>(particles_.size()); }

    void draw(Renderer& renderer, const Placement& placement) override;
    std::string_view shownPicture() const override { return file_; }

protected:
    void onEnter() override;

private:
    // All but the age is fixed at birth, so a particle's path doesn't depend on the length of frames.
    struct Particle {
        float age;
        float life;
        Point emitter;  // in the world
        Point start;
        Point velocity;
        float startSize;
        float endSize;
        float rotation;
        float spin;
    };

    void advance(float seconds);
    void emit(float age, Point emitter);

    std::string file_;
    ParticleRecipe recipe_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    float owed_ = 0;  // the fraction of a particle that is due
    std::optional<Point> lastEmitter_;
};

}  // namespace drel
