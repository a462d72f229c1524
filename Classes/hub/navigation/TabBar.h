// The hub's bottom bar: six tabs, of which two open a panel and the others a screen.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "hub/LayerType.h"

namespace drel {

class LLCellMenu;
class LLNavigationAlert;
class LLNavigationLayer;

class TabBar : public Node {
public:
    // The bar is a child of that hub, and puts its panels there.
    explicit TabBar(LLNavigationLayer& hub);

    // The height of the bar, from the window's bottom edge.
    float barTop() const { return bar_->height(); }

    // Lights the tab of the current screen, if it has one.
    void menuItemStateChanged();

    // If the campaign tab has led there, the guide goes on and the panel closes.
    void chapterListOpens();

private:
    void itemSelected(LLLayerType tab);
    void showZhengzhanAlert();
    void showZhengbaAlert();
    void dismissZhengzhanAlert();
    void dismissZhengbaAlert();

    template <class Panel>
    void toggle(WeakRef<LLNavigationAlert>& panel, LLNavigationAlert* other);

    LLNavigationLayer& hub_;
    RefPtr<Node> bar_;
    std::vector<RefPtr<LLCellMenu>> tabs_;
    WeakRef<LLNavigationAlert> campaignPanel_;
    WeakRef<LLNavigationAlert> pvpPanel_;
    bool wasCampaignTabPressed_ = false;
};

}  // namespace drel
