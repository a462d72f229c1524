// What a replayed battle ends in: both sides' generals, the loser's on the left and the winner's on the right, the
// fallen ones marked, and the choice of watching it again or going back to the tournament's screen.
#pragma once

#include "battle/LLBattleManager.h"
#include "core/net/Server.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLFailWinLayer : public LLAlertLayerNew {
public:
    // Null for a null battle.
    static LLFailWinLayer* create(LLBattleManager* battle);

    explicit LLFailWinLayer(const LLBattleManager& battle);

    void replayCallback();

    // "返 回": asks for the screen the replay came from.
    void closeBtnOnTouched() override;

private:
    struct Hero {
        int tid;
        int round;
        bool alive;
    };
    struct Side {
        std::string name;
        std::vector<Hero> heroes;
    };

    static Side sideOf(std::string name, const BattleRoles& roles);
    void showSide(const Side& side, int column);
    void playAgain(const LLJson& answer);

    Server server_;
    eGameSceneInitType initType_;
    int replayId_;
    int groupId_;
};

}  // namespace drel
