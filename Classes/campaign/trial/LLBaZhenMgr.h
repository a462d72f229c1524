// The eight-formation trial's state for the login: the last answer of "eightsided" or "eightsidfight", with the
// bonuses bought and the rewards claimed since patched in. It chooses which of the trial's screens comes next.
#pragma once

#include "core/LLJson.h"

namespace drel {

class Node;

class LLBaZhenMgr {
public:
    // The screens of the trial, in the order in which what is pending calls for them.
    enum class Screen { none, advanceBonus, bonus, reward, main };

    // Made on first use, and gone with the login.
    static LLBaZhenMgr* shareMgr();
    static void destoryManager();

    const LLJson& getBaZhenValue() const { return state_; }
    void setBaZhenValue(const LLJson& state) { state_ = state; }

    // Whether a state is held that a screen can be built from: no request is needed.
    bool hasState() const { return !state_.isNull() && !state_.empty(); }

    // The screen that the state calls for, and that screen, or null for none.
    static Screen screenFor(const LLJson& state);
    Node* createBaZhenLayer() const;

    // A bonus bought: `key` is "atkbuff", "defbuff" or "hpbuff", and a price of 0 is yesterday's advance bonus.
    void successAddBuff(const std::string& key, int add, int price);

    // The five levels' reward claimed.
    void successGetReward();

    // Takes the fight answer's progress over the state's.
    void battleLose(const LLJson& answer);

private:
    void patchProgress(const std::string& key, int value);

    LLJson state_;
};

}  // namespace drel
