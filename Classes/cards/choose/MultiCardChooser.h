// The base of the screens on which the player ticks several cards to use up.
#pragma once

#include "cards/choose/CardArrays.h"
#include "cards/rows/CardTable.h"

namespace drel {

// A subclass draws its frame, calls `addTable`, fills the two arrays and calls `showFromTop`.
class MultiCardChooser : public Layer {
public:
    const CardArray& candidates() const { return candidates_; }

    // In the order in which they were ticked.
    const CardArray& selection() const { return selection_; }

protected:
    void addTable(Rect area);

    // Show the arrays as they are now, and call `selectionChanged`.
    void showFromTop();
    void showInPlace();

    // Shows the talk bubble with that interface text if there are no candidates, and otherwise takes it away.
    void showTalkLayerWhenEmpty(std::string_view textKey);

    // "智能选取": opens the quick-select dialog over these cards, or says that there are none.
    void offerSmartChoice(const CardArray& offered);

    // Takes the selection out of the bag and the candidates, and empties it.
    void useUpSelection();

    // The chooser sets the row's mark and its handler.
    virtual LLCardChooseCellNew* makeRow(LLBaseCardData* card) = 0;

    // The candidates that get a row.
    virtual CardArray shownCards() const { return candidates_; }

    // Asked before a tap ticks a row; one that says no tells the player why. Unticking is always allowed.
    virtual bool mayChoose(const LLCardChooseCellNew& /*row*/) { return true; }

    // For counts, costs and previews.
    virtual void selectionChanged() {}

    // Makes the dialog's choice the selection, brings it to the front and shows it.
    virtual void smartChooseAlertCallFunc(const CardArray& chosen);

    CardArray candidates_;
    CardArray selection_;

private:
    void tableCellChoose(LLCardChooseCellNew& row);

    RefPtr<ui::CardTable> table_;
};

}  // namespace drel
