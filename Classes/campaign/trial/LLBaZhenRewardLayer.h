// The trial's reward every five levels, claimed on a screen of its own; the rule dialog; and the reset dialog, whose
// buttons only close it.
#pragma once

#include <array>

#include "campaign/trial/BaZhenScreen.h"
#include "core/LLJson.h"
#include "ui/dialog/LLAlertLayer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class Label;
class LLCardIconSprite;

class LLBaZhenRewardLayer : public BaZhenScreen {
public:
    static constexpr int kShownRewards = 5;

    static LLBaZhenRewardLayer* create(const LLJson& state) { return drel::create<LLBaZhenRewardLayer>(state); }

    explicit LLBaZhenRewardLayer(const LLJson& state);

    // Shows the first five rewards in the slots and hides the rest.
    void reload(const LLJson& rewards);

private:
    void requestForReward();
    void successReceiveReward();

    std::array<RefPtr<Node>, kShownRewards> slots_;
    std::array<RefPtr<Label>, kShownRewards> counts_;
    RefPtr<NinePatch> panel_;
};

// The paragraphs of "bazhenrule.plist", scrolled.
class LLBazhenRuleAlert : public LLAlertLayerNew {
public:
    static LLBazhenRuleAlert* create() { return drel::create<LLBazhenRuleAlert>(); }

    LLBazhenRuleAlert();
};

// The reset for silver or for gold. The trial has no reset, so both buttons only close the dialog.
class LLBaZhenRebornAlert : public LLAlertLayer {
public:
    static LLBaZhenRebornAlert* create() { return drel::create<LLBaZhenRebornAlert>(); }

    LLBaZhenRebornAlert();

    void rebornBtnOnTouched();
    void requestForReborn() { removeFromParent(); }
};

}  // namespace drel
