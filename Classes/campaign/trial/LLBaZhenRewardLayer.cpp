/*
 * Shows the reward for a run of five levels, and holds the alerts with the trial's rules and its
 * reset. The reward screen is stacked from the top down, then reload() fills its slots with icons
 * and counts. Claiming marks the player's lists for reloading, records the claim with the manager
 * and moves on to the next screen, in that order.
 */
#include "campaign/trial/LLBaZhenRewardLayer.h"

#include <algorithm>

#include "campaign/trial/LLBaZhenMgr.h"
#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/io/Plist.h"
#include "ui/button/Buttons.h"
#include "ui/button/ControlButtons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/layout/Line.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kIconWidth = 105;
constexpr Size kRewardPanel{570, 240};

// Gaps are given for a window 960 high and grow with it: 20 becomes 30 at 1440. Only the gaps
// scale, not the panels or the text.
float scaledGap(float gap) { return gap * winSize().height / 960; }

}  // namespace

// Each piece hangs by its top edge from the lower edge of the one before, starting at the bar, so
// a change of height or gap moves everything beneath it.
LLBaZhenRewardLayer::LLBaZhenRewardLayer(const LLJson& state) : BaZhenScreen(kNetworkFailure) {
    const LLJson progress = state["fightinfo"];
    const float centre = winSize().width / 2;
    Label* heading = ui::label("每过5关，就有奖励", 30, palette::kValue)
                         .anchor(kTop)
                         .at(centre, barBottom() - scaledGap(20))
                         .in(this);
    NinePatch* plate = ui::panel("smalltask_nameframe.png", {245, 50})
                           .color(kBlack)
                           .anchor(kTop)
                           .at(centre, heading->y() - heading->height() - scaledGap(40))
                           .in(this);
    const int level = progress["level"].toInt();
    // The five levels that end at the current one: level 10 reads "6-10".
    ui::label(strf("%d-%d关", minus(level, 4), level), 28, palette::kValue).anchor(kLeft).at(20, 25).in(plate);
    Sprite* star = ui::picture("star.png").at(245 - 65, 25).in(plate);
    ui::label(progress["fstar"].toText(), 28, palette::kValue).anchor(kLeft).after(star, 4);

    panel_ = ui::panel("common_titlebg_opaque.png", kRewardPanel)
                 .anchor(kTop)
                 .at(centre, plate->y() - plate->height() - scaledGap(10))
                 .in(this);
    ui::label("-获得奖励-", 32, palette::kGreen).anchor(kTop).at(kTop, 0, -15).in(panel_.get());
    for (int slot = 0; slot < kShownRewards; ++slot) {
        // Slots stand edge to edge from 20 inside the panel, so their centres are at 72.5, 177.5,
        // 282.5 and so on.
        const float x = 20 + kIconWidth / 2 + static_cast<float>(slot) * kIconWidth;
        slots_[slot] =
            ui::group({kIconWidth, kIconWidth}).anchor(kCenter).at(x, kRewardPanel.height / 2).in(panel_.get());
        // Centred 18 under the icon's lower edge: 120 - 52.5 - 18 = 49.5 above the panel's.
        counts_[slot] =
            ui::label("", 28, palette::kValue).at(x, kRewardPanel.height / 2 - kIconWidth / 2 - 18).in(panel_.get());
    }
    // The slots and counts must exist by now, as this only fills them.
    reload(state["reward"]);

    LLCellMenu* claim = ui::button("领取奖励", 28, {160, 65}, [this] { requestForReward(); })
                            .anchor(kTop)
                            .at(centre, panel_->y() - kRewardPanel.height - scaledGap(20))
                            .in(this);
    NinePatch* rule = ui::panel("common_titlebg_opaque.png", {580, 60})
                          .anchor(kTop)
                          .at(centre, claim->y() - claim->height() - scaledGap(20))
                          .in(this);
    // Shrunk to 560 if longer, which leaves 10 free at both ends of the plate.
    ui::label(LLTools::getUItextForKey("bazhen_reward_rule"), 23, palette::kValue).fit(560).centered().in(rule);
}

void LLBaZhenRewardLayer::reload(const LLJson& rewards) {
    for (int slot = 0; slot < kShownRewards; ++slot) {
        Node* holder = slots_[slot].get();
        // The slots outlive a reload, so the old icon has to go or the new one would be drawn over
        // it.
        holder->removeAllChildren();
        const LLJson reward = rewards[slot];
        const bool shown = slot < rewards.size();
        holder->setVisible(shown);
        // The count is a child of the panel, not of the slot, so hiding the slot does not hide it.
        counts_[slot]->setVisible(shown);
        if (!shown) continue;
        // An item without a card shows the card factory's placeholder, with no lookup for an id below 0.
        LLCardIconSprite* icon = ui::cardIcon(std::max(reward["tid"].toInt(), 0)).centered().in(holder);
        // Brings an icon of any size to the slot's width: one 210 wide is halved. The check avoids
        // a division by zero for an icon without a width.
        if (icon->width() > 0) icon->setScale(kIconWidth / icon->width());
        counts_[slot]->setText(reward["num"].toText());
    }
}

void LLBaZhenRewardLayer::requestForReward() {
    // Nothing is read from the answer; its arrival alone counts as the claim.
    server_.call("eightsidedReward").paying().then([this] { successReceiveReward(); });
}

void LLBaZhenRewardLayer::successReceiveReward() {
    // The rewards may be generals and equipment too, whose lists would otherwise go on showing the bags without them.
    player().setShouldReloadItems(true);
    player().setShouldReloadRoleCard(true);
    player().setShouldReloadEquipCard(true);
    // Before the next screen is asked for, as the manager would otherwise still see a reward
    // waiting and bring this screen back.
    LLBaZhenMgr::shareMgr()->successGetReward();
    showNextScreen();
}

// The rules.

LLBazhenRuleAlert::LLBazhenRuleAlert() : LLAlertLayerNew({600, 500}) {
    addCloseButton();
    addTitlePicture("rule_title.png");
    // The text takes four fifths of the frame each way, so it follows the frame's size.
    const Size view{frame()->width() * 0.8f, frame()->height() * 0.8f};
    std::vector<Node*> paragraphs;
    for (const Plist& paragraph : Plist::load("bazhenrule.plist")) {
        // Wrapped at the view's width, so a long paragraph grows downwards and the stack scrolls.
        paragraphs.push_back(ui::label(paragraph.toText(), 28, palette::kSand).box(view.width).get());
    }
    ui::scrollStack({{(frame()->width() - view.width) / 2, 10}, view}, paragraphs, ui::afterEach(10)).in(frame());
}

// The reset.

LLBaZhenRebornAlert::LLBaZhenRebornAlert() : LLAlertLayer(Size{565, 295}) {
    setOpacity(LLAlertLayerNew::kDarkDimming);
    const Rect area = getAreaRect();
    const char* currencies[] = {"copper.png", "gold.png"};
    for (int row = 0; row < 2; ++row) {
        // Placed by shares of the area's height from its lower edge, so the copper row stands
        // above the gold one.
        NinePatch* frame = ui::panel("touming_frame.png", {520, 100})
                               .at(area.center().x, area.y + area.height * (row == 0 ? 0.7f : 0.3f))
                               .in(container());
        ui::row({ui::label("花费", 28, palette::kValue), ui::picture(currencies[row]),
                 ui::label("500000", 28, palette::kValue)},
                8)
            .at(40, 50)
            .in(frame);
        ControlButton* reset = LLTools::standardButtonWithPic("bazhen_rebornbtn.png", false);
        reset->onTap([this] { rebornBtnOnTouched(); });
        ui::put(reset).pin(kRight, 20, 0).in(frame);
    }
    ControlButton* close = LLTools::standardButtonWithPic("notice_close_btn.png", false);
    close->onTap([this] { closeBtnOnTouched(); });
    // Hangs from 3 below the area's lower edge, outside both rows.
    ui::put(close).anchor(kTop).at(area.center().x, area.y - 3).in(container());
}

void LLBaZhenRebornAlert::rebornBtnOnTouched() {
    LLTools::playButtonEffect();
    requestForReborn();
}

}  // namespace drel
