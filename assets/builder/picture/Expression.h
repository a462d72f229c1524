// The small language inside a template's {braces}: numbers, 'texts', variables, operators and a few functions.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace drel::assets {

class Value {
public:
    Value(double number = 0) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}

    // A text that spells a number serves as that number.
    double number() const;
    std::string text() const;

    // False for zero and for the empty text.
    bool isSet() const;

private:
    std::variant<double, std::string> content_;
};

// Colour names and their "#rrggbb".
using Palette = std::map<std::string, std::string, std::less<>>;

struct Scope {
    const Palette& palette;
    std::map<std::string, Value, std::less<>> variables;
    std::uint64_t randomState = 0;
};

Value evaluate(std::string_view expression, Scope& scope);

// The text with each {expression} replaced by its value.
std::string substitute(std::string_view text, Scope& scope, bool escapeForXml = false);

}  // namespace drel::assets
