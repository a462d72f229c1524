// The emperor's audience, with its box for five days in a row; and the month's sign-in calendar.
#pragma once

#include "activity/centre/LLActivity.h"
#include "ui/button/LLCellMenu.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLActivity_17 : public LLActivity {
public:
    static constexpr int kDays = 5;
    static constexpr const char* kBackground = "act_bg50700.png";

    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void visitAttendCallback();
    void boxCallback();

private:
    void initDaysInfo(Node* panel);
    void successGetReward(const LLJson& answer);
    void successGetBoxReward(const LLJson& answer);

    std::vector<RefPtr<Sprite>> dots_;
    std::vector<Point> dotPlaces_;
    RefPtr<Label> emperor_;
    RefPtr<LLCellMenu> box_;
    RefPtr<LLCellMenu> attend_;
    RefPtr<Sprite> light_;
};

class LLActivity_18;

// A day of the calendar.
class LLActivity_18_Cell : public Sprite {
public:
    // 0 signed, 1 not yet, 2 claimable for a VIP level, 3 claimable.
    static int kindOf(const LLJson& day);

    virtual bool init(const LLJson& day, int index, LLScrollView* list, LLActivity_18* page);
    void signBtnOnTouched();
    int kind() const { return kind_; }

private:
    LLActivity_18* page_ = nullptr;
    int cardId_ = 0;
    int index_ = 0;
    int kind_ = 0;
};

class LLActivity_18_RuleLayer : public LLAlertLayerNew {
public:
    LLActivity_18_RuleLayer();
};

class LLActivity_18 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void requestReward(int day);
    void ruleBtnOnTouched();

    // Rows of five, the first at the top.
    static int rowsFor(int days) { return (days + 4) / 5; }

private:
    void createScrollView();

    RefPtr<Label> title_;
    RefPtr<Label> count_;
    RefPtr<LLScrollView> calendar_;
    int eid_ = 0;
    int claimedDay_ = -1;
};

}  // namespace drel
