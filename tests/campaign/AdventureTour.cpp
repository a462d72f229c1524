/*
 * Walks through the adventure's screens in one session and takes a screenshot at each stop, from
 * the explore screen and its popups to an event, the two shops and the offer to buy charges.
 * Changed answers bring up chosen popups, and each stop is closed before the next is opened. The
 * overlaps that the shops' design intends are registered during static initialization, under the
 * same names as the screenshots they belong to, so the two have to be renamed together.
 */
#include "tests/campaign/AdventureSteps.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

// A name stands on its card's lower edge, its top 9 points above it in the recruits and 6 in the fragments, as the
// shops are designed.
const bool kOverlapsExpected = expectMeetings({
    {"adventure-heromound", "iconframe_4.", "大乔碎片X6"},
    {"adventure-heromound", "iconframe_4.", "庞统碎片X6"},
    {"adventure-heromound", "iconframe_4.", "徐晃碎片X3"},
    {"adventure-heromound", "iconframe_4.", "曹仁碎片X6"},
    {"adventure-heromound", "iconframe_4.", "荀彧碎片X3"},
    {"adventure-heromound", "iconframe_4.", "钟会碎片X3"},
    {"adventure-heromound", "iconframe_5.", "司马懿碎片X6"},
    {"adventure-heromound", "iconframe_5.", "邓艾碎片X4"},
    {"adventure-recruits", "iconframe_3.", "乐进"},
    {"adventure-recruits", "iconframe_3.", "文丑"},
    {"adventure-recruits", "iconframe_3.", "颜良"},
    {"adventure-recruits", "iconframe_3.", "黄盖"},
    {"adventure-recruits", "iconframe_4.", "徐庶"},
    {"adventure-recruits", "iconframe_4.", "甘宁"},
    {"adventure-recruits", "iconframe_4.", "钟会"},
    {"adventure-recruits", "iconframe_4.", "黄月英"},
});

DREL_TOUR(Adventure) {
    logIn();
    // Three events are asked for before the panel opens, so that its slots are filled in the first
    // picture.
    findEvents(*this, 3);
    openAdventure(*this);
    screenshot("adventure");

    wire.changeNext("adventureexplore", [](Json::Value& answer) {
        answer["critical"] = 2;
        answer["item"] = jsonObject({{"tid", 21014}, {"num", 1}, {"des", "路边的草丛里躺着一只沉甸甸的钱袋。"}});
        answer.removeMember("event");
    });
    tap("adventure_search_btn.png");
    until("adventure_result_crit2.png");
    wait(0.3);
    // The result is caught while it is still moving, and the shot is marked as such; the others
    // wait for their screen to settle or for a prompt.
    screenshot("adventure-result", InMotion{});
    until("沉甸甸的钱袋");
    wait(0.3);
    screenshot("adventure-item");
    untilGone("沉甸甸的钱袋");

    wire.changeNext("adventureexplore", [](Json::Value& answer) {
        answer["critical"] = 0;
        answer.removeMember("item");
        answer["event"] = jsonObject({{"name", "三顾茅庐"}, {"star", 4}});
    });
    tap("adventure_search_btn.png");
    until("难度:");
    wait(0.3);
    screenshot("adventure-event-found");
    untilGone("难度:");

    tap(Thing("adventure_event_h.png").nth(0));
    until("奇遇关卡");
    wait(0.5);
    screenshot("adventure-event");
    // The tip isn't sure to be offered, so this shot is taken only if its button is there. It is
    // cancelled, as is abandoning below, to leave the event as it was.
    if (isShown("小 费")) {
        tap("小 费");
        until("小费通过此关");
        screenshot("adventure-tip");
        tap("取 消");
    }
    scrollTo("放弃关卡", {320, 250}, {320, 650});
    tap("放弃关卡");
    until("是否要放弃该关卡");
    screenshot("adventure-abandon");
    tap("取 消");
    tap("common_closebtn.png");
    until("探索次数:");

    tap("adventure_jxz_icon.png");
    until("可以消耗1个刷新令或10元宝刷新");
    wait(0.5);
    screenshot("adventure-recruits");
    tap("common_closebtn.png");
    until("探索次数:");
    tap("adventure_whg_icon.png");
    until("我的军衔:");
    wait(0.5);
    screenshot("adventure-heromound");
    // Closing the shop asks for the adventure again, so the change is set before the tap. With 0
    // charges the search then offers a purchase instead of exploring.
    wire.changeNext("adventure", [](Json::Value& answer) { answer["adventure"]["times"] = 0; });
    tap("common_closebtn.png");
    until("0/30");
    tap("adventure_search_btn.png");
    until("购买15次探索次数");
    screenshot("adventure-buy");
}

}  // namespace
}  // namespace drel
