#include "hub/navigation/LLPlayerInfoLayer.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr float kMarqueeHeight = 24;
constexpr float kNameWidth = 184;
// 180 wide, not the frame picture's 234: so wide, the buy-food button beside it stood over the gold icon.
constexpr Size kGaugeSize{180, 22};

// The middles of the bar's lines: the name's and the gold's, the level's, the silver's and the exploit's.
constexpr float kFirstLine = 89;
constexpr float kLevelLine = 59;
constexpr float kSilverLine = kFirstLine - 32;
constexpr float kExploitLine = kSilverLine - 32;

}  // namespace

LLPlayerInfoLayer::LLPlayerInfoLayer() {
    ui::picture("nav_playinfo_edge.png").pin(kTop, kMarqueeHeight).in(this);  // at the ends of a wider window
    bar_ = ui::picture("nav_playinfo_bg.png").pin(kTop, kMarqueeHeight).in(this);
    auto* nameFrame = ui::picture("playname_frame.png").anchor(kLeft).at(20, kFirstLine).in(bar_);
    name_ = ui::label("", 28, palette::kSand).centered().in(nameFrame);
    vipButton_ = addButton(LLTools::standardButtonWithPic("vip.png", true),
                           nameFrame->bounds().center() + Point(160, 0), &LLPlayerInfoLayer::vipSpOnTouched);
    vipLevel_ = ui::label("", 24, palette::kValue).hidden().after(vipButton_, 10);

    experience_ = addGauge("等级", "playerexp_pgr_bar.png", kLevelLine);
    const float foodLine = kLevelLine - experience_.caption->height() / 2 - 16;
    food_ = addGauge("粮草", "food_pgr_bar.png", foodLine);
    addButton(LLTools::standarJumpBtnWithPic("common_add.png"), {food_.frame->bounds().right() + 20, foodLine + 4},
              &LLPlayerInfoLayer::addFoodBtnOnTouched);

    gold_ = addPurse("gold_icon.png", "元宝", kFirstLine, 130);
    copper_ = addPurse("copper_icon.png", "银币", kSilverLine, 160);
    exploit_ = addPurse("xploitIcon.png", "战功", kExploitLine, 160);
    addButton(LLTools::standarJumpBtnWithPic("common_add.png"), {gold_->parent()->bounds().right() + 16, kFirstLine},
              &LLPlayerInfoLayer::addGoldBtnOnTouched);
}

LLPlayerInfoLayer::Gauge LLPlayerInfoLayer::addGauge(std::string_view caption, std::string_view barPicture, float y) {
    Gauge gauge;
    gauge.caption = ui::label(caption, 20, palette::kSand).anchor(kLeft).at(30, y).in(bar_);
    gauge.value = ui::label("", 20, palette::kValue).after(gauge.caption, 10);
    gauge.frame = ui::panel("info_frame.png", kGaugeSize).anchor(kLeft).at(gauge.value->x() + 60, y).in(bar_);
    gauge.bar = ui::progressBar(barPicture).centered().in(gauge.frame);
    gauge.bar->setScale(kGaugeSize.width / std::max(gauge.bar->width(), 1.0f), 1);
    gauge.fraction = ui::label("", 20).outline(1.5).anchor(kRight).at(kRight, -4, 0).in(gauge.frame);
    return gauge;
}

Label* LLPlayerInfoLayer::addPurse(std::string_view icon, std::string_view caption, float y, float width) {
    const Node* shown = ui::picture(icon).at(380, y).in(bar_);
    auto* name = ui::label(caption, 20, palette::kSand).at(shown->x() + 50, y).in(bar_);
    auto* frame = ui::panel("info_frame.png", {width, 24}).after(name, 10);
    return ui::label("", 20).anchor(kLeft).at(kLeft, 12, 0).in(frame);
}

ControlButton* LLPlayerInfoLayer::addButton(ControlButton* button, Point position,
                                            void (LLPlayerInfoLayer::*handler)()) {
    button->onTap([this, handler] {
        LLTools::playButtonEffect();
        (this->*handler)();
    });
    return buttons_.emplace_back(ui::put(button).at(position).in(bar_));
}

void LLPlayerInfoLayer::setShown(bool shown) {
    setVisible(shown);
    for (ControlButton* button : buttons_) button->setEnabled(shown);
}

void LLPlayerInfoLayer::onEnter() {
    refresh();
    everyFrame("refresh", [this](double) { refresh(); });
}

void LLPlayerInfoLayer::refresh() {
    const LLPlayerManager& me = player();
    const Values now{me.getLevel(), me.getExp(),  me.getNextExp(), me.getFood(),
                     me.getVipLv(), me.getGold(), me.getCopper(),  me.getExploitValue()};
    if (shownOnce_ && shown_ == now && me.getName() == name_->text()) return;
    ++rewrites_;

    name_->setText(me.getName());
    name_->setScale(kNameWidth / std::max(name_->width(), kNameWidth));
    experience_.show(now.level, now.exp, now.nextExp);
    food_.show(now.food, now.food, LLPlayerManager::kFullFood);
    gold_->setText(std::to_string(now.gold));
    copper_->setText(std::to_string(now.copper));
    exploit_->setText(std::to_string(now.exploit));
    if (!shownOnce_ || shown_.vipLevel != now.vipLevel) updatePlayerVip(now.vipLevel);
    shown_ = now;
    shownOnce_ = true;
}

void LLPlayerInfoLayer::Gauge::show(int number, int filled, int whole) const {
    constexpr float kRoom = kGaugeSize.width - 12;
    value->setText(std::to_string(number));
    fraction->setText(strf("%d / %d", filled, whole));
    fraction->setScale(kRoom / std::max(fraction->width(), kRoom));
    bar->setPercentage(whole > 0 ? 100 * static_cast<float>(filled) / static_cast<float>(whole) : 0);
}

void LLPlayerInfoLayer::updatePlayerVip(int vipLevel) {
    vipLevel_->setVisible(vipLevel > 0);
    vipLevel_->setText(std::to_string(vipLevel));
    const char* picture = vipLevel > 0 ? "vip_h.png" : "vip.png";
    vipButton_->setBackground(ControlButton::State::normal, ui::panel(picture));
    vipButton_->setBackground(ControlButton::State::highlighted, ui::panel(picture).color(palette::kPressed));
}

void LLPlayerInfoLayer::vipSpOnTouched() { screens().showVipPrivileges(); }

void LLPlayerInfoLayer::addFoodBtnOnTouched() {
    if (player().getFood() < LLPlayerManager::kFullFood) {
        prompts_.showBuyFoodAlert();
    } else {
        LLTools::showAlertBar("大哥,粮草充足,无需补充");
    }
}

void LLPlayerInfoLayer::addGoldBtnOnTouched() { screens().showPriceList(); }

}  // namespace drel
