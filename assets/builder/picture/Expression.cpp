/*
 * Evaluates the small expression language of the templates and fills its results into text.
 * substitute() cuts out each pair of braces and hands the inside to evaluate(), whose recursive
 * descent parser computes values directly instead of building a tree. Variables, palette and
 * random state come from the Scope that the caller passes; a call to rand advances that state, so
 * the order of evaluation affects the result. Values hold either a number or a text and are
 * converted when an operator or function asks for the other. Malformed expressions and unknown
 * names end in a Fault.
 */
#include "assets/builder/picture/Expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/builder/Source.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

namespace drel::assets {

namespace {

using Arguments = std::vector<Value>;
using Channels = std::array<double, 3>;

// Angles in expressions are in degrees, as in SVG's rotate().
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A palette name is looked up once, and its entry must itself be a "#rrggbb" code. "#ff8000" gives
// 255, 128 and 0.
Channels channelsOf(const Value& color, const Scope& scope) {
    std::string code = color.text();
    if (const auto named = scope.palette.find(code); named != scope.palette.end()) code = named->second;
    unsigned rgb = 0;
    const char* end = code.data() + code.size();
    // The length is tested first, so the parse covers exactly six characters; stopping before the
    // end means that one of them is no hex digit.
    if (code.size() != 7 || code[0] != '#' || std::from_chars(code.data() + 1, end, rgb, 16).ptr != end) {
        throw Fault(strf("unknown colour \"%s\"", code));
    }
    return {static_cast<double>(rgb >> 16), static_cast<double>(rgb >> 8 & 0xff), static_cast<double>(rgb & 0xff)};
}

Value colorOf(const Channels& channels) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string code = "#";
    for (const double channel : channels) {
        // Callers may pass channels outside 0 to 255, since mix and shade do not limit theirs.
        const long byte = std::lround(std::clamp(channel, 0.0, 255.0));
        code += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return code;
}

// The third argument is the share of the second colour: 0.25 between "#000000" and "#ffffff" gives
// 63.75 per channel, which rounds to "#404040".
Value mix(const Arguments& arguments, Scope& scope) {
    Channels mixed = channelsOf(arguments[0], scope);
    const Channels other = channelsOf(arguments[1], scope);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = std::lerp(mixed[i], other[i], arguments[2].number());
    return colorOf(mixed);
}

// Factors above 1 brighten until a channel is full: "#804020" by 2.5 gives "#ffa050".
Value shade(const Arguments& arguments, Scope& scope) {
    Channels shaded = channelsOf(arguments[0], scope);
    for (double& channel : shaded) channel *= arguments[1].number();
    return colorOf(shaded);
}

// SplitMix64.
Value randomBetween(const Arguments& arguments, Scope& scope) {
    std::uint64_t bits = scope.randomState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The upper 53 bits, as many as a double holds exactly, become a fraction from 0 to just below
    // 1.
    return std::lerp(arguments[0].number(), arguments[1].number(), static_cast<double>(bits >> 11) * 0x1p-53);
}

// An estimate by kind of character, with no font involved: a space, other ASCII and everything
// else have one width each. An ASCII letter, a space and a Chinese character make 0.62 + 0.35 + 1
// = 1.97.
Value widthInEms(const Arguments& arguments, Scope&) {
    const std::string text = arguments[0].text();
    double width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = utf8::take(rest);
        width += character == ' ' ? 0.35 : character < 0x80 ? 0.62 : 1.0;
    }
    return width;
}

Value characterAt(const Arguments& arguments, Scope&) {
    const std::string text = arguments[0].text();
    const auto index = static_cast<std::size_t>(arguments[1].number());
    // The character is what the first index + 1 characters have beyond the first index ones, so
    // one of several bytes stays whole. Counting starts at 0.
    return std::string(utf8::firstCharacters(text, index + 1).substr(utf8::firstCharacters(text, index).size()));
}

Value itemAt(const Arguments& arguments, Scope&) {
    const auto items = split(arguments[0].text(), ' ');
    // The index wraps around: item 4 of "red green blue" is "green".
    return items[static_cast<std::size_t>(arguments[1].number()) % items.size()];
}

// The parser checks the arity before the call, so the functions index their arguments without
// looking at the count.
struct Function {
    std::string_view name;
    std::size_t arity;
    Value (*apply)(const Arguments&, Scope&);
};

constexpr Function kFunctions[] = {
    {"min", 2, [](const Arguments& a, Scope&) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](const Arguments& a, Scope&) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"clamp", 3,
     [](const Arguments& a, Scope&) -> Value {
         // If the bounds are the wrong way round, the upper one wins; std::clamp would be
         // undefined there.
         return std::min(std::max(a[0].number(), a[1].number()), a[2].number());
     }},
    {"abs", 1, [](const Arguments& a, Scope&) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](const Arguments& a, Scope&) -> Value { return std::floor(a[0].number()); }},
    {"pow", 2, [](const Arguments& a, Scope&) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"sin", 1, [](const Arguments& a, Scope&) -> Value { return std::sin(a[0].number() * kRadiansPerDegree); }},
    {"cos", 1, [](const Arguments& a, Scope&) -> Value { return std::cos(a[0].number() * kRadiansPerDegree); }},
    {"len", 1, [](const Arguments& a, Scope&) -> Value { return static_cast<double>(utf8::length(a[0].text())); }},
    {"color", 1, [](const Arguments& a, Scope& scope) { return colorOf(channelsOf(a[0], scope)); }},
    {"rand", 2, randomBetween},
    {"ems", 1, widthInEms},
    {"char", 2, characterAt},
    {"item", 2, itemAt},
    {"mix", 3, mix},
    {"shade", 2, shade},
};

// A higher precedence binds tighter. Operands arrive already evaluated, so || and && do not skip
// their right side. Equality compares texts, in which numbers have three decimals: 0.0001 == 0
// holds, while '1.0' == 1 does not.
struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(const Value&, const Value&);
};

// A sign stands before the shorter ones that it starts with.
constexpr Operator kOperators[] = {
    {"||", 1, [](const Value& a, const Value& b) -> double { return a.isSet() || b.isSet(); }},
    {"&&", 2, [](const Value& a, const Value& b) -> double { return a.isSet() && b.isSet(); }},
    {"==", 3, [](const Value& a, const Value& b) -> double { return a.text() == b.text(); }},
    {"!=", 3, [](const Value& a, const Value& b) -> double { return a.text() != b.text(); }},
    {"<=", 3, [](const Value& a, const Value& b) -> double { return a.number() <= b.number(); }},
    {">=", 3, [](const Value& a, const Value& b) -> double { return a.number() >= b.number(); }},
    {"<", 3, [](const Value& a, const Value& b) -> double { return a.number() < b.number(); }},
    {">", 3, [](const Value& a, const Value& b) -> double { return a.number() > b.number(); }},
    {"+", 4, [](const Value& a, const Value& b) { return a.number() + b.number(); }},
    {"-", 4, [](const Value& a, const Value& b) { return a.number() - b.number(); }},
    {"*", 5, [](const Value& a, const Value& b) { return a.number() * b.number(); }},
    {"/", 5, [](const Value& a, const Value& b) { return a.number() / b.number(); }},
    {"%", 5, [](const Value& a, const Value& b) { return std::fmod(a.number(), b.number()); }},
};

// Evaluates while it parses; both sides of a choice are evaluated.
class Parser {
public:
    // Both views point into the caller's text, which must outlive the parser.
    Parser(std::string_view text, Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

    Value parse() {
        Value value = choice();
        // Anything left over is an error, so "2x" is refused rather than read as 2.
        if (!trim(rest_).empty()) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Fault(strf("cannot read {%s} at \"%s\"", whole_, rest_)); }

    // Skips spaces even when the sign is not there, which is why takeWhile() can start right at a
    // number or name in operand().
    bool sees(std::string_view sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.starts_with(sign);
    }

    bool takes(std::string_view sign) {
        if (!sees(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!takes(sign)) fail();
    }

    template <class Test>
    std::string_view takeWhile(Test belongs) {
        const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    Value choice() {
        Value condition = binary(1);
        if (!takes("?")) return condition;
        // Recursion makes choices nest to the right: a ? b : c ? d : e reads as a ? b : (c ? d :
        // e). An unknown variable on the side not chosen still fails, and a rand there still
        // advances the state.
        const Value ifSet = choice();
        expect(":");
        const Value otherwise = choice();
        return condition.isSet() ? ifSet : otherwise;
    }

    // Precedence climbing: takes operators that bind at least as tightly as asked and leaves the
    // rest to the caller.
    Value binary(int leastPrecedence) {
        Value left = operand();
        while (true) {
            const auto* next = std::ranges::find_if(kOperators, [this](const Operator& op) { return sees(op.sign); });
            if (next == std::end(kOperators) || next->precedence < leastPrecedence) return left;
            expect(next->sign);
            // Asking for one level more on the right makes equal operators group to the left: 10 -
            // 4 - 3 is 6 - 3. In 2 + 3 * 4 the right side may still take the product, which gives
            // 14.
            left = next->apply(left, binary(next->precedence + 1));
        }
    }

    Value operand() {
        // A sign applies to the next operand alone, so !a == b means (!a) == b.
        if (takes("-")) return -operand().number();
        if (takes("!")) return operand().isSet() ? 0.0 : 1.0;
        if (takes("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (takes("'")) {
            // Spaces after the opening quote are kept. There is no escape, so a text cannot
            // contain a quote.
            const std::string text(takeWhile([](char c) { return c != '\''; }));
            expect("'");
            return text;
        }
        const auto digits = takeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
        if (!digits.empty()) return toNumber(digits);
        const auto name = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (name.empty()) fail();
        return takes("(") ? call(name) : variable(name);
    }

    Value variable(std::string_view name) const {
        const auto found = scope_.variables.find(name);
        if (found == scope_.variables.end()) throw Fault(strf("unknown variable \"%s\"", name));
        return found->second;
    }

    Value call(std::string_view name) {
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) throw Fault(strf("unknown function \"%s\"", name));
        Arguments arguments;
        // At least one argument is read, so empty parentheses are an error. Arguments are
        // evaluated from left to right.
        do {
            arguments.push_back(choice());
        } while (takes(","));
        expect(")");
        if (arguments.size() != function->arity) throw Fault(strf("%s takes %d arguments", name, function->arity));
        return function->apply(arguments, scope_);
    }

    std::string_view whole_;
    std::string_view rest_;
    Scope& scope_;
};

}  // namespace

// A text is parsed anew at each call.
double Value::number() const {
    const auto* number = std::get_if<double>(&content_);
    return number ? *number : toNumber(std::get<std::string>(content_));
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    if (!std::isfinite(number())) throw Fault("a result is not a finite number");
    // Three decimals keep the SVG short and hide binary noise: 0.1 + 0.2 is written as 0.3, and
    // 2.0 as 2.
    const double rounded = std::round(number() * 1000) / 1000 + 0.0;  // Adding zero turns -0 into 0.
    // Fixed notation writes out every digit, up to 309 before the point for the largest double.
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

bool Value::isSet() const {
    const auto* text = std::get_if<std::string>(&content_);
    // Only the exact text "0" counts as unset, besides the empty one; the text "0.0" is set.
    return text ? !text->empty() && *text != "0" : number() != 0;
}

Value evaluate(std::string_view expression, Scope& scope) { return Parser(expression, scope).parse(); }

std::string substitute(std::string_view text, Scope& scope, bool escapeForXml) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, even inside quotes.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw Fault("a brace is not closed");
        const std::string value = evaluate(text.substr(open + 1, close - open - 1), scope).text();
        // Only the value is escaped; the text around it is markup and stays as it is. Values are
        // not searched for braces again.
        result.append(text.substr(0, open)).append(escapeForXml ? escapeXml(value) : value);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace drel::assets
