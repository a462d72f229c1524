// The world chat: the last lines of everyone on the server, asked for again every ten seconds while the screen shows,
// and a line of the player's own for a horn.
#pragma once

#include <string>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "social/chat/LLChartMgr.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLChartLayer : public Layer {
public:
    static constexpr float kGap = 8;  // between two lines

    // Null without a manager.
    static LLChartLayer* create(LLChartMgr* manager);

    explicit LLChartLayer(LLChartMgr* manager);

    void updateChat();
    void talkBtnOnTouched();
    void showInputForChat();
    void requestForChatSend(const std::string& text);

    // A line's node: the name, "说:" after it, and the words flowing on after them. Empty for no line.
    Node* createRecordCell(const LLChatObj* line) const;

    LLScrollView* view() const { return view_; }
    const std::string& pendingText() const { return pending_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    RefPtr<LLChartMgr> manager_;
    Server server_{kNetworkFailureNoComma};
    RefPtr<Label> hornCount_;
    RefPtr<LLScrollView> view_;
    RefPtr<Label> empty_;
    std::string pending_;
};

// How many spaces are as wide as the words in front of a line, so that its words start after them.
int leadingSpacesFor(std::string_view name);

}  // namespace drel
