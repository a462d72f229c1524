// Worship of the union's leader: once a day, free or for gold, with the union's record of visits.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLUnionWorshipLayer : public Layer {
public:
    static constexpr int kFreeVisit = 0;
    static constexpr int kGoldVisit = 1;

    static LLUnionWorshipLayer* create(const LLJson& answer) { return drel::create<LLUnionWorshipLayer>(answer); }

    explicit LLUnionWorshipLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void worshipBtnOnTouched(int type);
    void returnBtnOnTouched();

    LLScrollView* records() const { return records_; }

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
    RefPtr<LLCellMenu> free_;
    RefPtr<LLCellMenu> gold_;
    RefPtr<LLScrollView> records_;
    float leastHeight_ = 0;
    float recordLeft_ = 20;
    LLJson shown_;
};

}  // namespace drel
