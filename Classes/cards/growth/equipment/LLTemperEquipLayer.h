// Equipment tempering: refining crystals raise a piece's round, and with it both of its attributes.
#pragma once

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "model/card/Formulas.h"
#include "model/card/LLEquipCardData.h"

namespace drel {

namespace growth {
class CostPanel;
class GrowthFace;
}  // namespace growth

class LLTemperEquipLayer : public Layer {
public:
    // `luggage` is the item bag's answer, for the crystals held. Without a piece the screen asks for one.
    static LLTemperEquipLayer* create(LLBaseCardData* equip, const LLJson& luggage);

    LLTemperEquipLayer(LLEquipCardData* equip, const LLJson& luggage);

    LLEquipCardData* getEquipToTemper() const { return target_; }
    void setEquipToTemper(LLEquipCardData* equip);

    // One card for each kind of crystal held, with its count.
    const CardArray& materials() const { return materials_; }
    bool showsResult() const { return resultShown_; }

private:
    void setMaterialArray(const LLJson& luggage);
    int heldCount() const;
    void reload();
    void switchWnd();
    Node* createTemperDescWnd();
    Node* createTemperResultWnd();

    void replaceBtnOnTouched();
    void showReplaceEquipLayer();
    void getMaterialBtnOnTouched();
    void showGetMaterialLayer();
    void successSplitup(const CardArray& gained);
    void temperBtnOnTouched();
    void successTemper(const LLJson& answer, RefineCost paid);

    RefPtr<LLEquipCardData> target_;
    RefineCost cost_{kRefineMaterialLow, 0};
    CardArray materials_;
    bool rebuildDescription_ = true;
    bool resultShown_ = false;
    int oldRound_ = 0;
    float oldRateTotal_ = 0;

    RefPtr<growth::GrowthFace> face_;
    RefPtr<growth::CostPanel> crystals_;
    RefPtr<Node> panel_;
    Server server_{kNetworkFailure};
};

}  // namespace drel
