#include "social/SocialScreens.h"

#include "core/player/LLPlayerManager.h"
#include "hub/Screens.h"
#include "social/chat/LLChartLayer.h"
#include "social/friends/LLFriendCtrLayer.h"
#include "social/invite/LLFriendInviteLayer.h"
#include "social/message/LLMessageLayer.h"

namespace drel {

void addSocialScreens(Screens& screens) {
    using enum ScreenRow::Way;
    screens.add({kLayerChat, chat}, [] { return LLChartLayer::create(player().getChatMgr()); });
    screens.add({kLayerFriend, request, "friend"}, [](const Opening& opening) {
        LLFriendMgr* manager = LLFriendMgr::create();
        manager->init(opening.answer);
        return LLFriendCtrLayer::create(manager);
    });
    screens.add({kLayerMessage, request, "message"}, [](const Opening& opening) {
        LLMessageLayer* box = LLMessageLayer::create();
        box->loadMsgList(opening.answer);
        return box;
    });
    screens.add(kLayerFriendInvite, LLFriendInviteLayer::create);
}

}  // namespace drel
