/*
 * Feeds small scripts to desktop::runScript and checks the touches, keys and texts that arrive,
 * the dump on the output and the complaints on the error stream. Each test puts Props and perhaps
 * a Pad on the screen and then calls play(), which runs one script with the fixture's driver and
 * tells whether it succeeded. Props are 100 by 40, so expected points can be worked out by hand:
 * one at 200,200 has its centre at 250,220.
 */
#include "desktop/headless/Script.h"

#include <png.h>

#include <sstream>

#include "engine/base/Clock.h"
#include "engine/draw/ColorLayer.h"
#include "engine/input/Input.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A picture or a text of a fixed size, which needs no files.
struct Prop : Node {
    Prop(std::string name, Point position) : name(std::move(name)) {
        setSize({100, 40});
        setPosition(position);
    }
    // A name ending in .png shows no text, so the prop counts as a picture; other names are listed
    // as texts.
    std::string_view shownText() const override { return name.ends_with(".png") ? "" : std::string_view(name); }
    std::string_view shownPicture() const override { return name; }
    std::optional<Rect> clipRect() const override { return clip; }

    std::string name;
    std::optional<Rect> clip;
};

// Claims each touch and notes where it began and ended, and keeps the strongest sideways
// acceleration, so it doesn't matter which sample was the peak.
struct Pad : Layer, TextReceiver {
    Pad() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        setAccelerometerEnabled(true);
    }
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override {
        events.push_back(strf("%d,%d-%d,%d", touch.start.x, touch.start.y, touch.location.x, touch.location.y));
    }
    void onBackKey() override { events.push_back("back"); }
    void onAcceleration(const Acceleration& sample) override { strongest = std::max(strongest, sample.x); }
    void insertText(std::string_view more) override { text += more; }
    // Removes one byte, which fits the "x" typed below; a Chinese character would be cut apart,
    // and the text must not be empty.
    void deleteBackward() override { text.pop_back(); }
    void setComposition(std::string_view) override {}
    void submit() override { events.push_back(text); }
    void focusLost() override {}

    std::vector<std::string> events;
    std::string text;
    double strongest = 0;
};

struct Script : GameTest {
    bool play(const std::string& text) {
        std::istringstream script(text);
        // Both streams are emptied first, so a test that plays several scripts judges each by its
        // own output.
        output.str("");
        errors.str("");
        return desktop::runScript(script, driver, output, errors);
    }

    Prop* prop(const std::string& name, Point position, int z = 0) { return show(create<Prop>(name, position), z); }

    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(Script, InputGoesThroughTheRealDispatchers) {
    Pad* pad = show(create<Pad>());
    // Contains "确定" and lies above the exact match, so the tap goes to its centre at 50,20.
    prop("请确定", {0, 0}, 1);
    prop("确定", {200, 200});
    // Only x from 590 to 640 is on the screen, so the tap lands in the middle of that strip, at
    // 615.
    prop("ok.png", {590, 400});
    // Typed text goes to the focused receiver. Within the script's quotes # starts no comment, \b
    // takes back the x and \n submits.
    input().focus(*pad, {});

    EXPECT_TRUE(play(R"(
        # The topmost one, and only the part that is on the screen.
        tap "确定"
        tap ok.png   # a picture
        tap 7 8
        drag 10 20 300 400
        type "关 #\"x\b\n"
        back
        shake)"))
        << errors.str();
    EXPECT_THAT(pad->events,
                ElementsAre("50,20-50,20", "615,420-615,420", "7,8-7,8", "10,20-300,400", "关 #\"", "back"));
    EXPECT_GT(pad->strongest, 2);
}

TEST_F(Script, ATapWaitsForItsThingToComeToRest) {
    Pad* pad = show(create<Pad>());
    // Under way for half a second; a tap sent at once would miss the resting centre at 350,320.
    prop("飞来", {0, 0}, 1)->run(moveTo(0.5, {300, 300}));

    EXPECT_TRUE(play("tap \"飞来\"")) << errors.str();
    EXPECT_THAT(pad->events, ElementsAre("350,320-350,320"));
}

TEST_F(Script, TimeIsSteppedByHandAndStandsStillInTheBackground) {
    Prop* late = prop("迟到", {0, 0});
    late->setVisible(false);
    late->after(200, [late] { late->setVisible(true); });
    const double start = wallClock();

    // The 200 seconds don't run in the background, so the text is still absent after 1000 there.
    // Then 0.51 + 1000 + 199.49 make 1200 on the wall clock, and the hopeless wait gives up after
    // another 240.
    EXPECT_TRUE(play("wait 0.51\nbackground 1000\nabsent \"迟\"\nuntil \"迟\"")) << errors.str();
    EXPECT_NEAR(wallClock() - start, 1200, 0.05);
    EXPECT_FALSE(play("until \"永不\""));
    EXPECT_NEAR(wallClock() - start, 1440, 0.1);
}

TEST_F(Script, OnlyWhatAPlayerCouldSeeShows) {
    prop("invisible", {0, 0})->setVisible(false);
    prop("transparent", {0, 0})->setOpacity(0);
    // The screen is 640 wide, so this one begins just beyond its edge.
    prop("off the screen", {640, 0});
    Prop* faded = prop("faded", {0, 0});
    faded->setOpacity(0);
    faded->setCascadesOpacity(true);
    // Opaque itself, but hidden because its parent passes its opacity on.
    faded->addChild(create<Prop>("child of faded", Point()));
    Prop* frame = prop("frame.png", {100, 100});
    frame->clip = Rect(0, 0, 100, 40);
    frame->addChild(create<Prop>("clipped away", Point(0, 50)));
    // Reaches from 160 to 260 and is clipped at the frame's edge at 200, which leaves a width of
    // 40. Drawn beneath the frame, it comes first in the dump.
    frame->addChild(create<Prop>("半\"个", Point(60, 0)), -1);

    EXPECT_TRUE(play("dump"));
    EXPECT_EQ(output.str(), R"({"text":"半\"个","x":160.0,"y":100.0,"width":40.0,"height":40.0})"
                            "\n"
                            R"({"picture":"frame.png","x":100.0,"y":100.0,"width":100.0,"height":40.0})"
                            "\n");
}

TEST_F(Script, AThingCanBeToldFromItsTwins) {
    // The rows are created out of order, so their place on the screen differs from the order of
    // creation.
    for (const int row : {1, 2, 0}) {
        prop(strf("第%d关", row), {0, 800 - row * 100});
        prop("挑战", {500, 790 - row * 100});
    }
    prop("挑战次数", {0, 0});
    EXPECT_EQ(rectOf("挑战").y, 0);
    EXPECT_EQ(rectOf(Thing("挑战").exactly()).y, 790);
    EXPECT_EQ(rectOf(Thing("挑战").nth(2)).y, 590);
    EXPECT_EQ(rectOf(Thing("挑战").near("第1关")).y, 690);
    // nth() counts from zero, and four texts contain "挑战", so 4 is one too many.
    absent(Thing("挑战").nth(4));
}

TEST_F(Script, AFailureNamesItsLineAndTheScreenAndEndsTheRun) {
    prop("主城", {0, 0});
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"tap \"副本\"", "doesn't show"},
        {"absent \"主\"", "shows"},
        {"tap 1 2 3", "tap X Y or tap THING"},
        {"wait -1", "wait SECONDS"},
        {"wait inf", "wait SECONDS"},
        {"until \"主城", "quote"},
        {"type \"x\"", "focus"},
        {"screenshot /proc/none/x.png", "cannot write"},
    };
    for (const auto& [line, complaint] : cases) {
        // The bad command is on the third line. The dump after it must not run, so the output
        // stays empty, while the error itself describes the screen.
        EXPECT_FALSE(play(strf("# a comment\n\n%s\ndump", line))) << line;
        EXPECT_THAT(errors.str(), AllOf(StartsWith("line 3:"), HasSubstr(complaint), HasSubstr(R"("text":"主城")")));
        EXPECT_EQ(output.str(), "");
    }
}

TEST_F(Script, AScreenshotIsTheDrawnScreenRightWayUp) {
    constexpr Color kRed{255, 0, 0};
    show(ColorLayer::create(kRed, kOpaque, {100, 50}));
    const std::string path = home.path() + "shots/red.png";
    ASSERT_TRUE(play("screenshot " + path)) << errors.str();

    png_image image{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The pixels are read straight into Color objects, so a Color must be exactly three bytes:
    // red, green, blue.
    image.format = PNG_FORMAT_RGB;
    std::vector<Color> rows(image.width * image.height);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr));
    // PNG rows run from the top, so the first pixel of row 959 is the bottom left corner, where
    // the layer lies; a picture upside down would have the red at index 0.
    EXPECT_EQ(rows.at(959 * 640), kRed);
    EXPECT_EQ(rows.at(0), kBlack);
}

}  // namespace
}  // namespace drel
