/*
 * Feeds touches, the back key and typed text into the stage's input and checks who reacts. The
 * touch tests stage listeners that write two characters per event into one shared log, so a single
 * string comparison checks both who heard an event and in which order. The widget tests put real
 * controls on the stage and watch their callbacks and state.
 */
#include "engine/widgets/EditBox.h"
#include "engine/widgets/LayerSwitch.h"
#include "engine/widgets/Menu.h"
#include "tests/engine/StageTest.h"

namespace drel {
namespace {

// Logs its name and what it hears: < began, ~ moved, > ended, x cancelled, ! back key.
struct Listener : Layer {
    Listener(std::string& log, char name, int priority, bool swallows) : log(log), name(name) {
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    bool onTouchBegan(const Touch&) override {
        log += {name, '<'};
        // The hook is optional, and calling an empty std::function would throw. It runs after the
        // log entry, so whatever it causes is logged later.
        if (began) began();
        return true;
    }
    void onTouchMoved(const Touch&) override { log += {name, '~'}; }
    void onTouchEnded(const Touch&) override { log += {name, '>'}; }
    void onTouchCancelled(const Touch&) override { log += {name, 'x'}; }
    void onBackKey() override { log += {name, '!'}; }

    std::string& log;
    char name;
    std::function<void()> began;
};

struct Touches : StageTest {
    // Layers hold a reference to the log and may write a cancel when removed, so they have to go
    // before the log is destroyed.
    ~Touches() override { director().shutDown(); }
    Listener* listener(char name, int priority, bool swallows) {
        return staged<Listener>(log, name, priority, swallows);
    }
    std::string log;
};

TEST_F(Touches, GoByPriorityThenLatestFirstUntilSwallowed) {
    listener('a', 0, true);
    listener('b', 0, true);
    listener('c', -5, false);
    listener('d', 1, true);
    tap({1, 1});
    input().backKey();
    // Priority -5 goes first and lets the touch through; at 0 the later b beats a and swallows it,
    // so a and d hear nothing. The back key still reaches d, and d alone.
    EXPECT_EQ(log, "c<b<c>b>d!");
}

TEST_F(Touches, SurviveLayersComingAndGoingDuringDelivery) {
    Listener* removed = listener('a', 1, false);
    Listener* remover = listener('b', 0, false);
    Listener* last = listener('c', 2, false);
    // The hook goes on after removing its own layer, so that layer has to stay alive until the
    // call returns.
    remover->began = [&] {
        removed->removeFromParent();
        remover->removeFromParent();
        listener('n', 1, true);
    };
    input().touches().began(0, {1, 1});
    pass(0.1);
    input().touches().moved(0, {2, 2});
    last->removeFromParent();
    pass(0.1);
    input().touches().ended(0, {2, 2});
    // Removed while touched, b is cancelled; a is gone before its turn. The new n misses the touch
    // under way, or it would have swallowed it before c. Once c is cancelled, the lift reaches
    // nobody.
    EXPECT_EQ(log, "b<bxc<c~cx");
}

TEST_F(Touches, FingersAreFollowedApartAndCancelledByTheBackground) {
    listener('a', 0, true);
    input().touches().began(1, {1, 1});
    input().touches().began(2, {5, 5});
    input().touches().ended(1, {1, 1});
    director().enterBackground();
    input().touches().ended(2, {9, 9});
    // Finger 1 ends normally, finger 2 is cancelled by the background, and its late lift adds
    // nothing.
    EXPECT_EQ(log, "a<a<a>ax");
}

using Widgets = StageTest;

TEST_F(Widgets, AButtonFiresOnlyForAPressThatEndsInsideWhileEnabled) {
    int taps = 0;
    auto* button = staged<ControlButton>(Node::create({100, 100}));
    button->setPosition(100, 100);
    button->setZoomsOnTouch(true);
    button->onTap([&] { ++taps; });
    tap({100, 100});
    input().touches().began(0, {100, 100});
    EXPECT_GT(button->scaleX(), 1);
    input().touches().ended(0, {300, 100});
    button->setEnabled(false);
    tap({100, 100});
    // The one tap is the first: the second press lifted 200 units away, and the third met a
    // disabled button.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->scaleX(), 1);
}

TEST_F(Widgets, AMenuActivatesTheItemOnWhichTheFingerLifts) {
    std::string chosen;
    Menu* menu = staged<Menu>();
    for (int x : {100, 300}) {
        // The item outlives this pass of the loop, so it keeps its own copy of x.
        auto* item = MenuItem::create(Node::create({100, 100}), nullptr, [&, x] { chosen += std::to_string(x); });
        item->setPosition(x, 100);
        menu->addChild(item);
    }
    input().touches().began(0, {100, 100});
    input().touches().ended(0, {300, 100});
    EXPECT_EQ(chosen, "300");
}

TEST_F(Widgets, ASwitchKeepsItsHiddenPagesButStopsTheirTimers) {
    Node* first = Node::create();
    auto* pages = staged<LayerSwitch>(std::vector<RefPtr<Node>>{first, Node::create()});
    first->after(1, [] { ADD_FAILURE(); });
    pages->switchTo(1);
    // There is no page 2; the call must do no harm.
    pages->switchTo(2);
    pass(0.1);
    EXPECT_FALSE(first->isOnStage());
    pages->switchTo(0);
    // Two seconds exceed the timer's one, so a timer that was merely paused would fire here and
    // fail the test.
    pass(2);
    EXPECT_TRUE(first->isOnStage());
}

TEST_F(Widgets, AnEditBoxTakesWholeCharactersUpToItsLimitUntilATouchElsewhere) {
    EditBox* box = staged<EditBox>(Size(300, 60), nullptr);
    box->setPosition(200, 200);
    box->setMaxLength(4);
    std::string ended;
    box->onEditingEnded([&] { ended = box->text(); });
    input().typed("lost");
    tap({200, 200});
    input().typed("常\n山\xFF赵子龙");
    input().backspace();
    input().typed("😀!");
    tap({500, 500});
    input().typed("lost");
    // The line break and the invalid byte are dropped, and 龙 exceeds the limit of four. Backspace
    // removes 子 whole, 😀 takes the free place, and "!" no longer fits.
    EXPECT_EQ(ended, "常山赵😀");
    EXPECT_EQ(box->text(), ended);

    tap({200, 200});
    // Removing a box that is being edited has to release the text focus too.
    box->removeFromParent();
    EXPECT_FALSE(input().hasTextFocus());
}

}  // namespace
}  // namespace drel
