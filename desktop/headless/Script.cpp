/*
 * Reads commands line by line, splits each line into words, and runs the first entry of
 * `kCommands` whose name and argument kinds fit. The entries are small functions that get a `Call`
 * and work through the `Driver` and the running scene; they return an empty string for success, or
 * the reason for the failure. `runLine` reports bad quoting, wrong arguments and unknown names in
 * the same way, and `runScript` turns the first failure into a message and stops.
 */
#include "desktop/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

#include "core/player/LLGameManager.h"
#include "desktop/headless/Driver.h"
#include "desktop/headless/Screen.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "hub/LLNavigationLayer.h"

namespace drel::desktop {
namespace {

constexpr double kPatience = 240;  // seconds of game time
constexpr double kLongestEntrance = 1;
// Low enough that casting a number to int, as `openScreen` does, can't overflow.
constexpr double kLargestNumber = 1e9;
constexpr std::string_view kBlanks = " \t\r";

// Why a command failed; empty when it didn't.
using Failure = std::string;

struct Word {
    std::string text;
    std::optional<double> number;  // never for a quoted word
};

// The accessors don't check the arguments. `runLine` runs a command just when the words fit the
// letters of its table entry, so a command may use `seconds` or `point` where its entry has an s
// or n at that place.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::vector<Word> arguments;

    const std::string& text() const { return arguments.front().text; }
    Thing thing() const { return text(); }
    double seconds() const { return *arguments.front().number; }
    Point point(int first) const { return {*arguments[first].number, *arguments[first + 1].number}; }
};

struct Command {
    std::string_view name;
    std::string_view arguments;  // a letter for each: n a number, s seconds, w any word
    std::string_view usage;
    Failure (*run)(const Call&);
};

Failure tapPoint(const Call& call) {
    call.driver.tap(call.point(0));
    return {};
}

// A thing that is still moving in, or under a layer that a request has put up, would not take the touch yet.
Failure tapThing(const Call& call) {
    const std::optional<Shown> shown = call.thing().findAtRest(call.driver, kLongestEntrance);
    if (!shown) return call.thing().describe() + " doesn't show";
    call.driver.tap(shown->rect.center());
    return {};
}

Failure drag(const Call& call) {
    call.driver.drag(call.point(0), call.point(2));
    return {};
}

Failure type(const Call& call) { return call.driver.type(call.text()) ? "" : "no text field has the focus"; }

// The method is a template argument, so that each instance is a plain function that the table can
// point to.
template <void (Driver::*gesture)()>
Failure perform(const Call& call) {
    (call.driver.*gesture)();
    return {};
}

template <void (Driver::*spend)(double)>
Failure spendSeconds(const Call& call) {
    (call.driver.*spend)(call.seconds());
    return {};
}

Failure openScreen(const Call& call) {
    const Scene* scene = director().runningScene();
    if (!scene || scene->tag() != kSceneTagHome) return "the home scene is not running";
    // The fraction is cut off: 3.7 opens layer type 3.
    hub().jumpToLayer(static_cast<LLLayerType>(static_cast<int>(*call.arguments.front().number)));
    call.driver.settle();
    return {};
}

Failure until(const Call& call) {
    const Thing thing = call.thing();
    if (call.driver.until([&] { return thing.find().has_value(); }, kPatience)) return {};
    return strf("%s didn't show within %d s", thing.describe(), kPatience);
}

// Looks at the screen as it is now, without waiting for the thing to go away.
Failure absent(const Call& call) { return call.thing().find() ? call.thing().describe() + " shows" : ""; }

Failure dump(const Call& call) {
    // Flushed so that whoever sends commands through a pipe can read the answer before sending the
    // next.
    call.output << describeScreen() << std::flush;
    return {};
}

Failure screenshot(const Call& call) {
    return call.driver.snapshot().savePng(call.text()) ? "" : "cannot write " + call.text();
}

// Entries may share a name; the number and kinds of the arguments tell them apart. `tap 100 200`
// fits nn, while `tap 5` falls through to w and looks for the text 5.
constexpr Command kCommands[] = {
    {"tap", "nn", "tap X Y", tapPoint},
    {"tap", "w", "tap THING", tapThing},
    {"drag", "nnnn", "drag X1 Y1 X2 Y2", drag},
    {"type", "w", "type \"TEXT\"", type},
    {"back", "", "back", perform<&Driver::back>},
    {"shake", "", "shake", perform<&Driver::shake>},
    {"background", "s", "background SECONDS", spendSeconds<&Driver::background>},
    {"open", "n", "open LAYER_TYPE", openScreen},
    {"wait", "s", "wait SECONDS", spendSeconds<&Driver::wait>},
    {"until", "w", "until THING", until},
    {"absent", "w", "absent THING", absent},
    {"dump", "", "dump", dump},
    {"screenshot", "w", "screenshot FILE.png", screenshot},
};

Word takeBareWord(std::string_view& line) {
    const std::string_view text = line.substr(0, std::min(line.find_first_of(kBlanks), line.find('#')));
    line.remove_prefix(text.size());
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must use up the whole word, so `100px` is just text. `from_chars` also reads
    // `inf` and `nan`, which fail the comparison and stay words.
    const bool isNumber = error == std::errc() && end == text.end() && std::abs(number) <= kLargestNumber;
    return {std::string(text), isNumber ? std::optional(number) : std::nullopt};
}

char unescape(char letter) { return letter == 'n' ? '\n' : letter == 'b' ? '\b' : letter; }

// Nothing when the closing quote is missing.
std::optional<Word> takeQuotedWord(std::string_view& line) {
    Word word;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        word.text += escaped ? unescape(line[++at]) : line[at];
    }
    return std::nullopt;
}

std::optional<std::vector<Word>> splitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        // When nothing but blanks is left the search gives npos, and `min` then empties the line.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return words;
        std::optional<Word> word = line.front() == '"' ? takeQuotedWord(line) : takeBareWord(line);
        if (!word) return std::nullopt;
        words.push_back(std::move(*word));
    }
}

bool fits(char kind, const Word& word) { return kind == 'w' || (word.number && (kind == 'n' || *word.number >= 0)); }

Failure runLine(std::string_view line, Driver& driver, std::ostream& output) {
    const std::optional<std::vector<Word>> words = splitWords(line);
    if (!words) return "a quote is not closed";
    if (words->empty()) return {};

    const Call call{driver, output, {words->begin() + 1, words->end()}};
    std::string usage;
    for (const Command& command : kCommands) {
        if (command.name != words->front().text) continue;
        if (std::ranges::equal(command.arguments, call.arguments, fits)) return command.run(call);
        // For `tap` without arguments this builds up to "expected tap X Y or tap THING".
        usage += strf("%s%s", usage.empty() ? "expected " : " or ", command.usage);
    }
    return usage.empty() ? "unknown command" : usage;
}

}  // namespace

bool runScript(std::istream& script, Driver& driver, std::ostream& output, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const Failure failure = runLine(line, driver, output);
        // Checked before the failure: a command that the player's leaving cut short may report
        // one, and the run has still passed.
        if (driver.hasEnded()) return true;
        if (failure.empty()) continue;
        errors << strf("line %d: %s: %s\nOn the screen:\n%s", number, line, failure, describeScreen());
        return false;
    }
    return true;
}

}  // namespace drel::desktop
