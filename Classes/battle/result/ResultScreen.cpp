#include "battle/result/ResultScreen.h"

#include "battle/BattleLink.h"
#include "engine/base/Format.h"
#include "ui/layout/Layout.h"

namespace drel {

ResultScreen::ResultScreen(LLJson answer, eBattleType type, eGameSceneInitType initType)
    : answer_(std::move(answer)), type_(type), initType_(initType) {}

Node* ResultScreen::addVerdict(std::string_view verdict, float drop) {
    ui::picture(strf("battle_%s_bg.png", verdict)).pin(kBottom).in(this);
    Node* light = ui::picture(strf("%slight.png", verdict)).at(kTop, 0, -drop).in(this);
    ui::picture(strf("%s.png", verdict)).at(light->position()).in(this);
    return light;
}

void ResultScreen::leave(eGameSceneInitType initType, const LLJson& answer) {
    if (!std::exchange(leaving_, true)) leaveBattle(initType, answer);
}

void ResultScreen::requestForAdventure() {
    const LLJson mission = answer_["missions"];
    if (leaving_ || !mission.has("missionid")) return leave(kSceneInitHome);
    server_.call("adventuremission", {{"missionid", mission["missionid"].toInt()}})
        .withoutRefusalToast()
        .onRefusal([this](LLJson answer) { leave(kSceneInitHome, answer); })
        .then([this](LLJson answer) { leave(initType_, answer); });
}

}  // namespace drel
