// The hero challenge: the union's generals in a strip that snaps to one, and a fight against the one in view.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/SnapStrip.h"

namespace drel {

class LLUnionHeroLayer : public Layer {
public:
    // Only the first four can be rested on; a fifth is seen while dragging.
    static constexpr int kMostSelectable = 4;
    static constexpr float kStep = 320;

    static LLUnionHeroLayer* create(const LLJson& answer) { return drel::create<LLUnionHeroLayer>(answer); }

    explicit LLUnionHeroLayer(const LLJson& answer);

    void battleBtnOnTouched();
    void returnBtnOnTouched();

    ui::SnapStrip* strip() const { return strip_; }

    // Every touch on the screen is claimed, without keeping it from the controls, and snaps the strip as it ends.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
    std::vector<int> heroes_;
    int levelLimit_ = 0;
    int unionLevel_ = 0;
    int freeTimes_ = 0;
    RefPtr<ui::SnapStrip> strip_;
};

}  // namespace drel
