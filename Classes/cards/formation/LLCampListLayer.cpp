#include "cards/formation/LLCampListLayer.h"

#include "cards/formation/SeatTable.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "model/card/LLCamp.h"

namespace drel {
namespace {

constexpr Size kStripSize{640, 150};
constexpr float kFromWindowTop = 24;
constexpr float kCellSide = 124;
// The icon and its frame stand in the middle of the cell, 5 right of an icon from the cell's left edge with its frame
// from 5 left of it: there the table would cut the left 5 of the first seat's frame.
constexpr float kIconSide = 114;

// The seats stand 14 higher than centred in the strip, the arrows 15 above its middle.
constexpr float kSeatLift = 14;
constexpr float kArrowLift = 15;
constexpr float kTableX = 40;

}  // namespace

LLCampListLayer::LLCampListLayer(float width) {
    setPicture("nav_playinfo_bg.png");
    setSize(kStripSize);
    setPosition(winSize().width / 2, winSize().height - kFromWindowTop - kStripSize.height / 2);

    table_ = drel::create<SeatTable>(width, kCellSide, kIconSide, [this](int seat) { iconOnTouched(seat); });
    ui::put(table_).at(kTableX, kStripSize.height / 2 - kCellSide / 2 + kSeatLift).in(this);
    Sprite* left = ui::picture("arrow2.png").flipX().in(this);
    left->setPosition(left->width() / 2 + 3, kStripSize.height / 2 + kArrowLift);
    Sprite* right = ui::picture("arrow2.png").in(this);
    right->setPosition(kTableX + width + right->width() / 2 - 3, left->y());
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
    LLTools::playButtonEffect();
    highlight(seat);
    if (delegate_) delegate_->campListIconTouched(this, seat);
}

}  // namespace drel
