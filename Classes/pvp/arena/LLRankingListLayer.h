// The arena ladder: the player's standing (challenges left, the exploit of his place, his military rank) and the
// players around his place, each of whom he may challenge, or only look at when they are of the best ten and he is
// outside the best twenty.
#pragma once

#include "core/net/Server.h"
#include "engine/draw/ProgressBar.h"
#include "engine/scene/Layer.h"
#include "ui/list/Lists.h"

namespace drel {

// One row of the ladder.
struct ArenaRival {
    std::string name;
    int rank = 0;
    int level = 0;
    int vipLevel = 0;
    int rid = 0;
};

// What a row offers, by its rank and the player's.
enum class ArenaRowKind { own, lookOnly, challenge, bully };
ArenaRowKind arenaRowKind(const ArenaRival& rival, int ownRank, int ownRid);

// The content offset that shows the row after the player's at the view's bottom edge; the last row stands for him
// when he is not listed.
Point arenaOffset(const std::vector<ArenaRival>& rows, int ownRid, float contentHeight, float viewHeight, Point lowest);

class LLRankingListLayer : public Layer {
public:
    static constexpr int kLookOnlyPlaces = 10;
    static constexpr int kLookOnlyFrom = 21;

    static LLRankingListLayer* create() { return drel::create<LLRankingListLayer>(); }

    LLRankingListLayer();

    void chanllengeBtnClicked(int rid);
    void checkOthersCamp(int roleId);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void requestForArena();
    void showArena(const LLJson& answer);
    void fillRow(LLTableViewCell& row, const ArenaRival& rival);

    Server server_{kNetworkFailure};
    int ownRank_ = 0;
    RefPtr<ui::RecordTable<ArenaRival>> table_;
    RefPtr<Label> times_;
    RefPtr<Label> exploit_;
    RefPtr<Label> rank_;
    RefPtr<Label> nextRank_;
    RefPtr<ProgressBar> bar_;
    RefPtr<Label> progress_;
};

}  // namespace drel
