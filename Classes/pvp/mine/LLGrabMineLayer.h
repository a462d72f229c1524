// The rob screen: other players' mines that are being dug, the ordinary ones or the foes', with what a rob can gain
// and whether the mine is protected; a rob is a fight against the mine's owner, and when the day's robs are used up
// one more can be bought.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "pvp/mine/MineFrame.h"

namespace drel {

class LLGrabMineLayer;

class LLGrabMineCell : public MineRow {
public:
    static LLGrabMineCell* create(const LLJson& record, LLGrabMineLayer* owner) {
        return drel::create<LLGrabMineCell>(record, owner);
    }

    LLGrabMineCell(const LLJson& record, LLGrabMineLayer* owner);

    // Shows the protection of the record: the countdown, or the rob button.
    void refreshState(const LLJson& record);

    int robId() const { return robId_; }

private:
    void grabBtnOnTouched();

    int robId_ = 0;
    WeakRef<LLGrabMineLayer> owner_;
    RefPtr<LLCellMenu> rob_;
    RefPtr<Label> protectCaption_;
    RefPtr<Label> protectTime_;
};

class LLGrabMineLayer : public Layer {
public:
    enum ListKind { kNormal = 1, kEnemy = 2 };

    // Null for a null answer.
    static LLGrabMineLayer* create(const LLJson& answer);

    explicit LLGrabMineLayer(const LLJson& answer);

    void requestRob(int robId);
    void requestRobWithBuyTime();
    bool isCanRob() const { return robsLeft_ > 0; }
    void setBuyRobId(int robId) { buyRobId_ = robId; }
    void showBuyRobTimesAlert();
    void requestForRefresh();
    void requestForList(ListKind kind);

    int listKind() const { return kind_; }
    int robsLeft() const { return robsLeft_; }
    const LLJson& shownList() const { return list_; }

    void returnBtnOnTouched();

protected:
    void onExit() override;

private:
    void createSc(const LLJson& list);
    void successGetRefresh(const LLJson& answer);
    void createRobFight(const LLJson& answer);
    void showRobMsg();
    void refresh();
    void fixMineTime(int seconds);
    void sendList(ListKind kind);

    Server server_{kNetworkFailure};
    int kind_ = kNormal;
    int shownKind_ = kNormal;
    LLJson list_;
    int robsLeft_ = 0;
    int totalRobs_ = 0;
    int cost_ = 0;
    int buyRobId_ = 0;
    LLJson reward_;
    RefPtr<Label> counter_;
    RefPtr<LLScrollView> view_;
    RefPtr<Label> emptyNote_;
    std::vector<RefPtr<LLGrabMineCell>> rows_;
};

}  // namespace drel
