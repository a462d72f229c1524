/*
 * Turns a particle file into a recipe, giving absent settings their defaults and checking those
 * that are present. The reader doesn't stop at a bad value: it remembers it, returns something in
 * its place and lets `load` go on, so a single test at the end covers every setting and gives one
 * warning. The ranges stay ranges in the recipe, and `pick` draws from them later.
 */
#include "engine/draw/ParticleRecipe.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Plist.h"

namespace drel {
namespace {

// `load` refuses a file that asks for more.
constexpr int kMostParticles = 2000;
// Also keeps `count` within an int when `load` casts it.
constexpr double kLargestNumber = 1e6;

// Reads the settings, and remembers whether any of them made no sense.
class SettingsReader {
public:
    explicit SettingsReader(const Plist& list) : list_(list), sound_(list.isDictionary()) {}

    bool isSound() const { return sound_; }

    float number(std::string_view key, float fallback = 0) {
        if (!list_.has(key)) return fallback;
        const double value = list_[key].toDouble(NAN);
        // A NAN fails this comparison, so it is rejected together with numbers beyond the limit,
        // in either direction.
        if (std::abs(value) <= kLargestNumber) return static_cast<float>(value);
        sound_ = false;
        return fallback;
    }

    ParticleRecipe::Range range(const std::string& key, float fallback = 0) {
        // The spread of "life" is read from "lifeSpread". Its sign is dropped, since `pick` takes
        // only a positive spread into account.
        return {number(key, fallback), std::abs(number(key + "Spread"))};
    }

    // "#rrggbb" or "#rrggbbaa".
    ParticleRecipe::Shade shade(std::string_view key, ParticleRecipe::Shade fallback) {
        if (!list_.has(key)) return fallback;
        std::string text = list_[key].toText();
        // Six digits mean full opacity: "#336699" becomes "#336699ff", from which the shifts below
        // take 33, 66, 99 and an alpha of 1.
        if (text.size() == 7) text += "ff";
        std::uint32_t bits = 0;
        const char* end = text.data() + text.size();
        // Parsing stops at the first character that is no hex digit, so only reaching `end` proves
        // that all eight were read.
        if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
            sound_ = false;
        }
        const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
        return {{byte(24), byte(16), byte(8)}, byte(0) / 255.0f};
    }

private:
    const Plist& list_;
    bool sound_;
};

}  // namespace

// Without a spread no random number is drawn, so a fixed setting takes nothing from a seeded
// sequence.
float ParticleRecipe::Range::pick() const { return spread > 0 ? middle + randomBetween(-spread, spread) : middle; }

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    const Plist list = Plist::load(file);
    if (list.isNull()) return std::nullopt;

    SettingsReader read(list);
    ParticleRecipe recipe{.texture = list["texture"].toText(),
                          .additive = list["additive"].toBool(),
                          .count = static_cast<int>(read.number("count", 50)),
                          .duration = read.number("duration", -1),
                          .life = read.range("life", 1),
                          .x = read.range("x"),
                          .y = read.range("y"),
                          .angle = read.range("angle", 90),
                          .speed = read.range("speed"),
                          .gravity = {read.number("gravityX"), read.number("gravityY")},
                          .startSize = read.range("startSize", 16),
                          .rotation = read.range("rotation"),
                          .spin = read.range("spin"),
                          .startShade = read.shade("startColor", {})};
    // By default births keep pace with deaths: 50 particles that live 2 seconds need 25 births a
    // second. A life of 0 or less gives 0 here, which avoids the division, and is refused below.
    recipe.rate = read.number("rate", recipe.life.middle > 0 ? recipe.count / recipe.life.middle : 0);
    // Read after the start shade, which it falls back on, so that a file with one colour keeps it
    // throughout.
    recipe.endShade = read.shade("endColor", recipe.startShade);
    // Stays empty without the key, which lets each particle keep the size it was born with instead
    // of drawing a second one.
    if (list.has("endSize")) recipe.endSize = read.range("endSize");

    if (!read.isSound() || recipe.count < 1 || recipe.count > kMostParticles || recipe.life.middle <= 0 ||
        recipe.rate <= 0) {
        logWarning("The particle file %s has a setting that makes no sense", file);
        return std::nullopt;
    }
    return recipe;
}

}  // namespace drel
