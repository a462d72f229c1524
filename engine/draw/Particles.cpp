/*
 * Emits particles from a recipe and draws them as turned, scaled and tinted copies of one texture.
 * Each frame `advance` ages the living, removes the expired and works out how many births are due;
 * `emit` then draws a particle's random values once. `draw` computes place, size and shade from
 * the age alone, so nothing but the age changes during a particle's life, and its path doesn't
 * depend on the frame rate.
 */
#include "engine/draw/Particles.h"

#include <numbers>

#include "engine/picture/TextureCache.h"
#include "engine/render/Renderer.h"

namespace drel {
namespace {

constexpr std::string_view kSoftDotName = "(soft dot)";
constexpr int kSoftDotSide = 32;

// The dot is made when first needed and then shared through the texture cache under its name.
Texture* softDot() {
    if (textureCache().contains(kSoftDotName)) return textureCache().get(kSoftDotName);
    constexpr float kRadius = kSoftDotSide / 2.0f;
    Image image(kSoftDotSide, kSoftDotSide);
    for (int y = 0; y < kSoftDotSide; ++y) {
        for (int x = 0; x < kSoftDotSide; ++x) {
            const float nearness = std::max(0.0f, 1 - std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius) / kRadius);
            // The curve flattens towards both ends, so the dot fades out without a visible rim: a
            // nearness of 0 gives 0, and one half gives 127.
            const auto cover = static_cast<std::uint8_t>(255 * nearness * nearness * (3 - 2 * nearness));
            image.row(y)[x] = {cover, cover, cover, cover};
        }
    }
    Texture* texture = create<Texture>(std::string(kSoftDotName), std::move(image));
    textureCache().add(texture);
    return texture;
}

Point direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Color mix(Color from, Color to, float fraction) {
    // The channels come in as ints so that the difference may be negative: from 200 to 100, a
    // fraction of 0.5 gives 150.
    const auto channel = [fraction](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * fraction); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

Particles* Particles::create(std::string_view file, std::string_view picture) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    if (!recipe) return nullptr;
    if (picture.empty()) picture = recipe->texture;
    // `picture` may be a view of the recipe's own string, so the texture is looked up before the
    // recipe is moved away.
    Texture* texture = picture.empty() ? softDot() : findPicture(picture);
    return texture ? drel::create<Particles>(file, std::move(*recipe), *texture) : nullptr;
}

Particles::Particles(std::string_view file, ParticleRecipe recipe, Texture& texture)
    : file_(file), recipe_(std::move(recipe)), texture_(&texture) {
    particles_.reserve(recipe_.count);
}

void Particles::onEnter() {
    // Forgets where the emitter was before it left the stage; otherwise the first births would be
    // strung out between the old place and the new.
    lastEmitter_.reset();
    everyFrame("particles", [this](double seconds) { advance(static_cast<float>(seconds)); });
}

void Particles::advance(float seconds) {
    if (seconds <= 0) return;
    // The living age before the births, because a newborn already gets its age within this frame
    // from the loop below.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // A negative duration means emitting without end. Otherwise this is the time that remains,
    // which the clamp turns into 0 once it has run out.
    const float left = recipe_.duration < 0 ? seconds : static_cast<float>(recipe_.duration - elapsed_);
    const float emitting = std::clamp(left, 0.0f, seconds);
    elapsed_ += seconds;
    const float due = owed_ + emitting * recipe_.rate;
    // The fraction of a birth is carried over: at 25 a second and frames of 0.1 seconds, 2.5 are
    // due, so 2 are born and 0.5 waits. Births that the count leaves no room for are dropped, not
    // owed, so no burst follows when room appears.
    owed_ = due - std::floor(due);
    const int births = static_cast<int>(std::min<float>(due, recipe_.count - particleCount()));

    // Births are spread over the frame and along the emitter's way, or a fast emitter would leave clumps.
    const Point emitter = toWorld({});
    const Point moved = emitter - lastEmitter_.value_or(emitter);
    lastEmitter_ = emitter;
    for (int birth = 1; birth <= births; ++birth) {
        // Four births in a full frame of 0.1 seconds get the ages 0.075, 0.05, 0.025 and 0. Each
        // starts as far back along the emitter's way as its age reaches back into the frame.
        const float age = seconds - emitting * birth / births;
        emit(std::max(age, 0.0f), emitter - moved * (age / seconds));
    }
}

void Particles::emit(float age, Point emitter) {
    Particle particle{.age = age, .life = recipe_.life.pick(), .emitter = emitter};
    // Also turns away a life that the spread has brought to 0 or below, so `draw` can divide by
    // it.
    if (age >= particle.life) return;
    particle.start = {recipe_.x.pick(), recipe_.y.pick()};
    const Point heading = direction(recipe_.angle.pick());
    particle.velocity = heading * recipe_.speed.pick();
    particle.startSize = recipe_.startSize.pick();
    particle.endSize = recipe_.endSize ? recipe_.endSize->pick() : particle.startSize;
    particle.rotation = recipe_.rotation.pick();
    particle.spin = recipe_.spin.pick();
    particles_.push_back(particle);
}

void Particles::draw(Renderer& renderer, const Placement& placement) {
    const Style style{recipe_.additive ? Blend::additive : Blend::normal};
    // Measured from the middle of the texture's full size, so content that lies off centre keeps
    // its offset as the particle turns.
    const Rect centred(texture_->contentRect().origin() - texture_->size().center(), texture_->contentRect().size());
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float fraction = age / particle.life;
        const float size = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, fraction));
        // The particle's size is its width: a texture 32 wide drawn at size 16 is scaled by 0.5 on
        // both axes, which keeps its proportions.
        const Point axis = direction(particle.rotation + particle.spin * age) * (size / texture_->size().width);
        const Point place = particle.start + particle.velocity * age + recipe_.gravity * (age * age / 2);

        // Takes the node's present axes but the emitter's place at birth. Moving the node
        // therefore leaves living particles behind, while turning or scaling it acts on them too.
        const Transform atBirth{placement.toWorld.xAxis, placement.toWorld.yAxis, particle.emitter};
        // The second axis is the first turned by a quarter, so the picture is turned and scaled
        // but never skewed.
        const Placement placed{atBirth * Transform{axis, {-axis.y, axis.x}, place},
                               mix(recipe_.startShade.color, recipe_.endShade.color, fraction),
                               placement.alpha * std::lerp(recipe_.startShade.alpha, recipe_.endShade.alpha, fraction)};
        renderer.draw(texture_->bitmap(), centred, placed, style);
    }
}

}  // namespace drel
