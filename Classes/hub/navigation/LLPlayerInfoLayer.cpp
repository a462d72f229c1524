/*
 * Shows the player's name, VIP level, experience, food and three purses in a bar at the top, with
 * buttons for VIP, food and gold. The constructor lays out the nodes, partly with stand-by texts;
 * refresh fills in the real values, on entering and then every frame. It compares the player's
 * values with the copy in shown_ and rewrites the labels only after a change. The buttons go
 * through addButton, which gathers them so that setShown can switch them off together with the
 * bar.
 */
#include "hub/navigation/LLPlayerInfoLayer.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr float kMarqueeHeight = 24;
// Ten wide Latin letters, the longest name that the naming allows, are 247 wide at 28 points: about the frame's middle
// they would pass both ends of the 200-wide frame and the window's left edge. A longer name shrinks to the frame.
constexpr float kNameWidth = 184;
// 180 wide, not the frame picture's 234: so wide, the buy-food button beside it stood over the silver and exploit
// icons.
constexpr Size kGaugeSize{180, 22};
// A fraction of seven-figure numbers would run out of its frame over the level: it shrinks to the frame less its ends.
constexpr float kFractionRoom = kGaugeSize.width - 12;
constexpr float kPurseLineGap = 32;

}  // namespace

LLPlayerInfoLayer::LLPlayerInfoLayer() {
    ui::picture("nav_playinfo_edge.png").pin(kTop, kMarqueeHeight).in(this);  // at the ends of a wider window
    bar_ = ui::picture("nav_playinfo_bg.png").pin(kTop, kMarqueeHeight).in(this);
    auto* nameFrame = ui::picture("playname_frame.png").pin(kTopLeft, 20, 4).in(bar_);
    name_ = ui::label("", 28, palette::kSand).centered().in(nameFrame);
    vipButton_ = addButton(LLTools::standardButtonWithPic("vip.png", true),
                           nameFrame->bounds().center() + Point(160, 0), &LLPlayerInfoLayer::vipSpOnTouched);
    vipLevel_ = ui::label("10", 24, palette::kValue).hidden().after(vipButton_, 10);

    const float levelLine = bar_->height() / 2 + 4;
    experience_ = addGauge("等级", "playerexp_pgr_bar.png", levelLine, false);
    // The food line is set from the height of the experience caption, so that gauge has to be
    // built first.
    const float foodLine = levelLine - experience_.caption->height() / 2 - 16;
    food_ = addGauge("粮草", "food_pgr_bar.png", foodLine, true);
    addPlusButton(*food_.frame, {0, 4}, &LLPlayerInfoLayer::addFoodBtnOnTouched);

    const Node* goldIcon = ui::picture("gold_icon.png").anchor(kTop).at(kTopLeft, 380, -6).in(bar_);
    const Node* silverIcon =
        ui::picture("copper_icon.png").at(goldIcon->bounds().center() - Point(0, kPurseLineGap)).in(bar_);
    const Node* exploitIcon =
        ui::picture("xploitIcon.png").at(silverIcon->position() - Point(0, kPurseLineGap)).in(bar_);
    // One offset, taken from the gold icon, serves all three purses, so each number starts equally
    // far into its frame: 15 for an icon 40 wide.
    const float labelX = goldIcon->width() / 2 - 5;
    gold_ = addPurse(*goldIcon, "元宝", 130, labelX, player().getGold());
    copper_ = addPurse(*silverIcon, "银币", 160, labelX, player().getCopper());
    exploit_ = addPurse(*exploitIcon, "战功", 160, labelX, 0);
    // gold_ is the number inside the purse, so its parent is the frame that the plus button stands
    // beside.
    addPlusButton(*gold_->parent(), {-4, 0}, &LLPlayerInfoLayer::addGoldBtnOnTouched);
}

// The bar is stretched to its frame's width, and to its height where `fillsHeight` says so.
LLPlayerInfoLayer::Gauge LLPlayerInfoLayer::addGauge(std::string_view caption, std::string_view barPicture, float y,
                                                     bool fillsHeight) {
    Gauge gauge;
    // Each part is placed from the one before it: the value after the caption, the frame 60 to the
    // right of the value's position.
    gauge.caption = ui::label(caption, 20, palette::kSand).anchor(kLeft).at(30, y).in(bar_);
    gauge.value = ui::label("100", 20, palette::kValue).after(gauge.caption, 10);
    gauge.frame = ui::panel("info_frame.png", kGaugeSize).anchor(kLeft).at(gauge.value->x() + 60, y).in(bar_);
    gauge.bar = ui::progressBar(barPicture).centered().in(gauge.frame);
    // A bar picture 90 wide is scaled by 2 to fill 180. A size below 1 counts as 1, so an empty
    // picture causes no division by zero.
    gauge.bar->setScale(kGaugeSize.width / std::max(gauge.bar->width(), 1.0f),
                        fillsHeight ? kGaugeSize.height / std::max(gauge.bar->height(), 1.0f) : 1);
    gauge.fraction = ui::label("0", 20).outline(1.5).anchor(kRight).at(kRight, -4, 0).in(gauge.frame);
    return gauge;
}

// Lines up caption, frame and number with the icon's middle and returns the number's label, which
// refresh rewrites later.
Label* LLPlayerInfoLayer::addPurse(const Node& icon, std::string_view caption, float width, float labelX, int value) {
    const Point line = icon.bounds().center();
    auto* name = ui::label(caption, 20, palette::kSand).at(line.x + 50, line.y).in(bar_);
    auto* frame = ui::panel("info_frame.png", {width, 24}).after(name, 10);
    return ui::label(value, 20).anchor(kLeft).at(kLeft, labelX, 0).in(frame);
}

// Plays the tap sound before the handler, so the handlers leave it out, and remembers the button
// for setShown. A button added in another way would stay enabled while the bar is hidden.
ControlButton* LLPlayerInfoLayer::addButton(ControlButton* button, Point position,
                                            void (LLPlayerInfoLayer::*handler)()) {
    button->onTap([this, handler] {
        LLTools::playButtonEffect();
        (this->*handler)();
    });
    return buttons_.emplace_back(ui::put(button).at(position).in(bar_));
}

// Right of the frame's right end, shifted.
void LLPlayerInfoLayer::addPlusButton(const Node& frame, Point shift, void (LLPlayerInfoLayer::*handler)()) {
    ControlButton* button = LLTools::standarJumpBtnWithPic("common_add.png");
    const Rect box = frame.bounds();
    // Half the button's width puts its left edge on the frame's end: for a frame ending at 300 and
    // a button 40 wide the middle is at 320, and a shift of -4 makes it 316.
    addButton(button, Point(box.right() + button->width() / 2, box.center().y) + shift, handler);
}

void LLPlayerInfoLayer::setShown(bool shown) {
    setVisible(shown);
    for (ControlButton* button : buttons_) button->setEnabled(shown);
}

void LLPlayerInfoLayer::onEnter() {
    // Fills the labels at once, so the constructor's texts do not wait for the first timed
    // refresh.
    refresh();
    everyFrame("refresh", [this](double) { refresh(); });
}

void LLPlayerInfoLayer::refresh() {
    const LLPlayerManager& me = player();
    const Values now{me.getLevel(), me.getExp(),  me.getNextExp(), me.getFood(),
                     me.getVipLv(), me.getGold(), me.getCopper(),  me.getExploitValue()};
    // The name is not part of Values, so it is compared with the label's text. shownOnce_ forces
    // the first pass, in case the player's values happen to equal those that shown_ starts with.
    if (shownOnce_ && shown_ == now && me.getName() == name_->text()) return;
    ++rewrites_;

    ui::setTextWithin(*name_, me.getName(), kNameWidth);
    // The gauge's number is the level, while its fraction and bar show the experience; for food,
    // number and filled part are the same value.
    experience_.show(now.level, now.exp, now.nextExp);
    food_.show(now.food, now.food, LLPlayerManager::kFullFood);
    gold_->setText(std::to_string(now.gold));
    copper_->setText(std::to_string(now.copper));
    exploit_->setText(std::to_string(now.exploit));
    // The VIP button's picture is left alone when only other values have changed, such as the
    // gold.
    if (!shownOnce_ || shown_.vipLevel != now.vipLevel) updatePlayerVip(now.vipLevel);
    // Stored after the VIP comparison, which still needs the old level.
    shown_ = now;
    shownOnce_ = true;
}

void LLPlayerInfoLayer::Gauge::show(int number, int filled, int whole) const {
    value->setText(std::to_string(number));
    ui::setTextWithin(*fraction, strf("%d / %d", filled, whole), kFractionRoom);
    // 30 of 120 gives 25 percent. A whole of zero or less shows an empty bar instead of dividing
    // by it.
    bar->setPercentage(whole > 0 ? 100 * static_cast<float>(filled) / static_cast<float>(whole) : 0);
}

// At level 0 the number is hidden and the button takes the plain picture; from level 1 it takes
// "vip_h.png".
void LLPlayerInfoLayer::updatePlayerVip(int vipLevel) {
    vipLevel_->setVisible(vipLevel > 0);
    vipLevel_->setText(std::to_string(vipLevel));
    LLTools::changeControlButtonPic(vipLevel > 0 ? "vip_h.png" : "vip.png", vipButton_);
}

void LLPlayerInfoLayer::vipSpOnTouched() {
    LLAlertLayerNew* privileges = screens().vipPrivileges();
    // There may be no dialog to show, and then the tap has no effect beyond its sound.
    if (!privileges) return;
    privileges->setOpacity(LLAlertLayerNew::kDarkDimming);
    privileges->show();
}

void LLPlayerInfoLayer::addFoodBtnOnTouched() {
    // Food can be bought only below the full amount; at exactly full or above, a toast says that
    // none is needed.
    if (player().getFood() < LLPlayerManager::kFullFood) {
        prompts_.showBuyFoodAlert();
    } else {
        LLTools::showAlertBar("大哥,粮草充足,无需补充");
    }
}

void LLPlayerInfoLayer::addGoldBtnOnTouched() { screens().showPriceList(); }

}  // namespace drel
