// The formation screen: one of the player's seats at a time, and the ways to change and strengthen it.
#pragma once

#include "cards/formation/LLCampListLayer.h"
#include "engine/scene/Layer.h"
#include "model/card/CardKinds.h"

namespace drel {

class LLCellMenu;
class SeatView;

// The delegate base is private, so only this class's own code can hand the layer to the strip as
// its delegate.
class LLCampLayer : public Layer, private LLCampListDelegate {
public:
    static LLCampLayer* create() { return drel::create<LLCampLayer>(); }

    LLCampLayer();

    int getSelectedIdx() const { return selectedSeat_; }
    void setSelectedIdx(int seat);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addSeatView();
    void addButtons();
    void loadCardData();

    // The strip reports the locked seat too, and that one follows the open ones: with five seats
    // open (0 to 4), a tap on the lock arrives as 5. An index from here may therefore name no open
    // seat.
    void campListIconTouched(LLCampListLayer* strip, int seat) override;
    void fillEmptySeat(int seat);
    void fillEmptySlot(eCardSubType slot);
    void showRoleReplaceLayer();
    void showEquipReplaceLayer(eCardSubType slot);

    void nirvanaBtnOnTouched();
    void upLevelBtnOnTouched();
    void replaceBtnOnTouched();
    void teamRankBtnOnTouched();

    int selectedSeat_ = 0;
    RefPtr<LLCampListLayer> strip_;
    RefPtr<SeatView> seatView_;
    RefPtr<LLCellMenu> upLevelButton_;
};

}  // namespace drel
