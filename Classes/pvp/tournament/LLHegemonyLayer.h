// The hegemony's bracket of one division: its eight across the servers, their replays and formations, and the ways
// to the division's rules, reports and worth list.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "pvp/tournament/BracketView.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/TopBar.h"

namespace drel {

class LLHegemonyLayer : public Layer {
public:
    static LLHegemonyLayer* create(const LLJson& fight) { return drel::create<LLHegemonyLayer>(fight); }

    // From the "fight" object of a "competition" answer.
    explicit LLHegemonyLayer(const LLJson& fight);

    void buildGambleLayer(const LLJson& fight);

    tournament::BracketView* bracket() const { return view_; }
    const std::vector<tournament::Progress>& progress() const { return progress_; }

protected:
    void onExit() override;

private:
    void addTabs(ui::TopBar& bar, const LLJson& fight);
    void buildChampion(const tournament::Match& final);
    void buildSummary(const LLJson& fight);
    void buildBottomRow();
    void requestForRefresh();
    void requestForReplay(int match);
    void requestForCompare(const tournament::Contestant& player);
    void requestForWorth();
    void requestForQuarterFinals();
    void requestForPreliminaries();

    Server server_;
    RefPtr<tournament::BracketView> view_;
    RefPtr<Label> countdownLabel_;
    ui::Countdown time_{*this};
    int type_ = 0;
    int seasonId_ = 0;
    int groupId_ = 0;
    std::vector<tournament::Progress> progress_;
};

}  // namespace drel
