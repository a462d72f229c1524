// The union dungeon's chapter last opened, whose stages the stage list shows and fights report, for the login.
#pragma once

#include "core/player/FeatureState.h"

namespace drel {

struct UnionChapter {
    int id = 0;
};

inline int& unionChapterId() { return loginState<UnionChapter>().id; }

}  // namespace drel
