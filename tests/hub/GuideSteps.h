// Steps that play the new-player guide as a player does: touching only the middle of each hole that it opens.
#pragma once

#include <functional>
#include <utility>

#include "hub/guide/LLGameGuideMgr.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "tests/support/Tester.h"

namespace drel {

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
                if (tester_.isShown("speed_up_btn_1.png") && tester_.isShown("dark.png")) {
                    const Rect button = tester_.rectOf("speed_up_btn_1.png");
                    tester_.tap(button.center());
                }
                if (tester_.isShown("cardback.png")) tester_.tap(tester_.rectOf("cardback.png").center());
                if (tester_.isShown(kContinue)) tester_.tap(tester_.rectOf(kContinue).center());
                return guide().currentMask() != nullptr;
            },
            400, here);
    }

private:
    using Shown = std::pair<unsigned, unsigned>;
    static constexpr double kSettle = 0.6;
    static constexpr const char* kContinue = "点击屏幕任意位置继续";

    Tester& tester_;
    Shown last_{~0u, ~0u};
};

}  // namespace drel
