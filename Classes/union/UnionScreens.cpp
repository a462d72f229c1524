#include "union/UnionScreens.h"

#include "hub/Screens.h"
#include "union/chat/LLUnionChatLayer.h"
#include "union/home/LLUnionHomeLayer.h"
#include "union/join/LLUnionCreateLayer.h"
#include "union/join/LLUnionJoinLayer.h"
#include "union/manage/LLUnionManageLayer.h"
#include "union/members/LLUnionMemberLayer.h"
#include "union/shop/LLUnionExchangeLayer.h"
#include "union/worship/LLUnionWorshipLayer.h"

namespace drel {

void addUnionScreens(Screens& screens) {
    screens.add(kLayerUnionMain, [] { return LLUnionLayer::create(); });
    screens.add(kLayerUnionCreate, [] { return LLUnionCreateLayer::create(); });
    screens.add(kLayerUnionJoin, [](const Opening& opening) { return LLUnionJoinLayer::create(opening.answer); });
    screens.add(kLayerUnionHome, [](const Opening& opening) { return LLUnionHomeLayer::create(opening.answer); });
    screens.add(kLayerUnionMember, [](const Opening& opening) { return LLUnionMemberLayer::create(opening.answer); });
    screens.add(kLayerUnionManage, [](const Opening& opening) { return LLUnionManageLayer::create(opening.answer); });
    screens.add(kLayerUnionCheck, [](const Opening& opening) { return LLUnionCheckLayer::create(opening.answer); });
    screens.add(kLayerUnionRanking, [](const Opening& opening) { return LLUnionRankingLayer::create(opening.answer); });
    screens.add(kLayerUnionChat, [](const Opening& opening) { return LLUnionChatLayer::create(opening.answer); });
    screens.add(kLayerUnionWorship, [](const Opening& opening) { return LLUnionWorshipLayer::create(opening.answer); });
    screens.add(kLayerUnionShop, [](const Opening& opening) { return LLUnionExchangeLayer::create(opening.answer); });
}

}  // namespace drel
