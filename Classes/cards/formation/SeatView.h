// One seat of a formation: the general's card between his skills and equipment, and the titles of his bonds.
#pragma once

#include <functional>
#include <vector>

#include "cards/formation/standarIcon.h"

namespace drel {

class LLBaseCamp;
struct CampUnit;
class LLRoleSpriteCard;

// It has no size of its own, so the layout's points are those of its parent.
class SeatView : public Node {
public:
    // Where the middle of a title's box goes in the bond panel, and how the text lies in the box.
    struct TitlePlace {
        Point point;
        HAlign alignment;
    };

    struct Layout {
        Point face;
        float faceScale;
        Point slotSpacing;  // from the face's middle to each column, and from row to row
        float slotTop = 0;  // from the face's middle up to the top row; the row pitch when 0
        Point bondPanel;
        Size bondPanelSize;

        // For three titles or more.
        TitlePlace (*placeTitle)(int index, int count, Size panel);
    };

    using CardHandler = std::function<void(LLBaseCardData* card)>;
    using SlotHandler = std::function<void(eCardSubType slot)>;

    SeatView(const Layout& layout, CardHandler onCardTapped, SlotHandler onEmptyEquipSlotTapped = {});

    // A unit without a general shows as empty, whatever equipment it has.
    void show(const LLBaseCamp& camp, int seat);

    // Starts decoding what a new view shows and what `show` will show of the unit.
    static void preparePictures(const CampUnit& unit);

    // The general who is shown, or null.
    LLBaseCardData* role() const;

private:
    void addSlot(eCardSubType slot, int column, int row);
    void loadCardRelation(const LLBaseCamp& camp, int seat);
    TitlePlace placeOfTitle(int index, int count) const;
    void cardSpriteOnTouched();
    void iconOnTouched(const standarIcon& icon);

    Layout layout_;
    CardHandler onCardTapped_;
    SlotHandler onEmptyEquipSlotTapped_;
    RefPtr<LLRoleSpriteCard> face_;
    std::vector<RefPtr<standarIcon>> icons_;
    RefPtr<Node> bondPanel_;
};

}  // namespace drel
