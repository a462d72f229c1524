/*
 * Checks actions, timers, notices, node geometry and scene changes on one fixture, whose four
 * aliases give each group a suite name of its own. Tests of time put nodes on the stage or
 * register callbacks, then let time go by with pass(seconds, frame) and compare the end state with
 * sums worked out by hand. A long frame makes several events fall due together, which shows
 * whether their order and leftover time survive.
 */
#include "engine/scene/NotificationCenter.h"
#include "tests/engine/StageTest.h"

namespace drel {
namespace {

using Actions = StageTest;
using Timers = StageTest;
using Notices = StageTest;
using Nodes = StageTest;

TEST_F(Actions, GiveTheSameResultAtAnyFrameLength) {
    for (double frame : {1.0 / 60, 1.0 / 7, 0.5, 3.0}) {
        SCOPED_TRACE(frame);
        Node* node = staged();
        int laps = 0;
        // The parts last 0.3 + 0.4 + 0.3 + 2 seconds, so after 2 seconds the turn is half done.
        // The short way from 0 to 350 degrees is -10, hence -5 below; three doublings give scale
        // 8.
        node->run(sequence(moveTo(0.3, {30, 0}), spawn(jumpBy(0.4, {0, 10}, 50, 2), fadeOut(0.2)),
                           repeat(sequence(scaleBy(0.1, 2), call([&] { ++laps; })), 3), rotateTo(2, 350)));
        pass(2, frame);
        EXPECT_EQ(node->position(), Point(30, 10));
        EXPECT_EQ(node->opacity(), 0);
        EXPECT_EQ(node->scaleX(), 8);
        EXPECT_EQ(laps, 3);
        EXPECT_NEAR(node->rotation(), -5, 1e-3);
    }
}

TEST_F(Actions, MovesAddUpAndAnEasingOvershootsButArrives) {
    Node* both = staged();
    both->run(moveBy(1, {100, 0}));
    both->run(moveBy(0.5, {0, 40}));
    Node* eased = staged();
    eased->run(ease(Ease::backInOut, moveBy(1, {100, 0})));
    pass(0.8);
    // At 0.8 of its time the easing is already beyond its goal of 100; it must still land on
    // exactly 100.
    EXPECT_GT(eased->x(), 105);
    pass(0.2);
    EXPECT_NEAR((both->position() - Point(100, 40)).length(), 0, 1e-3);
    EXPECT_EQ(eased->x(), 100);
    EXPECT_FALSE(eased->hasActions());
}

TEST_F(Actions, NothingFollowsTheRemovalOfTheirNode) {
    Node* node = staged();
    const WeakRef<Node> watcher = node;
    node->run(sequence(delay(0.1), removeSelf(), call([] { ADD_FAILURE(); })));
    node->run(sequence(delay(0.1), call([] { ADD_FAILURE(); })));
    node->after(0.1, [] { ADD_FAILURE(); });
    // One frame covers the removal and everything due after it, so the rest of both sequences and
    // the timer must be dropped within that frame. The raw pointer dangles from here on.
    pass(1, 1);
    EXPECT_EQ(watcher.get(), nullptr);
}

TEST_F(Actions, StopByTagAndWaitWhileOffStage) {
    // Holding a reference keeps the node alive between leaving its parent and being added again.
    const RefPtr<Node> node = staged();
    node->run(repeatForever(moveBy(1, {10, 0})), 7);
    node->run(moveBy(10, {0, 100}));
    pass(2.5);
    node->stopAction(7);
    node->removeFromParent(Cleanup::no);
    pass(3);
    scene().addChild(node);
    pass(1);
    // x stops at 2.5 * 10 = 25. y moves 10 a second for 2.5 + 1 seconds on stage, giving 35; the 3
    // seconds off stage don't count.
    EXPECT_NEAR((node->position() - Point(25, 35)).length(), 0, 0.01);
}

TEST_F(Timers, CarryLeftoverTimeAndFollowTheTimeScaleUnlessReal) {
    Owner owner;
    int game = 0;
    int real = 0;
    scheduler().every(owner, "game", 0.1, [&] { ++game; });
    const auto countReal = [&] { ++real; };
    scheduler().every(owner, "real", 1, countReal, Pace::real);
    pass(0.7, 0.35);
    // Registering the same name again neither adds a second timer nor loses the 0.7 seconds
    // already waited: 0.7 + 2.3 makes 3 calls, where a restart would make 2.
    scheduler().every(owner, "real", 1, countReal, Pace::real);
    scheduler().setTimeScale(2);
    pass(2.3, 1.0 / 7);
    // Two frames of 0.35 give 3 + 4 calls, then 2.3 seconds at double speed give 4.6 / 0.1 = 46.
    EXPECT_EQ(game, 7 + 46);
    EXPECT_EQ(real, 3);
}

TEST_F(Timers, SurviveChangesMadeByTheirCallbacks) {
    Owner owner;
    auto doomed = std::make_unique<Owner>();
    std::string order;
    // All three timers are due in the same frame. The first one cancels itself, so the remaining
    // 0.9 seconds bring no second "a", and it destroys the owner of the next before that one's
    // turn.
    scheduler().every(owner, "first", 0.1, [&] {
        order += "a";
        doomed.reset();
        scheduler().cancel(owner, "first");
        scheduler().after(owner, "", 0, [&] { order += "c"; });
    });
    scheduler().after(*doomed, "", 0.1, [&] { order += "!"; });
    scheduler().after(owner, "", 0.1, [&] { order += "b"; });
    pass(1, 1);
    // A timer added by a callback waits for a later frame, even with a delay of 0.
    EXPECT_EQ(order, "ab");
    pass(1, 1);
    EXPECT_EQ(order, "abc");
}

TEST_F(Notices, ReachOnlyObserversThatAreThereWhenTheirTurnComes) {
    Owner first, stopped, late;
    auto doomed = std::make_unique<Owner>();
    std::string heard;
    notices().observe(first, "bell", [&](const Notice& notice) {
        heard += notice.text;
        doomed.reset();
        notices().stopObserving(stopped);
        notices().stopObserving(first, "bell");
        // An observer added during a post must miss that notice, or "early" would be heard too.
        notices().observe(late, "bell", [&](const Notice& next) { heard += next.field("note"); });
    });
    notices().observe(*doomed, "bell", [](const Notice&) { ADD_FAILURE(); });
    notices().observe(stopped, "bell", [](const Notice&) { ADD_FAILURE(); });
    notices().post("bell", {"ding", {{"note", "early"}}});
    notices().post("bell", {"", {{"note", "dong"}}});
    EXPECT_EQ(heard, "dingdong");
}

TEST_F(Nodes, ConvertPointsThroughAnchorScaleAndRotation) {
    Node* parent = staged();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create({40, 20});
    child->setAnchor(kCenter);
    child->setPosition(50, 0);
    child->setRotation(90);
    parent->addChild(child);
    // The point lies 20 right of the child's centre. Turned 90 degrees clockwise that is 20 down,
    // so (50, -20) in the parent and, doubled and shifted by 100, (200, 60).
    EXPECT_NEAR((child->toWorld({40, 10}) - Point(200, 60)).length(), 0, 1e-3);
    EXPECT_NEAR((child->toLocal({200, 60}) - Point(40, 10)).length(), 0, 1e-3);
    EXPECT_NEAR(child->worldBounds().height, 80, 1e-3);
    child->setScale(0);
    // This is the child's centre in the world, but at scale 0 it has no area to hit.
    EXPECT_FALSE(child->containsWorldPoint({200, 100}));
}

// Writes its entering (+), leaving (-) and destruction (~) to a log that it only refers to, so the
// string must outlive the node.
struct Witness : Node {
    Witness(std::string& log, char name) : log(log), name(name) {}
    ~Witness() override { log += {'~', name}; }
    void onEnter() override { log += {'+', name}; }
    void onExit() override { log += {'-', name}; }
    std::string& log;
    char name;
};

TEST_F(Nodes, ASceneIsReplacedAfterTheFrameAndGoesBeforeTheNextEnters) {
    std::string log;
    staged<Witness>(log, 'a')->addChild(create<Witness>(log, 'b'));
    Scene* next = Scene::create();
    next->addChild(create<Witness>(log, 'c'));
    director().replaceScene(next);
    EXPECT_EQ(log, "+a+b");
    pass(0.01);
    // Children leave before their parent, but the parent's destructor body runs before its
    // children are released.
    EXPECT_EQ(log, "+a+b-b-a~a~b+c");
    // The node c still refers to the local log, so the scene has to go while that string exists.
    director().shutDown();
}

TEST_F(Nodes, PixelsMapIntoTheLetterboxedDesign) {
    director().setFrameSize({1000, 480});
    // The scale is 480 / 960 = 0.5, so the design is 320 wide with (1000 - 320) / 2 = 340 at each
    // side. Pixel y counts down from the top: 960 - 120 / 0.5 = 720.
    EXPECT_EQ(director().viewport(), Rect(340, 0, 320, 480));
    EXPECT_EQ(director().toDesign({500, 120}), Point(320, 720));
    director().setFrameSize({640, 960});
}

}  // namespace
}  // namespace drel
