// Horse cultivation: a stage up, to the tenth, for silver and a namesake horse or the server's pills.
#pragma once

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "model/card/LLEquipCardData.h"

namespace drel {

namespace growth {
class GrowthFace;
}

class LLHorseNirvanaLayer : public Layer {
public:
    // Without a horse the screen asks for one.
    static LLHorseNirvanaLayer* create(LLBaseCardData* horse);

    explicit LLHorseNirvanaLayer(LLEquipCardData* horse);

    LLEquipCardData* target() const { return target_; }
    LLBaseCardData* material() const { return material_; }
    int price() const;

    void loadData();

protected:
    void onEnter() override { loadData(); }

private:
    void addCultivation(const Node& face);
    std::string materialLabel() const;

    void chooseTargetHorseBtnOnTouched();
    void chooseTargetHorse();
    void receivedHorseReplaced(const CardArray& chosen);
    void chooseBeDieHorseBtnOnTouched();
    void getHorses(const LLJson& answer);
    void loadChooseLayer(const CardArray& cards, const LLJson& answer);
    void receivedBedieHorseReplaced(const CardArray& chosen);
    void jinjieBtnOnTouched();
    void successJinjie(const LLJson& answer, RefPtr<LLBaseCardData> used, int pills);

    RefPtr<LLEquipCardData> target_;
    RefPtr<LLBaseCardData> material_;
    int price_ = -1;  // unknown until the server names it
    int pillCount_ = 0;
    RefPtr<Node> content_;
    Server server_;
};

}  // namespace drel
