// One event of the adventure: its missions in fighting order, the current one fought for food or passed for a tip,
// the reward for clearing them all, and the event's lifetime, after which the player goes back to the explore screen.
#pragma once

#include <vector>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLSmallAlertMgr.h"
#include "ui/effect/Countdown.h"

namespace drel {

class Label;
class LLScrollView;
class LLTableViewCell;

class LLAdventureEventLayer : public Layer {
public:
    // Never null.
    static LLAdventureEventLayer* create(LLJson answer) { return drel::create<LLAdventureEventLayer>(answer); }

    explicit LLAdventureEventLayer(LLJson answer);

    // Takes the members that the record has, and lays the cells out afresh.
    void loadData(const LLJson& record);

    // The food of the first mission whose "dunid" is the id; 0 when none is.
    int useFoodOfTask(int id) const;

    int secondsLeft() const { return time_.secondsLeft(); }
    LLScrollView* list() const { return list_; }

private:
    LLTableViewCell* createTaskCell(const LLJson& mission, int index);
    LLTableViewCell* createRewardCell();
    LLTableViewCell* createDeadlineCell();
    void updateTime(int seconds);
    void tryLeave();
    void challengeBtnClicked(int missionId);
    void xiaofeiBtnOnTouched();
    void giveupBtnOnTouched();
    void receivedRewardBtnOnTouched();
    void backBtnOnTouched();
    ServerCall ask(const char* action);
    void requestFight();
    void requestXiaofei();
    void requestGiveUp();
    void requestReward();
    void successForFight(const LLJson& answer);

    int missionId_ = 0;
    LLJson missions_;
    LLJson clearReward_;
    int bribePrice_ = 0;
    bool claimable_ = false;
    int level_ = 0;
    RefPtr<LLScrollView> list_;
    std::vector<RefPtr<Node>> cells_;
    RefPtr<Label> countdown_;
    ui::Countdown time_{*this};
    bool asking_ = false;
    LLSmallAlertMgr prompts_;
    Server server_{kNetworkFailure};
};

}  // namespace drel
