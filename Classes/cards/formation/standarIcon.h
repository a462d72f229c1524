// One slot beside a seat's general: a piece of equipment, a skill, or the socket that waits for one.
#pragma once

#include <string_view>

#include "model/card/LLBaseCardData.h"
#include "ui/button/Buttons.h"

namespace drel {

// Its tag is the sub type that the slot holds.
class standarIcon : public Node {
public:
    static standarIcon* create(eCardSubType slot) { return drel::create<standarIcon>(slot); }

    explicit standarIcon(eCardSubType slot);

    eCardSubType slot() const { return static_cast<eCardSubType>(tag()); }
    LLBaseCardData* getCard() const { return card_; }
    void setCard(LLBaseCardData* card) { card_ = card; }

    // Redraws the icon from its card.
    void reload();

    // Starts decoding what a new slot shows and what `reload` will show for the card in it, or for none.
    static void preparePictures(eCardSubType slot, const LLBaseCardData* card);

    // The picture of the empty slot; none for a sub type that has no slot.
    std::string_view cellPicName() const;

    void addTarget(TapHandler onTap) { button_->setTarget(std::move(onTap)); }

private:
    Node* makeImage(Color tint) const;

    RefPtr<LLBaseCardData> card_;
    RefPtr<LLCellMenu> button_;
    RefPtr<Node> levelFrame_;
};

}  // namespace drel
