// The throne tournament: eight players in a bracket of three rounds on the server's clock, bets on the matches that
// are still to come, the battles of those that have been fought, and the comparison of a player's formation.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "pvp/tournament/BracketView.h"

namespace drel {

class LLThroneLayer : public Layer {
public:
    static LLThroneLayer* create(const LLJson& answer) { return drel::create<LLThroneLayer>(answer); }

    // From a "thronecompete" answer.
    explicit LLThroneLayer(const LLJson& answer);

    // Everything below the top bar, anew.
    void buildGambleLayer(const LLJson& answer);

    // After a bet has been placed in the dialog: no more bets, and the summary names it.
    void successGamble(const std::string& name, int money);

    tournament::BracketView* bracket() const { return view_; }

protected:
    void onExit() override;

private:
    void buildMatchButtons(const tournament::Bracket& bracket);
    void buildChampion(const tournament::Match& final);
    void buildSummary();
    void showCountdown(int seconds);
    void tick();
    void comeBack(int secondsAway);
    void refresh();
    void requestForRefresh();
    void requestForReplay(int match);
    void requestForBet(int match);
    void requestForCompare(const tournament::Contestant& player);

    Server server_;
    RefPtr<tournament::BracketView> view_;
    RefPtr<Label> countdownLabel_;
    RefPtr<Label> targetLabel_;
    RefPtr<Label> amountLabel_;
    int time_ = 0;
    int gambleTime_ = 0;
    int state_ = 0;
    int gambleState_ = 0;
    int bet_ = 0;
    std::string gambleTarget_;
};

}  // namespace drel
