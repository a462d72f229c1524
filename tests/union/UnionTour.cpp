/*
 * Walks through the union's screens against the dev server and takes a named screenshot at each
 * stop. A tour logs in, enters by the home scene's union button, waits with until for a text or
 * picture of the next screen, and then captures it. Where something may still be moving, a fixed
 * wait comes between the two. The tours share no state of their own, so a screen that depends on
 * an earlier step has that step in the same tour.
 */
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
    // The finger keeps its x and moves 600 points along y. The second's wait lets the scrolling
    // end before the capture.
    drag({320, 300}, {320, 900});
    wait(1);
    screenshot("union-home-news");
}

DREL_TOUR(UnionJoin) {
    logIn(Profile::pastGuide);
    // The level is set on the server before the union button is tapped, so that the union's entry
    // is already asked for at level 20.
    devServer().edit([](server::Player& player) { player.setLevel(20); });
    tap("home_unionbtn.png");
    until("加 入");
    // An achievement message would otherwise lie over the entry screen in the capture.
    untilGone("获得成就");
    screenshot("union-entry");
    tap("加 入");
    until("桃园结义");
    screenshot("union-list");
    tap("union_apply_text.png");
    until("暂无数据");
    screenshot("union-applications-empty");
    tap("union_list_text.png");
    // nth counts from nought, so this is the second row's button.
    tap(Thing("申 请").nth(1));
    until("正在等待审批");
    screenshot("union-applied");
    tap("union_apply_text.png");
    untilGone("正在等待审批");
    screenshot("union-applications");
    tap("common_closebtn.png");
    tap("创 建");
    until("创建势力");
    untilGone("正在等待审批");
    tap("请输入势力名称");
    type("蜀汉");
    screenshot("union-create");
}

DREL_TOUR(UnionMembers) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_menberbtn.png");
    until("势力成员");
    wait(0.5);
    screenshot("union-members");
    tap(Thing("操 作").nth(1));
    until("提升职务");
    screenshot("union-member-popup");
    tap("common_closebtn.png");
    // Row 0 is the player's own and offers leaving, while row 1 above offered a promotion.
    tap(Thing("操 作").nth(0));
    until("退出公会");
    screenshot("union-member-own-popup");
}

DREL_TOUR(UnionManage) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_managebtn.png");
    until("势力宣言(最多15个字)");
    screenshot("union-manage");
    tap("改 名");
    until("输入新势力名称");
    screenshot("union-rename");
    tap("取 消");
    untilGone("输入新势力名称");
    tap("union_checkbtn_text.png");
    until("申请人数:");
    screenshot("union-applicants");
}

DREL_TOUR(UnionRanking) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_rankingbtn.png");
    until("桃园结义");
    screenshot("union-ranking");
}

DREL_TOUR(UnionChat) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_chatbtn.png");
    until("势力聊天");
    wait(0.5);
    screenshot("union-chat");
    tap("说 话");
    wait(0.5);
    screenshot("union-chat-input");
}

DREL_TOUR(UnionWorship) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_worshipbtn.png");
    until("参拜大哥");
    wait(1);
    screenshot("union-worship");
    tap("参 拜");
    until("军资");
    wait(0.5);
    screenshot("union-worshipped");
}

DREL_TOUR(UnionShop) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_exchangebtn.png");
    until("我的军资:");
    screenshot("union-shop");
    tap("union_jzpuls_btn.png");
    until("union_donate_title.png");
    screenshot("union-donate");
    tap(Thing("100元宝").nth(1));
    until("恭喜大哥,获得军资");
    tap(Thing("common_closebtn.png"));
    // Several rows carry the same button text, so the item's name picks the row.
    tap(Thing("兑 换").near("小喇叭"));
    until("获得物品详情");
    screenshot("union-exchanged-items");
    tap(Thing("common_closebtn.png"));
    untilGone("获得物品详情");
    tap(Thing("兑 换").near("四星装备"));
    // No text is awaited here, so the time alone has to cover the exchange.
    wait(2);
    screenshot("union-exchanged-card");
}

DREL_TOUR(UnionHero) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_herobtn.png");
    until("神将录");
    wait(0.5);
    screenshot("union-hero");
    drag({600, 500}, {300, 500});
    wait(1);
    screenshot("union-hero-second");
}

DREL_TOUR(UnionDungeon) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_taskbtn.png");
    until("势力副本");
    screenshot("union-dungeon-chapters");
    tap("黄巾之乱");
    until("广宗城外");
    wait(0.5);
    screenshot("union-dungeon-stages");
}

}  // namespace
}  // namespace drel
