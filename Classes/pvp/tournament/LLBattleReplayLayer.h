// The battles of one tournament match, each with a button that plays it again: the throne's list, and the hegemony's
// with the two players and their score above it.
#pragma once

#include <optional>

#include "core/GameSceneInitType.h"
#include "core/net/Server.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

namespace tournament {

// One battle of the list: the two sides, who won it, and its id.
struct ReplayLine {
    std::string first;
    std::string second;
    std::string winner;
    int id = 0;
};

// The score of the whole match: the players and the battles each has won.
struct ReplayScore {
    std::string first;
    std::string second;
    int firstWins = 0;
    int secondWins = 0;
};

class ReplayDialog : public LLAlertLayerNew {
public:
    int getGroupId() const { return groupId_; }
    void setGroupId(int id) { groupId_ = id; }
    eGameSceneInitType initType() const { return initType_; }

    struct Look;

protected:
    ReplayDialog(const Look& look, const std::vector<ReplayLine>& lines, const std::optional<ReplayScore>& score,
                 eGameSceneInitType initType);

private:
    void showBattle(int battleId);

    Server server_;
    eGameSceneInitType initType_;
    int groupId_ = 0;
};

}  // namespace tournament

// The throne's, from a "thronebattlelog" answer.
class LLBattleReplayLayer : public tournament::ReplayDialog {
public:
    static LLBattleReplayLayer* create(const LLJson& answer) { return drel::create<LLBattleReplayLayer>(answer); }
    explicit LLBattleReplayLayer(const LLJson& answer);
};

// The hegemony's, from a "competebattlelog" answer; the replay comes back under the init type given.
class LLHegemonyReplayLayer : public tournament::ReplayDialog {
public:
    static LLHegemonyReplayLayer* create(const LLJson& answer, eGameSceneInitType initType) {
        return drel::create<LLHegemonyReplayLayer>(answer, initType);
    }
    LLHegemonyReplayLayer(const LLJson& answer, eGameSceneInitType initType);
};

}  // namespace drel
