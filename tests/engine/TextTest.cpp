/*
 * Checks text from layout to pixels: where lines break, how a box aligns them, how large a label
 * is, and what reaches the screen. Layout tests call the layout function directly and read pen
 * positions, which needs no drawing. The others put labels into the scene, draw a frame and count
 * or probe pixels in the shot.
 */
#include "engine/base/Utf8.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "tests/engine/CanvasTest.h"

namespace drel {
namespace {

// Expected widths follow from full-width characters being as wide as the font size, so three of
// them fill a box of 60 at size 20.
class TextTest : public CanvasTest {
protected:
    // At this size a Chinese character is 20 points wide.
    static TextLayout layOut(std::string_view text, Size box = {}, HAlign horizontal = HAlign::left,
                             VAlign vertical = VAlign::top) {
        // An empty box sets no limits; a box with a height of 0 limits the width alone.
        return layOutText(text, {&Font::named(""), 20, box, horizontal, vertical});
    }

    // The characters other than spaces, with "|" between the lines.
    static std::string linesOf(const TextLayout& layout) {
        std::string lines;
        for (std::size_t i = 0; i < layout.characters.size(); ++i) {
            // A line is recognized by its pen height, so an empty line leaves no mark of its own
            // in the result.
            if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines += '|';
            utf8::append(lines, layout.characters[i].character);
        }
        return lines;
    }

    // Takes a plain function pointer, so a lambda passed here can't capture anything. It counts in
    // the last frame drawn.
    int countPixels(bool (*matches)(Color)) const {
        int count = 0;
        for (int y = 0; y < shot_.height; ++y) {
            for (int x = 0; x < shot_.width; ++x) count += matches(shot_.at(x, y));
        }
        return count;
    }
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // A comma or closing bracket may not begin a line, nor an opening one end it, so a character
    // moves down with them. Digits and letters stay together unless the run alone is wider than
    // the box, as 1234567 is. Even a box narrower than a character gets one per line. Leading wide
    // spaces count: two of them and 天 fill 60. Lines beyond the box's height are dropped, but the
    // first always stays.
    const struct {
        const char* text;
        Size box;
        const char* lines;
    } cases[] = {
        {"天下大势分久必合", {60, 0}, "天下大|势分久|必合"},
        {"天下大，势", {60, 0}, "天下|大，势"},
        {"天下《大势》", {60, 0}, "天下|《大|势》"},
        {"获得12345银币", {70, 0}, "获得|12345|银币"},
        {"go home now", {100, 0}, "gohome|now"},
        {"1234567", {50, 0}, "1234|567"},
        {"天下", {5, 0}, "天|下"},
        {"天\r\n下", {}, "天|下"},
        {"　　天下大", {60, 0}, "天|下大"},
        {"天下大势分久必合", {60, 45}, "天下大|势分久"},
        {"天下大势", {60, 5}, "天下大"},
    };
    for (const auto& [text, box, lines] : cases) EXPECT_EQ(linesOf(layOut(text, box)), lines) << text;
}

TEST_F(TextTest, ABoxAlignsTheTextBothWays) {
    const Point topLeft = layOut("天", {100, 100}).characters[0].pen;
    // The height left over beside one line. Pens move down by half of it for the centre and by the
    // whole for the bottom; across, the 100 - 20 = 80 left over give 40 and 80.
    const float spare = 100 - layOut("天").size.height;
    EXPECT_EQ(topLeft.x, 0);
    const Point middle = layOut("天", {100, 100}, HAlign::center, VAlign::center).characters[0].pen - topLeft;
    EXPECT_LT((middle - Point(40, -spare / 2)).length(), 0.01);
    const Point corner = layOut("天", {100, 100}, HAlign::right, VAlign::bottom).characters[0].pen - topLeft;
    EXPECT_LT((corner - Point(80, -spare)).length(), 0.01);
}

TEST_F(TextTest, ALabelKnowsItsSizeAtOnce) {
    // A font that doesn't exist falls back to the default, and the fractional size is kept: 2 *
    // 20.5 = 41.
    Label* label = Label::create("天下", "NoSuchFont.ttf", 20.5);
    EXPECT_EQ(label->width(), 41);
    const float lineHeight = label->height();
    label->setText("  天下  ");
    EXPECT_GT(label->width(), 60);
    // The empty line in the middle counts towards the height, and the widest line gives the width.
    // Empty text still has the height of one line, so its end can be placed halfway up.
    label->setText("天下\n\n大");
    EXPECT_EQ(label->size(), Size(41, 3 * lineHeight));
    label->setText("");
    EXPECT_EQ(label->size(), Size(0, lineHeight));
    EXPECT_EQ(label->textEnd(), Point(0, lineHeight / 2));
}

TEST_F(TextTest, ADamagedFontGivesOneWarningAndTheDefault) {
    folder_.write("cut.ttf", files::readPath(desktop::kDefaultFont)->substr(0, 100));
    EXPECT_EQ(&Font::named("cut"), &Font::named(""));
    EXPECT_EQ(&Font::named("cut.ttf"), &Font::named(""));
    EXPECT_TRUE(warnedOnceOf("cut.ttf"));

    // Bytes that aren't valid UTF-8 and a code point without a character must still give something
    // to draw, here with the default font in place of the damaged one.
    put(Label::create("\xFF\xC0 \U0010FFFF", "cut", 20));
    EXPECT_GT(drawFrame().quads, 0);
}

TEST_F(TextTest, TextIsSharpInALargerWindow) {
    put(Label::create("国", "", 20), {10.3, 10.3});
    // Drawn once at the old size first, so letters made for the small window exist already and
    // would look blurred if they were merely stretched.
    drawFrame();
    openWindow(400, 400);
    drawFrame();
    const int solid = countPixels([](Color color) { return color.r == 255; });
    const int blurred = countPixels([](Color color) { return color.r > 0 && color.r < 255; });
    EXPECT_GT(solid, blurred);
}

TEST_F(TextTest, AnOutlineSurroundsTheLettersWithoutCoveringThem) {
    constexpr auto isWhite = [](Color color) { return color == kWhite; };
    Label* label = put(Label::create("国国", "", 40));
    drawFrame();
    const int letters = countPixels(isWhite);
    label->setOutline(2, {255, 0, 0});
    // Letters and outline go out in a single draw call, and there must be no fewer white pixels
    // than before the outline was added.
    EXPECT_EQ(drawFrame().drawCalls, 1);
    EXPECT_GE(countPixels(isWhite), letters);
    EXPECT_GT(countPixels([](Color color) { return color == Color{255, 0, 0}; }), letters / 2);
}

TEST_F(TextTest, AnAtlasLabelTakesItsCellsRowByRow) {
    writePicture("digits.png", quartered(20));
    // Cells are numbered from '0', row by row: 2 is the lower left one, blue, and 1 the upper
    // right one, green. The x would be cell 120 - 48 = 72 of four, so it draws nothing but keeps
    // its 10 points of width.
    EXPECT_EQ(put(AtlasLabel::create("2x1", "digits.png", 10, 10, '0'))->size(), Size(30, 10));
    drawFrame();
    EXPECT_TRUE(shows(5, 5, kBlue));
    EXPECT_TRUE(shows(15, 5, kDark));
    EXPECT_TRUE(shows(25, 5, kGreen));
}

}  // namespace
}  // namespace drel
