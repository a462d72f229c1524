/*
 * Builds the row of tab buttons and sends each press through itemSelected(). A press there either
 * toggles one of two panels or jumps the hub to a screen, after which the lit tab is set again
 * from the hub's current type. The two weak panel references tell whether a panel is up, and a
 * flag remembers a campaign press until the chapter list opens.
 */
#include "hub/navigation/TabBar.h"

#include "core/host/LLDataRecord.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/navigation/LLNavigationAlert.h"
#include "ui/button/Buttons.h"

namespace drel {
namespace {

struct Tab {
    const char* picture;
    const char* event;
};

// By layer type. The analytics service knows the PvP and the activity tab by each other's name.
constexpr Tab kTabs[] = {
    {"nav_home", "navhomebutton"},    {"nav_camp", "navcampbutton"},    {"nav_task", "navtaskbutton"},
    {"nav_pvp", "navactivitybutton"}, {"nav_activity", "navpvpbutton"}, {"nav_employ", "navshopbutton"},
};

constexpr int kPanelZ = 3;

}  // namespace

TabBar::TabBar(LLNavigationLayer& hub) : hub_(hub) {
    setSize(winSize());
    ui::picture("nav_bottom_edge.png").pin(kBottom).in(this);  // what a window wider than the bar shows at its ends
    Node* bar = bar_ = ui::picture("nav_bottom_bg.png").pin(kBottom).in(this);
    for (const Tab& tab : kTabs) {
        // The index doubles as the layer type, so the order of kTabs has to match the first values
        // of LLLayerType.
        const auto type = static_cast<LLLayerType>(tabs_.size());
        auto button = ui::pictureButton(strf("%s.png", tab.picture), strf("%s_h.png", tab.picture),
                                        [this, type] { itemSelected(type); });
        // With buttons 100 points wide, the third tab (type 2) starts at 20 + 2 * 105 = 230.
        const float x = 20 + static_cast<float>(type) * (button.get()->width() + 5);
        tabs_.push_back(button.priority(touch_priority::kModal).pin(kBottomLeft, x, 0).in(bar));
    }
}

void TabBar::menuItemStateChanged() {
    for (int type = 0; type < std::ssize(tabs_); ++type) tabs_[type]->setSelected(type == hub_.currentType());
}

void TabBar::itemSelected(LLLayerType tab) {
    if (tab == kLayerTask) {
        showZhengzhanAlert();
        wasCampaignTabPressed_ = true;
    } else if (tab == kLayerArena) {
        showZhengbaAlert();
    } else {
        dismissZhengzhanAlert();
        dismissZhengbaAlert();
    }
    LLDataRecord::record(kTabs[tab].event);

    // The guide runs before the jump for the camp tab, but only after it for the employ tab below.
    if (tab == kLayerCamp || tab == kLayerTask) guide().runGuider();
    if (tab != kLayerTask && tab != kLayerArena) hub_.jumpToLayer(tab);
    if (tab == kLayerEmploy) guide().runGuider();
    menuItemStateChanged();
}

void TabBar::chapterListOpens() {
    // The exchange uses up the press, so a chapter list opened later by another way leaves guide
    // and panel alone.
    if (!std::exchange(wasCampaignTabPressed_, false)) return;
    guide().runGuider();
    dismissZhengzhanAlert();
}

// A second press on a tab dismisses its own panel; either way the other panel is told to go.
template <class Panel>
void TabBar::toggle(WeakRef<LLNavigationAlert>& panel, LLNavigationAlert* other) {
    if (panel) {
        panel->dissmiss(true);
    } else {
        // Over the chat button, which rests in the panel's corner.
        panel = ui::put(drel::create<Panel>()).z(kPanelZ).in(hub_);
        // `panel` is one of the bar's own fields, so the captured reference outlives this call.
        // Once it is cleared, the next press builds a new panel.
        panel->setCallfunc(*this, [&panel] { panel = nullptr; });
    }
    if (other) other->dissmiss(false);
}

void TabBar::showZhengzhanAlert() { toggle<LLNavigationZhengzhanAlert>(campaignPanel_, pvpPanel_); }

void TabBar::showZhengbaAlert() { toggle<LLNavigationZhengbaAlert>(pvpPanel_, campaignPanel_); }

void TabBar::dismissZhengzhanAlert() {
    if (campaignPanel_) campaignPanel_->dissmiss(!guide().isGuiding());
}

void TabBar::dismissZhengbaAlert() {
    if (pvpPanel_) pvpPanel_->dissmiss(true);
}

}  // namespace drel
