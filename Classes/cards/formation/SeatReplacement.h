// The choosers that put a general, or a piece of equipment, into one of the player's seats.
#pragma once

#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "core/net/Server.h"

namespace drel {

// Confirming asks the server for the change, and only its consent changes the formation and closes the chooser.
class SeatChooser : public LLBaseReplaceChooseLayer {
protected:
    SeatChooser(CardArray cards, std::string_view title, std::string_view emptyTextKey, int seat);

    int seat() const { return seat_; }
    void tableCellChoose(LLBaseCardData& card) override;

private:
    void confirmBtnOnTouched() override;

    // Adds what says where the card goes.
    virtual void describePlace(ServerCall& request, const LLBaseCardData& card) const = 0;

    Server server_{kNetworkFailure};
    int seat_;
};

class LLReplaceCampRoleLayer : public SeatChooser {
public:
    static LLReplaceCampRoleLayer* create(int seat) { return drel::create<LLReplaceCampRoleLayer>(seat); }

    explicit LLReplaceCampRoleLayer(int seat);

private:
    void tableCellChoose(LLBaseCardData& card) override;
    void describePlace(ServerCall& request, const LLBaseCardData& card) const override;
};

class LLReplaceCampEquipLayer : public SeatChooser {
public:
    static LLReplaceCampEquipLayer* create(eCardSubType subType, int seat) {
        return drel::create<LLReplaceCampEquipLayer>(subType, seat);
    }

    LLReplaceCampEquipLayer(eCardSubType subType, int seat);

    // Selects the card. Null changes nothing.
    void setDefautEquip(LLBaseCardData* card);

private:
    void describePlace(ServerCall& request, const LLBaseCardData& card) const override;
};

}  // namespace drel
