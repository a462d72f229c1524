// The chooser of equipment to decompose into silver and refining crystals.
#pragma once

#include "cards/decompose/DecomposeChooser.h"

namespace drel {

class LLTemperEquipChooseLayer : public DecomposeChooser {
public:
    // Over the equipment that nobody wears, fewest stars first, without the piece being tempered if there is one.
    static LLTemperEquipChooseLayer* create(LLBaseCardData* target);

    explicit LLTemperEquipChooseLayer(CardArray equipment);

    // Runs as the player leaves by "分 解", with one card for each kind of item gained meanwhile.
    void setCallFunc(const Owner& owner, std::function<void(const CardArray& gained)> callback) {
        onLeave_ = {owner, std::move(callback)};
    }

private:
    LLCardChooseCellNew* makeRow(LLBaseCardData* card) override;
    void leave() override;
    void confirmSelection() override;
    void decomposed(const CardArray& obtained) override;
    void addGain(const LLBaseCardData& item);

    CardArray gained_;
    OwnedCallback<const CardArray&> onLeave_;
};

}  // namespace drel
