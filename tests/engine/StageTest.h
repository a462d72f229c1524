// A fixture for the engine's own tests: an empty running scene, and time stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace drel {

class StageTest : public testing::Test {
protected:
    StageTest() { director().replaceScene(Scene::create()); }
    ~StageTest() override { director().shutDown(); }

    static Scene& scene() { return *director().runningScene(); }

    template <class T = Node, class... Arguments>
    static T* staged(Arguments&&... arguments) {
        T* node = create<T>(std::forward<Arguments>(arguments)...);
        scene().addChild(node);
        return node;
    }

    static void pass(double seconds, double frame = 1.0 / 30) {
        for (; seconds > kTimeMargin; seconds -= frame) director().update(std::min(frame, seconds));
    }

    static void tap(Point point) {
        input().touches().began(0, point);
        input().touches().ended(0, point);
    }
};

}  // namespace drel
