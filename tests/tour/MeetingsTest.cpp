#include "engine/draw/ColorLayer.h"
#include "engine/scene/Director.h"
#include "hub/LLNavigationLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Overlaps.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Layout.h"
#include "ui/layout/Put.h"

namespace drel {
namespace {

using Meetings = GameTest;

std::vector<std::string> pairsIn(const Scene& scene) {
    std::vector<std::string> pairs;
    for (const FoundMeeting& meeting : meetingsIn(scene, winSize())) {
        pairs.push_back(meeting.first + " / " + meeting.second);
    }
    return pairs;
}

// A wrapped text's short last line leaves the rest of its box free, and so do the spaces inside a line; the letters
// themselves don't.
TEST_F(Meetings, ATextIsMeasuredByItsDrawnLettersNotItsBox) {
    Scene* scene = emptyScene();
    // Two lines in a box 260 wide at 26 points: ten characters, then two, so the second line ends near x 152.
    ui::label("一二三四五六七八九十甲乙", 26).box(260).anchor(kTopLeft).at(100, 700).in(scene);
    ui::label("右边", 26).anchor(kTopLeft).at(200, 668).in(scene);
    ui::label("第      名", 26).anchor(kTopLeft).at(100, 500).in(scene);
    ui::label("5", 26).anchor(kTopLeft).at(160, 500).in(scene);
    EXPECT_THAT(pairsIn(*scene), ::testing::IsEmpty());

    ui::label("压字", 26).anchor(kTopLeft).at(150, 690).in(scene);
    EXPECT_THAT(pairsIn(*scene), ::testing::ElementsAre("一二三四五六七八九十甲乙 / 压字"));
}

TEST_F(Meetings, ALabelMayStandOnItsOwnButtonButNotRunIntoAnother) {
    Scene* scene = emptyScene();
    ui::pictureButton("common_btnbg1_h.png", {}).at(320, 480).in(scene);
    ui::label("上面", 20).at(320, 480).in(scene);
    EXPECT_THAT(pairsIn(*scene), ::testing::IsEmpty());

    ui::label("剩余时间:4天12小时", 20).anchor(kRight).at(330, 510).in(scene);
    EXPECT_THAT(pairsIn(*scene), ::testing::ElementsAre("common_btnbg1_h.png / 剩余时间:4天12小时"));
}

TEST_F(Meetings, TheWindowsEdgeCutsAndADialogHidesWhatLiesUnderIt) {
    Scene* scene = emptyScene();
    ui::label("出界的字", 30).at(winSize().width, 400).in(scene);
    const std::vector<FoundMeeting> found = meetingsIn(*scene, winSize());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, "出界的字");
    EXPECT_TRUE(found[0].cut);
    EXPECT_EQ(found[0].second, kWindowEdge);

    // A button of the screen, half under a dialog's panel, and a text of the dialog over the hidden half.
    ui::pictureButton("common_btnbg1_h.png", {}).at(100, 300).in(scene);
    Node* panel = ui::panel("common_titlebg_opaque.png", {400, 300}).at(320, 300).in(scene);
    ui::label("昵称:", 28).at(50, 150).in(panel);
    ui::label("下面的字", 30).at(320, 600).in(scene);
    const std::string cut = "出界的字 / " + std::string(kWindowEdge);
    EXPECT_THAT(pairsIn(*scene), ::testing::ElementsAre(cut));

    ui::put(ColorLayer::create(kBlack, 150)).in(scene);
    ui::label("对话框的字", 30).at(320, 600).in(scene);
    EXPECT_THAT(pairsIn(*scene), ::testing::ElementsAre(cut));
}

// The bar and the chat button stand over the hub's screens, not over a dialog above them.
TEST_F(Meetings, TheHubsBottomBarAndChatButtonCutWhatTheScreenPutsUnderThem) {
    logIn();
    Node* screen = hub().currentLayer();
    ASSERT_TRUE(screen);
    const Rect chat = hub().chatButtonCorner();
    ui::label("压在栏上", 24).at(winSize().width / 2, 95).in(screen);
    ui::label("按钮下", 24).anchor(kLeft).at(chat.x, chat.center().y).in(screen);
    Scene* scene = director().runningScene();
    EXPECT_THAT(pairsIn(*scene), ::testing::IsSupersetOf({"压在栏上 / " + std::string(kBottomBar),
                                                          "按钮下 / " + std::string(kChatCorner)}));

    ui::label("对话框里", 24).at(100, 95).z(10).in(scene);
    EXPECT_THAT(pairsIn(*scene), ::testing::Not(::testing::Contains(::testing::StartsWith("对话框里"))));
}

const bool kListed = meetingsStillOpen({
    {"listed-screen", "剩余时间", "确定"},
    {"listed-screen", "不再有的字", kBottomBar, {kTablet}},
});

// A listed meeting is let through, by the beginning of its names and either way round, and one that no longer shows
// is a fault of its own, at the sizes it names.
TEST_F(Meetings, TheListsLetThroughWhatTheyNameAndCatchWhatIsGone) {
    const FoundMeeting found{"确定", {}, "剩余时间:4天12小时", {}};
    EXPECT_THAT(unlistedMeetings("listed-screen", kSmallPhone, {found}), ::testing::IsEmpty());
    EXPECT_THAT(
        unlistedMeetings("another-screen", kSmallPhone, {found}),
        ::testing::ElementsAre(::testing::HasSubstr("\"确定\" at (0, 0) 0 x 0 overlaps \"剩余时间:4天12小时\"")));
    EXPECT_THAT(unlistedMeetings("listed-screen", kTablet, {found}),
                ::testing::ElementsAre(::testing::HasSubstr("\"不再有的字\" and \"the bottom bar\" no longer meet")));
}

}  // namespace
}  // namespace drel
