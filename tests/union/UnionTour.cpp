#include "devserver/DevServer.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(UnionHome) {
    logIn();
    tap("home_unionbtn.png");
    until("洛阳铁卫");
    wait(0.5);
    screenshot("union-home");
}

DREL_TOUR(UnionJoin) {
    logIn(Profile::pastGuide);
    devServer().edit([](server::Player& player) { player.setLevel(20); });
    tap("home_unionbtn.png");
    until("加 入");
    untilGone("获得成就");
    screenshot("union-entry");
    tap("加 入");
    until("桃园结义");
    screenshot("union-list");
    tap(Thing("申 请").nth(1));
    until("正在等待审批");
    screenshot("union-applied");
    tap("union_apply_text.png");
    wait(0.5);
    screenshot("union-applications");
    tap("common_closebtn.png");
    tap("创 建");
    until("创建势力");
    untilGone("正在等待审批");
    screenshot("union-create");
}

}  // namespace
}  // namespace drel
