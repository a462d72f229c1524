/*
 * Takes a sweep from the choice of a count to its result. Each step of the count ends in
 * changeLabelState, which bounds it by the fights left and the player's current food before
 * redrawing. The count goes to the server as "cleartask"; a success updates the campaign data,
 * shows the log and then calls back, while a refusal for a full bag goes to the failure callback.
 * The level is noted before the request, because the result compares it with the level held when
 * its dialog is built.
 */
#include "campaign/story/LLSaodangAlert.h"

#include <algorithm>
#include <cmath>

#include "campaign/story/LLTaskManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/LLSmallAlertMgr.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr int kMostSweeps = 20;
constexpr Size kFrame{560, 440};
constexpr Size kResultFrame{574, 500};
constexpr Size kButton{156, 66};

Point dialogCentre() { return {winSize().width / 2, winSize().height * 0.55f}; }

std::string cardNames(const LLJson& cards) {
    std::string names;
    for (LLJson card : cards) {
        if (!names.empty()) names += ",";
        names += LLCardDataFactory::Instance()->getCardData(card["iid"].toInt(), 1, 0, 0)->getCardName();
    }
    return names;
}

}  // namespace

// With 30 fights left, 100 food and 6 food a sweep, the first bound is 20 and the food lowers it
// to 100 / 6 = 16. Negative food counts as none and gives 0. The test on the cost also keeps a
// zero out of the division.
int sweepMaximum(int fightsLeft, int food, int foodPerSweep) {
    int maximum = std::min(kMostSweeps, fightsLeft);
    if (foodPerSweep > 0) maximum = std::min(maximum, std::max(food, 0) / foodPerSweep);
    return maximum;
}

// The maximum is applied last and so wins over the 1: against 16, a count of 25 gives 16 and -4
// gives 1, but a maximum of 0 gives 0.
int clampSweepCount(int count, int maximum) { return std::min(std::max(count, 1), maximum); }

LLSaodangAlert* LLSaodangAlert::create(const std::string& stageName, int chapterId, int stageId, int foodPerSweep,
                                       int fightsLeft, int type) {
    if (fightsLeft <= 0) return nullptr;
    return drel::create<LLSaodangAlert>(stageName, chapterId, stageId, foodPerSweep, fightsLeft, type);
}

LLSaodangAlert::LLSaodangAlert(const std::string& stageName, int chapterId, int stageId, int foodPerSweep,
                               int fightsLeft, int type)
    : LLAlertLayerNew(kFrame, dialogCentre()),
      stageId_(stageId),
      chapterId_(chapterId),
      type_(type),
      foodPerSweep_(foodPerSweep),
      fightsLeft_(fightsLeft),
      count_(fightsLeft) {
    NinePatch* panel = frame();
    const Node* title = addTitlePicture("task_saodangtitle.png", 60);
    // Edge gaps of 10, 16 and 18, not 30, 40 and 30: those push the food row, 80 below the box, onto the buttons.
    const Node* name = ui::label(stageName, 28, palette::kValue).fit(480).below(title, 10);
    const Node* caption = ui::label("选择要扫荡的次数:", 24).below(name, 16);
    NinePatch* box = ui::panel("info_frame.png", {200, 50}).below(caption, 18);
    countLabel_ = ui::label(0, 36, palette::kValue).centered().in(box);

    const Node* minusOne = ui::pictureButton("buyitem_minbtn1.png", [this] { step(-1); }).before(box, 10);
    ui::pictureButton("buyitem_minbtn2.png", [this] { step(-10); }).before(minusOne, 10);
    Node* plusOne = ui::pictureButton("buyitem_addbtn1.png", [this] { step(1); }).after(box, 10);
    Node* plusTen = ui::pictureButton("buyitem_addbtn2.png", [this] { step(10); }).after(plusOne, 10);
    // changeLabelState hides these two once the count stands at the maximum. The lowering buttons
    // stay, as the clamp catches a step below 1.
    raises_ = {plusOne, plusTen};

    const Node* food = ui::picture("food.png").at(box->x() - 110, box->y() - 80).in(panel);
    const Node* foodCaption = ui::label("粮草总消耗:", 24, palette::kCaption).anchor(kLeft).after(food, 8);
    totalLabel_ = ui::label(0, 28, palette::kValue).anchor(kLeft).after(foodCaption, 8);

    dismissButton("取 消", 32, kButton).atFraction(0.24, 0.2).in(panel);
    ui::button("确 定", 32, kButton, [this] { requestForClear(); }).atFraction(0.76, 0.2).in(panel);
    // Has to come last, since it writes to both labels and the raising buttons. It also brings the
    // starting count, which is all the fights left, down to what may be swept.
    changeLabelState();
}

void LLSaodangAlert::step(int by) {
    count_ += by;
    changeLabelState();
}

void LLSaodangAlert::changeLabelState() {
    const int maximum = sweepMaximum(fightsLeft_, player().getFood(), foodPerSweep_);
    count_ = clampSweepCount(count_, maximum);
    for (Node* raise : raises_) raise->setVisible(count_ < maximum);
    countLabel_->setText(std::to_string(count_));
    // Widened before the multiplication, so that a high cost cannot overflow an int.
    totalLabel_->setText(std::to_string(std::int64_t{count_} * foodPerSweep_));
}

void LLSaodangAlert::requestForClear() {
    levelBefore_ = player().getLevel();
    server_.call("cleartask", {{"taskid", stageId_}, {"times", count_}, {"btaskid", chapterId_}, {"type", type_}})
        .onRefusal([this](LLJson answer) { failToClear(answer); })
        .then([this](LLJson answer) { successToClearTask(answer); });
}

void LLSaodangAlert::successToClearTask(const LLJson& answer) {
    // Has to precede the onSwept_ callback: the stage list responds to that by reading the chapter
    // again from the task manager.
    taskManager().updateTaskInfoAfterFight(answer, chapterId_, stageId_, type_);
    if (LLSaodangRetAlert* result = LLSaodangRetAlert::create(answer, levelBefore_)) result->show();
    player().setShouldReloadEquipCard(true);
    player().setShouldReloadRoleCard(true);
    // The callback could drop the last reference to this dialog, and close() still needs it.
    const RefPtr<LLSaodangAlert> keep(this);
    std::exchange(onSwept_, {})(stageId_);
    close();
}

void LLSaodangAlert::failToClear(const LLJson& answer) {
    const int code = answer["code"].toInt();
    // Any other refusal leaves the dialog open with its count, and the callback is not told.
    if (code != kCodeRoleBagFull && code != kCodeEquipBagFull) return;
    const RefPtr<LLSaodangAlert> keep(this);
    onFailure_(code);
    close();
}

std::vector<std::string> sweepLogLines(const LLJson& answer, int levelBefore, int levelNow) {
    std::vector<std::string> lines;
    std::int64_t exp = 0;
    std::int64_t silver = 0;
    int cards = 0;
    int round = 0;
    for (LLJson log : answer["logs"]) {
        exp += log["exp"].toInt();
        silver += log["silver"].toInt();
        cards += static_cast<int>(log["cards"].size());
        lines.push_back(strf("第%d次扫荡,获得%d经验,获得%d银币,获得卡牌:%s", ++round, log["exp"].toInt(),
                             log["silver"].toInt(), cardNames(log["cards"])));
    }
    // The totals are complete only after the loop, so the summary is built here and then inserted
    // ahead of the rounds.
    std::string summary = strf("大哥,共进行%d次扫荡,总计获得%d经验,%d银币,%d件战利品", round, exp, silver, cards);
    if (levelNow > levelBefore) summary = strf("%s,等级从%d级提升至%d级", summary, levelBefore, levelNow);
    lines.insert(lines.begin(), summary);
    return lines;
}

float sweepLogLineHeight(float drawnWidth, float width) {
    constexpr float kLineHeight = 40;
    // Written as negations so that a NaN also ends in the height of a single line.
    if (!(width > 0) || !(drawnWidth > 0)) return kLineHeight;
    // Text 1200 wide in a width of 514 gives floor(2.33) = 2, so 2 * 40 + 40 = 120. A text of
    // exactly 514 already counts as two lines, 80.
    return std::floor(drawnWidth / width) * kLineHeight + kLineHeight;
}

LLSaodangRetAlert* LLSaodangRetAlert::create(const LLJson& answer, int levelBefore) {
    if (answer.isNull()) return nullptr;
    return drel::create<LLSaodangRetAlert>(answer, levelBefore);
}

LLSaodangRetAlert::LLSaodangRetAlert(const LLJson& answer, int levelBefore)
    : LLAlertLayerNew(kResultFrame, dialogCentre()) {
    setOpacity(kDarkDimming);
    addCloseButton();
    addTitle("扫荡结果详情", 30, palette::kValue, 50);

    const float width = kResultFrame.width - 60;
    std::vector<Node*> lines;
    for (const std::string& line : sweepLogLines(answer, levelBefore, player().getLevel())) {
        Label* label = ui::label(line, 28, palette::kSand).get();
        // Must be measured before box() wraps the label, because the estimate takes the width of
        // the text on one line.
        const float height = sweepLogLineHeight(label->width(), width);
        // Never lower than the wrapped text, which would be cut off.
        ui::put(label).box(width);
        ui::put(label).box(width, std::max(height, label->height()));
        lines.push_back(label);
    }
    const Rect area{{(kResultFrame.width - width) / 2, 10}, {width, kResultFrame.height - 90}};
    ui::scrollStack(area, lines, ui::between(10)).in(frame());
}

}  // namespace drel
