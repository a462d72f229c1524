// Steps that play the new-player guide as a player does: touching only the middle of each hole that it opens.
#pragma once

#include <functional>
#include <utility>

#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/Director.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "tests/support/Tester.h"

namespace drel {

// The guide runs but waits for a won fight, so that it shows nothing: for how screens behave while it runs.
inline void runGuideWithoutMasks() {
    player().setGuideRunning(true);
    guide().setGuideTaskId(2);
    guide().setStepIdx(5);
}

class GuideWalk {
public:
    using Here = Tester::Here;

    explicit GuideWalk(Tester& tester) : tester_(tester) {}

    // Waits for the guide's next mask, lets what lies under it come to rest, and touches the middle of its hole. What
    // is given runs just before the touch.
    Point tapHole(const std::function<void()>& before = {}, Here here = Here::current()) {
        LLGuiderMaskLayer* mask = nextMask(here);
        tester_.wait(kSettle);
        tester_.untilBannersGone();
        if (before) before();
        const Point middle = mask->getCanTouchRect().center();
        tester_.tap(middle);
        return middle;
    }

    // The step on show means that control: the middle of its hole and the finger's tip lie on it, and the chat button,
    // which takes touches before the mask, lies outside the hole.
    void expectPointsAt(const Thing& control, Here here = Here::current()) {
        const LLGuiderMaskLayer* mask = guide().currentMask();
        ASSERT_NE(mask, nullptr) << here.line();
        const Rect hole = mask->getCanTouchRect();
        const Rect target = tester_.rectOf(control, here);
        const std::string where = control.describe() + ", line " + std::to_string(here.line());
        EXPECT_TRUE(target.contains(hole.center())) << where;
        EXPECT_TRUE(target.contains(mask->fingerTip())) << where;
        EXPECT_TRUE(tester_.rectOf("common_chat.png", here).intersection(hole).isEmpty()) << where;
    }

    // The guide's mask of the step that it showed last; null before the first.
    LLGuiderMaskLayer* nextMask(Here here = Here::current()) {
        LLGuiderMaskLayer* mask = nullptr;
        tester_.until(
            [&] {
                mask = guide().currentMask();
                const Shown shown{guide().getGuideTaskId(), guide().getStepIdx()};
                if (!mask || mask->getCanTouchRect().width <= 0 || shown == last_) return false;
                last_ = shown;
                return true;
            },
            Tester::kPatience, here);
        return mask;
    }

    // The opening words, the name that the dice gave, and the first of the three generals.
    void startOut(Here here = Here::current()) {
        tester_.until([] { return guide().currentMask() != nullptr; }, Tester::kPatience, here);
        tester_.tap(Point(320, 300));
        tester_.tap("确 定", here);
        tester_.tap(Thing("选 他").nth(0), here);
    }

    // A guided fight from its start to the home screen: the lesson of the speed button, if there is one, and the
    // cards of the win screen.
    void fightThrough(Here here = Here::current()) {
        tester_.until(
            [&] {
                if (tester_.isShown("dark.png")) {
                    tester_.tap(tester_.nodeOf<LLGuiderMaskLayer>()->getCanTouchRect().center());
                }
                if (tester_.isShown("cardback.png")) tester_.tap(tester_.rectOf("cardback.png").center());
                if (tester_.isShown(kContinue)) tester_.tap(tester_.rectOf(kContinue).center());
                return guide().currentMask() != nullptr;
            },
            kLongestFight, here);
    }

    // One thing that the guide asks for, whatever it is: the words, the name, a general, a fight, a result to close,
    // or the hole of the step on show.
    void advance(Here here = Here::current()) {
        if (director().runningScene()->tag() == kSceneTagBattle) return fightThrough(here);
        LLGuiderMaskLayer* mask = guide().currentMask();
        if (dynamic_cast<LLGuiderMaskLayer2*>(mask)) return tester_.tap(Point(320, 300));
        if (tester_.isShown("setname_title.png")) return tester_.tap("确 定", here);
        if (tester_.isShown("选 他")) return tester_.tap(Thing("选 他").nth(0), here);
        if (tester_.isShown("获得物品详情")) return tester_.tap("common_closebtn.png", here);
        if (!mask && guide().getGuideTaskId() == 3) return tester_.tap(Point(320, 300));  // the drawn card
        const Rect hole = nextMask(here)->getCanTouchRect();
        if (guide().getGuideTaskId() == 7 && guide().getStepIdx() == 3) {
            tester_.wait(kSettle);
            return tester_.drag({hole.x + 88, hole.center().y}, hole.center());
        }
        tester_.wait(kSettle);
        tester_.untilBannersGone();
        tester_.tap(hole.center());
    }

    // After a relaunch the same step may show again.
    void forget() { last_ = {~0u, ~0u}; }

private:
    using Shown = std::pair<unsigned, unsigned>;
    static constexpr double kSettle = 0.6;
    // Game seconds; the guided fights take less than a minute, and one of absurd troops is given up.
    static constexpr double kLongestFight = 120;
    static constexpr const char* kContinue = "点击屏幕任意位置继续";

    Tester& tester_;
    Shown last_{~0u, ~0u};
};

}  // namespace drel
