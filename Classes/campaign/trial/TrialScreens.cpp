#include "campaign/trial/TrialScreens.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleScene.h"
#include "campaign/trial/LLBaZhenMgr.h"
#include "core/player/FeatureState.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"

namespace drel {

// The trial's state is asked for once a login; after that the manager's own, with what has changed since, serves.
void addTrialScreens(Screens& screens) {
    struct Challenges {
        int left = 0;
    };
    readRoleMember("eightsidedtimes", [](const LLJson& value) { loginState<Challenges>().left = roleCount(value); });
    screens.setPanelStatus(kLayerBaZhen, [] {
        return Screens::PanelStatus{"剩余次数", loginState<Challenges>().left};
    });
    const auto kept = []() -> std::optional<LLJson> {
        LLBaZhenMgr* trial = LLBaZhenMgr::shareMgr();
        if (!trial->hasState()) return std::nullopt;
        return trial->getBaZhenValue();
    };
    screens.add({.type = kLayerBaZhen,
                 .way = ScreenRow::Way::request,
                 .action = "eightsided",
                 .cached = kept,
                 .pictures = {"common_bg2.png"}},
                [](const Opening& opening) -> Node* {
                    LLBaZhenMgr* trial = LLBaZhenMgr::shareMgr();
                    trial->setBaZhenValue(opening.answer);
                    return trial->createBaZhenLayer();
                });
    screens.addReturn(kSceneInitBaZhen, returnJump(kLayerBaZhen));
}

// The server has decided the trial's fight, which the player may skip: it reports nothing and goes back to the trial.
void linkTrialBattles(BattleLink& link) {
    foreseeFights({"eightsidfight"});
    link.reports[kBattleTypeBaZhen] = {.home = kSceneInitBaZhen, .answerDecides = true};
    link.lossReturns[kSceneInitBaZhen] = {};
}

}  // namespace drel
