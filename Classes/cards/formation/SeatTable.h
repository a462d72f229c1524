// A formation's seats side by side, with a glowing frame around one of them.
#pragma once

#include <functional>

#include "ui/list/Lists.h"

namespace drel {

class LLBaseCardData;

struct SeatCell {
    RefPtr<LLBaseCardData> role;  // null for an empty seat
    int unlockLevel = 0;          // 0 for a seat that is open
};

class SeatTable : public ui::RecordTable<SeatCell> {
public:
    using SeatHandler = std::function<void(int seat)>;

    // The cells are square, each with its icon `iconSide` high in the middle. A tap plays the button sound and
    // leaves the frame to the handler.
    SeatTable(float width, float cellSide, float iconSide, SeatHandler onSeatTapped);

    // From the left end, or from the right one when the selected seat is one of the last.
    void load(std::vector<SeatCell> seats, int selected);
    void highlight(int seat);

    // Starts decoding what a new table shows and what `load` will show of those seats.
    static void preparePictures(const std::vector<SeatCell>& seats);

private:
    void tableCellTouched(LLTableView*, LLTableViewCell* cell) override;

    float cellSide_;
    SeatHandler onSeatTapped_;
    RefPtr<Node> highlight_;
};

}  // namespace drel
