/*
 * Plays through the union war screens as a player would: taps on buttons and towns, waits for a
 * text to appear or go, then named screenshots. Every tour logs in for itself and reaches the war
 * map through the same two buttons. From there one tour looks at the map, its log and rules, two
 * act against a town, and two cover defence and supplies. The waits between taps carry the order,
 * since a tap is meant for the screen that the wait before it confirmed.
 */
#include "cards/formation/LLCheckCampAlert.h"
#include "devserver/DevServer.h"
#include "devserver/features/UnionWar.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

// A town's name banner overlaps its town by 14 points, as the map's layout gives it.
const bool kOwnMeetings = expectMeetings({
    {"war-map", "union_warcit", "北平"},
    {"war-map", "union_warcit", "建业"},
    {"war-map", "union_warcit", "成都"},
    {"war-map", "union_warcit", "汉中"},
    {"war-map", "union_warcit", "襄阳"},
    {"war-map", "union_warcit", "宛城", {kTallPhone, kTablet}},
    {"war-map", "union_warcit", "邺城", {kTallPhone}},
});

// The war map opens at its top; the first towns lie further down.
constexpr Point kMapTop{320, 700};
constexpr Point kMapBottom{320, 250};

DREL_TOUR(UnionWarMap) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_ufbtn.png");
    until("势力争战");
    wait(0.5);
    screenshot("war-map");
    tap("动 态");
    until("势力动态");
    screenshot("war-log");
    tap("common_closebtn.png");
    // The map's own title is awaited again after closing, so the next tap is aimed at the map and
    // not at the log.
    until("势力争战");
    tap("common_rule_textpic.png");
    until("争战规则");
    screenshot("war-rules");
    tap("common_closebtn.png");
    until("势力争战");
}

DREL_TOUR(UnionWarEnemy) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_ufbtn.png");
    // Towns share this icon, so the name beside it picks the town.
    tap(Thing("union_warcity.png").near("北平"));
    until("据 点");
    wait(0.5);
    screenshot("war-enemy");
    tap("刺 探");
    until("确定要花费");
    screenshot("war-spy");
    tap("确   认");
    untilGone("确定要花费");
    wait(1);
    screenshot("war-enemy-spied");
    tap("宣 战");
    until("是否对该据点发起进攻?");
    screenshot("war-declare");
    // The inner spaces are part of the label: three here, but one in the lineup's "确 认".
    tap("确   认");
    until("进攻倒计时：");
    wait(0.5);
    screenshot("war-attack");
}

DREL_TOUR(UnionWarConquest) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_ufbtn.png");
    scrollTo("洛阳", kMapBottom, kMapTop);
    tap(Thing("union_warcity.png").near("洛阳"));
    tap("宣 战");
    tap("确   认");
    tap(Thing("进 攻").near("进攻倒计时："));
    // This wait spans the attack itself, hence a limit of its own.
    until("我方据点", 240);
    wait(0.5);
    screenshot("war-stronghold");
}

DREL_TOUR(UnionWarDefence) {
    logIn();
    // Grants the town directly instead of fighting for it, and does so before the map is opened.
    devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
    tap("home_unionbtn.png");
    tap("union_home_ufbtn.png");
    tap("防 守");
    until("元帅");
    wait(0.5);
    screenshot("war-lineup");
    tap(Thing("default_icon.png").near("元帅"));
    until("选 中");
    wait(0.5);
    screenshot("war-lineup-chooser");
    // Counting starts at 0, so this is the second match.
    tap(Thing("阵 容").nth(1));
    until([&] { return nodeOf<LLCheckCampAlert>() != nullptr; });
    wait(0.5);
    screenshot("war-lineup-formation");
    tap("common_closebtn.png");
    // The formation view has to be gone before a general is chosen beneath it.
    until([&] { return countOf("common_closebtn.png") == 0; });
    tap(Thing("选 中").nth(1));
    tap("确 认");
    until("战斗力:");
    screenshot("war-lineup-held");
    tap("common_closebtn.png");
    tap("守 军");
    until("招募守军");
    wait(0.5);
    screenshot("war-garrison");
    tap(Thing("招 募").nth(1));
    // Matches the count as well as the label, so the recruiting must have brought the number to
    // 10.
    until("军队人数:  10");
    untilGone("势力贡献");
    tap("union_jzpuls_btn.png");
    until("补 充");
    screenshot("war-eggs");
    tap("补 充");
    untilGone("补 充");
    untilGone("势力贡献");
    tap("common_rule_textpic.png");
    until("守军规则");
    screenshot("war-garrison-rules");
    tap("common_closebtn.png");
    until("招募守军");
}

DREL_TOUR(UnionWarSupplies) {
    logIn();
    tap("home_unionbtn.png");
    tap("union_home_ufbtn.png");
    tap("援 军");
    until("招募援军");
    wait(0.5);
    screenshot("war-reinforcements");
    tap(Thing("招 募").nth(1));
    until("援军人数：");
    untilGone("势力贡献");
    tap("common_rule_textpic.png");
    until("援军规则");
    screenshot("war-reinforcement-rules");
    tap("common_closebtn.png");
    until("招募援军");
    // The first close removed only the rules; this one leaves the reinforcements panel, to get at
    // "仓 库".
    tap("common_closebtn.png");
    tap("仓 库");
    until("储备军资：");
    untilGone("势力贡献");
    wait(0.5);
    screenshot("war-depot");
    tap(Thing("分 配").nth(0));
    until("分配军资");
    tap("buyitem_addbtn1.png");
    screenshot("war-allot");
    tap("确 认");
    // The tour ends on the dialog closing, with no picture after it.
    untilGone("分配军资");
}

}  // namespace
}  // namespace drel
