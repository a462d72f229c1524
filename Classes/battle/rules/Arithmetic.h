// The fight's conversions and sums. They stop at the ends of a type's range, since the values come from the server.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

#include "model/card/Truncate.h"

namespace drel::battle {

// Cuts toward zero.
template <std::signed_integral Whole>
constexpr Whole scaled(Whole value, double rate) {
    return truncated<Whole>(static_cast<double>(value) * rate);
}

template <std::signed_integral Whole>
constexpr Whole plus(Whole value, std::type_identity_t<Whole> amount) {
    using Limits = std::numeric_limits<Whole>;
    Whole sum = 0;
    if (__builtin_add_overflow(value, amount, &sum)) return amount > 0 ? Limits::max() : Limits::min();
    return sum;
}

}  // namespace drel::battle
