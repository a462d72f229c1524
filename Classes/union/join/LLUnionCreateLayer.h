// Founding a union: a name of at most five characters, for 500 gold or 5,000,000 silver as the server decides.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace drel {

class LLUnionCreateLayer : public Layer {
public:
    static constexpr int kLongestName = 5;  // characters
    static constexpr int kGoldPrice = 500;
    static constexpr int kSilverPrice = 5000000;

    static LLUnionCreateLayer* create() { return drel::create<LLUnionCreateLayer>(); }

    LLUnionCreateLayer();

    void createBtnOnTouched();
    void requestForCreate();
    void returnBtnOnTouched();

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailureNarrow};
    RefPtr<EditBox> name_;
};

}  // namespace drel
