#include "union/UnionScreens.h"

#include "hub/Screens.h"
#include "union/home/LLUnionHomeLayer.h"
#include "union/join/LLUnionCreateLayer.h"
#include "union/join/LLUnionJoinLayer.h"

namespace drel {

void addUnionScreens(Screens& screens) {
    screens.add(kLayerUnionMain, [] { return LLUnionLayer::create(); });
    screens.add(kLayerUnionCreate, [] { return LLUnionCreateLayer::create(); });
    screens.add(kLayerUnionJoin, [](const Opening& opening) { return LLUnionJoinLayer::create(opening.answer); });
    screens.add(kLayerUnionHome,
                [](const Opening& opening) -> Node* { return LLUnionHomeLayer::create(opening.answer); });
}

}  // namespace drel
