// The ring contest: up to five challengers that the server offers, each fought by a tap on his picture in a fight
// that the server decides, a refresh of the set that is free a few times and then paid, and the reward box once a
// round is done. When the contest's period runs out, the screen asks again.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

class LLPVPContestLayer : public Layer {
public:
    static constexpr int kPlaces = 5;

    static LLPVPContestLayer* create() { return drel::create<LLPVPContestLayer>(); }

    // Where the challenger of each place stands in the window, by his middle.
    static Point placeOf(int index, Size window);

    // Pushes the contest's rules over the hub's screen.
    static void showRules();

    LLPVPContestLayer();

    int remainingSeconds() const { return remaining_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void requestForContest();
    void requestForRefresh();
    void requestForFight(int rid);
    void requestForReward();
    void show(const LLJson& answer);
    void showContest(const LLJson& info);
    void showReward(const LLJson& answer);
    void addChallenger(const LLJson& challenger, int index);
    void tick();

    Server server_;  // a failure toasts the common text of a lost connection
    RefPtr<Node> content_;
    int remaining_ = 0;
};

class LLPVPContestRuleLayer : public Layer {
public:
    static LLPVPContestRuleLayer* create() { return drel::create<LLPVPContestRuleLayer>(); }

    LLPVPContestRuleLayer();

    void returnBtnOnTouched();
};

}  // namespace drel
