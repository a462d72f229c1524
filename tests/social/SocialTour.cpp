/*
 * Walks through the chat, friends, message and invitation screens and takes a named screenshot at
 * each stop. Every tour logs in for itself and depends on no other. Before a picture, a tour waits
 * for a text that belongs to the screen, and often half a second more for it to settle.
 */
#include "hub/LayerType.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(WorldChat) {
    logIn();
    tap("common_chat.png");
    until("世界聊天");
    wait(0.5);
    screenshot("world-chat");
    tap("说 话");
    until("发送");
    tap("common_blackframe.png");
    type("诸位好汉,今晚一起打副本!");
    screenshot("world-chat-input");
    tap("发送");
    until("今晚一起打副本");
    // The achievement notice would otherwise lie over the picture.
    untilGone("获得成就");
    screenshot("world-chat-sent");
}

DREL_TOUR(Friends) {
    logIn();
    tap("home_friend_btn.png");
    until("一键送粮草");
    wait(0.5);
    screenshot("friends");
    tap(Thing("操作").nth(0));
    until("赠送粮草");
    screenshot("friend-popup");
    tap("留言");
    until("发送");
    screenshot("friend-letter");
    tap("取消");
    tap("查看阵容");
    wait(1);
    screenshot("friend-formation");
}

// This profile has no friends, so the list shows its text for an empty one.
DREL_TOUR(FirstFriends) {
    logIn(Profile::pastGuide);
    tap("home_friend_btn.png");
    until("大哥还没有好友");
    untilGone("获得成就");
    screenshot("friends-none");
}

DREL_TOUR(Strangers) {
    logIn();
    tap("home_friend_btn.png");
    tap("addfriend_font.png");
    until("刷新");
    wait(0.5);
    screenshot("strangers");
    // Button 0 is the one beside the name box; 1 belongs to the first stranger.
    tap(Thing("加好友").nth(1));
    until("已飞鸽传书，等待对方同意");
}

DREL_TOUR(Messages) {
    logIn();
    tap("home_msgbtn.png");
    until("领 取");
    wait(0.5);
    screenshot("messages");
    tap("领 取");
    until("msg_hasgetbtn.png");
    wait(0.5);
    screenshot("message-reward");
    tap("common_closebtn.png");
    tap("msg_fribtn_text.png");
    until("处 理");
    screenshot("messages-friends");
    tap("处 理");
    until("同 意");
    wait(0.5);
    screenshot("message-request");
    tap("同 意");
    until("已处理");
    // Waits for the notice to go before the next dialog is opened and pictured.
    untilGone("已处理");
    tap("回 复");
    until("发送");
    screenshot("message-reply");
    tap("取消");
    tap("msg_figbtn_text.png");
    wait(0.5);
    screenshot("messages-fights");
}

DREL_TOUR(FriendInvite) {
    logIn();
    open(kLayerFriendInvite);
    until("好友邀请");
    screenshot("friend-invite");
    tap("查看邀请记录");
    until("已邀请到的好友");
    wait(0.5);
    screenshot("friend-invite-list");
}

}  // namespace
}  // namespace drel
