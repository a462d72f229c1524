/*
 * Plays the game for a test through `driver` and looks for things in the running scene. The
 * constructor sets the sound recorder and the time zone, makes the `LocalGame`, hooks `wire` into
 * its dev server and only then launches. Steps that touch or type go through `act`, while waits
 * run the driver until a condition holds. A failed check goes to `reportFailure` and lets the test
 * go on; a step that can't be done goes to `giveUp`, which reports the same way and then throws.
 */
#include "tests/support/Tester.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "desktop/Folders.h"
#include "desktop/LocalGame.h"
#include "devserver/DevServer.h"
#include "engine/io/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "ui/TouchRules.h"

namespace drel {
namespace {

constexpr std::uint32_t kSeed = 1;
constexpr double kLongestEntrance = 1;  // seconds
constexpr int kMostDrags = 40;

// A banner, such as that of a new achievement, takes every touch for a moment. A player waits for it to go.
bool isBannerUp() {
    const Scene* scene = director().runningScene();
    if (!scene) return false;
    for (const Node* child : scene->children()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (layer && layer->isTouchEnabled() && layer->touchPriority() == touch_priority::kBanner) return true;
    }
    return false;
}

void useChineseTime() {
    // POSIX counts the offset westward, so `CST-8` is eight hours ahead of UTC: 00:00 UTC reads
    // 08:00.
    setenv("TZ", "CST-8", 1);
    tzset();
}

// Goes depth first from the last child back and tries a node after its children, so an earlier
// child's match is found only when the later ones have none.
Node* topmost(Node* node, const std::function<bool(Node*)>& matches) {
    if (!node) return nullptr;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        if (Node* found = topmost(*child, matches)) return found;
    }
    return matches(node) ? node : nullptr;
}

// Where every shown node stands and how clear it is, but for those that loop forever, whose children go with them,
// and what scrolls inside a clip, such as a list or the news ticker.
void addRestingState(const Node& node, std::vector<float>& state) {
    if (!node.isVisible() || node.runsForever()) return;
    const Rect bounds = node.worldBounds();
    // Five numbers a node in one flat list, so a node that comes or goes changes the length and
    // the states differ.
    state.insert(state.end(), {bounds.x, bounds.y, bounds.width, bounds.height, static_cast<float>(node.opacity())});
    if (node.clipRect()) return;
    for (const Node* child : node.children()) addRestingState(*child, state);
}

std::vector<float> restingState() {
    std::vector<float> state;
    if (const Scene* scene = director().runningScene()) addRestingState(*scene, state);
    return state;
}

}  // namespace

class Tester::SoundRecorder : public AudioOutput {
public:
    SoundRecorder() { audio::setOutput(this); }
    ~SoundRecorder() override { audio::setOutput(nullptr); }

    void playMusic(const std::string& path, bool) override { playEffect(path); }
    void stopMusic() override {}
    void setMusicPaused(bool) override {}
    void playEffect(const std::string& path) override { played.push_back(std::filesystem::path(path).filename()); }
    void stopEffects() override {}

    std::vector<std::string> played;
};

Tester::Tester(Size screen) : screen_(screen), sounds_(std::make_unique<SoundRecorder>()) {
    useChineseTime();
    game_ = std::make_unique<desktop::LocalGame>(
        desktop::GameSettings{.home = home.path(), .profile = Profile::veteran, .seed = kSeed});
    // Set before the launch, so that any request the launch makes already passes through `wire`.
    devServer().setAnswerHook(std::bind_front(&Wire::pass, &wire));
    game_->launch(screen_);
}

Tester::~Tester() { shutDown(); }

void Tester::shutDown() {
    // Ends the game while `wire`, to which the server's hook points, still lives.
    wire.setHeld(false);
    game_.reset();
}

server::DevServer& Tester::devServer() { return *game_->devServer(); }

void Tester::relaunch() {
    game_->shutDown();
    game_->launch(screen_);
}

Scene* Tester::emptyScene() {
    emptyScene_ = Scene::create();
    director().replaceScene(emptyScene_);
    director().update(0);
    return emptyScene_;
}

void Tester::addToEmptyScene(Node* node, int z) {
    // Making the empty scene steps the director before `addChild` takes the node, so this
    // reference keeps a node without another owner alive until then.
    const RefPtr<Node> kept = node;
    (emptyScene_ ? emptyScene_.get() : emptyScene())->addChild(node, z);
}

void Tester::tap(const Thing& thing, Here here) {
    // The thing may move or go during the waits, so its rectangle is read last; `find` ends the
    // test if it no longer shows by then.
    until(thing, kPatience, here);
    thing.findAtRest(driver, kLongestEntrance);
    driver.until([] { return !isBannerUp(); }, kPatience);
    tap(rectOf(thing, here).center());
}

void Tester::untilBannersGone() {
    driver.until([] { return !isBannerUp(); }, kPatience);
}

void Tester::tap(const Node* node, Here here) {
    if (!node || !node->isOnStage() || !node->isVisibleWithAncestors()) giveUp("The node to tap doesn't show", here);
    driver.until([] { return !isBannerUp(); }, kPatience);
    tap(node->worldBounds().center());
}

void Tester::scrollTo(const Thing& thing, Point from, Point to, Here here) {
    for (int drags = 0; !isShown(thing); ++drags) {
        // Looks before it drags: a thing already shown takes no drag, and the test gives up when
        // it still doesn't show after the fortieth.
        if (drags == kMostDrags) giveUp(thing.describe() + " didn't scroll into view", here);
        drag(from, to);
    }
}

void Tester::type(std::string_view text, Here here) {
    bool typed = false;
    act([&] { typed = driver.type(text); });
    if (!typed) giveUp("No text field has the focus", here);
}

void Tester::until(const Thing& thing, double seconds, Here here) {
    if (driver.until([&] { return isShown(thing); }, seconds)) return;
    giveUp(strf("%s didn't show within %g s", thing.describe(), seconds), here);
}

void Tester::until(const std::function<bool()>& condition, double seconds, Here here) {
    if (!driver.until(condition, seconds)) giveUp(strf("The condition didn't hold within %g s", seconds), here);
}

void Tester::untilGone(const Thing& thing, double seconds, Here here) {
    if (driver.until([&] { return !isShown(thing); }, seconds)) return;
    giveUp(strf("%s still shows after %g s", thing.describe(), seconds), here);
}

void Tester::holdAnswers() {
    wire.setHeld(true);
    // The driver would otherwise wait for answers that `wire` keeps back.
    driver.setWaitsForAnswers(false);
}

void Tester::releaseAnswers() {
    wire.setHeld(false);
    // Waiting is turned on again before `settle`, so that it also covers the answers just let go.
    driver.setWaitsForAnswers(true);
    driver.settle();
}

void Tester::shows(const Thing& thing, Here here) {
    if (!isShown(thing)) reportFailure(thing.describe() + " doesn't show", here);
}

void Tester::absent(const Thing& thing, Here here) {
    if (isShown(thing)) reportFailure(thing.describe() + " shows", here);
}

desktop::Shown Tester::find(const Thing& thing, Here here) {
    const std::optional<desktop::Shown> shown = thing.find();
    if (!shown) giveUp(thing.describe() + " doesn't show", here);
    return *shown;
}

Node* Tester::findNode(const std::function<bool(Node*)>& matches, Here here) {
    Node* node = topmost(director().runningScene(), matches);
    if (!node) giveUp("The scene has no node of that class", here);
    return node;
}

std::string Tester::screenshotPath(const std::string& name) const {
    return desktop::inCheckout(strf("build/screens/%dx%d/%s.png", screen_.width, screen_.height, name));
}

void Tester::screenshot(const std::string& name, Here here) {
    std::optional<std::vector<float>> before;
    // The exchange gives the previous state while `before` takes the new one, so two successive
    // looks are compared. The first meets an empty optional and can't match. What still moves
    // after `kLongestEntrance` is drawn as it is.
    driver.until([&] { return std::exchange(before, restingState()) == before; }, kLongestEntrance);
    // Goes through the virtual overload, so an override of that one gets both kinds of screenshot.
    screenshot(name, InMotion{}, here);
}

void Tester::screenshot(const std::string& name, InMotion, Here here) {
    if (!pixels().savePng(screenshotPath(name))) reportFailure("Cannot write " + screenshotPath(name), here);
}

int Tester::drawCallsAtRest() {
    wait(1);
    if (!driver.draw()) return -1;
    return renderer().counters().drawCalls;
}

const std::vector<std::string>& Tester::sounds() const { return sounds_->played; }

void Tester::reportFailure(const std::string& what, Here here) {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = screenshotPath(strf("failed/%s.%s.%d", test.test_suite_name(), test.name(), here.line()));
    pixels().savePng(path);
    ADD_FAILURE_AT(here.file_name(), static_cast<int>(here.line()))
        << strf("%s\nOn the screen (%s):\n%s", what, path, desktop::describeScreen());
}

// GoogleTest ends a test quietly on this exception, taking the failure as reported.
void Tester::giveUp(const std::string& what, Here here) {
    reportFailure(what, here);
    throw ::testing::AssertionException(
        {::testing::TestPartResult::kFatalFailure, here.file_name(), static_cast<int>(here.line()), what.c_str()});
}

}  // namespace drel
