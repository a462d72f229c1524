// The leaderboards: the server's players by combat power, by level and by exploit, ten a page in pages that slide
// sideways, each row with a button that shows the player's formation. A board's answer is kept for the login and
// shown again for half an hour.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/layout/TopBar.h"
#include "ui/list/RowPager.h"

namespace drel {

// What sets one board apart: its request's "type", its tab, the player's own value in the title, and the lines of
// its rows.
struct BoardLook {
    const char* type;
    const char* tab;
    const char* ownCaption;
    const char* ownKey;                   // of the answer; none for the player's own level
    const char* detailCaption = nullptr;  // the row's second line, under the name
    const char* detailKey = nullptr;
    const char* sideCaption = nullptr;  // beside the second line, from the level's icon on
    const char* sideKey = nullptr;
    bool compact = false;  // one line, at the row picture's own height
};

class LLTopRankingLayer : public Layer {
public:
    static constexpr int kBoards = 3;
    static constexpr int kLifetime = 1800;  // seconds that a kept answer is shown again

    static const BoardLook& lookOf(int board);

    // Whether the answer kept for a board is shown again rather than asked for, at this time of the device's clock.
    static bool isFresh(const LLJson& kept, double now);

    static LLTopRankingLayer* create() { return drel::create<LLTopRankingLayer>(); }

    LLTopRankingLayer();

    void reload(const LLJson& answer);
    void menuItemOnTouced(int board);
    void requestForTop();
    void requestForCheckCamp(int rid);

    int board() const { return board_; }
    LLPageScrollLayer* pager() const { return pager_->pager(); }

private:
    void createTitle(const LLJson& answer);
    Node* createRow(const LLJson& entry);
    void backToShownBoard();

    Server server_{"大哥，,你的网络不给力啊"};
    int board_ = 0;
    int shownBoard_ = -1;
    LLJson answer_;
    RefPtr<ui::Tabs> tabs_;
    RefPtr<Node> title_;
    RefPtr<ui::RowPager> pager_;
};

}  // namespace drel
