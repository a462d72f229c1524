// Spoils an answer in the ways in which a faulty server might.
#pragma once

#include <json/json.h>

#include <cstdint>

namespace drel {

enum class Damage {
    shapes,  // members are dropped, null or of the wrong type
    sizes,   // numbers are huge or negative, texts are endless
};

// The same seed does the same damage. The answer's "code" stays, so that the game goes on to read the rest.
void damageAnswer(Json::Value& answer, Damage damage, std::uint32_t seed);

}  // namespace drel
