// The union's shop: goods for the member's supplies, opening with the union's level, and the three donations that buy
// supplies.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/list/JsonTable.h"

namespace drel {

class LLUnionExchangeLayer : public Layer {
public:
    static LLUnionExchangeLayer* create(const LLJson& answer) { return drel::create<LLUnionExchangeLayer>(answer); }

    explicit LLUnionExchangeLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void requestForExchange(int goodsId);
    void requestForDonate(int type);
    void plusBtnOnTouched();
    void returnBtnOnTouched();

protected:
    void onExit() override;

private:
    void showExchanged(const LLJson& answer);

    Server server_{kNetworkFailure};
    RefPtr<Label> supplies_;
    RefPtr<ui::JsonTable> table_;
    LLJson donations_;
};

class LLUnionDonateAlertLayer : public LLAlertLayerNew {
public:
    // Silver, a little gold, much gold: the kinds 1, 2 and 3.
    static constexpr const char* kAmounts[] = {"10W银币", "100元宝", "1000元宝"};

    LLUnionDonateAlertLayer(const LLJson& donations, LLUnionExchangeLayer* target);

private:
    WeakRef<LLUnionExchangeLayer> target_;
};

}  // namespace drel
