// The union's chat room: its latest lines, asked for again every ten seconds while the screen shows, and a button to
// say something.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLUnionChatLayer : public Layer {
public:
    static constexpr double kPollSeconds = 10;
    static constexpr float kBand = 80;  // the height of one line

    static LLUnionChatLayer* create(const LLJson& answer) { return drel::create<LLUnionChatLayer>(answer); }

    explicit LLUnionChatLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void refreshTalkInfo();
    void talkBtnOnTouched();
    void sendTalk(const std::string& text);
    void returnBtnOnTouched();

    LLScrollView* view() const { return view_; }

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailureNoComma};
    Server poll_{kNetworkFailureNoComma};
    RefPtr<LLScrollView> view_;
};

}  // namespace drel
