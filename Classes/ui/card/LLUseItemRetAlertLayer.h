// The reward list: what the player has just received, one row for each card.
#pragma once

#include "model/card/CardKinds.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLJson;

class LLUseItemRetAlertLayer : public LLAlertLayerNew {
public:
    // Each card shows its own count.
    static LLUseItemRetAlertLayer* create(const CardArray& cards);

    // From records as `ui::rewardCards` reads them.
    static LLUseItemRetAlertLayer* create(const LLJson& rewards);

    explicit LLUseItemRetAlertLayer(CardArray cards);

    void setTitle(std::string_view text) { title_->setText(text); }

    // Also lets the new-player guide go on.
    void closeBtnOnTouched() override;

private:
    RefPtr<Label> title_;
};

namespace ui {

// A row of 580 x 120 in a dialog's list of cards: the icon, then the name and the count, in `valueColor`, after their
// captions.
void layOutCardCountRow(Node& row, const LLBaseCardData& card, std::string_view nameCaption,
                        std::string_view countCaption, Color valueColor = kWhite);

// Makes the list and shows it.
LLUseItemRetAlertLayer* showRewards(const CardArray& cards);
LLUseItemRetAlertLayer* showRewards(const LLJson& rewards);

// Starts decoding the pictures of that list, for one that is shown a moment later.
void prepareRewards(const CardArray& cards);

}  // namespace ui
}  // namespace drel
