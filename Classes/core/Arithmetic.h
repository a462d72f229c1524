// Arithmetic on numbers that a file or the server gave, which may be anything: each result stops at the nearer end of
// its type's range instead of overflowing, and "not a number" becomes 0. Every screen and rule uses these.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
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

// The whole part of a fraction x 100, toward zero: a bonus of 0.29 reads 29 per cent and one of 0.155 reads 15. It is
// taken on the decimal that was sent, which is the shortest that reads back as the same double, since in doubles
// 0.29 x 100 is 28.999...
inline int wholePercent(double fraction) {
    if (!std::isfinite(fraction)) return truncated<int>(fraction);
    char text[32];
    // As "d.ddde-xx": the leading digit stands for 10 to the exponent.
    const auto written = std::to_chars(text, text + sizeof text, fraction, std::chars_format::scientific);
    const std::string_view decimal(text, written.ptr);
    const std::size_t mark = decimal.find('e');
    int exponent = 0;
    std::from_chars(decimal.data() + mark + (decimal[mark + 1] == '+' ? 2 : 1), decimal.data() + decimal.size(),
                    exponent);
    const bool negative = fraction < 0;
    // Of the percentage, the digits before the point: those of the fraction up to its hundredths.
    const int wholeDigits = exponent + 3;
    constexpr int kDigitsOfAnInt = 10;
    if (wholeDigits > kDigitsOfAnInt) return rangeEnd<int>(!negative);
    std::int64_t whole = 0;
    int taken = 0;
    for (const char digit : decimal.substr(0, mark)) {
        if (taken >= wholeDigits) break;
        if (digit < '0' || digit > '9') continue;
        whole = whole * 10 + (digit - '0');
        ++taken;
    }
    for (; taken < wholeDigits; ++taken) whole *= 10;
    return narrowed<int>(negative ? -whole : whole);
}

}  // namespace drel
