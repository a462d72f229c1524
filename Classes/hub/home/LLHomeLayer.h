// The home screen: the daily boxes, the player's cards and bag, and the row of lesser features.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class UnreadBadge;

class LLHomeLayer : public Layer {
public:
    static LLHomeLayer* create() { return drel::create<LLHomeLayer>(); }

    LLHomeLayer();

    void loadData();
    void friendInviteBtnOnTouched();

protected:
    void onEnter() override;

private:
    void addDailyBoxes();
    void addSideButtons();
    Node* addFeatureRow();
    void placeFeatureButtons(float start);
    void addCardButtons(const Node* row);

    void refreshMessageCount();
    void refreshAchieveNum();

    RefPtr<UnreadBadge> messageBadge_;
    RefPtr<UnreadBadge> achievementBadge_;
    RefPtr<LLScrollView> featureView_;
    std::vector<RefPtr<LLCellMenu>> featureButtons_;
};

}  // namespace drel
