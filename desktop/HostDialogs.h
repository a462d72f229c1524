// What a phone's host shows over the game in its own views: the question before leaving, and the bulletin.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace drel::desktop {

inline constexpr const char* kExitQuestion = "确定要退出游戏吗?";

class HostDialogs {
public:
    // One question at a time; leaving runs `onLeave`, if the program has said how.
    void askToExit(std::function<void()> onLeave);

    // The bulletin in place of a web view: its text, scrolled, under a close button.
    void showBulletin(const std::string& text);

private:
    void afterSceneChange(const char* name, std::function<void()> show);

    WeakRef<Node> question_;
    WeakRef<Node> bulletin_;
    Owner owner_;
};

}  // namespace drel::desktop
