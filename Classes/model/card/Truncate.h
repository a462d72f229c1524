// Turning a real number into a whole one, whatever value a file or the server has led to.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace drel {

// Towards zero. A value beyond the type's range gives the nearer end of it, and "not a number" gives 0.
template <std::integral Whole>
Whole truncated(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Whole>(value);
}

}  // namespace drel
