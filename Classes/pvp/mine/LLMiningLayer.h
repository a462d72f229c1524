// The dig screen: the mines of each grade, locked until a level or a VIP level, one of which is dug at a time on a
// clock, protected from robbery while it is dug, and whose yield is collected when the time is up; and the record of
// who robbed the player.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "pvp/mine/MineFrame.h"

namespace drel {

class LLMiningLayer;

// A mine's row: what it shows follows the dig state (0 locked, 1 idle, 2 digging, 3 finished) and, while digging,
// the protection state (1 may be protected, 2 protected, 3 protection over).
class LLMiningCell : public MineRow {
public:
    enum DigState { kLocked = 0, kIdle = 1, kDigging = 2, kFinished = 3 };
    enum ProtectState { kMayProtect = 1, kProtected = 2, kProtectionOver = 3 };

    static LLMiningCell* creat(const LLJson& record) { return drel::create<LLMiningCell>(record); }

    explicit LLMiningCell(const LLJson& record);

    int getMineid() const { return mineId_; }
    void setTarLayer(LLMiningLayer* layer);

    void startMining(int seconds);
    void startProtectd(int seconds, int protectionState);
    void getMineResultDone();
    void refreshLastTime();
    void fixLastTimeOnEnterForegroud(int seconds);
    void cellControl();

    int digState() const { return digState_; }
    int protectState() const { return protectState_; }
    int digSeconds() const { return digSeconds_; }
    int protectSeconds() const { return protectSeconds_; }

private:
    void miningBtnOnTouched();
    void receivBtnOnTouched();
    void protectBtnOnTouched();

    int mineId_ = 0;
    WeakRef<LLMiningLayer> owner_;
    int digState_ = kLocked;
    int protectState_ = kMayProtect;
    int digSeconds_ = 0;
    int protectSeconds_ = 0;
    RefPtr<Label> duration_;
    RefPtr<Label> lock_;
    RefPtr<Label> digCaption_;
    RefPtr<Label> digTime_;
    RefPtr<Label> protectCaption_;
    RefPtr<Label> protectTime_;
    RefPtr<LLCellMenu> dig_;
    RefPtr<LLCellMenu> receive_;
    RefPtr<LLCellMenu> protect_;
};

class LLMiningLayer : public Layer {
public:
    static LLMiningLayer* create(const LLJson& answer) { return drel::create<LLMiningLayer>(answer); }

    explicit LLMiningLayer(const LLJson& answer);

    void requestForMining(int mineId);
    void requestForReceiveCrystal(int mineId);
    void requestForProtect(int mineId, int type);
    bool isCanDig() const { return digsLeft_ > 0; }

    int digsLeft() const { return digsLeft_; }
    LLMiningCell* rowOf(int mineId) const;

    void returnBtnOnTouched();
    void recordBtnOnTouched();

protected:
    void onExit() override;

private:
    void minedigTimeUpdate();
    void showCounter();

    Server server_{kNetworkFailure};
    LLJson mines_;
    int totalTimes_ = 0;
    int digsLeft_ = 0;
    int protectMine_ = 0;
    RefPtr<Label> counter_;
    std::vector<RefPtr<LLMiningCell>> rows_;
};

}  // namespace drel
