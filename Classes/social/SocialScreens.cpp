#include "social/SocialScreens.h"

#include "core/player/LLPlayerManager.h"
#include "hub/Screens.h"
#include "social/chat/LLChartLayer.h"

namespace drel {

void addSocialScreens(Screens& screens) {
    screens.add(kLayerChat, [] { return LLChartLayer::create(player().getChatMgr()); });
}

}  // namespace drel
