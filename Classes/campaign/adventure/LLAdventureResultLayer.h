// What an exploration brought, in popups that close by themselves: a strip of the experience and silver gained, then
// the item or the event found. The last one refreshes the explore screen and posts "searchFinish".
#pragma once

#include "campaign/adventure/LLAdventureLayer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

inline constexpr const char* kNoticeSearchFinish = "searchFinish";

// Refreshes the screen, if it is still there, and tells it that the result has been shown.
void finishSearch(LLAdventureLayer* screen, const LLJson& answer);

class LLAdventureResultLayer : public LLNotouchLayerColor {
public:
    static LLAdventureResultLayer* create(LLJson answer) { return drel::create<LLAdventureResultLayer>(answer); }

    explicit LLAdventureResultLayer(LLJson answer);

    LLAdventureLayer* getTargetLayer() const { return target_; }
    void setTargetLayer(LLAdventureLayer* target) { target_ = target; }

private:
    void moveToCenterCallback();
    void removeCallback();

    LLJson answer_;
    WeakRef<LLAdventureLayer> target_;
    RefPtr<Node> frame_;
    int critical_ = 0;
};

// The second popup: the item found or the event discovered, one row of a table each.
class LLAdventureFoundLayer : public LLAlertLayerNew {
public:
    enum class Kind { item, event };

    // Null for an answer without the member of its kind.
    static LLAdventureFoundLayer* create(Kind kind, LLJson answer);

    LLAdventureFoundLayer(Kind kind, LLJson answer);

    LLAdventureLayer* getTargetLayer() const { return target_; }
    void setTargetLayer(LLAdventureLayer* target) { target_ = target; }

    void playAnimation();

private:
    void layOutItem();
    void layOutEvent();
    void removeCallback();

    LLJson answer_;
    WeakRef<LLAdventureLayer> target_;
};

// The two popups under their own names.
struct LLAdventureExtraLayer {
    static LLAdventureFoundLayer* create(LLJson answer) {
        return LLAdventureFoundLayer::create(LLAdventureFoundLayer::Kind::item, std::move(answer));
    }
};

struct LLAdventureGetMissionLayer {
    static LLAdventureFoundLayer* create(LLJson answer) {
        return LLAdventureFoundLayer::create(LLAdventureFoundLayer::Kind::event, std::move(answer));
    }
};

}  // namespace drel
