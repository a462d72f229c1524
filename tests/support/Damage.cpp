/*
 * Walks a JSON answer and replaces or drops parts of it at random, driven by one generator that is
 * seeded once. The walk goes down through objects and arrays, and each draw moves the generator
 * on, so a change in the order of draws changes the damage that a seed gives. Damage to shapes can
 * hit whole containers, while damage to sizes touches scalars alone and leaves the structure as it
 * was.
 */
#include "tests/support/Damage.h"

#include <climits>
#include <random>
#include <vector>

#include "core/LLJson.h"

namespace drel {
namespace {

// One in so many. Containers are mostly left whole, or little inside them would ever be read.
constexpr unsigned kOddsForScalars = 3;
constexpr unsigned kOddsForContainers = 10;

class Vandal {
public:
    Vandal(Damage damage, std::uint32_t seed) : damage_(damage), chance_(seed) {}

    void spoilInside(Json::Value& container) {
        if (container.isObject() && damage_ == Damage::shapes) {
            // The names are a copy, so members can be removed during the loop.
            for (const std::string& key : container.getMemberNames()) {
                if (oneIn(kOddsForContainers)) container.removeMember(key);
            }
        }
        for (Json::Value& part : container) spoil(part);
    }

private:
    bool oneIn(unsigned odds) { return chance_() % odds == 0; }

    Json::Value anyOf(const std::vector<Json::Value>& values) { return values[chance_() % values.size()]; }

    void spoil(Json::Value& value) {
        if (value.isObject() || value.isArray()) {
            if (damage_ == Damage::shapes && oneIn(kOddsForContainers)) {
                value = wrongShape();
            } else {
                spoilInside(value);
            }
        } else if (oneIn(kOddsForScalars)) {
            value = damage_ == Damage::shapes ? wrongShape() : wrongSize(value);
        }
    }

    Json::Value wrongShape() {
        return anyOf({Json::nullValue, Json::arrayValue, Json::objectValue, true, 0, 2.5, "", "%s%n", "../x",
                      toJson(std::vector{1, 2}), jsonObject({{"0", "x"}})});
    }

    Json::Value wrongSize(const Json::Value& value) {
        // About half of the texts become 3001 characters long, the last of them multibyte; the
        // other texts get one of the extreme values, as numbers do.
        if (value.isString() && oneIn(2)) return std::string(3000, 'W') + "长";
        return anyOf({INT_MAX, INT_MIN, -1, 1000000, UINT_MAX, Json::Value::maxInt64, 1e300, "99999999999999999999"});
    }

    Damage damage_;
    std::mt19937 chance_;
};

}  // namespace

void damageAnswer(Json::Value& answer, Damage damage, std::uint32_t seed) {
    if (!answer.isObject()) return;
    // Copied before the damage, which may drop or replace the member, and put back afterwards.
    const Json::Value code = answer["code"];
    Vandal(damage, seed).spoilInside(answer);
    answer["code"] = code;
}

}  // namespace drel
