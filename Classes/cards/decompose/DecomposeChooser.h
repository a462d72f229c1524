// What the choosers of generals and of equipment to decompose share: the bar, the count and the request.
#pragma once

#include "cards/choose/MultiCardChooser.h"
#include "core/net/Server.h"

namespace drel {

namespace ui {
class Field;
}

class DecomposeChooser : public MultiCardChooser {
public:
    // Turns the quick selection of these cards on, or off again. Does nothing without cards.
    void fastSelectFromArray(const CardArray& cards);

protected:
    DecomposeChooser(CardArray candidates, std::string failureText);

    void requestForSell();

    // The cards that the quick-select dialog is given, and those of an array that a quick selection takes.
    virtual CardArray smartCandidates() const { return candidates_; }
    virtual CardArray fastChoice(const CardArray& cards) const { return cards; }

    // "分 解" with nothing ticked is the way back.
    virtual void leave();

    // Asks the player first if need be, and calls `requestForSell`.
    virtual void confirmSelection() = 0;

    // The selection has left the bag and the candidates, and the player sees what it gave.
    virtual void decomposed(const CardArray& obtained) = 0;

private:
    void selectionChanged() override;
    void sellOut(const LLJson& answer);

    Server server_;
    RefPtr<ui::Field> count_;
    bool fastSelected_ = false;
};

}  // namespace drel
