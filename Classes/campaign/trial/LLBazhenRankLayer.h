// The trial's ranking: what it goes by, the player's own place, and the best players with their level, the levels
// they cleared and their stars, each with a button that shows his formation.
#pragma once

#include "core/net/Server.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLBazhenRankLayer : public LLAlertLayerNew {
public:
    static constexpr Size kRowSize{580, 120};

    static LLBazhenRankLayer* create(const LLJson& answer) { return drel::create<LLBazhenRankLayer>(answer); }

    explicit LLBazhenRankLayer(const LLJson& answer);

    // "未进榜" for 0.
    static std::string rankText(const LLJson& rank);

private:
    void requestCheckCamp(int rid);

    Server server_{kNetworkFailure};
};

}  // namespace drel
