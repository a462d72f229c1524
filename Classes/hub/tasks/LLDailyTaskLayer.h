// The day's tasks: accept one, go and do it, claim its reward, or pay to finish or redraw them; and the four chests
// that the day's activity points open.
#pragma once

#include <array>
#include <string>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/list/Lists.h"

namespace drel {

class LLCellMenu;

struct DailyTask {
    enum State { kOffered = 0, kAccepted = 1, kDone = 2 };

    int id = 0;
    int state = kOffered;
    int goTo = 0;  // see `LLDailyTaskLayer::goToOtherView`
    int rewardId = 0;
    int rewardCount = 0;
    std::string name;
    std::string description;
    int progress = 0;
    int goal = 0;
    int activity = 0;

    static DailyTask from(const LLJson& row);
};

class LLDailyTaskLayer : public Layer {
public:
    // From the answer of "dailyquests"; null for a null answer.
    static LLDailyTaskLayer* create(const LLJson& answer);

    explicit LLDailyTaskLayer(const LLJson& answer);

    // Everything anew, from any answer of the same shape.
    void reload(const LLJson& answer);

    void acceptDailyTask(int taskId);
    void taskReward(int taskId);

    // Opens the screen where a task of that type is done. Types without a screen do nothing.
    static void goToOtherView(int type);

private:
    struct Chest {
        int eid = 0;
        int state = 0;  // 0 closed, 1 can be opened, 2 opened
        LLJson reward;
        RefPtr<LLCellMenu> button;
        RefPtr<Node> glow;
    };

    void addHeader();
    void addButtonWithPrice(Node* box, const char* title, float x, RefPtr<Label>& price, TapHandler onTap);
    void buildRow(LLTableViewCell& row, const DailyTask& task);
    void showChest(Chest& chest);
    void rewardBtnOnTouched(int index);
    void requestForFinish();
    void requestForRefresh();
    void reloadAndSay(const LLJson& answer, const char* toast);

    Server server_{kNetworkFailureNarrow};
    RefPtr<ProgressBar> activityBar_;
    RefPtr<Label> activityPoints_;
    RefPtr<Label> taskCount_;
    RefPtr<Label> finishPrice_;
    RefPtr<Label> refreshPrice_;
    std::array<Chest, 4> chests_;
    RefPtr<ui::RecordTable<DailyTask>> table_;
};

}  // namespace drel
