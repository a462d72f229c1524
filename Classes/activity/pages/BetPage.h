// The god of wealth's bet: a stake of gold rolls a win on five digits, while a ticker shows the other players' wins.
#pragma once

#include <array>
#include <deque>

#include "activity/centre/LLActivity.h"
#include "engine/draw/Sprite.h"
#include "ui/button/LLCellMenu.h"
#include "ui/dialog/LLNotouchLayerColor.h"
#include "ui/effect/Countdown.h"
#include "ui/effect/SheetHold.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLActivity_6 : public LLActivity {
public:
    static constexpr int kDigits = 5;
    static constexpr int kMostPending = 20;

    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void xiazhuBtnOnTouched();

    // The digits that a win rolls to: 0 or less is 00000, beyond 99999 is 99999.
    static std::array<int, kDigits> getRewardNumArray(int reward);

    // Keeps the newest, at most `kMostPending`.
    static void addRecords(std::deque<std::string>& pending, const LLJson& records);

    bool isRolling() const { return blocker_ != nullptr; }
    const std::deque<std::string>& pending() const { return pending_; }
    int secondsLeft() const { return countdown_.secondsLeft(); }
    // The time panel as it reads: "1 天 1 小时 1 分钟 1 秒".
    std::string timeShown() const;
    const std::array<int, kDigits>& digits() const { return values_; }

protected:
    void onExit() override;

private:
    void createTimeLabel();
    void reloadTimeLabel(int days, int hours, int minutes, int seconds);
    void showTime(int seconds);
    void endEvent();
    void requestForXiaZhu();
    void successToGetXiaZhuReward(const LLJson& answer);
    void runAnimaiton();
    void showMoneyAnimation(int digit);
    void endMoneyAnimation(int digit, Sprite* old);
    void schedultotimer();
    void showAnimationResult();
    void requestForRecords();
    std::string getRecords();
    void updateRecrodLabels();
    void updatePlayerGold();
    void showRechargeAlert();

    ui::SheetHold digitSheet_{"ui_num_word"};
    ui::Countdown countdown_{*this};
    Server polls_;
    int eid_ = 0;
    int stake_ = 0;
    int most_ = 0;
    int times_ = 1;
    int reward_ = 0;
    bool endsAfterRoll_ = false;

    std::array<Point, kDigits> rests_{};
    std::array<RefPtr<Sprite>, kDigits> sprites_{};
    std::array<int, kDigits> values_{};
    std::array<int, kDigits> targets_{};
    std::array<double, kDigits> steps_{};
    int timerRuns_ = 0;
    int stopped_ = 0;

    std::deque<std::string> pending_;
    RefPtr<LLScrollView> ticker_;
    RefPtr<Node> counter_;
    RefPtr<Node> digitWindow_;
    RefPtr<Node> timePanel_;
    RefPtr<Label> stakeLabel_;
    RefPtr<Label> mostLabel_;
    RefPtr<Label> goldLabel_;
    RefPtr<LLNotouchLayerColor> blocker_;
};

}  // namespace drel
