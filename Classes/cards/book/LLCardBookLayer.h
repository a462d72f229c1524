// The card book: every general and piece of equipment of the game, four to a row, a faction or kind at a time. What
// the player has ever owned is in colour, the rest grey, and each opens its details.
#pragma once

#include <optional>

#include "cards/book/CardBook.h"
#include "ui/list/Lists.h"

namespace drel {

class LLCardBookLayer : public Layer {
public:
    // From the answer of "manual", whose "content" lists the ids that the player has owned.
    static LLCardBookLayer* create(const LLJson& answer) { return drel::create<LLCardBookLayer>(answer); }

    explicit LLCardBookLayer(const LLJson& answer);

    // The catalogue is made from the card database when first asked for, unless it was given.
    void setCatalogue(CardBook book) { book_ = std::move(book); }
    const CardBook& catalogue();

    // Shows one category, from the top.
    void reloadData(eCardSubType subType);
    eCardSubType shownCategory() const { return shown_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Slice = CardArray;

    void iconBtnOnTouched(int tag);
    void fillRow(LLTableViewCell& row, const Slice& slice) const;

    LLJson owned_;
    std::optional<CardBook> book_;
    eCardSubType shown_ = kCardSubTypeShu;
    RefPtr<ui::RecordTable<Slice>> table_;
    RefPtr<Sprite> highlight_;
};

}  // namespace drel
