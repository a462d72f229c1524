// Arithmetic on numbers that a file or the server gave, which may be anything: each result stops at the nearer end of
// its type's range instead of overflowing, and "not a number" becomes 0. Every screen and rule uses these.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace drel {

// Towards zero.
template <std::integral Whole>
constexpr Whole truncated(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Whole>(value);
}

// A whole number of one type in another, such as a 64-bit total shown as an int.
template <std::integral Whole, std::integral Other>
constexpr Whole narrowed(Other value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<Whole>(value);
}

// The end of the range that an overflowing result lies beyond.
template <std::integral Whole>
constexpr Whole rangeEnd(bool upper) {
    return upper ? std::numeric_limits<Whole>::max() : std::numeric_limits<Whole>::min();
}

template <std::integral Whole>
constexpr Whole plus(Whole value, std::type_identity_t<Whole> amount) {
    Whole sum = 0;
    return __builtin_add_overflow(value, amount, &sum) ? rangeEnd<Whole>(amount > 0) : sum;
}

template <std::integral Whole>
constexpr Whole minus(Whole value, std::type_identity_t<Whole> amount) {
    Whole difference = 0;
    return __builtin_sub_overflow(value, amount, &difference) ? rangeEnd<Whole>(amount < 0) : difference;
}

template <std::integral Whole>
constexpr Whole times(Whole value, std::type_identity_t<Whole> factor) {
    Whole product = 0;
    return __builtin_mul_overflow(value, factor, &product) ? rangeEnd<Whole>((value < 0) == (factor < 0)) : product;
}

// A whole number times a rate, cut toward zero.
template <std::integral Whole>
constexpr Whole scaled(Whole value, double rate) {
    return truncated<Whole>(static_cast<double>(value) * rate);
}

}  // namespace drel
