// The rule page that every mode's rules stand on.
#include "tests/ui/UiTest.h"
#include "ui/layout/RulePage.h"

namespace drel {
namespace {

using RulePages = UiTest;

TEST_F(RulePages, ShowTheirTextInTheFrameUnderTheBarAndCloseByTheirButton) {
    int closed = 0;
    Node* screen = show(Node::create());
    // No title is given here, so the page must show its default heading.
    NinePatch* frame = ui::rulePage(*screen, {.key = "sign30_rule"}, [&] { ++closed; });

    shows("规则说明");
    const Rect bar = rectOf("common_topbar.png");
    const Rect framed = frame->bounds();
    EXPECT_FLOAT_EQ(framed.top(), bar.y - 40);
    EXPECT_FLOAT_EQ(framed.width, 620);
    const Rect text = rectOf("每天可签到一次");
    // The intersection equals the text's own rectangle only if no part of the text sticks out of
    // the frame.
    EXPECT_EQ(framed.intersection(text), text) << "the rules lie inside their frame";
    EXPECT_NEAR(text.x - framed.x, 20, 1);

    tap("common_closebtn.png");
    EXPECT_EQ(closed, 1);
}

TEST_F(RulePages, OfAKeyTheTextsLackShowAnEmptyFrame) {
    // The warning is announced before the page is built, since looking up the missing key raises
    // it.
    warnings.expect("no_such_rule");
    Node* screen = show(Node::create());
    NinePatch* frame = ui::rulePage(*screen, {.title = "援军规则", .key = "no_such_rule"}, [] {});
    shows("援军规则");
    // Children that are no labels pass, and so does a label without text; any words fail.
    for (const RefPtr<Node>& child : frame->children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        EXPECT_TRUE(!label || label->text().empty());
    }
}

}  // namespace
}  // namespace drel
