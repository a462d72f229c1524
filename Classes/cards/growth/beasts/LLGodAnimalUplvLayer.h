// Feeding spare generals to one guardian beast, with a preview of the level that they would bring.
#pragma once

#include "cards/choose/MultiCardChooser.h"
#include "cards/growth/beasts/BeastGrowth.h"
#include "cards/growth/general/LLCardUseChooseLayer.h"
#include "core/net/Server.h"

namespace drel {

// A general's row with what he would give the beast.
class LLGodAnimalUpCell : public LLCardMixCell {
public:
    explicit LLGodAnimalUpCell(LLBaseCardData* card);
};

class LLGodAnimalUplvLayer : public MultiCardChooser {
public:
    // Null for a number that is no kind.
    static LLGodAnimalUplvLayer* create(int kind);

    explicit LLGodAnimalUplvLayer(const growth::BeastKind& kind);

    void setShowCardArray(CardArray cards) { candidates_ = std::move(cards); }

    const growth::BeastPreview& preview() const { return preview_; }
    const ProgressBar& bar() const { return *bar_; }

protected:
    void onEnter() override;

private:
    void reloadData();
    void selectAllCardsFrom(const CardArray& cards);
    void showValueChange();
    void runProgressAnimation(int previousLevel, float start, float target);

    LLCardChooseCellNew* makeRow(LLBaseCardData* card) override;
    bool mayChoose(const LLCardChooseCellNew& row) override;
    void selectionChanged() override { showValueChange(); }
    void confirmBtnOnTouhced();
    void requestForUpLevel();
    void successToUpLevel(const LLJson& answer);

    const growth::BeastKind& kind_;
    growth::BeastPreview preview_;
    RefPtr<Label> level_;
    RefPtr<Label> bonus_;
    RefPtr<Label> exp_;
    RefPtr<ProgressBar> bar_;
    Server server_{kNetworkFailureNarrow};
};

}  // namespace drel
