// Equipment levelling: a weapon, armour or ornament gains levels for silver, one at a time or as many as it can.
#pragma once

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "model/card/LLEquipCardData.h"
#include "ui/dialog/LLNotouchLayerColor.h"
#include "ui/effect/SheetHold.h"
#include "ui/layout/Layout.h"

namespace drel {

namespace growth {
class CostPanel;
class GrowthFace;
}  // namespace growth

class LLUpEquipLvLayer : public Layer {
public:
    static LLUpEquipLvLayer* create() { return drel::create<LLUpEquipLvLayer>(); }

    LLUpEquipLvLayer();

    LLEquipCardData* getTargetEquip() const { return target_; }
    void setTargetEquip(LLEquipCardData* equip);

    bool showsResult() const { return resultShown_; }
    int levelsGained() const { return levelsGained_; }

protected:
    void onEnter() override { reloadData(); }
    void onExit() override;

private:
    void receivedReplaceEquipNoticefication(const CardArray& chosen);
    void chooseBtnOnTouched();
    void showReplaceEquipLayer();
    bool mayLevelUp() const;
    void requestForEquipUpLv(const char* action);
    void upEquipLevel(const LLJson& answer);

    void reloadData();
    void changeCardShowState();
    void changeButtonState();
    void reloadUseInfoWindow();
    void reloadResultWindow();

    RefPtr<LLEquipCardData> target_;
    bool resultShown_ = false;
    int levelsGained_ = 1;

    Point facePlace_;
    RefPtr<growth::GrowthFace> face_;
    RefPtr<NinePatch> result_;
    RefPtr<Sprite> levelUpPicture_;
    RefPtr<Node> resultRows_;
    std::string shownIcon_ = "atk_icon.png";
    RefPtr<growth::CostPanel> cost_;
    RefPtr<Node> buttons_;
    Server server_{kNetworkFailure};
};

// The hammer that strikes a piece of equipment, and the words that follow: 1 for a normal level-up, any other kind
// for a critical one. It removes itself.
class LLUpEquipLvAniLayer : public LLNotouchLayerColor {
public:
    static LLUpEquipLvAniLayer* create(int kind) { return drel::create<LLUpEquipLvAniLayer>(kind); }

    explicit LLUpEquipLvAniLayer(int kind);

private:
    void hummerAnimationDone();
    void animationEnd() { removeFromParent(); }

    int kind_;
    ui::SheetHold sheet_{"zbqianghua"};
    RefPtr<Sprite> hammer_;
};

}  // namespace drel
