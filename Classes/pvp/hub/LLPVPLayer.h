// The PvP hub: a bar with the tabs of the arena ladder and the ring contest, and below it the screen of one of them.
// The contest's tab opens at level 30, and only it has a rule button.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/layout/TopBar.h"

namespace drel {

class LLPVPLayer : public Layer {
public:
    enum ePVPLayerType { kArena = 0, kContest = 1 };

    static constexpr int kContestLevel = 30;

    static LLPVPLayer* create(int type) { return drel::create<LLPVPLayer>(type); }

    explicit LLPVPLayer(int type);

    ePVPLayerType getLayerType() const { return type_; }

    void btnOnTouched(int tab);
    void ruleBtnOnTouched();

private:
    void show(ePVPLayerType type);

    ePVPLayerType type_ = kArena;
    RefPtr<ui::Tabs> tabs_;
    RefPtr<LLCellMenu> rule_;
    RefPtr<Node> mode_;
};

}  // namespace drel
