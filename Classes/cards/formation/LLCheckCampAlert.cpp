/*
 * Builds a dialog that shows a formation without changing it: a row of seats above a larger view
 * of the selected one. Picture decoding is started before the dialog is constructed; the
 * constructor then builds the row and the seat view, and fills the latter last. A tap on another
 * seat stores its index, moves the highlight and refills the view from the same camp, to which the
 * dialog holds a counted reference. A formation can come from the caller or from a server answer,
 * and both ways end in createWithCamp().
 */
#include "cards/formation/LLCheckCampAlert.h"

#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/formation/SeatTable.h"
#include "cards/formation/SeatView.h"
#include "core/net/Server.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLBaseCamp.h"

namespace drel {
namespace {

constexpr Size kFrameSize{620, 760};
constexpr float kCellSide = 120;
constexpr float kIconSide = 0.6f * 200;  // the seat's 200-point icon at 0.6

constexpr std::string_view kArrow = "arrow2.png";
constexpr std::string_view kLine = "common_cellline1.png";

std::vector<SeatCell> seatsOf(const LLBaseCamp& camp) {
    std::vector<SeatCell> seats;
    // Empty seats keep their cell, with a null role, so a cell's index in the table is also the
    // seat's index in the camp.
    for (int seat = 0; seat < camp.getCurrentFightCount(); ++seat) seats.push_back({.role = camp.roleAtIndex(seat)});
    return seats;
}

// SeatView places one or two titles itself, so this is asked only from three up. Four titles form
// two rows of two: in the 555 by 90 panel, index 3 lands at x 180 + 200 = 380 and y 90 - 24 - 40 =
// 26.
SeatView::TitlePlace placeBondTitle(int index, int count, Size panel) {
    if (count == 3) return {{120 + 180 * index, panel.height / 2}, HAlign::left};
    if (count == 4) return {{180 + 200 * (index % 2), panel.height - 24 - 40 * (index / 2)}, HAlign::left};
    return {{120 + 180 * (index % 3), panel.height - 24 - 40 * (index / 3)}, HAlign::left};
}

}  // namespace

LLCheckCampAlert* LLCheckCampAlert::createWithCamp(LLBaseCamp* camp, int seat) {
    // Tested first because the calls below dereference the camp.
    if (!camp) return nullptr;
    preparePictures(*camp, seat);
    return drel::create<LLCheckCampAlert>(*camp, seat);
}

void LLCheckCampAlert::prepareFrame() {
    LLAlertLayerNew::preparePictures();
    // An empty seat list still requests the highlight picture, just as the empty unit below still
    // requests the bond panel, so neither has to wait for a formation.
    SeatTable::preparePictures({});
    textureCache().prefetch({std::string(kArrow), std::string(kLine)});
    SeatView::preparePictures(CampUnit{});
}

void LLCheckCampAlert::preparePictures(const LLBaseCamp& camp, int seat) {
    prepareFrame();
    SeatTable::preparePictures(seatsOf(camp));
    SeatView::preparePictures(camp.unitAtIndex(seat));
}

LLCheckCampAlert::LLCheckCampAlert(LLBaseCamp& camp, int seat)
    : LLAlertLayerNew(kFrameSize, winSize().at({0.5, 0.55})), camp_(&camp), selectedSeat_(seat) {
    // Shrunk to 420, a long name ends clear of the close button, which starts 529 in.
    ui::label(camp.getUserName(), 35, palette::kCaption).fit(420).at(kTop, 0, -45).in(frame());
    addCloseButton(60, 45);
    addSeatTable();
    addSeatView();
    reload();
}

void LLCheckCampAlert::addSeatTable() {
    // Four cells make 480, matching the number of seats that SeatTable counts as in sight when it
    // decides whether to scroll to the right end.
    table_ = drel::create<SeatTable>(4 * kCellSide, kCellSide, kIconSide, [this](int seat) { seatOnTouched(seat); });
    // Each seat's frame fills its cell: 125 high from 2 under it, the 120-high table would cut its top 3 and foot 2.
    // The seats hang 10 under the upper line, the arrows 60 under it, 50 in from the sides, and the lower line
    // stands at the seats' foot.
    constexpr float kLineFromTop = 80;
    ui::put(table_).pin(kTop, kLineFromTop + 10).in(frame());
    ui::picture(kArrow).flipX().at(kTopLeft, 50, -kLineFromTop - 60).in(frame());
    ui::picture(kArrow).at(kTopRight, -50, -kLineFromTop - 60).in(frame());
    for (float fromTop : {kLineFromTop, kLineFromTop + 10 + kCellSide}) {
        ui::picture(kLine).rotate(90).at(kTop, 0, -fromTop).in(frame());
    }

    table_->load(seatsOf(*camp_), selectedSeat_);
}

void LLCheckCampAlert::addSeatView() {
    // The slot columns stand at x 310 - 210 = 100 and 310 + 210 = 520, their rows at y 466, 332
    // and 198.
    const SeatView::Layout layout{.face = {kFrameSize.width / 2, 336},
                                  .faceScale = 1,
                                  .slotSpacing = {210, 134},
                                  .slotTop = 130,
                                  .bondPanel = {kFrameSize.width / 2, 70},
                                  .bondPanelSize = {555, 90},
                                  .placeTitle = placeBondTitle};
    // No handler is given for empty equipment slots, so a tap on one does nothing.
    seatView_ = drel::create<SeatView>(layout, [this](LLBaseCardData* card) { showCardDetail(card, camp_); });
    frame()->addChild(seatView_);
}

void LLCheckCampAlert::seatOnTouched(int seat) {
    if (seat == selectedSeat_) return;
    selectedSeat_ = seat;
    table_->highlight(seat);
    reload();
}

void LLCheckCampAlert::reload() { seatView_->show(*camp_, selectedSeat_); }

ServerCall showFormationOf(Server& server, int roleId) {
    LLCheckCampAlert::prepareFrame();  // while the formation is out
    return server.call("roletroop", {{"orid", roleId}}).needs({"troop"}).then([](const LLJson& answer) {
        auto* camp = create<LLBaseCamp>();
        // An answer that the camp cannot be built from ends here, with no dialog.
        if (!camp || !camp->initWithJsonValue(answer)) return;
        if (LLCheckCampAlert* viewer = LLCheckCampAlert::createWithCamp(camp)) viewer->show();
    });
}

}  // namespace drel
