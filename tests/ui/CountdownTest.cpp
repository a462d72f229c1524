// The one countdown: a deadline on the game clock that labels, rows and screens show in whole seconds.
#include "engine/base/Format.h"
#include "engine/text/Label.h"
#include "tests/ui/UiTest.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

using Countdowns = UiTest;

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
    ui::countdown(*label, Deadline::in(2), [](int left) { return strf("%d秒", left); });
    wait(5);
    EXPECT_EQ(label->text(), "0秒");
    EXPECT_EQ(finished, 1);

    ui::countdown(*label, Deadline::in(2), ui::clockText);
    ui::stopCountdown(*label);
    wait(3);
    EXPECT_EQ(label->text(), "00:00:02");
}

TEST_F(Countdowns, TheBackgroundCountsOnlyWhereTheRulesSaySo) {
    Node* screen = show(Node::create());
    ui::Countdown counting(*screen);
    ui::Countdown ignoring(*screen, Background::ignored);
    std::vector<int> counted, ignored;
    counting.start(10, [&](int left) { counted.push_back(left); });
    ignoring.start(10, [&](int left) { ignored.push_back(left); });
    const Deadline plain = Deadline::in(10, Background::ignored);
    wait(1);
    background(6);
    EXPECT_THAT(counted, testing::ElementsAre(10, 9, 3));
    EXPECT_THAT(ignored, testing::ElementsAre(10, 9));
    EXPECT_EQ(plain.secondsLeft(), 9);
    wait(3);
    EXPECT_EQ(counting.secondsLeft(), 0);
    EXPECT_FALSE(counting.isRunning());
    EXPECT_EQ(ignoring.secondsLeft(), 6);
    EXPECT_EQ(ui::clockText(90000), "25:00:00");
}

}  // namespace
}  // namespace drel
