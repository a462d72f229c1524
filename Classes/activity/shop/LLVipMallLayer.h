// The VIP mall: goods for players of a VIP level, each with a purchase limit, some with a countdown.
#pragma once

#include <vector>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/Layout.h"

namespace drel {

class LLBaseCardData;
class LLCellMenu;
class LLScrollView;
class LLVipMallLayer;

// One row of the mall. Its labels also serve as its data: a press on the buy button reads the
// level, the prices and the name back from them, while the goods id has its own field.
class LLVipMallCell : public Sprite {
public:
    explicit LLVipMallCell(LLVipMallLayer* target);

    LLVipMallLayer* getTarLayer() const { return target_; }
    void setTarLayer(LLVipMallLayer* target) { target_ = target; }

    void reload(const LLJson& entry);
    void updateRemainTime(unsigned seconds);
    static std::string formatRemainTime(unsigned seconds);
    // Call this after the scroll view is built and again for new rows, so that both buttons know
    // the view they scroll in.
    void setInScrollView(LLScrollView* view);
    void showConfirmAlert(unsigned price, const std::string& name, unsigned goodsId);

private:
    void goodIconOnTouched();
    void buyBtnOnTouched();

    // Weak because the layer owns its rows through rows_, and a strong reference back would keep
    // both alive. Check it for null before use.
    WeakRef<LLVipMallLayer> target_;
    // Stays 0 until reload() is given an entry with another id.
    unsigned goodsId_ = 0;
    RefPtr<LLBaseCardData> card_;
    RefPtr<LLCellMenu> icon_;
    RefPtr<Label> vipLevel_;
    RefPtr<Label> name_;
    RefPtr<Label> limit_;
    RefPtr<Node> remain_;
    RefPtr<Label> remainTime_;
    RefPtr<Label> price_;
    RefPtr<Sprite> strike_;
    RefPtr<Node> discount_;
    RefPtr<Label> discountPrice_;
    RefPtr<LLCellMenu> buyButton_;
};

class LLVipMallLayer : public Layer {
public:
    static LLVipMallLayer* create() { return drel::create<LLVipMallLayer>(); }

    void requestForBuyGood(unsigned goodsId);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void requestForGoods();
    void successGetGoods(const LLJson& goods);
    void showCachedGoods();
    void rebuildRows();
    void updateVipMallValue();

    Server server_{kNetworkFailure};
    ui::Countdown countdown_{*this};
    LLJson goods_;
    unsigned goodsId_ = 0;
    RefPtr<LLScrollView> view_;
    // In the order of goods_, which updateVipMallValue() relies on.
    std::vector<RefPtr<LLVipMallCell>> rows_;
};

}  // namespace drel
