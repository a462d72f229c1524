#include "cards/formation/LLCampLayer.h"

#include <algorithm>

#include "cards/detail/LLBaseBriefLayer.h"
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/formation/SeatReplacement.h"
#include "cards/formation/SeatView.h"
#include "core/host/LLDataRecord.h"
#include "core/player/FeatureState.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// The seat chosen last, which the formation opens on again in the same login.
struct ChosenSeat {
    int seat = 0;
};

// In this task the guide has the player fill the second seat.
constexpr unsigned kSecondGeneralTask = 5;
constexpr int kGuidedSeat = 1;

// A point of the 640 x 960 design, with its height stretched to the window's.
Point stretched(float x, float y) { return pointWithPlank(x, winSize().height * y / 960); }

SeatView::TitlePlace placeBondTitle(int index, int count, Size panel) {
    if (count == 3) return {panel.at({0.2 + 0.3 * index, 0.5}), HAlign::center};
    if (count == 4) return {panel.at({0.35 + 0.4 * (index % 2), 0.7 - 0.35 * (index / 2)}), HAlign::left};
    return {panel.at({0.25 + 0.3 * (index % 3), 0.7 - 0.35 * (index / 3)}), HAlign::left};
}

void showDetailWithButtons(LLBaseCardData* card) {
    if (LLBaseBriefLayer* popup = LLBriefLayerFactory::create(card, player().getCamp())) popup->show();
}

}  // namespace

LLCampLayer::LLCampLayer() {
    LLTools::addLayerBg("common_campbg.png", this);
    strip_ = LLCampListLayer::create(496);
    strip_->setDelegate(this);
    addChild(strip_, 1);
    addSeatView();
    addButtons();
}

void LLCampLayer::addSeatView() {
    const SeatView::Layout layout{.face = stretched(320, 566),
                                  .faceScale = 1.06f,
                                  .slotSpacing = {245, 144},
                                  .bondPanel = stretched(320, 268),
                                  .bondPanelSize = {590, 90},
                                  .placeTitle = placeBondTitle};
    ui::picture("camp_bgtexture.png").at(stretched(320, 564)).in(this);
    seatView_ =
        drel::create<SeatView>(layout, showDetailWithButtons, [this](eCardSubType slot) { fillEmptySlot(slot); });
    addChild(seatView_);
}

void LLCampLayer::addButtons() {
    Label* upright = ui::label("列阵", 30, palette::kValue).box(30, 80, HAlign::center, VAlign::center);
    ui::captionButton(upright, "common_btnbg3.png", "common_btnbg3.png", [this] { teamRankBtnOnTouched(); })
        .atDesign(601, strip_->y() + 10)
        .z(1)
        .in(this);

    // Where the chat button rests beside "升 级" (960 high), the button moves just right of it.
    constexpr Size kButton{140, 58};
    auto* row = ui::cornerRow(ui::CornerRow::Way::shift).in(this);
    upLevelButton_ =
        ui::button("升 级", 30, kButton, [this] { upLevelBtnOnTouched(); }).at(stretched(130, 170)).in(row);
    ui::button("进 阶", 30, kButton, [this] { nirvanaBtnOnTouched(); }).at(stretched(320, 170)).in(row);
    ui::button("换 将", 30, kButton, [this] { replaceBtnOnTouched(); }).at(stretched(510, 170)).in(row);
}

void LLCampLayer::onEnter() {
    const int lastFilled = std::max(player().getCamp()->getCurrentFightCount() - 1, 0);
    selectedSeat_ = std::min(loginState<ChosenSeat>().seat, lastFilled);
    hub().showPlayerInfo(false);
    strip_->loadData(selectedSeat_);
    loadCardData();
}

void LLCampLayer::onExit() { hub().showPlayerInfo(true); }

void LLCampLayer::setSelectedIdx(int seat) {
    selectedSeat_ = seat;
    loginState<ChosenSeat>().seat = seat;
    strip_->highlight(seat);
}

void LLCampLayer::loadCardData() {
    seatView_->show(*player().getCamp(), selectedSeat_);
    upLevelButton_->setEnabled(seatView_->role() != nullptr);
}

// The strip has framed the touched seat already; a locked seat, or one that the guide ignores, keeps that frame.
void LLCampLayer::campListIconTouched(LLCampListLayer*, int seat) {
    if (seat >= player().getCanFightCount()) {
        return LLTools::showAlertBar(strf("%d级开启", LLPlayerManager::minRoleLvOfUnlockCampLoc(seat + 1)));
    }
    if (guide().isGuiding() && guide().getGuideTaskId() == kSecondGeneralTask && seat != kGuidedSeat) return;
    if (seat >= player().getCamp()->getCurrentFightCount()) return fillEmptySeat(seat);
    if (seat == selectedSeat_) return;
    setSelectedIdx(seat);
    loadCardData();
}

// The empty seat is selected and the face goes on showing the former seat; a bag that can't be had leaves both so.
void LLCampLayer::fillEmptySeat(int seat) {
    setSelectedIdx(seat);
    ui::prepareListScreen();  // the chooser's, while the generals are out
    player().getPackage()->getRolePackageDataFromService(*this, [this] { showRoleReplaceLayer(); }, {});
}

void LLCampLayer::fillEmptySlot(eCardSubType slot) {
    ui::prepareListScreen();  // the chooser's, while the equipment is out
    player().getPackage()->getEquipPackageDataFromService(*this, [this, slot] { showEquipReplaceLayer(slot); });
}

void LLCampLayer::showRoleReplaceLayer() {
    hub().pushLayer(LLReplaceCampRoleLayer::create(selectedSeat_));
    guide().runGuider();
}

void LLCampLayer::showEquipReplaceLayer(eCardSubType slot) {
    hub().pushLayer(LLReplaceCampEquipLayer::create(slot, selectedSeat_));
    guide().runGuider();
}

void LLCampLayer::nirvanaBtnOnTouched() {
    if (LLBaseCardData* role = seatView_->role()) hub().jumpToLayer(kLayerRoleNirvana, role);
}

void LLCampLayer::upLevelBtnOnTouched() {
    hub().jumpToLayer(kLayerRoleUpLevel, seatView_->role());
    LLDataRecord::record("camproleupbutton");
}

void LLCampLayer::replaceBtnOnTouched() {
    player().getPackage()->getRolePackageDataFromService(*this, [this] { showRoleReplaceLayer(); });
    LLDataRecord::record("camprolechangebutton");
}

void LLCampLayer::teamRankBtnOnTouched() {
    hub().jumpToLayer(kLayerTeamRank);
    guide().runGuider();
    LLDataRecord::record("campliezhenbutton");
}

}  // namespace drel
