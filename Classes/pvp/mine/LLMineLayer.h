// The crystal mines' entrance, with their rules and the ways to dig and to rob. It and the two screens behind it take
// each other's place in the hub's content area.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

class LLMineLayer : public Layer {
public:
    static LLMineLayer* create() { return drel::create<LLMineLayer>(); }

    // The rules' lines: the elements of an array, or the lines of a text.
    static std::vector<std::string> ruleLines();

    LLMineLayer();

    void digBtnOnTouched();
    void robBtnOnTouched();

    // Puts the screen in the place of the one shown, in its parent.
    static void replace(Node& shown, Node* next);

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
};

}  // namespace drel
