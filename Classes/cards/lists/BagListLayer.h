// The tabbed list that the generals and the equipment share: the bag's cards on one tab, their fragments on the other.
#pragma once

#include "cards/rows/CardCells.h"
#include "ui/dialog/LLSmallAlertMgr.h"

namespace drel {

namespace ui {
class Tabs;
}

class BagListLayer : public Layer {
public:
    eCardType getType() const { return kind_.type; }

    // Shows the cards' tab, once the bag is up to date.
    void requestCardList();

protected:
    struct Kind {
        eCardType type;
        std::string_view tabPicture;
        std::string_view decomposeHint;
        bool selectedTabReloads;
    };

    BagListLayer(const Kind& kind, std::string failureText);

    void onEnter() override;
    void onExit() override;

private:
    enum Tab { kCardsTab, kPiecesTab };

    virtual CardArray inListOrder(CardArray cards) const = 0;
    virtual LLCardListCellNew* makeRow(LLBaseCardData* card) const = 0;
    virtual void breakdownBtnOnTouched() = 0;

    bool holdsGenerals() const { return kind_.type == kCardTypeRole; }
    void tabOnTouched(Tab tab);
    void reloadList();
    Node* makeHeaderRow();
    void requestPieces();
    void successGetPieces(const LLJson& answer);
    void showTab(Tab tab, Node* content);
    void refreshCapacity();
    void enlargeBtnOnTouched();

    Kind kind_;
    Server server_;
    LLSmallAlertMgr prompts_;
    RefPtr<ui::Tabs> tabs_;
    RefPtr<Label> capacity_;
    RefPtr<Node> container_;
    int cardCount_ = 0;  // with those composed since the bag was loaded
};

}  // namespace drel
