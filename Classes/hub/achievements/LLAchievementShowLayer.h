// The popup that announces a new achievement.
#pragma once

#include "core/LLJson.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

// Blocks the window while a spark runs once around its frame, then shows the next achievement of the queue.
class LLAchievementShowLayer : public LLNotouchLayerColor {
public:
    // An entry of the state store's queue: {"name", "lv", "point"}.
    static LLAchievementShowLayer* create(const LLJson& achievement) {
        return drel::create<LLAchievementShowLayer>(achievement);
    }

    explicit LLAchievementShowLayer(const LLJson& achievement);

    // Onto the running scene, unless a popup already shows there and will come to the queue itself.
    void show();

private:
    void particleMoveDone();
    void keepClearOfDialogs();

    LLJson achievement_;
    Node* frame_ = nullptr;
};

}  // namespace drel
