// General advancement: a round up for silver and a copy or soul card, and crowning into the next tier for items.
#pragma once

#include "cards/growth/general/GeneralGrowth.h"
#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

namespace growth {
class GrowthFace;
}

class LLRoleNirvanaLayer : public Layer {
public:
    // `luggage` is the item bag's answer, for the crowning items that the player holds. No general asks for one.
    static LLRoleNirvanaLayer* create(LLBaseCardData* general, const LLJson& luggage);

    LLRoleNirvanaLayer(LLRoleCardData* general, const LLJson& luggage);

    LLRoleCardData* target() const { return target_; }
    LLRoleCardData* offering() const { return offering_; }

    // One card for each kind of crowning item held, with its count.
    const CardArray& heldItems() const { return items_; }

    void loadData();

protected:
    void onEnter() override;

private:
    void setItems(const LLJson& luggage);
    bool isFitItem(const growth::ItemNeed& need) const;
    void addStatRows(const Node& face);
    void addCrowningItems(const Node& face);
    void addAdvancement(const Node& face);

    CardArray chooseBedieRoles() const;
    LLRoleCardData* smartChooseBedieRole() const;
    void chooseTargetRoleBtnOnTouched();
    void chooseBeDieRoleBtnOnTouched();
    void chooseTargetRole();
    void chooseBeDieRole();
    void receivedRoleReplaced(const CardArray& chosen);
    void receivedBedieRoleReplaced(const CardArray& chosen);
    void jinjieBtnOnTouched();
    void nirvanaLayerOnTouched();
    void showGoodsInfo(int index);
    void successJinjie(const LLJson& answer);
    void successNirvana(const LLJson& answer);
    void takeRound(const LLJson& answer);

    RefPtr<LLRoleCardData> target_;
    RefPtr<LLRoleCardData> offering_;
    CardArray items_;
    RefPtr<Node> content_;
    RefPtr<growth::GrowthFace> face_;
    Server server_;
};

}  // namespace drel
