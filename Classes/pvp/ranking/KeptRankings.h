// The last answer of each leaderboard, kept for the length of a login.
#pragma once

#include <map>

#include "core/LLJson.h"
#include "core/player/FeatureState.h"

namespace drel {

class KeptRankings {
public:
    // Null when there is none.
    LLJson get(int board) const {
        const auto found = boards_.find(board);
        return found != boards_.end() ? found->second : LLJson();
    }
    void set(int board, LLJson answer) { boards_[board] = std::move(answer); }

private:
    std::map<int, LLJson> boards_;
};

inline KeptRankings& keptRankings() { return loginState<KeptRankings>(); }

}  // namespace drel
