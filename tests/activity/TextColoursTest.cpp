// The colours of the activity pages' and the shop's texts, as a player reaches each screen: labels and button titles
// in yellow, titles in orange, and the colours each screen names for its own texts.

#include "core/store/LLAccount.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/activity/ActivitySteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/TextColours.h"
#include "ui/layout/Palette.h"

namespace drel {
namespace {

class TextColours : public GameTest {
protected:
    // The "content" of the event list's entry of a type, as the centre took it.
    LLJson contentOf(int type) const {
        for (LLJson entry : wire.answered("eventlist")["event"]) {
            if (entry["type"].toInt() == type) return entry["content"];
        }
        return LLJson();
    }

    void openCentre() {
        logIn();
        tap("nav_activity.png");
        until("act_icon_50700.png");
    }
};

TEST_F(TextColours, RewardTierPages) {
    openCentre();
    openPage(*this, "act_icon_60000.png");
    until("act_9_title.png");
    expectColours({
        {"活动期间累计充值达到要求", palette::kSand},  // brown can't be read on its dark frame
        {"累计充值60元", palette::kValue},
        {"元宝x100", palette::kValue},
        {"你可以从这些奖励物品中任选一件:", palette::kValue},
    });
    const Rect list = rectOf("act_c9_bg1.png");
    scrollTo("你还将得到:", {list.center().x, list.y + 20}, {list.center().x, list.y + 220});
    expectColours({{"你还将得到:", palette::kValue}});
    openPage(*this, "act_icon_90000.png");
    until("act_13_title.png");
    expectColours({
        {"活动期间消费元宝达到要求即可领奖", kWhite},
        {"已消费", palette::kSand},
        {Thing("0").exactly().near("已消费"), palette::kSand},
        {"累计消费500元宝", palette::kValue},
    });
    openPage(*this, "act_icon_72000.png");
    until("act_16_title.png");
    expectColours({
        {"活动期间,每天充值任意金额即累计一天", palette::kValue},
        {"活动期间，已经累计充值", palette::kValue},
        {Thing("天").exactly().near("活动期间，已经累计充值"), palette::kValue},
        {"充值满1天", palette::kValue},
    });
}

TEST_F(TextColours, SignInAndActivenessPages) {
    openCentre();
    tap("act_icon_50200.png");
    until("act50200_bg.png");
    expectColours({
        {"第1天", palette::kValue},
        {Thing("\nx").near("第1天"), palette::kValue},
    });
    openPage(*this, "act_icon_99999.png");
    until("今日活跃度");
    expectColours({
        {"任务名称", palette::kCaption},
        {Thing("斗阵任务").nth(0), palette::kSand},
        {"今日活跃度", palette::kValue},
        {"100/100", palette::kValue},
        {"(每天0点刷新)", palette::kValue},
        {Thing("100活跃").nth(0), palette::kValue},
    });
}

TEST_F(TextColours, BindPhoneDialog) {
    openCentre();
    openPage(*this, "act_icon_64000.png");
    until("act15_bindbtn.png");
    expectColours({{"活动时间:", kWhite}});
    tap("act15_bindbtn.png");
    until("请输入手机号码:");
    expectColours({
        {"请输入手机号码:", kWhite},
        {"请再次输入手机号码:", kWhite},
        {Thing("绑 定").exactly(), palette::kValue},
        {"温馨提示:每个角色只能绑定一次手机号码", palette::kValue},
    });
}

TEST_F(TextColours, WishAndBetPages) {
    openCentre();
    LLAccount::Instance()->saveWishCardId(10102, 1010400);
    openPage(*this, "act_icon_50500.png");
    until("act50500_bg.png");
    expectColours({
        {"许愿次数", palette::kBrown},
        {Thing("/").near("许愿次数"), palette::kBrown},  // yellow can't be read on the parchment
        {"点击更换", palette::kValue},
        {Thing(LLCardDataFactory::Instance()->getCardData(10104, 1, 0, 0)->getCardName()).exactly(), palette::kValue},
    });
    openPage(*this, "act_icon_50300.png");
    until("act6_btn.png");
    const LLJson bet = contentOf(50300);
    // Brown can't be read on the page's dark ground: every line is lightened alike.
    expectColours({
        {"本次最高可获得:", palette::kSand},
        {Thing(std::to_string(bet["gold_max"].toInt())).exactly().near("本次最高可获得:"), palette::kSand},
        {"现有元宝:", palette::kSand},
        {"下注元宝:", palette::kSand},
        {Thing(std::to_string(bet["gold"].toInt())).exactly().near("下注元宝:"), palette::kSand},
        {Thing("天").exactly().near("act6_leave.png"), kWhite},
    });
}

TEST_F(TextColours, MonthlyCardPage) {
    openCentre();
    openPage(*this, "act_icon_62000.png");
    until("yueka_bigtitle.png");
    expectColours({
        {Thing("每天").nth(0), palette::kValue},
        {Thing("元宝X").nth(0), palette::kValue},
        {Thing("天=").nth(0), palette::kValue},
        {Thing("元宝").exactly().nth(0), palette::kValue},
        {"充值30元或50元即可获得对应月卡", palette::kValue},
    });
    wire.changeNext("eventlist", [](Json::Value& answer) {
        for (Json::Value& entry : answer["event"]) {
            if (entry["type"].asInt() == 62000) entry["content"] = jsonObject({{"state", 1}, {"type", 50}});
        }
    });
    tap("nav_home.png");
    tap("nav_activity.png");
    openPage(*this, "act_icon_62000.png");
    until("act_get_btn.png");
    expectColours({
        {"剩余", palette::kValue},
        {Thing("天").exactly().near("剩余"), palette::kValue},
    });
}

TEST_F(TextColours, AudiencePage) {
    openCentre();
    tap("act_icon_50700.png");
    until("act17_boxclose.png");
    expectColours({
        {"皇帝:", palette::kValue},
        {Thing(contentOf(50700)["emperor"].toText()).exactly().near("皇帝:"), palette::kValue},
        {"第一天", palette::kCaption},
        {"连续觐见5天可开启宝箱", palette::kValue},
        {"觐 见", palette::kValue},
    });
}

TEST_F(TextColours, CardShopAndVipMall) {
    logIn();
    wire.changeNext("vipshop", [](Json::Value& answer) { answer["goods"][0]["time"] = 3600; });
    tap("nav_employ.png");
    until("招 募");
    expectColours({
        {Thing("原价:").nth(0), palette::kDescription},
        {Thing("现价:").nth(0), palette::kValue},
        {Thing("招 募").nth(0), palette::kValue},
    });
    tap("employ_vipmallfont.png");
    until("VIP1可以购买");
    expectColours({
        {"VIP1可以购买,可以购买0/1次.", palette::kValue},
        {Thing("原价:").nth(0), palette::kValue},
        {Thing("现价:").nth(0), palette::kValue},
        {Thing("剩余").nth(0), palette::kValue},
    });
}

TEST_F(TextColours, PriceList) {
    logIn();
    tap("nav_employ.png");
    tap(Thing("充 值").exactly());
    until("recharge_title.png");
    expectColours({
        {"当前", kWhite},
        {Thing("元=").nth(0), palette::kValue},
        {Thing("+").exactly().nth(0), palette::kValue},
        {Thing("(返利)").nth(0), palette::kValue},
    });
}

}  // namespace
}  // namespace drel
