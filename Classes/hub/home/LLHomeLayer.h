// The home screen: the daily boxes, the player's cards and bag, and the row of lesser features.
#pragma once

#include "engine/scene/Layer.h"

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
    void addCardButtons(const Node* row);

    void refreshMessageCount();
    void refreshAchieveNum();

    RefPtr<UnreadBadge> messageBadge_;
    RefPtr<UnreadBadge> achievementBadge_;
};

}  // namespace drel
