// A row of a screen's own near its bottom (buttons side by side, a line in a frame, a strip) that keeps clear of the
// reserved corner by itself, as the lists do:
//     auto* row = ui::cornerRow(ui::CornerRow::Way::shift).in(this);
//     ui::button("援 军", 30, kButton, onTap).at(x, y).in(row);
// Its things are its children, placed in its parent's points, since it stands at the parent's origin. Once it is on
// stage under the node that reserved the corner, where that stands beside what the row shows (for a row in a list,
// beside where the list can scroll it), the row gives way in the manner the screen chose; elsewhere (a wider window,
// a dialog, a screen without the corner) nothing moves.
#pragma once

#include <functional>
#include <optional>

#include "ui/layout/Put.h"

namespace drel::ui {

class CornerRow : public Node {
public:
    enum class Way {
        shift,    // each thing beside the corner moves just right of it, a later one only as far as it would meet one
        rise,     // the whole row rises just above it
        closeUp,  // the things draw towards the row's middle, the outer ones most, until its left end clears it
        start,    // the screen lays the row out again, its left end that far in, the least that clears it
    };
    // Given the row and how far in its left end goes, in the row's points; the screen lays it out first with 0.
    using LayOut = std::function<void(Node& row, float inset)>;

    explicit CornerRow(Way way);
    explicit CornerRow(LayOut layOut);

protected:
    void onEnter() override;

private:
    // In window points: what a thing shows, over every position of the list around the row.
    Rect reach(const Node& thing) const;
    std::optional<Rect> reachOfAll() const;
    void shift(const Rect& corner);
    void closeUp(float left);

    Way way_;
    LayOut layOut_;
    bool cleared_ = false;
};

Put<CornerRow> cornerRow(CornerRow::Way way);
Put<CornerRow> cornerRow(CornerRow::LayOut layOut);

}  // namespace drel::ui
