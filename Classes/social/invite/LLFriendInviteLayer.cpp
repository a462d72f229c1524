/*
 * Lays out the invitation page and its popup of invited friends from fixed values, with no request
 * to the server. The page hangs two panels under the top bar, the upper for the gift of being
 * invited and the lower for the player's own code and record. Its only live controls are the way
 * back and the button that opens the popup, which is built anew at each tap. The popup fills a
 * scrolling table with equal rows.
 */
#include "social/invite/LLFriendInviteLayer.h"

#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

// What the page shows in place of the player's own: a nickname and an invitation code of nobody's.
constexpr const char* kPlaceholderName = "结义兄弟";
// Text rather than a number, so that the leading zeros show.
constexpr const char* kPlaceholderCode = "00000000";
constexpr int kPlaceholderLevel = 100;
constexpr int kPlaceholderGold = 50000;
constexpr int kPlaceholderInvited = 2;

constexpr float kBarBottomFromTop = 220;
constexpr Size kUpperPanel{620, 260};
constexpr Size kLowerPanel{620, 350};
// As wide as the table, so one row fills a line. The plate of 550 by 95 centred in it leaves 17
// between one plate and the next.
constexpr Size kRowSize{584, 112};

// What one row of the popup's table shows; the table is typed on it and hands each record to
// addInvitedRow.
struct Invited {
    std::string name;
    int level = 0;
    int gold = 0;
};

void addInvitedRow(LLTableViewCell& row, const Invited& invited) {
    Node* plate = ui::panel("common_titlebg_opaque.png", {550, 95}).centered().in(row);
    const float middle = plate->height() / 2;
    ui::label(invited.name, 26.27, palette::kValue).anchor(kLeft).at(12, middle).in(plate);
    auto* lv = ui::picture("lv.png").anchor(kLeft).at(205, middle).in(plate);
    // Placed from the picture's edge instead of a fixed x, so the number keeps its gap of 5 if the
    // picture's width changes. The gold below follows its caption in the same way.
    ui::label(invited.level, 26.27, palette::kValue).anchor(kLeft).after(lv, 5);
    auto* caption = ui::label("获赠元宝：", 24, palette::kValue).anchor(kLeft).at(340, middle).in(plate);
    ui::label(invited.gold, 24, palette::kValue).anchor(kLeft).after(caption);
}

}  // namespace

LLInvitedFriendLayer::LLInvitedFriendLayer()
    : LLAlertLayerNew({620, 565}, {winSize().width / 2, winSize().height * 0.46f}) {
    Node* frame = this->frame();
    ui::label("已邀请到的好友", 36, palette::kValue).at(kTop, 0, -50).in(frame);
    addCloseButton(50, 40);
    ui::picture("common_cellline.png").at(kTop, 0, -75).in(frame);
    // The well reaches from 15 to 469 in a frame 565 high, which keeps it 21 below the line drawn
    // at 490.
    Node* well = ui::panel("common_blackframe.png", {584, 454}).anchor(kBottomLeft).at(15, 15).in(frame);
    auto* list = ui::table<Invited>({{0, 10}, {584, 440}}, kRowSize, addInvitedRow).in(well);
    // Makes kRows copies of one record: 16 rows of 112 come to 1792, against a view of 440, so the
    // list scrolls with not quite four rows in sight.
    list->show(std::vector<Invited>(kRows, {kPlaceholderName, kPlaceholderLevel, kPlaceholderGold}));
}

LLFriendInviteLayer::LLFriendInviteLayer() {
    ui::listScreen(*this, "好友邀请", [this] { returnBtnOnTouched(); });
    const Size window = winSize();
    // The top edge lies 230 below the window's top, the bar's 220 and a gap of 10. With a height
    // of 260 the panel ends at 490.
    Node* upper = ui::panel("common_frame3.png", kUpperPanel)
                      .anchor(kTop)
                      .at(window.width / 2, window.height - kBarBottomFromTop - 10)
                      .in(this);
    ui::label("-好友邀请我-", 27.5, palette::kValue).at(kTop, 0, -35).in(upper);
    auto* offer =
        ui::label("输入好友邀请码可以获得好友邀请大礼包", 22.5, palette::kHint).anchor(kLeft).at(30, 170).in(upper);
    ui::label("礼包内容：一捆粮草，银币10万", 22.5, palette::kHint).anchor(kTopLeft).below(offer, 6);
    ui::label("大哥，你已填过邀请码！", 25.7, palette::kGreen).at(kUpperPanel.width / 2, 107).in(upper);
    // Disabled and with an empty handler: the gift is shown as already taken, and a tap does
    // nothing.
    ui::button("已领取", 32, {145, 56}, [] {}).enabled(false).at(310, 43).in(upper);

    // Hung from the upper panel's bottom edge, so it moves along when that panel changes height.
    // It now starts 500 below the window's top and ends at 850.
    Node* lower =
        ui::panel("common_frame3.png", kLowerPanel).anchor(kTop).at(window.width / 2, upper->bounds().y - 10).in(this);
    ui::label("-我邀请好友-", 27.5, palette::kCaption).at(kTop, 0, -35).in(lower);
    auto* codeCaption = ui::label("我的邀请码:", 22.2, palette::kGreen).anchor(kLeft).at(95, 272).in(lower);
    Node* codeBox = ui::panel("nameinputtext_bg.png", {220, 45}).anchor(kLeft).after(codeCaption, 10);
    ui::label(kPlaceholderCode, 27, palette::kValue).centered().in(codeBox);
    // "%30" is the page's own wording, not a format.
    ui::label("每个被邀请的好友首次充值，系统都会赠送您好友首冲额度%30的元宝奖励", 22.5, palette::kHint)
        .box(560, 65)
        .anchor(kTopLeft)
        .at(30, 222)
        .in(lower);
    ui::label("我的邀请记录", 25.7, palette::kHint).anchor(kTopLeft).at(30, 150).in(lower);
    ui::label("已邀请好友：" + std::to_string(kPlaceholderInvited) + "人", 25.7, palette::kValue)
        .anchor(kTopLeft)
        .at(30, 120)
        .in(lower);
    ui::button("查看邀请记录", 32, {228, 66}, [this] { lookInviteBtnOnTouched(); }).at(410, 110).in(lower);
}

void LLFriendInviteLayer::returnBtnOnTouched() { hub().jumpBack(); }

void LLFriendInviteLayer::lookInviteBtnOnTouched() { LLInvitedFriendLayer::create()->show(); }

}  // namespace drel
