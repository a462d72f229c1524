// The bulletin that greets a player on entering, and the rivals' news for the marquee.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr const char* kBulletinVersion = "2";
constexpr const char* kBulletin =
    "【开服公告】\n"
    "天下大乱,群雄并起,欢迎主公驾临!\n"
    "一、征战闯关可得经验、银币与武将,粮草每十分钟恢复一点。\n"
    "二、商城可以招募武将,有缘的武将同时上阵另有加成。\n"
    "三、每日任务与成就都有奖励,别忘了领取。\n"
    "四、开服礼包兑换码 DREL2025,请在设置中的礼包兑换里领取。";

constexpr const char* kExploits[] = {
    "在商城招得一员五星武将,如虎添翼!",
    "在斗阵中连胜十场,威震四方!",
    "将神兵淬炼大成,锋芒毕露!",
    "一路过关斩将,又下一城!",
};

void addBulletin(Call& call) {
    if (call.params.has("version") && call.params.text("version") == kBulletinVersion) return;
    call.answer["bulletin"] = jsonObject({{"content", kBulletin}, {"version", kBulletinVersion}});
}

// One piece of news for each minute, the same for everybody.
void notice(Call& call) {
    Dice dice(static_cast<std::uint32_t>(call.now / kMinute));
    const Account& rival = call.world.rivals()[dice.below(std::ssize(call.world.rivals()))];
    call.answer["notice"].append(strf("【捷报】%s%s", rival.name, kExploits[dice.below(std::ssize(kExploits))]));
}

const bool added = addFeature({.actions = {{"notice", notice}}, .enter = addBulletin});

}  // namespace
}  // namespace drel::server
