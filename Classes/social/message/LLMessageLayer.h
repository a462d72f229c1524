// The message box: the system's messages with their rewards, friend requests, reports of fights and letters, on four
// tabs. A reward is claimed, a request answered and a letter replied to from its row.
#pragma once

#include <string>
#include <vector>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/layout/TopBar.h"
#include "ui/list/JsonTable.h"

namespace drel {

class LLMessageLayer : public Layer {
public:
    // The kinds of messages, by their "type".
    enum MessageType { kSystem = 1, kFriendRequest = 2, kFight = 3, kLetter = 4 };
    // The tabs, in their order on the bar.
    enum Tab { kAll = 0, kFights = 1, kFriends = 2, kSystemTab = 3 };
    // A message's "rewardstate".
    enum RewardState { kNothingToDo = 0, kOpen = 1, kClaimed = 2 };

    static constexpr int kMessageEid = 64101;

    static LLMessageLayer* create() { return drel::create<LLMessageLayer>(); }

    LLMessageLayer();

    void loadMsgList(const LLJson& answer);
    void requestForMegList();

    void handleGetReward(unsigned id);
    void handleMakeFriendMsg(unsigned id);
    void showInputForSendMsg(unsigned frid);
    void requestForAgreeFriend(unsigned id) { answerRequest(id, true); }
    void requestForDisagreeFriend(unsigned id) { answerRequest(id, false); }
    void requestForLetterToFriend();

    void showTab(Tab tab);

    // The system's messages with a reward to claim first, the rest after them, each in the order given.
    static std::vector<LLJson> sortedMsg(const std::vector<LLJson>& messages);
    // Those that a tab shows, in the order that it shows them.
    static std::vector<LLJson> classifyMsgByType(Tab tab, const std::vector<LLJson>& messages);

    const std::vector<LLJson>& allMessages() const { return all_; }
    ui::JsonTable* table() const { return table_; }
    const std::string& pendingLetter() const { return pendingLetter_; }

private:
    void buildRow(LLTableViewCell& row, const LLJson& message);
    void cellBtnOnTouched(const LLJson& message);
    void answerRequest(unsigned id, bool agrees);
    void removeSelectedMsg();
    void setRewardState(unsigned id, int state);
    void loadData();

    Server server_{kNetworkFailureNoComma};
    std::vector<LLJson> all_;
    std::vector<LLJson> shown_;  // the tab's, in the order first shown
    LLJson selected_;
    unsigned recipient_ = 0;
    std::string pendingLetter_;
    Tab tab_ = kAll;
    RefPtr<ui::Tabs> tabs_;
    RefPtr<ui::JsonTable> table_;
};

}  // namespace drel
