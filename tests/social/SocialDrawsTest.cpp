// How many draw calls the social screens and their dialogs take.
#include "engine/render/Renderer.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using SocialDraws = GameTest;

// One login serves the whole walk, so the order of steps matters: each screen is reached from the
// one before, by its own buttons or by way of the home screen.
TEST_F(SocialDraws, EachScreenAndDialogDrawsInAtMostTwentyCalls) {
    logIn();
    // Once what moves has come to rest.
    const auto expectFew = [this](const char* what) {
        wait(1);
        // A failed ASSERT leaves only this lambda, so the walk goes on to the next screen. The
        // draw comes first because the counter is read for that frame.
        ASSERT_TRUE(driver.draw()) << what;
        EXPECT_LE(renderer().counters().drawCalls, 20) << what;
    };
    tap("common_chat.png");
    until("世界聊天");
    expectFew("world chat");
    tap("说 话");
    until("发送");
    expectFew("chat input");
    tap("取消");

    tap("nav_home.png");
    tap("home_friend_btn.png");
    until("一键送粮草");
    expectFew("friends");
    tap(Thing("操作").nth(0));
    until("赠送粮草");
    expectFew("friend popup");
    tap("common_closebtn.png");
    tap("addfriend_font.png");
    until("刷新");
    expectFew("strangers");

    tap("nav_home.png");
    tap("home_msgbtn.png");
    until("领 取");
    expectFew("messages");

    open(kLayerFriendInvite);
    until("好友邀请");
    expectFew("invitation");
    tap("查看邀请记录");
    until("已邀请到的好友");
    expectFew("invited friends");
}

}  // namespace
}  // namespace drel
