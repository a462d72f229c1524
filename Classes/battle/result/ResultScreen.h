// What the win screen and the lose screen share: the verdict over a backdrop, and the ways back to the home scene.
#pragma once

#include <string_view>

#include "battle/BattleType.h"
#include "core/GameSceneInitType.h"
#include "core/net/Server.h"
#include "ui/LLBaseLayer.h"

namespace drel {

struct FightReport;

class ResultScreen : public LLBaseLayer {
public:
    eGameSceneInitType getGameSceneInitType() const { return initType_; }

    // Starts decoding the pictures of `addVerdict`, while the result is asked for.
    static void prepareVerdict(bool won);

protected:
    ResultScreen(LLJson answer, eBattleType type, eGameSceneInitType initType);

    // `verdict` is "win" or "lose", and `drop` its distance from the top of the window. Returns the light behind it.
    Node* addVerdict(std::string_view verdict, float drop);

    // Only the first call counts.
    void leave(eGameSceneInitType initType, const LLJson& answer = {});

    // The way back that the fight's kind gives, after a win or a loss.
    void leaveAfter(bool won);

    // What the fight's kind gave the battle; null for a kind without a report.
    const FightReport* report() const;

    const LLJson answer_;
    const eBattleType type_;

private:
    const eGameSceneInitType initType_;
    Server server_;
    bool leaving_ = false;
};

}  // namespace drel
