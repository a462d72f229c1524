// General levelling: up to six generals of the bag are sacrificed to one, for experience and silver.
#pragma once

#include "cards/growth/general/GeneralGrowth.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

namespace growth {
class GrowthFace;
}

// Setters and handlers change the choice alone; loadData brings the preview and the picture in
// line with it.
class LLRoleUpLevelLayer : public Layer {
public:
    // Without a general the screen asks for one first.
    static LLRoleUpLevelLayer* create(LLBaseCardData* general);

    explicit LLRoleUpLevelLayer(LLRoleCardData* general);

    LLRoleCardData* getTargetRole() const { return target_; }
    // Until loadData runs, the preview and the drawing are still those of the former general.
    void setTargetRole(LLRoleCardData* general) { target_ = general; }
    const CardArray& offerings() const { return offerings_; }
    const growth::LevelUpPreview& preview() const { return preview_; }

    void loadData();

protected:
    void onEnter() override;

private:
    void addIcons(Point centre);
    void addPreview();

    void receivedRoleReplacedNoticefication(const CardArray& chosen);
    void receivedBeDiedRolesNoticefication(const CardArray& chosen);
    // Tells the player the reason itself, so a caller simply stops on false.
    bool mayChooseOfferings() const;
    void chooseBtnOnTouched();
    void chooseBeDiedRoleBtnOnTouched();
    void smartChooseBeDiedBtnOnTouched();
    void showReplaceTargetRoleLayer();
    void showChooseBediedRoleLayer();
    void smartChooseBediedRoles();
    void confirmBtnOnTouched();
    void requestForRoleUpLv();
    void upRoleCardLevel(const CardArray& used, growth::LevelUpPreview preview);

    RefPtr<LLRoleCardData> target_;
    // In slot order, the first at the top; cards beyond the slots would not be drawn.
    CardArray offerings_;
    // Belongs to the target and offerings of the last loadData; the silver check and the request
    // use it unchanged.
    growth::LevelUpPreview preview_;
    RefPtr<Node> iconLayer_;
    RefPtr<Node> infoLayer_;
    // Visible only without a target, but its position is used as the centre either way.
    RefPtr<growth::GrowthFace> chooseTarget_;
    Server server_{kNetworkFailure};
};

}  // namespace drel
