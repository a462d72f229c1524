// The panels of the campaign and the PvP tab: eight entrances, each with its state under its picture.
#pragma once

#include <span>

#include "engine/scene/Layer.h"
#include "ui/Callbacks.h"

namespace drel {

// Takes every touch but those of the tabs while it is open; one outside its frame closes it.
class LLNavigationAlert : public Layer {
public:
    struct Entrance;

    // Runs as soon as the panel is told to close.
    void setCallfunc(const Owner& owner, TapHandler onDismissal) { onDismissal_ = {owner, std::move(onDismissal)}; }

    void dissmiss(bool animated);

    bool onTouchBegan(const Touch& touch) override;

protected:
    // Row by row; the places left over say that more is to come.
    explicit LLNavigationAlert(std::span<const Entrance> entrances);

private:
    void addButton(const Entrance& entrance, int place);
    void btnOnTouched(const Entrance& entrance);

    RefPtr<Node> frame_;
    OwnedCallback<> onDismissal_;
    bool isClosing_ = false;
};

class LLNavigationZhengzhanAlert : public LLNavigationAlert {
public:
    LLNavigationZhengzhanAlert();
};

class LLNavigationZhengbaAlert : public LLNavigationAlert {
public:
    LLNavigationZhengbaAlert();
};

}  // namespace drel
