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

const FightReport* ResultScreen::report() const {
    const auto& reports = battleLink().reports;
    const auto found = reports.find(type_);
    return found == reports.end() ? nullptr : &found->second;
}

void ResultScreen::leaveAfter(bool won) {
    if (leaving_) return;
    const auto goOn = [this](const FightReport::GoOn& ask) {
        ask(server_, answer_, initType_,
            [this](eGameSceneInitType type, const LLJson& answer) { leave(type, answer); });
    };
    if (won) {
        const FightReport* kind = report();
        return kind && kind->goOn ? goOn(kind->goOn) : leave(initType_, answer_);
    }
    const auto& returns = battleLink().lossReturns;
    const auto found = returns.find(initType_);
    if (found == returns.end()) return leave(kSceneInitHome);
    if (found->second.goOn) return goOn(found->second.goOn);
    leave(initType_, found->second.withAnswer ? answer_ : LLJson());
}

}  // namespace drel
