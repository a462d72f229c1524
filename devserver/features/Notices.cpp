// The bulletin that greets a player on entering, and the invented players' news for the marquee.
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

// The latest exploit of an invented player, the same for everybody.
struct News {
    static constexpr const char* kKey = "notices:news";
    std::string latest;

    void fields(Fields& field) { field("latest", latest); }
};

// A new piece of news each minute, of one near the player's level.
void spreadNews(Turn& turn) {
    const Player& hero = turn.actor();
    turn.player.shared<News>().latest = strf("【捷报】%s%s", hero.account.name, turn.dice.pick(kExploits));
}

void notice(Call& call) {
    call.answer["notice"] = jsonArray();
    const std::string& news = call.shared<News>().latest;
    if (!news.empty()) call.answer["notice"].append(news);
}

const bool added = addFeature({
    .actions = {{"notice", notice}},
    .enter = addBulletin,
    .records = {record<News>()},
    .acts = {{.name = "notices:news", .every = kMinute, .play = spreadNews}},
});

}  // namespace
}  // namespace drel::server
