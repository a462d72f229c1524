// printf-style formatting that cannot overrun a buffer or misread an argument.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace drel {

// One argument of `strf`: a text, a whole number (or enumerator) or a real number.
struct FormatArgument {
    enum class Kind { text, whole, real };

    FormatArgument(std::string_view text) : kind(Kind::text), text(text) {}
    FormatArgument(const std::string& text) : kind(Kind::text), text(text) {}
    FormatArgument(const char* text) : kind(Kind::text), text(text ? text : "") {}
    FormatArgument(double real) : kind(Kind::real), real(real) {}
    template <class Whole>
    FormatArgument(Whole whole) requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
        : kind(Kind::whole), whole(static_cast<std::int64_t>(whole)) {}

    Kind kind;
    std::string_view text;
    std::int64_t whole = 0;
    double real = 0;
};

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// strf("%s x%d", name, count). Each argument is converted to what its place asks for, "%d" takes any width of
// integer, and a place without an argument stays as written; so a pattern may come from a data file.
template <class... Arguments>
std::string strf(std::string_view pattern, const Arguments&... arguments) {
    return formatArguments(pattern, {FormatArgument(arguments)...});
}

}  // namespace drel
