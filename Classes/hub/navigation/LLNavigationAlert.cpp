/*
 * Builds a panel of eight picture buttons from one of two static tables and pops it up above the
 * bottom bar. While the panel is built, statusOf turns each entrance into a caption and perhaps a
 * count; on a tap, btnOnTouched chooses between a toast and a jump. A jump and a touch outside the
 * frame both close the panel through dissmiss, which runs the callback first and then removes the
 * layer, at once or after it has shrunk.
 */
#include "hub/navigation/LLNavigationAlert.h"

#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"

namespace drel {

struct LLNavigationAlert::Entrance {
    using Status = Screens::PanelStatus;

    const char* picture;
    // Empty for the placeholder, whose tap brings only a toast.
    std::optional<LLLayerType> type;
    int level;
    Status (*status)() = nullptr;  // from that level on; without it, what the screen's feature says

    // With a refusal the panel stays open below the level. Without one the button jumps all the same.
    const char* refusal = nullptr;
};

namespace {

using Entrance = LLNavigationAlert::Entrance;
using Status = Entrance::Status;

constexpr int kColumns = 4;
constexpr int kPlaces = 8;
constexpr const char* kComingSoon = "敬请期待";

Status food() { return {"剩余粮草", player().getFood()}; }

constexpr Entrance kCampaignEntrances[] = {
    {"nav_alert_cg_btn.png", kLayerTask, 1, food},
    {"nav_alert_qy_btn.png", kLayerAdventure, 12},
    {"nav_alert_hlg_btn.png", kLayerHuLaoGuan, 24, nullptr, "大哥,24级开启虎牢关"},
    {"nav_alert_zxr_btn.png", kLayerZhanXianRen, 48, nullptr, "大哥,48级开启战仙人"},
    {"nav_alert_zy_btn.png", kLayerDungeons, 1, food},
    {"nav_alert_bzt_btn.png", kLayerBaZhen, 38},
    {"nav_alert_mlv_btn.png", kLayerWorldBoss, 35, nullptr, "大哥,35级开启魔化吕布"},
};

constexpr Entrance kPvpEntrances[] = {
    {"nav_alert_dz_btn.png", kLayerArena, 15},
    {"nav_alert_jk_btn.png", kLayerMine, 41},
    {"nav_alert_dj_btn.png", kLayerThrone, 22},
    {"nav_alert_zb_btn.png", kLayerHegemonyRegistration, 70},
};

constexpr Entrance kPlaceholder{"nav_alert_wait_btn.png", std::nullopt, 1, [] { return Status{kComingSoon}; }};

bool isReached(const Entrance& entrance) { return player().getLevel() >= entrance.level; }

// The first that applies wins: the level still to reach, the entrance's own status, that of the
// screen's feature, the words for more to come. At level 30 an entrance of level 38 reads "38级开启",
// while one of level 24 goes on to its status.
Status statusOf(const Entrance& entrance) {
    if (!isReached(entrance)) return {strf("%d级开启", entrance.level)};
    if (entrance.status) return entrance.status();
    const auto& featureStatus = entrance.type ? screens().entry(*entrance.type).panelStatus : nullptr;
    return featureStatus ? featureStatus() : Status{kComingSoon};
}

}  // namespace

LLNavigationAlert::LLNavigationAlert(std::span<const Entrance> entrances) {
    setTouchPriority(touch_priority::kPager);
    setTouchEnabled(true);
    // Its bottom centre at 110, just above the 100-high bottom bar.
    frame_ = ui::picture("nav_alertframe.png").anchor(kBottom).at(kBottom, 0, 110).in(this);
    // The campaign's seven entrances leave one place to the placeholder, the four of PvP leave
    // four.
    for (int place = 0; place < kPlaces; ++place) {
        addButton(place < std::ssize(entrances) ? entrances[place] : kPlaceholder, place);
    }
    // While the guide runs the frame has its full size at once, so the buttons already stand where
    // they will stay.
    if (guide().isGuiding()) return;
    frame_->setScale(0);
    frame_->run(sequence(scaleTo(0.1, 1.2), scaleTo(0.1, 1)));
}

void LLNavigationAlert::addButton(const Entrance& entrance, int place) {
    ControlButton* button = LLTools::standardButtonWithPic(entrance.picture, true);
    // The panel's own onTouchBegan claims every touch it gets, so the buttons have a separate
    // priority.
    button->setTouchPriority(touch_priority::kModal);
    // The handler holds a reference, so an entrance must outlive the panel, as the static tables
    // and kPlaceholder do. A temporary would dangle by the time of the tap.
    button->onTap([this, &entrance] { btnOnTouched(entrance); });
    const int row = place / kColumns;
    // Place 5 is row 1, column 1: its middle lies at 0.38 of the frame's width, and its top one
    // button height and 10 points below that of row 0.
    const float x = frame_->width() * (0.14f + 0.24f * static_cast<float>(place % kColumns));
    const float y = frame_->height() - 50 - static_cast<float>(row) * (button->height() + 10);
    ui::put(button).at(x, y - button->height() / 2).in(frame_);

    const Status status = statusOf(entrance);
    ui::label(status.caption, 22).fit(button->width() - 16).pin(kBottom, 12).z(1).in(button);
    if (!status.count) return;
    auto* badge = ui::picture("nav_alert_redbg.png").pin(kTopRight).z(1).in(button);
    ui::label(*status.count, 22).fit(badge->width() - 6).centered().in(badge);
}

void LLNavigationAlert::btnOnTouched(const Entrance& entrance) {
    LLTools::playButtonEffect();
    if (!entrance.type) return LLTools::showAlertBar(kComingSoon);
    if (entrance.refusal && !isReached(entrance)) return LLTools::showAlertBar(entrance.refusal);
    hub().jumpToLayer(*entrance.type);

    // The guide's hole stays on this button until the chapter list has come.
    if (entrance.type != kLayerTask || !guide().isGuiding()) dissmiss(true);
}

void LLNavigationAlert::dissmiss(bool animated) {
    // A panel that is already closing ignores further calls, even one without animation, so the
    // callback runs at most once.
    if (std::exchange(isClosing_, true)) return;
    onDismissal_();
    if (!animated) return removeFromParent();
    // The opening animation may still be running and would go on scaling the frame against the
    // shrinking.
    frame_->stopAllActions();
    frame_->run(sequence(scaleTo(0.1, 0), call([this] { removeFromParent(); })));
}

// Every touch is the panel's for as long as it is there, also while it shrinks away.
bool LLNavigationAlert::onTouchBegan(const Touch& touch) {
    if (!frame_->worldBounds().contains(touch.location)) dissmiss(true);
    return true;
}

LLNavigationZhengzhanAlert::LLNavigationZhengzhanAlert() : LLNavigationAlert(kCampaignEntrances) {}

LLNavigationZhengbaAlert::LLNavigationZhengbaAlert() : LLNavigationAlert(kPvpEntrances) {}

}  // namespace drel
