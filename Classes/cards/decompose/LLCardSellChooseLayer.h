// The chooser of generals to decompose into silver and crowning materials.
#pragma once

#include "cards/decompose/DecomposeChooser.h"

namespace drel {

class LLCardSellChooseLayer : public DecomposeChooser {
public:
    // Over the generals outside the formation, apart from the souls that are kept for advancement.
    static LLCardSellChooseLayer* create();

    explicit LLCardSellChooseLayer(CardArray generals);

    // Runs after each decomposition.
    void setCallfunc(const Owner& owner, std::function<void(const CardArray& obtained)> callback) {
        onDecomposed_ = {owner, std::move(callback)};
    }

private:
    void onExit() override;
    void reload();
    CardArray merchants() const;

    LLCardChooseCellNew* makeRow(LLBaseCardData* card) override;
    CardArray smartCandidates() const override;
    CardArray fastChoice(const CardArray& cards) const override;
    void smartChooseAlertCallFunc(const CardArray& chosen) override;
    void confirmSelection() override;
    void decomposed(const CardArray& obtained) override;

    OwnedCallback<const CardArray&> onDecomposed_;
};

}  // namespace drel
