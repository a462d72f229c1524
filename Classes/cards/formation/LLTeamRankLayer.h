// The battle grid: the player drags the formation's generals over the nine battle positions.
#pragma once

#include <array>
#include <optional>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "model/card/LLBaseCamp.h"

namespace drel {

class LLTeamRankLayer : public Layer {
public:
    static LLTeamRankLayer* create() { return drel::create<LLTeamRankLayer>(); }

    LLTeamRankLayer();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Who stands where is decided here; the icons only follow.
    struct Occupant {
        RefPtr<LLRoleCardData> role;
        RefPtr<Node> icon;
    };

    struct Cell {
        RefPtr<Node> sprite;
        Occupant occupant;
    };

    struct Drag {
        int finger;
        Cell* origin;
    };

    void reloadData();
    void standIn(Cell& cell, LLRoleCardData& role);
    Cell* cellAt(Point point);
    Cell* cellOfIconAt(Point point);
    bool isDraggedBy(const Touch& touch) const { return drag_ && drag_->finger == touch.id; }
    void drop(Cell* target);
    void activeAllSpriteShake();
    void unactiveAllSpriteShake();

    void confirmBtnOnTouched();
    void requsetForTeamRank();
    void resetFightLoc();

    Server server_{kNetworkFailure};
    std::array<Cell, LLBaseCamp::kPositionCount> cells_;  // by battle position, row by row from the top left
    std::optional<Drag> drag_;
    bool ready_ = true;  // false while a dropped icon is still sliding into place
};

}  // namespace drel
