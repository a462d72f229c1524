/*
 * Lets the player pick a game server. The constructor lays out the button of the last server and
 * an empty scroll view, and reload fills both from the server's answer. A touch on either kind of
 * button ends in serviceBtnOnTouched, which stores the choice in LLAccount, runs the callback and
 * closes the popup.
 */
#include "platform/login/LLServerAlertLayer.h"

#include <cmath>

#include "core/store/LLAccount.h"
#include "engine/base/Format.h"
#include "ui/button/Buttons.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr Size kButtonSize{220, 50};
constexpr Size kLastButtonSize{240, 60};
constexpr float kPanelTop = 100;  // below the last server's row

}  // namespace

ServerEntry ServerEntry::from(const LLJson& record) {
    return {record["service"].toInt(), record["name"].toText(), record["state"].toInt()};
}

// A state other than 1 or 2 gives an empty string, which addServer takes to mean that no picture
// is added.
std::string LLServerAlertLayer::stateMark(int state) {
    return state == 1 || state == 2 ? strf("server_state_%d.png", state) : "";
}

LLServerAlertLayer::LLServerAlertLayer() : LLAlertLayerNew(kFrameSize) {
    const Size frame = kFrameSize;
    addCloseButton(50, 40);

    lastButton_ = ui::nodeButton(ui::panel("common_blackframe.png", kLastButtonSize),
                                 [this] {
                                     // The id starts at -1, so the button does nothing until
                                     // reload has brought a last server. An id of 0 counts as a
                                     // server.
                                     if (last_.id >= 0) serviceBtnOnTouched(last_);
                                 })
                      .at(frame.width * 0.53f, frame.height - 55)
                      .in(this->frame());
    lastName_ = ui::label("空", 28, palette::kValue).centered().in(lastButton_);
    ui::picture("lastlogin.png").scale(1.2).before(lastButton_, 4);
    ui::picture("server_state_1.png").scale(1.2).after(lastButton_, 4);

    const Size panelSize{frame.width - 40, frame.height - kPanelTop - 20};
    auto* panel = ui::panel("common_blackframe.png", panelSize).anchor(kTop).at(kTop, 0, -kPanelTop).in(this->frame());
    auto* title = ui::picture("all_server.png").scale(1.2).at(kTop, 0, -28).in(panel);
    // The view takes the height that is left below the title. The panel is 540 by 380, which makes
    // the view 500 wide.
    const Size viewSize{panelSize.width - 40, title->position().y - title->bounds().height / 2 - 14};
    servers_ = ui::put(LLScrollView::create(viewSize)).at(20, 10).in(panel);
    servers_->setDirection(LLScrollViewDirection::vertical);
}

void LLServerAlertLayer::reload(const LLJson& list) {
    if (list.isNull() || list.empty()) return;

    // An answer without a usable last server leaves the button as it was, while the list below is
    // still rebuilt.
    if (const LLJson last = list["lastlogin"]; last.isObject() && !last.empty()) {
        last_ = ServerEntry::from(last);
        // A long name shrinks to its button.
        ui::setTextWithin(*lastName_, last_.name, kLastButtonSize.width - 20);
    }

    std::vector<ServerEntry> servers;
    for (const LLJson record : list["services"]) servers.push_back(ServerEntry::from(record));
    const Size view = servers_->getViewSize();
    const float lines = std::ceil(static_cast<float>(servers.size()) / 2);
    // Rounded up, 7 servers take 4 lines, or 360. The content is never lower than the view: the
    // places are counted down from its top, so a short list still begins at the upper edge.
    const Size content{view.width, std::max(lines * kLineHeight, view.height)};
    // The buttons of an earlier reload go first, or the new ones would lie on top of them.
    servers_->getContainer()->removeAllChildren();
    servers_->setContentSize(content);
    for (std::size_t index = 0; index < servers.size(); ++index) {
        const float line = static_cast<float>(index / 2);
        const float x = content.width * (index % 2 == 0 ? 0.25f : 0.75f);
        addServer(servers[index], {x, content.height - (line + 0.5f) * kLineHeight});
    }
    servers_->scrollToStart();
}

void LLServerAlertLayer::addServer(const ServerEntry& server, Point place) {
    auto* button =
        ui::nodeButton(ui::panel("common_frame5.png", kButtonSize), [this, server] { serviceBtnOnTouched(server); })
            .at(place)
            .in(servers_);
    // 12 left of the middle and at most 150 wide: centred, a long name ran under the state mark at the right end.
    ui::label(server.name, 26, palette::kValue).centered(-12).fit(kButtonSize.width - 70).in(button);
    if (const std::string mark = stateMark(server.state); !mark.empty()) {
        ui::picture(mark).pin(kRight, 4).in(button);
    }
}

void LLServerAlertLayer::serviceBtnOnTouched(const ServerEntry& server) {
    LLAccount* account = LLAccount::Instance();
    account->setServiceId(server.id);
    account->setService(server.name);
    if (onChosen_) onChosen_();
    // Closing comes last, since the callback and the entry referred to both belong to this popup
    // or its buttons.
    close();
}

}  // namespace drel
