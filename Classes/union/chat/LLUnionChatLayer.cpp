#include "union/chat/LLUnionChatLayer.h"

#include <algorithm>

#include "core/tools/Sounds.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kBarBottomFromTop = 220;
constexpr float kFontSize = 24;

}  // namespace

LLUnionChatLayer::LLUnionChatLayer(const LLJson& answer) {
    ui::listScreen(*this, "势力聊天", [this] { returnBtnOnTouched(); });
    const Size window = winSize();
    ui::panel("common_frame3.png", {620, window.height - 425})
        .anchor(kTop)
        .at(window.width / 2, window.height - kBarBottomFromTop - 10)
        .in(this);
    ui::button("说 话", 32, {146, 67}, [this] { talkBtnOnTouched(); })
        .at(pointWithPlank(kDesignWidth - 120, 140))
        .in(this);

    const float left = pointWithPlank(30, 0).x;
    const Rect area{{left, 200}, {window.width - 2 * left, window.height - kBarBottomFromTop - 15 - 200}};
    view_ = ui::scrollView(
                {{area.origin().x + 20, area.origin().y + 20}, {area.size().width - 40, area.size().height - 30}})
                .in(this);
    reload(answer);
    every("poll", kPollSeconds, [this] { refreshTalkInfo(); });
}

void LLUnionChatLayer::onExit() {
    server_.withdraw();
    poll_.withdraw();
    Layer::onExit();
}

// The first line lowest, and the view rests on the first lines. The content grows with the lines, so that those past
// the view can be scrolled to (at the view's size they would lie outside it, out of reach); a redraw keeps the
// distance from the first line that the player scrolled to.
void LLUnionChatLayer::reload(const LLJson& answer) {
    const float fromFirst = view_->getContentOffset().y;
    view_->getContainer()->removeAllChildren();
    const LLJson list = answer["list"];
    const int count = list.isArray() ? list.size() : 0;
    const float width = view_->width();
    view_->setContentSize({width, std::max(view_->height(), kBand * count + kBand / 2)});
    for (int i = 0; i < count; ++i) {
        const LLJson line = list[i];
        const float y = kBand * (i + 1);
        auto* name =
            ui::label(line["username"].toText(), kFontSize, palette::kAzure).anchor(kTopLeft).at(10, y).in(view_);
        ui::label("说:", kFontSize, palette::kValue).anchor(kTopLeft).after(name, 5);
        ui::label(line["content"].toText(), kFontSize, palette::kValue)
            .box(width - 20, 0)
            .anchor(kTopLeft)
            .at(10, y - 30)
            .in(view_);
    }
    view_->setContentOffset({0, std::clamp(fromFirst, view_->minContainerOffset().y, 0.0f)});
}

void LLUnionChatLayer::refreshTalkInfo() {
    // On a request of its own and without the waiting layer, so that it takes over no other answer and hides no
    // waiting layer that it didn't show.
    poll_.call("guildchat").privately().withoutWaiting().then([this](LLJson answer) { reload(answer); });
}

void LLUnionChatLayer::talkBtnOnTouched() {
    auto* input = LLInputAlert::create();
    // The screen sounds the confirm again, after the dialog's own button.
    input->onSend(*this, [this](const std::string& text) {
        LLTools::playButtonEffect();
        sendTalk(text);
    });
    input->show();
}

void LLUnionChatLayer::sendTalk(const std::string& text) {
    server_.call("guildchatsend", {{"content", text}}).then([this](LLJson answer) {
        reload(answer);
        view_->setContentOffset({0, 0});  // back on the first lines
    });
}

void LLUnionChatLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

}  // namespace drel
