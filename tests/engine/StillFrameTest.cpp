#include <functional>

#include "engine/draw/ColorLayer.h"
#include "engine/draw/ProgressBar.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "tests/engine/CanvasTest.h"

namespace drel {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr FragmentShader kSwapChannels{"void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"};

class StillFrame : public CanvasTest {
protected:
    // A little of everything that draws, some of it overlapping.
    struct Stage {
        Sprite* sprite;
        Label* label;
        ColorLayer* layer;
        ProgressBar* bar;
    };

    StillFrame() { writePicture("quarters.png", quartered(20)); }

    static Stage stage() {
        scene().removeAllChildren();
        return {put(Sprite::create("quarters.png"), {10, 10}), put(Label::create("字", "", 20), {40, 40}),
                put(ColorLayer::create({0, 0, 200}, kOpaque, {30, 30}), {20, 60}),
                put(ProgressBar::create("quarters.png"), {60, 10})};
    }

    // Whether the surface shows what drawing the whole frame afresh gives.
    testing::AssertionResult showsAFreshFrame() {
        const desktop::Snapshot shown = shot_;
        director().forgetFrame();
        if (drawFrame().drawCalls == 0) return testing::AssertionFailure() << "a forgotten frame was not drawn";
        if (shot_.rgba != shown.rgba) return testing::AssertionFailure() << "the surface shows an older frame";
        return testing::AssertionSuccess();
    }

    // How many of the next frames, a frame's time apart, are drawn.
    int framesDrawnIn(double seconds) {
        int drawn = 0;
        for (; seconds > kTimeMargin; seconds -= kFrame) {
            pass(kFrame);
            drawFrame();
            if (!director().changedRects().empty()) ++drawn;  // a frame may only clear what went
        }
        return drawn;
    }
};

TEST_F(StillFrame, AFrameInWhichNothingChangedSendsNothingAndTheSurfaceKeepsItsPicture) {
    const Stage still = stage();
    still.bar->setPercentage(60);

    // What moves unseen, or sets what is already there, changes nothing.
    Node* hidden = put(ColorLayer::create({255, 0, 0}, kOpaque, {10, 10}));
    hidden->setVisible(false);
    hidden->run(repeatForever(moveBy(1, {50, 0})));
    still.sprite->run(repeatForever(delay(1)));
    still.label->everyFrame("same", [&still](double) { still.label->setText("字"); });

    const FrameCounters first = drawFrame();
    EXPECT_GT(first.drawCalls, 0);
    EXPECT_GT(first.uploads, 0);
    EXPECT_FALSE(director().frameChanged());
    EXPECT_EQ(framesDrawnIn(2), 0);
    EXPECT_EQ(renderer().counters().quads, first.quads);  // gathered all the same
    EXPECT_EQ(renderer().counters().uploads, 0);
    EXPECT_TRUE(showsAFreshFrame());
}

TEST_F(StillFrame, EveryKindOfChangeDrawsTheNextFrame) {
    const std::pair<const char*, std::function<void(const Stage&)>> changes[] = {
        {"position", [](const Stage& s) { s.sprite->setPosition(12, 10); }},
        {"anchor", [](const Stage& s) { s.sprite->setAnchor(kCenter); }},
        {"size",
         [](const Stage& s) {
             s.layer->setSize({31, 30});
         }},
        {"scale", [](const Stage& s) { s.sprite->setScale(1.5); }},
        {"rotation", [](const Stage& s) { s.sprite->setRotation(90); }},
        {"visibility", [](const Stage& s) { s.layer->setVisible(false); }},
        {"colour",
         [](const Stage& s) {
             s.layer->setColor({0, 200, 0});
         }},
        {"opacity", [](const Stage& s) { s.sprite->setOpacity(100); }},
        {"order", [](const Stage& s) { s.sprite->setZ(5); }},
        {"a new child",
         [](const Stage& s) {
             s.layer->addChild(ColorLayer::create({255, 0, 0}, kOpaque, {5, 5}));
         }},
        {"a child taken away", [](const Stage& s) { s.label->removeFromParent(); }},
        {"a texture", [](const Stage& s) { s.sprite->setTexture(create<Texture>("", Image(20, 20, kGreen))); }},
        {"a flip", [](const Stage& s) { s.sprite->setFlipX(true); }},
        {"grey", [](const Stage& s) { s.sprite->setGrey(true); }},
        {"a shader", [](const Stage& s) { s.sprite->setShader(&kSwapChannels); }},
        {"a label's text", [](const Stage& s) { s.label->setText("国"); }},
        {"a label's outline",
         [](const Stage& s) {
             s.label->setOutline(2, {255, 0, 0});
         }},
        {"a bar's share", [](const Stage& s) { s.bar->setPercentage(30); }},
        {"an action's step",
         [](const Stage& s) {
             s.sprite->run(moveBy(1, {30, 0}));
             pass(kFrame);
         }},
        {"a timer",
         [](const Stage& s) {
             s.layer->after(0.5, [layer = s.layer] { layer->setOpacity(50); });
             pass(0.6);
         }},
        {"a scene switch",
         [](const Stage&) {
             Scene* next = Scene::create();
             next->addChild(ColorLayer::create({0, 0, 200}, kOpaque, {30, 30}));
             director().replaceScene(next);
             pass(kFrame);
         }},
        {"a resized window",
         [](const Stage&) {
             director().setFrameSize({100, 80});
         }},
        {"a restored GL context", [](const Stage&) { director().contextLost(); }},
        {"an uncovered window", [](const Stage&) { director().forgetFrame(); }},
    };
    for (const auto& [name, change] : changes) {
        director().setFrameSize({100, 100});
        const Stage staged = stage();
        drawFrame();
        ASSERT_EQ(drawFrame().drawCalls, 0) << name;
        change(staged);
        EXPECT_TRUE(director().frameChanged()) << name;
        EXPECT_GT(drawFrame().drawCalls, 0) << name;
        EXPECT_TRUE(showsAFreshFrame()) << name;
        EXPECT_EQ(drawFrame().drawCalls, 0) << name << ", once drawn";
    }
}

TEST_F(StillFrame, AnimationsCountdownsAndACursorDrawEachFrameInWhichTheyChange) {
    Node* turning = put(ColorLayer::create({0, 200, 0}, kOpaque, {20, 20}), {40, 40});
    turning->run(repeatForever(rotateBy(1, 360)));
    drawFrame();
    EXPECT_EQ(framesDrawnIn(1), 30);
    turning->stopAllActions();

    // A countdown that shows whole seconds changes once a second.
    Label* countdown = put(Label::create("9", "", 20), {10, 10});
    countdown->every("tick", 1, [countdown, left = 9]() mutable { countdown->setText(std::to_string(--left)); });
    drawFrame();
    EXPECT_EQ(framesDrawnIn(3.5), 3);
    countdown->cancelTimer("tick");

    // The caret of a field with the focus blinks twice a second.
    EditBox* field = put(EditBox::create({80, 30}, nullptr), {10, 60});
    tap(field->worldBounds().center());
    drawFrame();
    EXPECT_EQ(framesDrawnIn(1.75), 3);
}

TEST_F(StillFrame, OnlyTheRectanglesThatChangedAreDrawnAgain) {
    put(ColorLayer::create({40, 40, 40}, kOpaque, {100, 100}));
    Sprite* low = put(Sprite::create("quarters.png"), {5, 5});
    Sprite* high = put(Sprite::create("quarters.png"), {75, 75});
    Label* middle = put(Label::create("字", "", 20), {40, 40});
    drawFrame();
    EXPECT_EQ(renderer().counters().redrawn, 1);
    EXPECT_EQ(director().changedRects(), std::vector<Rect>{Rect(0, 0, 100, 100)});

    // The frame that first finds the ground resting copies it into a texture, and is drawn whole.
    low->setPosition(6, 5);
    drawFrame();
    EXPECT_EQ(renderer().counters().redrawn, 1);
    EXPECT_TRUE(showsAFreshFrame());

    low->setPosition(7, 5);
    EXPECT_GT(drawFrame().drawCalls, 0);
    EXPECT_LT(renderer().counters().redrawn, 0.1);
    ASSERT_EQ(director().changedRects().size(), 1u);
    EXPECT_TRUE(Rect(0, 0, 35, 35).contains(director().changedRects()[0].origin()));
    EXPECT_TRUE(showsAFreshFrame());

    // Two changes far apart are two rectangles, and what lies between them isn't drawn.
    low->setPosition(5, 5);
    high->setPosition(77, 75);
    drawFrame();
    EXPECT_EQ(director().changedRects().size(), 2u);
    EXPECT_LT(renderer().counters().redrawn, 0.2);
    EXPECT_TRUE(showsAFreshFrame());

    middle->setText("国");
    high->setOpacity(100);
    drawFrame();
    EXPECT_TRUE(showsAFreshFrame());

    // More changes than rectangles: the nearest are joined, and no pixel is blended twice where they would overlap.
    std::vector<Label*> labels;
    for (int i = 0; i < 6; ++i) labels.push_back(put(Label::create("字", "", 14), {i * 14.0f, i * 11.0f + 3}));
    drawFrame();
    for (Label* label : labels) label->setText("国");
    drawFrame();
    EXPECT_LE(director().changedRects().size(), static_cast<std::size_t>(Renderer::kMostChangedRects));
    EXPECT_TRUE(showsAFreshFrame());
}

TEST_F(StillFrame, WhatAnOpaqueLayerHidesIsNotDrawnAndStackedDimsAreDrawnOnce) {
    put(ColorLayer::create({255, 0, 0}, kOpaque, {100, 100}));
    Sprite* under = put(Sprite::create("quarters.png"), {10, 10});
    put(ColorLayer::create({0, 0, 0}, 200, {100, 100}));
    put(ColorLayer::create({0, 0, 0}, 100, {100, 100}));
    Node* cover = put(ColorLayer::create({0, 0, 255}, kOpaque, {80, 80}), {5, 5});
    drawFrame();
    EXPECT_TRUE(shows(1, 1, {34, 0, 0}));  // red under 200 and 100 of black
    EXPECT_TRUE(shows(50, 50, kBlue));
    EXPECT_TRUE(showsAFreshFrame());

    under->run(repeatForever(moveBy(1, {30, 0})));
    EXPECT_EQ(framesDrawnIn(1), 0);
    cover->setVisible(false);
    EXPECT_GT(drawFrame().drawCalls, 0);
    EXPECT_TRUE(showsAFreshFrame());
}

// A frame that copies a picture to the GPU is drawn whole and in full, but what rests in the texture stays there for
// the next frames, even where the picture takes the very texture name and place of one that went, as a large picture
// may.
TEST_F(StillFrame, APictureCopiedToTheGpuLeavesWhatRestsInItsTexture) {
    put(ColorLayer::create({40, 40, 40}, kOpaque, {100, 100}));
    for (int i = 0; i < 4; ++i) put(Sprite::create("quarters.png"), {i * 20.0f, 30})->setOpacity(150);
    Sprite* blinking = put(Sprite::create(create<Texture>("", Image(6, 6, kGreen))), {10, 10});
    auto nextFrame = [&, on = true]() mutable {
        blinking->setOpacity((on = !on) ? 255 : 200);
        return drawFrame();
    };
    Sprite* large = nullptr;
    const auto showLarge = [&](Pixel color) {
        if (large) large->removeFromParent();
        AutoreleasePool::drain();
        large = put(Sprite::create(create<Texture>("", Image(700, 700, color))), {60, 60});
        large->setScale(0.02f);
    };
    showLarge(kRed);
    drawFrame();
    nextFrame();  // copies the ground and the four sprites into the texture
    EXPECT_EQ(nextFrame().blended, 2) << "the small and the large picture; the rest comes from the texture";

    for (const Pixel color : {kYellow, kBlue}) {
        showLarge(color);
        EXPECT_EQ(nextFrame().uploads, 1);
        EXPECT_EQ(renderer().counters().redrawn, 1);
        EXPECT_TRUE(shows(65, 65, color));
        EXPECT_EQ(nextFrame().blended, 2);
        EXPECT_LT(renderer().counters().redrawn, 1);
        EXPECT_TRUE(showsAFreshFrame());
    }
}

TEST_F(StillFrame, TheTextureTakesInALayerThatComesToRestOverHalfAScreen) {
    put(ColorLayer::create({40, 40, 40}, kOpaque, {100, 100}));
    ColorLayer* settling = put(ColorLayer::create({200, 0, 0}, 150, {100, 60}));
    Sprite* blinking = put(Sprite::create(create<Texture>("", Image(6, 6, kGreen))), {10, 10});
    auto nextFrame = [&, on = true]() mutable {
        blinking->setOpacity((on = !on) ? 255 : 200);
        return drawFrame();
    };
    for (int frame = 0; frame < 3; ++frame) {
        settling->setOpacity(static_cast<std::uint8_t>(150 + frame));
        nextFrame();
    }
    EXPECT_EQ(nextFrame().blended, 2) << "the texture holds the ground alone";

    nextFrame();  // the settled layer, 0.6 of a screen, joins the ground in the texture
    EXPECT_EQ(nextFrame().blended, 1) << "the blinking picture alone over the texture";
    EXPECT_TRUE(showsAFreshFrame());
}

// A host may ask before it has a GL context, or while the context is away.
TEST_F(StillFrame, AskingWhetherAFrameChangedNeedsNoContextAndDrawsNothing) {
    const Stage staged = stage();
    EXPECT_TRUE(director().frameChanged());
    const FrameCounters drawn = drawFrame();
    EXPECT_FALSE(director().frameChanged());
    staged.label->setText("国");
    EXPECT_TRUE(director().frameChanged());
    EXPECT_EQ(renderer().counters().drawCalls, drawn.drawCalls);
    EXPECT_EQ(renderer().counters().quads, drawn.quads);

    // What the question gathered isn't taken for the frame on the surface.
    EXPECT_GT(drawFrame().drawCalls, 0);
    EXPECT_TRUE(showsAFreshFrame());
}

}  // namespace
}  // namespace drel
