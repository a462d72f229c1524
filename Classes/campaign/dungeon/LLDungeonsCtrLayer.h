// The screen of the time-limited dungeons: a strip of activity icons, and under it the page of the chosen activity.
// Once a second the page takes its countdowns from the cached list, which is asked for again when one runs out. On
// the first visit a short guide points at the activities.
#pragma once

#include <string>
#include <vector>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

class LLGuiderMaskLayer;
class LLScrollView;
class Sprite;

class LLDungeonsCtrLayer : public Layer {
public:
    static LLDungeonsCtrLayer* create() { return drel::create<LLDungeonsCtrLayer>(); }

    LLDungeonsCtrLayer();

    // Nothing for a null or empty answer.
    void reloadActivitys(const LLJson& answer);
    void reload(const LLJson& activities);

    int selectedIndex() const { return selected_; }
    LLScrollView* iconStrip() const { return icons_; }
    LLScrollView* pageView() const { return pages_; }

    // The guide's holes, in window points, and its words, two for each.
    const std::vector<Point>& guidePoints() const { return guidePoints_; }
    const std::vector<std::string>& guideTexts() const { return guideTexts_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void loadActivityContents(const LLJson& activities);
    void loadActivityIcons(const LLJson& activities);
    void collectGuidePoints(const LLJson& activities);
    void iconBtnOnTouched(int index);
    void updateCacheData();
    void requestDungeonsList();
    void runGuide();
    void endGuide();

    RefPtr<Node> bar_;
    RefPtr<LLScrollView> icons_;
    RefPtr<LLScrollView> pages_;
    RefPtr<Sprite> highlight_;
    std::vector<RefPtr<Node>> iconButtons_;
    int selected_ = 0;
    bool guiding_ = false;
    int guideStep_ = 0;
    RefPtr<LLGuiderMaskLayer> mask_;
    std::vector<Point> guidePoints_;
    std::vector<float> guideScrolls_;
    std::vector<std::string> guideTexts_;
    Server server_{kNetworkFailureNarrowShort};
};

}  // namespace drel
