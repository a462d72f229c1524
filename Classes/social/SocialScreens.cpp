/*
 * Registers the chat, friend, message and invitation screens with the hub. Friends and messages
 * are built from the answer to their own request, while the chat is filled through the login's
 * chat manager and its layer reads from there. The invitations open with no data at all.
 */
#include "social/SocialScreens.h"

#include "hub/Screens.h"
#include "social/chat/LLChartLayer.h"
#include "social/friends/LLFriendCtrLayer.h"
#include "social/invite/LLFriendInviteLayer.h"
#include "social/message/LLMessageLayer.h"
#include "ui/layout/TopBar.h"

namespace drel {

void addSocialScreens(Screens& screens) {
    using enum ScreenRow::Way;
    LLChartMgr::sendChatDateLine();
    // The callbacks are set before the request, because the manager tells whichever pair it holds
    // when the answer comes. The asker is their target, so once it has gone neither is called.
    const auto fetchChat = [](const Owner& asker, std::function<void()> ready, auto refused) {
        worldChat().setGetChartListCallFunc(&asker, std::move(ready), std::move(refused));
        worldChat().requestChartList();
    };
    screens.add({.type = kLayerChat, .way = fetch, .fetch = fetchChat, .pictures = {ui::kListBackground}},
                [] { return LLChartLayer::create(&worldChat()); });
    screens.add({.type = kLayerFriend, .way = request, .action = "friend", .pictures = {ui::kListBackground}},
                [](const Opening& opening) {
                    // Each opening gets a new manager filled from the fresh answer, unlike the
                    // chat's, which is shared.
                    LLFriendMgr* manager = LLFriendMgr::create();
                    manager->init(opening.answer);
                    return LLFriendCtrLayer::create(manager);
                });
    screens.add({.type = kLayerMessage, .way = request, .action = "message", .pictures = {ui::kListBackground}},
                [](const Opening& opening) {
                    LLMessageLayer* box = LLMessageLayer::create();
                    box->loadMsgList(opening.answer);
                    return box;
                });
    screens.add(kLayerFriendInvite, LLFriendInviteLayer::create);
}

}  // namespace drel
