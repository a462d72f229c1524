// The base of the full-screen layers that own the back key.
#pragma once

#include "engine/scene/Layer.h"

namespace drel {

class LLBaseLayer : public Layer {
public:
    LLBaseLayer() { setBackKeyEnabled(true); }

    // Asks the host for its exit confirmation.
    void onBackKey() override;
};

}  // namespace drel
