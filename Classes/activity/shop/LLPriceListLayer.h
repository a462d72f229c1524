// The recharge price list: eight products for money, the first-recharge gift while it is open, and the VIP line.
#pragma once

#include <string>
#include <vector>

#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/effect/SheetHold.h"

namespace drel {

class LLScrollView;

struct Product {
    int price = 0;  // yuan
    int gold = 0;
    int rebate = 0;
    std::string id;

    // What the order asks for: the gold with the rebate.
    int point() const { return gold + rebate; }
};

class LLProducts {
public:
    // The fixed table, from 6 yuan up; a product's row is its place in it.
    static const std::vector<Product>& create();
};

class LLPriceListLayer : public LLAlertLayerNew {
public:
    static LLPriceListLayer* create() { return drel::create<LLPriceListLayer>(); }

    LLPriceListLayer();

    void closeBtnOnTouched() override;

    // Whether the first press asks about the bind-phone gift instead.
    bool getIsShowBind() const { return isShowBind_; }
    void setIsShowBind(bool show) { isShowBind_ = show; }

    // Runs on closing, after a recharge was started here.
    void setCallFunc(const Owner& owner, TapHandler callback) { onClosed_ = {owner, std::move(callback)}; }

    void rechargeGoods(int row);
    bool hasStartedRecharge() const { return isRechargeStarted_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void reload();
    LLScrollView* createPirceList();
    Node* firstRechargeCell();
    Node* priceCell(const Product& product, int row);
    void rechargeBtnOnTouched(int row);
    void askAboutBindGift();

    ui::SheetHold digits_{"ui_num_word"};
    bool isShowBind_;
    OwnedCallback<> onClosed_;
    bool isRechargeStarted_ = false;
    int chosenRow_ = -1;
    RefPtr<LLScrollView> list_;
    RefPtr<Label> vipLevel_;
    RefPtr<Label> missing_;
    RefPtr<Label> nextVipLevel_;
};

}  // namespace drel
