#include "campaign/trial/BaZhenScreen.h"

#include "campaign/trial/LLBaZhenMgr.h"
#include "hub/LLNavigationLayer.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr float kBackgroundBottom = 90;
constexpr float kBarBelowTop = 24;

}  // namespace

BaZhenScreen::BaZhenScreen(const char* failureText) : server_(failureText) {
    // Centred on every screen, the main one too: the picture is 768 wide, and with its left edge at the design's it
    // would leave a band 64 wide bare at the left of a 768-wide window and have 64 cut off at the right.
    ui::picture("common_bg2.png").anchor(kBottom).at(winSize().width / 2, kBackgroundBottom).in(this);
    bar_ = ui::picture("common_topbar2.png").anchor(kTop).at(kTop, 0, -kBarBelowTop).z(1).in(this);
    ui::label("勇闯八阵图", 35, palette::kCaption).at(kCenter, 0, 5).in(bar_);
}

void BaZhenScreen::onEnter() {
    Layer::onEnter();
    hub().showPlayerInfo(false);
}

void BaZhenScreen::onExit() {
    Layer::onExit();
    hub().showPlayerInfo(true);
}

float BaZhenScreen::barBottom() const { return bar_->y() - bar_->height(); }

void BaZhenScreen::showNextScreen() {
    Node* next = LLBaZhenMgr::shareMgr()->createBaZhenLayer();
    Node* holder = parent();
    if (!next || !holder) return;
    holder->addChild(next);
    removeFromParent();
    hub().showPlayerInfo(false);
}

}  // namespace drel
