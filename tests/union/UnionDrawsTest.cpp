// How many draw calls the union's screens and dialogs take.
#include "devserver/DevServer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using UnionDraws = GameTest;

// EXPECT_LE doesn't end the test, so a screen over 20 is reported under its name and the screens
// after it are still reached and measured.
void expectAtMostTwenty(Tester& tester, const char* name, const std::function<void()>& reach) {
    reach();
    const int calls = tester.drawCallsAtRest();
    std::printf("%s: %d draw calls\n", name, calls);
    EXPECT_LE(calls, 20) << name;
}

TEST_F(UnionDraws, EachScreenOfAMemberDrawsInAtMostTwentyCalls) {
    logIn();
    // The steps run from top to bottom in one session, and many start on the screen or popup that
    // the step before left open: "rename" taps a button of the management screen, and
    // "applications" first cancels the rename dialog. Moving or dropping an entry breaks its
    // neighbours.
    const struct {
        const char* name;
        std::function<void()> reach;
    } screens[] = {
        {"home", [this] { tap("home_unionbtn.png"), until("洛阳铁卫"); }},
        {"members", [this] { tap("union_home_menberbtn.png"), until("势力成员"); }},
        {"member popup", [this] { tap(Thing("操 作").nth(1)), until("提升职务"); }},
        {"own popup",
         [this] {
             // The other member's popup is still up. It has to be gone before the tap on row 0, or
             // the popup would be in the way.
             tap("common_closebtn.png");
             untilGone("提升职务");
             tap(Thing("操 作").nth(0));
             until("退出公会");
         }},
        {"management",
         [this] {
             tap("common_closebtn.png");
             untilGone("退出公会");
             open(kLayerUnionManage);
             until("势力宣言(最多15个字)");
         }},
        {"rename", [this] { tap("改 名"), until("输入新势力名称"); }},
        {"applications",
         [this] {
             tap("取 消");
             untilGone("输入新势力名称");
             tap("union_checkbtn_text.png");
             until("申请人数:");
         }},
        {"ranking", [this] { open(kLayerUnionRanking), until("势力排行"); }},
        {"chat", [this] { open(kLayerUnionChat), until("势力聊天"); }},
        {"chat input", [this] { tap("说 话"), wait(0.5); }},
        {"worship",
         [this] {
             tap("取消");
             wait(0.5);
             open(kLayerUnionWorship);
             until("参拜大哥");
         }},
        {"shop", [this] { open(kLayerUnionShop), until("我的军资:"); }},
        {"donation", [this] { tap("union_jzpuls_btn.png"), until("union_donate_title.png"); }},
        {"chapters",
         [this] {
             // The shop under the dialog has a close button with the same picture, so the dialog's
             // is picked by its title.
             tap(Thing("common_closebtn.png").near("union_donate_title.png"));
             untilGone("union_donate_title.png");
             open(kLayerUnionBigTask);
             until("势力副本");
         }},
        {"stages", [this] { tap("黄巾之乱"), until("广宗城外"); }},
        {"hero challenge", [this] { open(kLayerUnionHero), until("神将录"); }},
    };
    for (const auto& [name, reach] : screens) expectAtMostTwenty(*this, name, reach);
}

TEST_F(UnionDraws, EachScreenOfAPlayerWithoutAUnionDrawsInAtMostTwentyCalls) {
    logIn(Profile::pastGuide);
    // Unions open at level 10. Below that, "加 入" answers with a notice and the list that the
    // second step waits for would not come.
    devServer().edit([](server::Player& player) { player.setLevel(20); });
    const struct {
        const char* name;
        std::function<void()> reach;
    } screens[] = {
        {"entry", [this] { open(kLayerUnionMain), until("加 入"); }},
        {"list", [this] { tap("加 入"), until("桃园结义"); }},
        {"applications", [this] { tap("union_apply_text.png"), until("暂无数据"); }},
        {"creation", [this] { open(kLayerUnionCreate), until("创建势力"); }},
    };
    for (const auto& [name, reach] : screens) expectAtMostTwenty(*this, name, reach);
}

}  // namespace
}  // namespace drel
