// The item shop: gift packs and items for gold, bought in a chosen quantity.
#pragma once

#include "core/net/Server.h"
#include "model/card/CardKinds.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/list/Lists.h"

namespace drel {

class LLBuyItemLayer : public Layer {
public:
    static LLBuyItemLayer* create() { return drel::create<LLBuyItemLayer>(); }

    LLBuyItemLayer();

    void buyBtnOnTouched(int index);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showGoods(const LLJson& goods);

    Server server_{kNetworkFailureNoComma};
    RefPtr<ui::RecordTable<RefPtr<LLBaseCardData>>> table_;
};

// How many can be bought: at least 1, at most what the gold pays for. A price of 0 sets no upper bound.
struct Quantity {
    int count = 1;
    bool canAddMore = true;
};
Quantity boundedQuantity(int wanted, int unitPrice, int gold);

class LLBuyItemAlert : public LLAlertLayerNew {
public:
    static LLBuyItemAlert* create() { return drel::create<LLBuyItemAlert>(); }

    LLBuyItemAlert();

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    void setItem(LLBaseCardData* goods);

    void calculteMoneyAndNum();
    void successBuyItem(const LLJson& answer);

protected:
    void onEnter() override;

private:
    void change(int step);
    void requestForBuy();

    Server server_{kNetworkFailureNoComma};
    RefPtr<LLBaseCardData> goods_;
    int num_ = 1;
    RefPtr<Label> question_;
    RefPtr<Label> count_;
    RefPtr<Label> total_;
    std::vector<RefPtr<LLCellMenu>> lessButtons_;
    std::vector<RefPtr<LLCellMenu>> moreButtons_;
};

}  // namespace drel
