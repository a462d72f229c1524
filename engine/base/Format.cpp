/*
 * Expands a printf-style pattern one place at a time, giving each place the next argument in
 * order. The conversion that snprintf sees is rebuilt to suit the argument's own kind, so a
 * pattern that asks for the wrong type still reads the right one. Length modifiers in the pattern
 * are skipped.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace drel {
namespace {

using Kind = FormatArgument::Kind;

constexpr std::size_t kLongestOptions = 5;  // "-08.2"; more would only ask for absurd widths

// Measures with a first call and writes with a second. `place` must hold a single conversion that
// fits Value.
template <class Value>
void appendPrinted(std::string& out, const std::string& place, Value value) {
    const int length = std::snprintf(nullptr, 0, place.c_str(), value);
    if (length <= 0) return;
    const std::size_t start = out.size();
    out.resize(start + length);
    std::snprintf(out.data() + start, length + 1, place.c_str(), value);
}

long long wholeOf(const FormatArgument& argument) {
    if (argument.kind == Kind::whole) return argument.whole;
    // Casting NaN or a real outside the range of long long is undefined, so NaN becomes 0 and the
    // rest is clamped just inside the limits.
    return std::isnan(argument.real) ? 0 : static_cast<long long>(std::clamp(argument.real, -9e18, 9e18));
}

void appendArgument(std::string& out, std::string_view options, char conversion, const FormatArgument& argument) {
    const std::string place = "%" + std::string(options);
    const bool asText = conversion == 's';
    if (argument.kind == Kind::text) {
        // A text in a numeric place such as "%05d" is written plainly, without the options.
        appendPrinted(out, asText ? place + 's' : "%s", std::string(argument.text).c_str());
    } else if (std::string_view("feg").find(conversion) != std::string_view::npos) {
        // Both branches become a double, so the whole number 3 under "%.1f" gives "3.0".
        appendPrinted(out, place + conversion, argument.kind == Kind::real ? argument.real : argument.whole);
    } else if (asText && argument.kind == Kind::real) {
        appendPrinted(out, place + 'g', argument.real);
    } else if (conversion == 'c') {
        out += static_cast<char>(wholeOf(argument));
    } else {
        const bool hexadecimal = conversion == 'x' || conversion == 'X';
        // The value is a long long, hence the "ll": "%-5d" becomes "%-5lld". A "%u" prints as
        // signed too.
        appendPrinted(out, place + "ll" + (hexadecimal ? conversion : 'd'), wholeOf(argument));
    }
}

}  // namespace

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    const FormatArgument* next = arguments.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            out += pattern[at];
            continue;
        }
        const std::size_t optionsEnd = pattern.find_first_not_of("-+0123456789.", at + 1);
        const std::size_t end = pattern.find_first_not_of("lhz", optionsEnd);
        const char conversion = end < pattern.size() ? pattern[end] : '\0';
        const std::string_view options = pattern.substr(at + 1, optionsEnd - at - 1);
        const bool isPlace = std::string_view("sdiucxXfeg").find(conversion) != std::string_view::npos;
        if (isPlace && next != arguments.end() && options.size() <= kLongestOptions) {
            appendArgument(out, options, conversion, *next++);
            at = end;
        } else {
            out += '%';
            // "%%" gives one percent sign. For other rejected places only the sign is written
            // here, and the loop copies the rest as ordinary characters.
            if (conversion == '%' && end == at + 1) ++at;
        }
    }
    return out;
}

}  // namespace drel
