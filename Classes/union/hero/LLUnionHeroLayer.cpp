#include "union/hero/LLUnionHeroLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/FeatureState.h"
#include "core/player/LLGameManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/TouchRules.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// The hero picked before a fight, on whom the strip opens again after it.
struct ChosenHero {
    int index = 0;
};

}  // namespace
namespace {

constexpr float kBarBottomFromTop = 220;

}  // namespace

LLUnionHeroLayer::LLUnionHeroLayer(const LLJson& answer)
    : heroes_(answer["heroes"].toInts()),
      levelLimit_(answer["lvlimit"].toInt()),
      unionLevel_(answer["guildlv"].toInt()),
      freeTimes_(answer["freetimes"].toInt()) {
    const Size window = winSize();
    LLTools::addCardGround(*this);
    ui::topBar(*this, "神将录", [this] { returnBtnOnTouched(); });

    // "挑战神将获得 N 点军资, P 概率掉落该武将碎片", the two values between the words.
    const float lineY = window.height - kBarBottomFromTop - 20 - 12;
    // Side by side: at 120 left of the middle and at the middle the two values would stand on "获得" and "点军资,".
    ui::row({ui::label("挑战神将获得", 24), ui::label(answer["attribute"].toText(), 28, palette::kValue),
             ui::label("点军资,", 24), ui::label(answer["probability"].toText(), 28, palette::kValue),
             ui::label("概率掉落该武将碎片", 24)},
            6)
        .anchor(kCenter)
        .at(window.width / 2, lineY)
        .in(this);
    auto* limit = ui::label("开启条件:势力等级", 24).anchor(kLeft).at(pointWithPlank(50, lineY - 30)).in(this);
    ui::label(answer["lvlimit"].toText(), 24, palette::kValue).anchor(kLeft).after(limit, 5);

    // Below the union's level it is grey and takes no touch; the challenge refuses by itself too.
    auto* fight = ui::button("挑 战", 32, {120, 60}, [this] { battleBtnOnTouched(); })
                      .enabled(unionLevel_ >= levelLimit_)
                      .at(window.width / 2, window.height * 0.22f)
                      .in(this);

    const float bottom = fight->bounds().top();
    const float top = limit->bounds().y - 4;
    std::vector<std::string> pictures;
    for (int tid : heroes_) pictures.push_back(tid > 0 ? strf("b_%d0.png", tid) : std::string());
    strip_ = ui::put(create<ui::SnapStrip>(Size{kDesignWidth, std::max(top - bottom, 1.0f)}, kStep, pictures,
                                           kMostSelectable))
                 .at(pointWithPlank(0, bottom))
                 .in(this);
    strip_->select(loginState<ChosenHero>().index);
    loginState<ChosenHero>().index = 0;
    setTouchPriority(touch_priority::kList);
    setSwallowsTouches(false);
    setTouchEnabled(true);

    // Where the chat button rests beside the frame, the frame starts to its right.
    const Rect place{{window.width / 2 - 300, 100}, {600, 64}};
    const std::vector<std::string> tries{answer["freetimes"].toText(), answer["paytimes"].toText(),
                                         answer["cost"].toText()};
    const auto layOut = [place, tries](Node& row, float inset) {
        row.removeAllChildren();
        auto* frame = ui::panel("touming_frame.png", {place.width - inset, place.height})
                          .anchor(kBottomLeft)
                          .at(place.x + inset, place.y)
                          .in(&row);
        // Side by side: at 220 from the line's start the paid tries would stand on "(免费) +".
        ui::row({ui::label("剩余次数:", 24, palette::kValue), ui::label(tries[0], 24, palette::kValue),
                 ui::label("(免费) +", 24, palette::kValue), ui::label(tries[1], 24, palette::kValue),
                 ui::label("(付费)   付费挑战:元宝", 24, palette::kValue), ui::label(tries[2], 24, palette::kValue)},
                4)
            .fit(frame->width() - 20)
            .at(10, 32)
            .in(frame);
    };
    layOut(*ui::cornerRow(layOut).in(this), 0);
}

bool LLUnionHeroLayer::onTouchBegan(const Touch&) { return true; }

void LLUnionHeroLayer::onTouchEnded(const Touch&) { strip_->snap(); }

void LLUnionHeroLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

void LLUnionHeroLayer::battleBtnOnTouched() {
    if (unionLevel_ < levelLimit_) {
        LLTools::showAlertBar(strf("需要势力等级达到%d才能挑战", levelLimit_));
        return;
    }
    // A list without that general reads as general 0, which the server refuses.
    const int index = std::max(strip_->selected(), 0);
    const int tid = index < std::ssize(heroes_) ? heroes_[index] : 0;
    server_.call("guildchallengehero", {{"type", freeTimes_ != 0 ? 1 : 2}, {"targettid", tid}})
        .paying()
        .then([index](LLJson answer) {
            loginState<ChosenHero>().index = index;
            if (LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypeUnionHero, kSceneInitUnionHero)) {
                LLGameManager::replaceScene(LLBattleScene::create(battle));
            }
        });
}

void LLUnionHeroLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

}  // namespace drel
