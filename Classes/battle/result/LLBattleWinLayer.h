// The screen after a won fight: the gains count up, then come the level-up panel and the reward cards.
#pragma once

#include <array>

#include "battle/result/ResultScreen.h"

namespace drel {

class Label;
class RewardCards;

class LLBattleWinLayer : public ResultScreen {
public:
    static LLBattleWinLayer* create(LLJson answer, eBattleType type, eGameSceneInitType initType);

    LLBattleWinLayer(LLJson answer, eBattleType type, eGameSceneInitType initType);

    // What opens at that player level.
    static std::string getUnlockString(int level);

    bool onTouchBegan(const Touch& touch) override;

private:
    enum class Step { counting, levelUp, cards, done };

    struct Gain {
        Label* label = nullptr;
        int total = 0;
        int shown = 0;
    };

    Gain addGain(std::string_view caption, std::string_view key, float y);
    void expAndMoneyIncreateSchedule();
    void initLevelUp();
    void initCards();
    // With the word to touch anywhere, or without it.
    void allowLeaving(bool saying);
    std::vector<int> rewardIds() const;

    Step step_ = Step::counting;
    std::array<Gain, 2> gains_;
    Node* levelUpPanel_ = nullptr;
    RewardCards* cards_ = nullptr;
    Node* continueLabel_ = nullptr;
};

}  // namespace drel
