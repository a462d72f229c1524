/*
 * Builds two pages that share nothing but their base class. The first fills its texts and button
 * from the slice in reload(), and a press goes through btnOnTouched() to requestReceived(), which
 * claims the grain and then switches the button off. The second lays out a table, a progress bar
 * and reward pictures from fixed texts in init(), and its reload() only refills the table and sets
 * the bar to 0.
 */
#include "activity/pages/SimplePages.h"

#include "activity/centre/ActivityState.h"
#include "engine/base/Format.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

// The time and the button hang 54 and 110 below this, at 686 and 630, so moving it moves the whole
// group.
constexpr float kMessageTop = 740;

}  // namespace

bool LLActivity_1::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    auto* background = ui::picture("act50000_bg.png").at(pageCentre()).in(this);
    message_ = ui::label("", 24).box(420, 70).anchor(kTopLeft).at(60, kMessageTop).in(background);
    time_ = ui::label("", 20, palette::kValue).anchor(kBottomLeft).at(280, kMessageTop - 54).in(background);
    button_ = ui::pictureButton("act1_btn.png", [this] { btnOnTouched(); }).at(280, kMessageTop - 110).in(background);
    button_->setDisabledImage(ui::picture("act1_btn.png"));
    // Stays off until reload() finds a state of 1.
    button_->setEnabled(false);
    return true;
}

void LLActivity_1::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    // With no data the page keeps the texts and button state it already has.
    if (slice.isNull() || slice.empty()) return;
    eid_ = slice["eid"].toInt();
    reward_ = slice["reward"].toInt();
    state_ = slice["state"].toInt();
    // The tag carries the id to btnOnTouched(), which claims with it.
    button_->setTag(eid_);
    time_->setText(slice["time"].toText());
    button_->setEnabled(state_ == 1);
    message_->setText(strf("大哥为国为民，这%d点粮草是我们一点心意，请收下吧!", reward_));
}

void LLActivity_1::btnOnTouched() {
    if (state_ != 1) return;
    requestReceived(button_->tag());
}

void LLActivity_1::requestReceived(int eid) {
    claim(eid, kNetworkFailureNoComma).then([this] {
        LLTools::showAlertBar(strf("恭喜大哥,得到 %d 粮草", reward_));
        // state_ stays 1 after the claim, so it is the disabled button that stops a second press.
        button_->setEnabled(false);
        activityState().setIsGetFood(true);
        // The centre's list keeps the state it came with: a page built again from it offers the grain again, and the
        // server refuses a second claim.
    });
}

bool LLActivity_12::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    auto* background = ui::picture("act_bg2.png").at(pageCentre()).in(this);
    const Size room = background->size();
    // Three quarters of the background at a window height of 960, and more on a taller one: at
    // 1136 the factor is 0.75 * 1136 / 960 = 0.8875.
    const float frameHeight = 0.75f * room.height * winSize().height / 960;
    auto* frame = ui::panel("act_c9_bg1.png", {0.9f * room.width, frameHeight}).centered().in(background);
    const Size inner = frame->size();

    // The column heads, then the rows, then the day's activeness and its rewards, from the top down.
    constexpr float kColumns[] = {80, 220, 360, 500};
    constexpr const char* kHeads[] = {"任务名称", "活跃度", "进度", "操作"};
    const float headY = inner.height - 40;
    for (int column = 0; column < 4; ++column) {
        auto* head = ui::picture("act_12_tableitembg.png").at(kColumns[column], headY).in(frame);
        ui::label(kHeads[column], 28, palette::kCaption).fit(head->width() - 8).centered().in(head);
    }
    // Keeps 300 for the heads above and the lines below, but never goes under 150. An inner height
    // of 700 gives a table of 400, with its bottom at 660 - 30 - 400 = 230.
    const float tableHeight = std::max(inner.height - 300, 150.0f);
    table_ = ui::table<int>({{0, headY - 30 - tableHeight}, {576, tableHeight}}, {576, 50},
                            [](LLTableViewCell& row, const int&) {
                                const float y = 25;
                                ui::label("斗阵任务", 24, palette::kSand).at(80, y).in(row);
                                ui::label("+10", 24, palette::kSand).at(220, y).in(row);
                                ui::label("10/15", 24, palette::kSand).at(360, y).in(row);
                                ui::picture("act_12_go_btn.png").at(500, y).in(row);
                            })
                 .in(frame);
    const float tableBottom = headY - 30 - tableHeight;
    ui::row({ui::label("今日活跃度", 24, palette::kValue), ui::label("100/100", 24, palette::kValue),
             ui::label("(每天0点刷新)", 24, palette::kValue)},
            8)
        .at(kBottomLeft, 30, tableBottom - 26)
        .in(frame);
    auto* track = ui::picture("act_12_processbar_bg.png").at(kBottom, 0, tableBottom - 70).in(frame);
    bar_ = ui::progressBar("act_12_processbar.png").centered().in(track);
    // The four pictures stand at 20, 40, 60 and 80 percent of the width; the number is also their
    // tag.
    for (int reward = 1; reward <= 4; ++reward) {
        auto* button =
            ui::picture("act_12_reward_get_btn.png").tag(reward).at({0.2f * reward, 0}, 0, tableBottom - 120).in(frame);
        ui::label("100活跃", 20, palette::kValue).below(button, 2);
    }
    return true;
}

void LLActivity_12::reload() {
    LLActivity::reload();
    // Only the number of records matters, since the row builder ignores their values.
    std::vector<int> rows(kRows);
    table_->show(rows);
    bar_->setPercentage(0);
}

}  // namespace drel
