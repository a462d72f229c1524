// The guardian beasts: four bonuses for the whole formation, each with its level, and a way to feed each one.
#pragma once

#include "cards/growth/beasts/BeastGrowth.h"
#include "engine/scene/Layer.h"
#include "ui/layout/Layout.h"

namespace drel {

class LLCellMenu;
class LLGodAnimalLayer;

// One beast's row, read from the player's formation.
class LLGodAnimalLayerCell : public Sprite {
public:
    LLGodAnimalLayerCell(const growth::BeastKind& kind, LLGodAnimalLayer& owner);

    void reload();

private:
    const growth::BeastKind& kind_;
    RefPtr<Label> level_;
    RefPtr<Label> bonus_;
    RefPtr<Label> exp_;
    RefPtr<ProgressBar> bar_;
};

class LLGodAnimalLayer : public Layer {
public:
    static LLGodAnimalLayer* create() { return drel::create<LLGodAnimalLayer>(); }

    LLGodAnimalLayer();

    // "升级" of a row.
    void strongBtnOnTouched(EGODANIMALTYPE kind);

protected:
    void onEnter() override;

private:
    void showUpLevelLayer();

    std::vector<RefPtr<LLGodAnimalLayerCell>> rows_;
    EGODANIMALTYPE chosen_ = kGodAnimalAtk;
};

}  // namespace drel
