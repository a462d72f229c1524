// The screen on which the player picks one card from a list. Its opener pushes it on the hub, and it pops itself.
#pragma once

#include <string>
#include <string_view>

#include "cards/rows/CardTable.h"
#include "core/LLJson.h"

namespace drel {

class LLBaseReplaceChooseLayer : public Layer {
public:
    using ConfirmHandler = std::function<void(const CardArray& selection)>;

    // Generals, equipment or items. An item can be chosen only if there are as many of it as the "num" of `extra`.
    static LLBaseReplaceChooseLayer* create(CardArray cards, std::string_view title, LLJson extra = {});

    LLBaseReplaceChooseLayer(CardArray cards, std::string_view title, LLJson extra = {});

    // What the guide says in place of an empty list.
    const std::string& getEmptyWord() const { return emptyWord_; }
    void setEmptyWord(std::string words) { emptyWord_ = std::move(words); }

    // Confirming runs the first with the one chosen card, or the second when none is chosen; then the screen pops.
    void setConfirmCallFunc(const Owner& owner, ConfirmHandler handler) { onConfirm_ = {owner, std::move(handler)}; }
    void setCancleCallFunc(const Owner& owner, TapHandler handler) { onCancel_ = {owner, std::move(handler)}; }

    void reloadCardList();

protected:
    void onEnter() override { reloadCardList(); }

    // Chooses the card, or lets go of it if it is the chosen one.
    virtual void tableCellChoose(LLBaseCardData& card);
    virtual void confirmBtnOnTouched();
    void cancleBtnOnTouched();

    const CardArray& cards() const { return table_->records(); }
    LLBaseCardData* chosenCard() const { return chosen_; }
    void setChosenCard(LLBaseCardData* card) { chosen_ = card; }
    LLTableView& table() const { return *table_; }

private:
    LLCardChooseCellNew* makeRow(LLBaseCardData* card);

    LLJson extra_;
    RefPtr<LLBaseCardData> chosen_;
    RefPtr<ui::CardTable> table_;
    OwnedCallback<const CardArray&> onConfirm_;
    OwnedCallback<> onCancel_;
    std::string emptyWord_;
};

}  // namespace drel
