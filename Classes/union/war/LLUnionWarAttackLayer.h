// The attack of the player's union on a stronghold: the enemy in front with his hit points left, the reinforcements,
// the time left, and the fight against him, which the server decides.
#pragma once

#include <optional>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "hub/LayerType.h"
#include "ui/effect/Countdown.h"
#include "union/war/HeldReload.h"

namespace drel {

class Label;

// Where the war's state leads once the attack's time is up: the stronghold taken, another attack, or the map. Nothing
// when the answer holds none of them.
struct WarTurn {
    LLLayerType type;
    LLJson answer;
};
std::optional<WarTurn> routeAfterAttack(const LLJson& answer);

class LLUnionWarAttackLayer : public Layer {
public:
    static LLUnionWarAttackLayer* create(const LLJson& attack) { return drel::create<LLUnionWarAttackLayer>(attack); }

    explicit LLUnionWarAttackLayer(const LLJson& attack);

    void attackBtnOnTouched();
    void closeBtnOnTouched();
    void requestForAttack();
    void requestForTimeout();
    void timeoutRequestComplete(const LLJson& answer);

    bool isCounting() const { return countdown_.isRunning(); }
    bool isReloadHeld() const { return held_.isReloadWaiting(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    Server server_{kNetworkFailureShort};
    HeldReload held_{*this};
    int id_ = 0;
    int secondsLeft_ = 0;
    RefPtr<Label> time_;
    ui::Countdown countdown_{*this};
    bool timedOut_ = false;
};

}  // namespace drel
