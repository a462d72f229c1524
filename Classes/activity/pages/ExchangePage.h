// The weekly exchange: rows that turn the cards that the player puts in their slots into a reward.
#pragma once

#include "activity/centre/LLActivity.h"
#include "engine/draw/NinePatch.h"
#include "engine/draw/Sprite.h"
#include "model/card/LLBaseCardData.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLActivity_2_new;

// One row of the exchange. It shows the needs and the reward and judges whether the supplied cards
// suffice, but hands each touch to the page, which keeps the cards.
class LLActivity_2_Cell : public NinePatch {
public:
    virtual bool init(const CardArray& needs, LLBaseCardData* reward, LLScrollView* list, LLActivity_2_new* page,
                      int eid, int times, int totalTimes);
    virtual bool getIsFit() const { return fit_; }
    virtual int getEid() const { return eid_; }
    // 1 while exchanges are left, 0 once they are used up.
    virtual int getState() const { return state_; }
    virtual int getCurTimes() const { return times_; }
    virtual int getTotalTimes() const { return totalTimes_; }

    void loadData(const CardArray& haves);

    // Whether a supplied card meets a required one.
    static bool fits(const LLBaseCardData& need, const LLBaseCardData& have);
    static bool isEmptySlot(const LLBaseCardData& card);

private:
    // The controls of one need, at the same index in slots_ as the need in needs_.
    struct Slot {
        RefPtr<LLCellMenu> icon;
        RefPtr<Label> name;
        RefPtr<Label> count;
    };

    // A plain pointer, because the page holds its cells by reference count and a counted pointer
    // back would keep both alive.
    LLActivity_2_new* page_ = nullptr;
    CardArray needs_;
    std::vector<Slot> slots_;
    RefPtr<Label> rewardName_;
    RefPtr<Label> rewardCount_;
    RefPtr<LLCellMenu> exchange_;
    int eid_ = 0;
    int state_ = 0;
    int times_ = 0;
    int totalTimes_ = 0;
    // Set by loadData() alone, so it is false until the first call and on a finished row.
    bool fit_ = false;
};

class LLActivity_2_new : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void sourceBtnOnTouced(LLBaseCardData* need, int row, int slot);
    void targetBtnOnTouched(LLBaseCardData* reward);
    void exchangeBtnOnTouched(LLActivity_2_Cell& cell);

    // What the player holds of an item: silver and gold are the player's own values.
    int holding(int itemId) const;

    const std::vector<CardArray>& haves() const { return haves_; }

private:
    void addCellsToTable();
    void showCanChooseCards();
    void replaceCard(const CardArray& selection);
    void requestForExchange(int eid);
    void successGetExchange(const LLJson& answer);
    void clearVector();

    // The item holdings as read in init(), lowered by each exchange.
    Json::Value items_;
    // Indexed by row, then slot. haves_ has the same shape, with empty slots for cards not chosen.
    std::vector<CardArray> needs_;
    std::vector<CardArray> haves_;
    std::vector<RefPtr<LLActivity_2_Cell>> cells_;
    int touchedRow_ = -1;
    int touchedSlot_ = -1;
    // Tells successGetExchange() which row the answer belongs to.
    int exchangingRow_ = -1;
    // Counted, since the need is used again after the bag has answered.
    RefPtr<LLBaseCardData> touchedNeed_;
    RefPtr<Node> panel_;
    RefPtr<LLScrollView> list_;
};

}  // namespace drel
