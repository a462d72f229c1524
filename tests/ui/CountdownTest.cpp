// The one countdown: a deadline on the game clock, or a number that ticks lower, shown in whole seconds by labels, rows
// and screens.
#include <climits>

#include "engine/base/Format.h"
#include "engine/text/Label.h"
#include "tests/ui/UiTest.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

using Countdowns = UiTest;

// Time left is rounded up to whole seconds: after 1.5 of 5 seconds 3.5 remain and the label says
// 4. After 2 more off stage and 0.6 back on it 0.9 remain, shown as 1. The finish callback runs
// once, when 0 is reached.
TEST_F(Countdowns, ALabelKeepsToItsDeadlineWhileOffStage) {
    Node* screen = show(Node::create());
    Label* label = ui::label("", 24).in(screen);
    int finished = 0;
    ui::countdown(*label, Deadline::in(5), ui::clockText, [&] { ++finished; });
    EXPECT_EQ(label->text(), "00:00:05");
    wait(1.5);
    EXPECT_EQ(label->text(), "00:00:04");

    // Off stage it stands still, and on its return it catches up with its deadline.
    const RefPtr<Node> kept = screen;
    screen->removeFromParent();
    wait(2);
    show(kept.get());
    EXPECT_EQ(label->text(), "00:00:04");
    wait(0.6);
    EXPECT_EQ(label->text(), "00:00:01");
    wait(1);
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_EQ(finished, 1);

    // A row that is used again counts to its new deadline, and the old one finishes nothing.
    ui::countdown(*label, Deadline::in(3), ui::clockText, [&] { finished += 10; });
    // The second countdown on the same label replaces the first. The wait of 5 outlasts both
    // deadlines, so a surviving old callback would add its 10 to finished.
    ui::countdown(*label, Deadline::in(2), [](int left) { return strf("%d秒", left); });
    wait(5);
    EXPECT_EQ(label->text(), "0秒");
    EXPECT_EQ(finished, 1);

    ui::countdown(*label, Deadline::in(2), ui::clockText);
    // Stopping leaves the last text in place; it neither clears the label nor jumps to zero.
    ui::stopCountdown(*label);
    wait(3);
    EXPECT_EQ(label->text(), "00:00:02");
}

// Two deadlines of 10 run side by side. After 1 second on stage and 6 in the background the
// counting one has 10 - 7 = 3 left and the ignoring one 9. The number left is right at once, but
// the callback waits for the next tick, which reports 2 and so skips the values between.
TEST_F(Countdowns, TheBackgroundCountsOnlyWhereTheRulesSaySo) {
    Node* screen = show(Node::create());
    ui::Countdown counting(*screen);
    ui::Countdown ignoring(*screen);
    std::vector<int> counted, ignored;
    counting.start(Deadline::in(10), [&](int left) { counted.push_back(left); });
    ignoring.start(Deadline::in(10, Background::ignored), [&](int left) { ignored.push_back(left); });
    const Deadline plain = Deadline::in(10, Background::ignored);
    wait(1);
    background(6);
    EXPECT_EQ(counting.secondsLeft(), 3);
    EXPECT_THAT(counted, testing::ElementsAre(10, 9)) << "the next tick shows the background";
    EXPECT_EQ(plain.secondsLeft(), 9);
    wait(1);
    EXPECT_THAT(counted, testing::ElementsAre(10, 9, 2));
    EXPECT_THAT(ignored, testing::ElementsAre(10, 9, 8));
    wait(2);
    EXPECT_EQ(counting.secondsLeft(), 0);
    EXPECT_FALSE(counting.isRunning());
    EXPECT_EQ(ignoring.secondsLeft(), 6);
    // Hours do not wrap at a day: 90000 seconds are 25 * 3600.
    EXPECT_EQ(ui::clockText(90000), "25:00:00");
}

using First = ui::Ticking::First;
using Away = ui::Ticking::Away;
using End = ui::Ticking::End;

// A number that the ticks lower: what each rule shows at the start, after each second ("." waits one, "bN" returns
// from N seconds in the background) and where it ends ("end").
struct TickingCase {
    const char* what;
    ui::Ticking rules;
    int seconds;
    const char* steps;
    // The values reported, joined by spaces. A list without "end" means that the finish callback
    // did not run, as for a count that stands still.
    const char* shown;
};

// With the background taken in at the next tick, 9 followed by 3 seconds away gives 9 - 3 - 1 = 5.
// A count that ends after zero finishes once it falls below 0: 98 becomes 98 - 21 = 77, then 77 -
// 201 is negative, so "end" follows with no 0 shown. The lowest int is there because taking
// anything off it would overflow; it has to go to 0 and end.
const TickingCase kTickingCases[] = {
    {"as given, to 0", {}, 3, "....", "3 2 1 0 end"},
    {"as given at 0 stands still", {}, 0, "..", "0"},
    {"as given below 0 stands still", {}, -4, "..", "-4"},
    {"the background left out", {}, 5, ".b3.", "5 4 3"},
    {"the background at the next tick", {.away = Away::atNextTick}, 10, ".b3.", "10 9 5"},
    {"the background past the end ends at 0", {.away = Away::atNextTick}, 10, ".b30..", "10 9 0 end"},
    {"at zero, from 2", {.end = End::atZero}, 2, "...", "2 1 0 end"},
    {"at zero, from 0 ends on the first tick", {.end = End::atZero}, 0, "..", "0 0 end"},
    {"at zero, from below 0 ends on the first tick", {.end = End::atZero}, -5, "..", "-5 0 end"},
    {"at zero, the background past the end", {.away = Away::atNextTick, .end = End::atZero}, 9, "b20..", "9 0 end"},
    {"at zero, from the lowest number",
     {.away = Away::atNextTick, .end = End::atZero},
     INT_MIN,
     "b5.",
     "-2147483648 0 end"},
    {"one lower at once", {.first = First::oneLower, .end = End::afterZero}, 3, "....", "2 1 0 end"},
    {"one lower at once from 3600", {.first = First::oneLower, .end = End::afterZero}, 3600, ".", "3599 3598"},
    {"after zero from 0 ends at once", {.first = First::oneLower, .end = End::afterZero}, 0, "..", "end"},
    {"after zero, as given", {.end = End::afterZero}, 2, "....", "2 1 0 end"},
    {"after zero, the background at the next tick",
     {.first = First::oneLower, .away = Away::atNextTick, .end = End::afterZero},
     100,
     ".b20.b200..",
     "99 98 77 end"},
};

// Each case gets its own node and countdown, and both callbacks write to one string, so the order
// of numbers and "end" is checked as well as their values.
TEST_F(Countdowns, ANumberTicksAsItsRulesSay) {
    for (const TickingCase& test : kTickingCases) {
        SCOPED_TRACE(test.what);
        Node* screen = show(Node::create());
        ui::Countdown countdown(*screen);
        std::string shown;
        const auto note = [&](const std::string& what) { shown += (shown.empty() ? "" : " ") + what; };
        countdown.count(
            test.seconds, test.rules, [&](int left) { note(strf("%d", left)); }, [&] { note("end"); });
        for (const char* step = test.steps; *step; ++step) {
            if (*step == '.') {
                wait(1);
            } else {
                // atoi stops at the first character that is no digit, so "b20.b200" first yields
                // 20. The loop below then moves on to the last digit, and the step of the outer
                // loop passes it.
                const int away = std::atoi(step + 1);
                background(away);
                while (std::isdigit(static_cast<unsigned char>(step[1]))) ++step;
            }
        }
        EXPECT_EQ(shown, test.shown);
        screen->removeFromParent();
    }
}

// Unlike a deadline, a plain number does not catch up: 3 seconds off stage and 2 in the background
// leave it at 5, even though the rules take the background off at the next tick. That holds only
// for a background spent on stage.
TEST_F(Countdowns, ANumberStandsStillOffStageAndARestartReplacesIt) {
    Node* screen = show(Node::create());
    Label* label = ui::label("", 24).in(screen);
    int finished = 0;
    const ui::Ticking rules{.away = Away::atNextTick};
    ui::countdown(*label, 5, rules, ui::clockText, [&] { ++finished; });
    EXPECT_EQ(label->text(), "00:00:05");
    const RefPtr<Node> kept = screen;
    screen->removeFromParent();
    wait(3);
    background(2);
    show(kept.get());
    EXPECT_EQ(label->text(), "00:00:05");
    wait(1);
    EXPECT_EQ(label->text(), "00:00:04");

    // A new count finishes nothing of the old one, and a stopped one takes nothing off on the return.
    ui::countdown(*label, 2, rules, [](int left) { return strf("%d秒", left); });
    wait(3);
    EXPECT_EQ(label->text(), "0秒");
    EXPECT_EQ(finished, 0);
    ui::Countdown stopped(*screen);
    // An empty tick callback is allowed; the count can still be read through secondsLeft.
    stopped.count(9, rules, {});
    stopped.stop();
    background(4);
    EXPECT_EQ(stopped.secondsLeft(), 9);
}

}  // namespace
}  // namespace drel
