/*
 * Shows seats as a horizontally scrolling row of square cells with one highlight picture laid over
 * them. load() replaces the records, scrolls if needed and highlights last, because highlight()
 * checks its index against the records. A tap only reports the seat; the owner decides whether the
 * highlight follows.
 */
#include "cards/formation/SeatTable.h"

#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLBaseCardData.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"

namespace drel {
namespace {

constexpr int kSeatsInSight = 4;
constexpr std::string_view kLock = "lock.png";
constexpr std::string_view kEmptySeat = "camp_empty.png";
constexpr std::string_view kHighlight = "act_icon_h.png";

void fillSeat(LLTableViewCell& cell, const SeatCell& seat, float side) {
    // The lock is tested first, so a cell with an unlock level shows it whatever its role is.
    if (seat.unlockLevel > 0) {
        ui::picture(kLock).fit(side).centered().in(cell);
        // Under the lock and inside the picture's border: in its middle the text would cover the lock's lower 18 (of
        // a 114 picture, the lock ends 59 under the top), and at 108 wide it would run over the border 8 in.
        ui::label(strf("%d级开启", seat.unlockLevel), 30, palette::kValue).fit(side - 16).centered(0, -24).in(cell);
    } else if (seat.role) {
        ui::cardIcon(seat.role).fit(side).centered().in(cell);
    } else {
        ui::picture(kEmptySeat).fit(side).centered().in(cell);
    }
}

}  // namespace

SeatTable::SeatTable(float width, float cellSide, float iconSide, SeatHandler onSeatTapped)
    : RecordTable(
          {width, cellSide}, {cellSide, cellSide},
          [iconSide](LLTableViewCell& cell, const SeatCell& seat) { fillSeat(cell, seat, iconSide); },
          LLScrollViewDirection::horizontal),
      cellSide_(cellSide),
      onSeatTapped_(std::move(onSeatTapped)) {
    highlight_ = ui::picture(kHighlight).fit(cellSide).z(2).in(this);
}

void SeatTable::load(std::vector<SeatCell> seats, int selected) {
    show(std::move(seats));
    // With six seats, selecting 3 leaves the row where it is, while 4 or 5 scrolls it to the right
    // end.
    if (selected >= kSeatsInSight) setContentOffset(minContainerOffset());
    highlight(selected);
}

void SeatTable::preparePictures(const std::vector<SeatCell>& seats) {
    std::vector<std::string> pictures{std::string(kHighlight)};
    // Makes the same choice as fillSeat(); a new kind of cell has to be added to both.
    for (const SeatCell& seat : seats) {
        if (seat.unlockLevel > 0) {
            pictures.emplace_back(kLock);
        } else if (seat.role) {
            LLCardIconSprite::preparePictures(*seat.role);
        } else {
            pictures.emplace_back(kEmptySeat);
        }
    }
    textureCache().prefetch(pictures);
}

void SeatTable::highlight(int seat) {
    // An index outside the records hides the frame, which covers an empty table as well.
    highlight_->setVisible(seat >= 0 && seat < std::ssize(records()));
    // The centre of the cell: seat 2 with cells of 124 gives x 310 and y 62.
    highlight_->setPosition((seat + 0.5f) * cellSide_, cellSide_ / 2);
}

void SeatTable::tableCellTouched(LLTableView*, LLTableViewCell* cell) {
    LLTools::playButtonEffect();
    onSeatTapped_(cell->getIdx());
}

}  // namespace drel
