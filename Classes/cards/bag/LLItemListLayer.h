// The item bag: the player's gift packs and items, each with its count and description, and a button to use it.
#pragma once

#include "cards/rows/CardTable.h"
#include "core/net/Server.h"

namespace drel {

class LLItemListLayer : public Layer {
public:
    static LLItemListLayer* create() { return drel::create<LLItemListLayer>(); }

    LLItemListLayer();

    // Shows a "luggage" object from the top.
    void reload(const LLJson& luggage);

    // Asks for the bag again, and shows it where the list is scrolled.
    void requestCards();

    // Of the last entry with that id; 0 when there is none.
    int getNumOfItemById(int cardId) const;

    const CardArray& entries() const { return table_->records(); }

protected:
    void onExit() override;

private:
    static CardArray initItemData(const LLJson& luggage);
    void loadData(CardArray entries, bool fromTop);
    Node* makeRow(LLBaseCardData* entry);
    void iconBtnOnTouched(LLBaseCardData* entry);
    void useBtnClicked(LLBaseCardData* entry);
    void requestUseItem(LLBaseCardData* entry);
    void useItemSuccess(const LLBaseCardData& used, const LLJson& answer);

    Server server_{kNetworkFailure};
    RefPtr<ui::CardTable> table_;
};

}  // namespace drel
