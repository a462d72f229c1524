// The monthly card: the two offers for a player without one, and the day's gold for a player who has one.
#pragma once

#include "activity/centre/LLActivity.h"
#include "ui/button/LLCellMenu.h"

namespace drel {

class LLActivity_14 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void getBtnOnTouched(int tag);
    void buyBtnOnTouched();
    int state() const { return state_; }

private:
    void initUnbuy();
    void initBuyed();
    void refreshGetBtn();
    void removeFrames();

    int eid_ = 0;
    int state_ = 0;
    std::vector<RefPtr<Node>> offerFrames_;
    RefPtr<Node> ownedFrame_;
    RefPtr<LLCellMenu> getButton_;
    RefPtr<LLCellMenu> gotButton_;
};

}  // namespace drel
