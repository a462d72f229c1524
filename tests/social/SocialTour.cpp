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
    untilGone("获得成就");
    screenshot("world-chat-sent");
}

}  // namespace
}  // namespace drel
