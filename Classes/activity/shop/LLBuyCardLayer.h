// The card draw shop: the server's draw offers, with their prices and the countdowns to the next free draw.
#pragma once

#include <vector>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/Layout.h"

namespace drel {

class LLBuyCardLayer;
class LLScrollView;

// One offer as its row shows it.
struct DrawOffer {
    int goodsId = 0;
    std::string title;
    std::string description;
    std::string icon;
    int price = 0;
    int discountPrice = 0;  // below 1: no discount
    bool isFree = false;
    int freeTime = 0;
    int lastTime = 0;

    static DrawOffer from(const LLJson& entry);
};

// "01:02:05后免费"; the hours are not limited to 23.
std::string freeDrawText(int seconds);

// "活动剩余时间:2天3小时"
std::string offerTimeText(int seconds);

class LLBuyCardCell : public Sprite {
public:
    explicit LLBuyCardCell(LLBuyCardLayer* target);

    LLBuyCardLayer* getTargetLayer() const { return target_; }
    void setTargetLayer(LLBuyCardLayer* target) { target_ = target; }

    void reload(const DrawOffer& offer, LLScrollView* view);
    void reloadTimer(int freeTime, bool isFree, int lastTime);
    void employBtnOnTouched();

private:
    void scalePicture();
    WeakRef<LLBuyCardLayer> target_;
    int goodsId_ = 0;
    RefPtr<Sprite> picture_;
    RefPtr<Label> title_;
    RefPtr<Label> description_;
    RefPtr<Label> freeText_;
    RefPtr<Label> offerTime_;
    RefPtr<Label> price_;
    RefPtr<Sprite> strike_;
    RefPtr<Node> discount_;
    RefPtr<Label> discountPrice_;
    RefPtr<LLCellMenu> button_;
};

class LLBuyCardLayer : public Layer {
public:
    static LLBuyCardLayer* create() { return drel::create<LLBuyCardLayer>(); }

    // Draws once more what was drawn last.
    void requestForBuyCard(int goodsId);
    void buyAgain() { requestForBuyCard(goodsId_); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void requestForList();
    void requestListSuccess(const LLJson& answer);
    void reloadData(const LLJson& goods);
    void countDownToRunOut();
    void updateTimer();
    void successBuyCard(const LLJson& answer, int goodsId);

    Server server_{kNetworkFailureNoComma};
    ui::Countdown countdown_{*this};
    int goodsId_ = 0;
    LLJson goods_;
    RefPtr<LLScrollView> view_;
    std::vector<RefPtr<LLBuyCardCell>> rows_;
};

}  // namespace drel
