// The war map with the strongholds of all unions, and the war's event log.
#pragma once

#include "core/LLJson.h"
#include "engine/scene/Layer.h"
#include "hub/LayerType.h"
#include "ui/effect/SheetHold.h"

namespace drel {

class LLScrollView;

class LLUnionBattleMap : public Layer {
public:
    static constexpr int kFixedTowns = 10;

    static LLUnionBattleMap* create(const LLJson& answer) { return drel::create<LLUnionBattleMap>(answer); }

    explicit LLUnionBattleMap(const LLJson& answer);

    // The place of a town on the map picture: the fixed ones first, then anywhere within the picture's margins.
    static Point townPlace(int index);

    void strongholdBtnOnTouched(int id);
    void ruleBtnOnTouched();
    void closeBtnOnTouched();
    void dynamicBtnOnTouched();
    void reinforcementsBtnOnTouched();
    void storageBtnOnTouched();

    LLScrollView* map() const { return map_; }

private:
    void addTown(const LLJson& town, int index);

    ui::SheetHold swords_{"task_battle_sword"};
    RefPtr<LLScrollView> map_;
};

class LLUnionBattleDynamic : public Layer {
public:
    static LLUnionBattleDynamic* create(const LLJson& answer) { return drel::create<LLUnionBattleDynamic>(answer); }

    explicit LLUnionBattleDynamic(const LLJson& answer);

    LLLayerType getPreLayer() const { return preLayer_; }
    void setPreLayer(LLLayerType type) { preLayer_ = type; }

    void closeBtnOnTouched();

private:
    LLLayerType preLayer_ = kLayerUnionBattleMap;
};

}  // namespace drel
