// The shop: a bar with the tabs of the card draws, the items and the VIP mall, and the recharge button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/LayerSwitch.h"
#include "ui/layout/TopBar.h"

namespace drel {

class LLEmployLayerController : public Layer {
public:
    enum Tab { kCardsTab, kItemsTab, kVipMallTab };

    static LLEmployLayerController* create() { return drel::create<LLEmployLayerController>(); }

    LLEmployLayerController();

    void itemMenuOnTouched(int tab);
    void rechargeBtnOnTouched();

    int shownTab() const { return pages_->shownIndex(); }

private:
    RefPtr<ui::Tabs> tabs_;
    RefPtr<LayerSwitch> pages_;
};

}  // namespace drel
