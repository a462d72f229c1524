#include "cards/formation/LLCampListLayer.h"

#include "cards/formation/SeatTable.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/LLCamp.h"

namespace drel {
namespace {

constexpr Size kStripSize{640, 150};
constexpr float kFromWindowTop = 24;
constexpr float kCellSide = 124;

// The seats stand this far above the strip's middle.
constexpr float kSeatLift = 10;

}  // namespace

LLCampListLayer::LLCampListLayer(float width) {
    setPicture("nav_playinfo_bg.png");
    setSize(kStripSize);
    setPosition(winSize().width / 2, winSize().height - kFromWindowTop - kStripSize.height / 2);

    table_ = drel::create<SeatTable>(width, kCellSide, [this](int seat) { iconOnTouched(seat); });
    ui::put(table_).at(kLeft, 40, kSeatLift - kCellSide / 2).in(this);
    ui::picture("arrow2.png").flipX().before(table_, -4);
    ui::picture("arrow2.png").after(table_, -4);
}

void LLCampListLayer::loadData(int selected) {
    const int open = player().getCanFightCount();
    std::vector<SeatCell> seats;
    for (int seat = 0; seat < open; ++seat) seats.push_back({.role = player().getCamp()->roleAtIndex(seat)});
    if (open < LLCamp::kUnitCount) {
        seats.push_back({.unlockLevel = LLPlayerManager::minRoleLvOfUnlockCampLoc(open + 1)});
    }
    table_->load(std::move(seats), selected);
}

void LLCampListLayer::highlight(int seat) { table_->highlight(seat); }

void LLCampListLayer::iconOnTouched(int seat) {
    highlight(seat);
    if (delegate_) delegate_->campListIconTouched(this, seat);
}

}  // namespace drel
