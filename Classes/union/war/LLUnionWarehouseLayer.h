// The war's depot: the union's reserve of trophies, and its members page by page, to whom the leader allots them.
#pragma once

#include <functional>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class Label;

namespace ui {
class RowPager;
}

class LLUnionWarehouseLayer : public Layer {
public:
    static LLUnionWarehouseLayer* create(const LLJson& answer) { return drel::create<LLUnionWarehouseLayer>(answer); }

    explicit LLUnionWarehouseLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void allocateBtnOnTouched(int rid);
    void showAllocateAlert();
    void requestForAllocate(int amount);
    void allocateSuccess(const LLJson& answer);
    void closeBtnOnTouched();

    int reserve() const { return reserve_; }
    ui::RowPager* pager() const { return pager_; }

protected:
    void onExit() override;

private:
    Node* createRow(int index);

    Server server_{kNetworkFailureShort};
    Json::Value members_;
    int reserve_ = 0;
    bool mayAllot_ = false;
    int allotTo_ = 0;
    int amount_ = 0;
    RefPtr<Label> reserveLabel_;
    RefPtr<ui::RowPager> pager_;
};

// One member's row: name, title, level, power, supplies and contribution, and "分 配" for a leader.
class LLUnionWarehouseCell : public Node {
public:
    LLUnionWarehouseCell(const LLJson& member, std::function<void(int rid)> onAllot, bool mayAllot);
};

// The amount to allot, from 1 to the reserve, in steps of 10 and 100.
class LLUnionSuppliesAllocateAlert : public LLAlertLayerNew {
public:
    LLUnionSuppliesAllocateAlert(int most, std::function<void(int amount)> onConfirm);

    // Never below 1 nor above the most.
    static int stepped(int amount, int step, int most);

    void changeNumBtnOnTouched(int step);
    void confrimBtnOnTouched();
    void cancelBtnOnTouched() { close(); }

    int amount() const { return amount_; }

private:
    int most_;
    int amount_ = 1;
    RefPtr<Label> amountLabel_;
    std::function<void(int)> onConfirm_;
};

}  // namespace drel
