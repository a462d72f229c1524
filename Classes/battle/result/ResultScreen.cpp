/*
 * Draws the verdict from three pictures named after one word, and gathers the ways out into a
 * single guarded exit. Wins look up their way back by the type of fight, losses by the scene type
 * that the screen was given. Either may first ask the server through a hook, whose callback ends
 * in the same exit.
 */
#include "battle/result/ResultScreen.h"

#include "battle/BattleLink.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "ui/layout/Layout.h"

namespace drel {

namespace {

std::string_view verdictOf(bool won) { return won ? "win" : "lose"; }

// For "win" the three names are battle_win_bg.png, winlight.png and win.png. Fetching early and
// drawing both use these helpers, so they can't drift apart.
std::string groundOf(std::string_view verdict) { return strf("battle_%s_bg.png", verdict); }
std::string lightOf(std::string_view verdict) { return strf("%slight.png", verdict); }
std::string wordOf(std::string_view verdict) { return strf("%s.png", verdict); }

}  // namespace

void ResultScreen::prepareVerdict(bool won) {
    const std::string_view verdict = verdictOf(won);
    textureCache().prefetch({groundOf(verdict), lightOf(verdict), wordOf(verdict)});
}

ResultScreen::ResultScreen(LLJson answer, eBattleType type, eGameSceneInitType initType)
    : answer_(std::move(answer)), type_(type), initType_(initType) {}

Node* ResultScreen::addVerdict(std::string_view verdict, float drop) {
    ui::picture(groundOf(verdict)).pin(kBottom).in(this);
    Node* light = ui::picture(lightOf(verdict)).at(kTop, 0, -drop).in(this);
    ui::picture(wordOf(verdict)).at(light->position()).in(this);
    return light;
}

void ResultScreen::leave(eGameSceneInitType initType, const LLJson& answer) {
    // `exchange` sets the flag and hands back its old value in one step, so a late callback or a
    // second tap finds it set and does nothing.
    if (!std::exchange(leaving_, true)) leaveBattle(initType, answer);
}

// The pointer leads into the link's own table; the caller doesn't own it.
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
    // A loss with no entry goes home without the answer. A hook takes precedence over
    // `withAnswer`, which matters only where there is none.
    const auto& returns = battleLink().lossReturns;
    const auto found = returns.find(initType_);
    if (found == returns.end()) return leave(kSceneInitHome);
    if (found->second.goOn) return goOn(found->second.goOn);
    leave(initType_, found->second.withAnswer ? answer_ : LLJson());
}

}  // namespace drel
