/*
 * Shows a chapter's stages as rows that open to their costs, gains and drops, and turns taps into
 * requests. A row hands its stage id to the screen, which looks the stage up in its own copy of
 * the chapter, checks what the action needs, and then calls the task manager or opens the sweep
 * dialog. A sweep makes that copy stale, so it is read again before the row is refreshed. Normal
 * and elite chapters share all this code: CampaignKind supplies member pointers that pick the
 * matching progress and methods.
 */
#include "campaign/story/LLSubTaskLayer.h"

#include <algorithm>

#include "campaign/story/LLSaodangAlert.h"
#include "campaign/story/LLTaskMainLayer.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/intro/LLFunctionGuiderLayer.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/dialog/Toast.h"
#include "ui/effect/AnimationHelper.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kStageRow{640, 133};
constexpr Size kRewardRow{640, 270};
constexpr Size kTitle{620, 125};
constexpr float kTitleHeight = 140;
constexpr float kDescHeight = 180;
constexpr Size kButton{110, 55};
constexpr float kListBelowBar = 5;
constexpr float kListFromBottom = 100;  // on the hub's tab bar, which would hide the lowest 15 points at 85
constexpr int kSweepStars = 2;          // a sweep needs more
// Exclusive like the star limit: the check refuses levels up to 2, so 3 is the first that may
// sweep.
constexpr int kSweepVipLevel = 2;

// While the stage won equals the highest one, no row is marked, whatever nextStage holds. The
// member pointers in the kind choose between the values of the two campaigns.
bool isMarkedNext(const Stage& stage, const CampaignKind& kind) {
    const LLTaskManager& campaign = taskManager();
    return (campaignProgress().*kind.stageWon)() != (campaign.*kind.highestStage)() &&
           stage.id == (campaign.*kind.nextStage)();
}

}  // namespace

// The stage's row.

LLSubTaskCell::LLSubTaskCell(const Stage& stage, const CampaignKind& kind, Handler onFight, Handler onSweep)
    : stage_(stage) {
    setSize(kStageRow);
    setTitleHeight(kTitleHeight);
    setDescHeight(kDescHeight);
    addTitle(kind, std::move(onFight), std::move(onSweep));
}

void LLSubTaskCell::addTitle(const CampaignKind& kind, Handler onFight, Handler onSweep) {
    Node* title = ui::group(kTitle).anchor(kCenter).at(width() / 2, height() / 2).in(this);
    LLCellMenu* face = ui::nodeButton(ui::panel(kind.rowFrame, kTitle), {}).noZoom().silent().centered().in(title);
    setTitleNode(title);
    addTitleButton(face);

    ui::cardIcon(stage_.icon).scale(0.57).pin(kLeft, 14).in(title);
    ui::label(stage_.name, 28, palette::kValue).anchor(kLeft).fit(250).at(140, 92).in(title);
    const Node* fights = ui::label("挑战次数:", 22, palette::kCaption).anchor(kLeft).at(140, 55).in(title);
    left_ = ui::label(0, 22, palette::kValue).anchor(kLeft).after(fights, 4);
    allowed_ = ui::label(strf("/%d", stage_.fightsAllowed), 22, palette::kValue).anchor(kLeft).after(left_);
    const Node* level = ui::label("建议等级：", 22, palette::kCaption).anchor(kLeft).at(140, 22).in(title);
    ui::label(strf("%d级", stage_.suggestedLevel), 22, palette::kValue).anchor(kLeft).after(level, 4);
    // Fills in the 0 that left_ was created with. It needs allowed_ to exist already, because it
    // moves that label too.
    updateCount(stage_.fightsUsed);

    // Copied into the handlers, so that they do not reach back into this row for the id.
    const int id = stage_.id;
    LLCellMenu* fight = ui::button("开 战", 30, kButton, [onFight, id] { onFight(id); }).pin(kRight, 14).in(title);
    // The sweep button and the stars share the space left of the fight button, so a perfect stage
    // shows the button in place of its stars.
    if (stage_.isPerfect()) {
        ui::button("扫 荡", 30, kButton, [onSweep, id] { onSweep(id); }).before(fight, 12);
    } else {
        std::vector<Node*> stars;
        for (int star = 0; star < kFullStars; ++star) {
            stars.push_back(ui::picture(star < stage_.stars ? "task_star_h.png" : "task_star_n.png").scale(0.7));
        }
        // Half the button's width is taken off its centre to get its left edge, and the row of
        // stars ends 14 points before that.
        ui::row(stars, 4).anchor(kRight).at(fight->x() - fight->width() / 2 - 14, kTitle.height / 2).in(title);
    }
    if (isMarkedNext(stage_, kind)) {
        ui::picture("task_battle_sword1.png")
            .run(repeatForever(AnimationHelper::createAnimate("task_battle_sword", 1, 4, 0.1)))
            .above(fight, -16);
    }
}

// Redraws the counts alone. Stars, buttons and the sword stay as the constructor built them, while
// an opened description takes its values from the new stage the next time it is added.
void LLSubTaskCell::reloadValue(const Stage& stage) {
    stage_ = stage;
    updateCount(stage.fightsUsed);
}

void LLSubTaskCell::updateCount(int fightsUsed) {
    // Bounded on both sides: with 10 allowed, 12 used shows 0 left, and a negative number used
    // shows 10.
    left_->setText(std::to_string(std::max(stage_.fightsAllowed - std::max(fightsUsed, 0), 0)));
    // The allowed count follows directly behind the left one, whose width changes with its digits,
    // as from 10 to 9.
    allowed_->setX(left_->x() + left_->width());
}

void LLSubTaskCell::addDescSprite() {
    NinePatch* panel = LLTools::standarFrame({580, kDescHeight});
    // Kept in a member so that removeDescSprite can find the panel again when the row closes.
    description_ = ui::put(panel).anchor(kBottom).at(width() / 2, 0).in(this);
    const auto gain = [panel](std::string_view icon, std::string_view caption, int value, float y) {
        const Node* picture = ui::picture(icon).at(60, y).in(panel);
        const Node* label = ui::label(caption, 24, palette::kCaption).anchor(kLeft).after(picture, 8);
        ui::label(value, 24, palette::kValue).anchor(kLeft).after(label, 6);
    };
    gain("food.png", "粮草消耗:", stage_.food, 140);
    gain("exp.png", "通关经验:", stage_.exp, 98);
    gain("copper.png", "通关银币:", stage_.silver, 56);
    if (!stage_.drops.empty()) {
        const Node* caption = ui::label("机率掉落:", 20, palette::kHint).anchor(kLeft).at(330, 140).in(panel);
        std::vector<Node*> icons;
        for (int drop : stage_.drops) icons.push_back(ui::cardIcon(drop).scale(0.42));
        ui::row(icons, 6).anchor(kTopLeft).at(caption->x(), 122).fit(230).in(panel);
    }
    // The offset is empty, so the panel hops on the spot and comes to rest where it was placed.
    panel->run(jumpBy(0.8, {}, 20, 2));
}

void LLSubTaskCell::removeDescSprite() {
    // The test lets this run on a row that has no description at the moment.
    if (description_) description_->removeFromParent();
    description_ = nullptr;
}

// The reward's row.

LLSubTaskRewardCell::LLSubTaskRewardCell(const ChapterReward& reward, const CampaignKind& kind,
                                         std::function<void()> onClaim) {
    setSize(kRewardRow);
    NinePatch* panel = ui::panel(kind.rowFrame, {620, 265}).centered().in(this);
    const Node* heading = ui::picture("task_reward_title.png").at(kTop, 0, -26).in(panel);
    ui::label("(本章全部关卡三星通过)", 24, palette::kValue).below(heading, 2);
    NinePatch* goods = ui::panel("common_blackframe.png", {575, 177}).at(kBottom, 0, 100).in(panel);

    std::vector<Node*> cards;
    // Each card gets a slot of the same size, so that long names, shrunk to 118 points, keep to
    // their own column of 120.
    for (LLBaseCardData* card : ui::rewardCards(reward.goods)) {
        Node* place = ui::group({120, 150});
        ui::cardIcon(card).scale(0.56).at(kTop, 0, -58).in(place);
        ui::label(ui::nameWithCount(*card), 20, palette::kValue).fit(118).at(kBottom, 0, 14).in(place);
        cards.push_back(place);
    }
    ui::row(cards, 8).anchor(kLeft).fit(400, 160).at(16, goods->height() / 2).in(goods);

    // Read once, when the row is built. A claim does not have to update the button, since
    // successReward leaves the whole screen.
    const bool claimable = reward.state == ChapterReward::kClaimable;
    ui::button("领 取", 35, {130, 70}, std::move(onClaim))
        .tag(reward.id)
        .with([claimable](LLCellMenu& button) {
            button.setIsGraylPic(!claimable, {130, 70});
        })
        .pin(kRight, 20)
        .in(goods);
}

// The screen.

LLSubTaskLayer* LLSubTaskLayer::create(const Chapter& chapter, int type) {
    // A null result is harmless to the chapter list, because replaceScreen then leaves the current
    // screen in place.
    if (type != kTaskTypeNormal && type != kTaskTypeElite) return nullptr;
    return drel::create<LLSubTaskLayer>(chapter, CampaignKind::of(type));
}

// The chapter is copied, but the kind is held by reference and has to outlive the screen.
LLSubTaskLayer::LLSubTaskLayer(const Chapter& chapter, const CampaignKind& kind) : chapter_(chapter), kind_(kind) {
    LLTools::addLayerBg("common_bg2.png", this);
    ui::TopBar* bar = ui::topBar(*this, chapter.name);
    const LLCellMenu* close = bar->addCloseButton([this] { backBtnOnTouched(); }, 10);
    // Wider than the 496 points that its middle leaves up to the close button, a name would run into it; the game's
    // longest are 136.
    ui::setTextWithin(*bar->title(), chapter.name, 2 * (close->bounds().x - bar->width() / 2));

    const float barBottom = bar->y() - bar->height() / 2;
    list_ = LLDetailTableView::create(this, {kStageRow.width, barBottom - kListBelowBar - kListFromBottom});
    ui::put(list_.get()).at((winSize().width - kStageRow.width) / 2, kListFromBottom).in(this);
    list_->showRestingRowsClearOfCorner();
    // While the guide runs, the list takes no touches and its rows do not open, so the player
    // cannot wander off the guided path.
    const bool free = !player().shouldRunGuider();
    list_->setCanTouchedCell(free);
    list_->setTouchEnabled(free);
    list_->reloadData();

    // Needs the list to be filled, as it asks for one of its rows by index.
    showDefaultCell();
    if (kind.type == kTaskTypeNormal) checkFunctionIntroduction();
}

// A chapter without goods has no such row, and a claimed reward loses it. When present, it is the
// last row, so the index of a stage row is also its index in chapter_.stages.
bool LLSubTaskLayer::hasRewardRow() const {
    return !chapter_.reward.goods.empty() && chapter_.reward.state != ChapterReward::kClaimed;
}

int LLSubTaskLayer::numberOfCellsInTableView(LLDetailTableView*) {
    return static_cast<int>(chapter_.stages.size()) + (hasRewardRow() ? 1 : 0);
}

Size LLSubTaskLayer::cellSizeForTable(LLDetailTableView*, int index) {
    // The one index past the stages belongs to the reward: with 8 stages, rows 0 to 7 are stages
    // and row 8 is the reward.
    return index < std::ssize(chapter_.stages) ? kStageRow : kRewardRow;
}

LLDetailTableViewCell* LLSubTaskLayer::tableCellAtIndex(LLDetailTableView* list, int index) {
    // A row the list already holds is given back as it is, so its counts and its open description
    // are not built anew.
    if (LLDetailTableViewCell* row = list->cellAtIndex(index)) return row;
    if (index < std::ssize(chapter_.stages)) {
        auto* row = drel::create<LLSubTaskCell>(
            chapter_.stages[index], kind_, [this](int id) { fightBtnOnTouched(id); },
            [this](int id) { saodangBtnOnTouched(id); });
        row->setInScrollView(list);
        return row;
    }
    return drel::create<LLSubTaskRewardCell>(chapter_.reward, kind_, [this] { rewardBtnOnTouched(); });
}

// Null only for a chapter without stages. An unearned reward prefers the next stage, then the last
// one fought, then the first that is not perfect. Take stages 11, 12 and 13, with 11 fought last
// and 12 next: row 1 opens. If the next stage lies in another chapter, row 0 does.
std::optional<int> LLSubTaskLayer::defaultRow(const Chapter& chapter, const CampaignKind& kind) {
    const std::vector<Stage>& stages = chapter.stages;
    if (stages.empty()) return std::nullopt;
    const auto indexOf = [&](auto matches) -> std::optional<int> {
        const auto found = std::ranges::find_if(stages, matches);
        if (found == stages.end()) return std::nullopt;
        return static_cast<int>(found - stages.begin());
    };
    const LLTaskManager& campaign = taskManager();
    std::optional<int> row = indexOf([&](const Stage& stage) { return stage.id == campaign.getLastFightId(); });
    if (chapter.reward.state == ChapterReward::kNotEarned) {
        const int next = (campaign.*kind.nextStage)();
        // With no stage left to win, nextStage is ignored and the last stage fought keeps its
        // place.
        if ((campaignProgress().*kind.stageWon)() != (campaign.*kind.highestStage)()) {
            if (const auto nextRow = indexOf([&](const Stage& stage) { return stage.id == next; })) row = nextRow;
        }
        if (!row) row = indexOf([](const Stage& stage) { return !stage.isPerfect(); });
    } else if (chapter.reward.state == ChapterReward::kClaimable) {
        // The last stage stands directly above the reward row, so opening it leads the player to
        // the waiting reward.
        row = static_cast<int>(stages.size()) - 1;
    }
    // A claimed chapter that does not hold the last stage fought also ends up on its last stage.
    // The upper bound keeps the reward row from being chosen, which never opens.
    return std::clamp(row.value_or(static_cast<int>(stages.size()) - 1), 0, static_cast<int>(stages.size()) - 1);
}

void LLSubTaskLayer::showDefaultCell() {
    if (player().shouldRunGuider()) return;
    if (const std::optional<int> row = defaultRow(chapter_, kind_)) list_->onTouchCell(list_->dequeueCell(*row), false);
}

// The introduction of what the player's level has opened, once for each.
void LLSubTaskLayer::checkFunctionIntroduction() { LLFunctionGuiderLayer::showIfDue(); }

// The pointer leads into chapter_.stages and is good only until successSaodagn replaces the
// chapter. Null for an id that the chapter does not hold.
const Stage* LLSubTaskLayer::stageOf(int stageId) const {
    const auto found = std::ranges::find(chapter_.stages, stageId, &Stage::id);
    return found == chapter_.stages.end() ? nullptr : &*found;
}

void LLSubTaskLayer::fightBtnOnTouched(int stageId) {
    const Stage* stage = stageOf(stageId);
    if (!stage) return;
    // Food is checked before the fights, so a player short of both is offered food first.
    if (player().getFood() < stage->food) return prompts_.showBuyFoodAlert();
    if (stage->fightsLeft() <= 0) return LLTools::showAlertBar("大哥,挑战次数不足");
    taskManager().requestForFight(chapter_.id, stageId, kind_.type, {},
                                  {*this, [this](int code) { failToFight(code); }});
}

// The last two checks also guarantee the dialog a count of at least 1: a fight is left, and the
// food pays for one sweep. With 12 food and a cost of 6, sweepMaximum allows 2 if as many fights
// are left.
void LLSubTaskLayer::saodangBtnOnTouched(int stageId) {
    const Stage* stage = stageOf(stageId);
    if (!stage) return;
    if (stage->stars <= kSweepStars) return LLTools::showAlertBar("大哥,满星过关才能扫荡");
    if (player().getVipLv() <= kSweepVipLevel) return LLTools::showAlertBar("大哥,vip3才能进行扫荡");
    if (stage->fightsLeft() <= 0) return LLTools::showAlertBar("大哥,挑战次数不足");
    if (player().getFood() < stage->food) {
        LLTools::showAlertBar("大哥,粮草不足");
        // Goes through the same prompt as a refusal with this code, in addition to the message
        // above.
        return failToFight(kCodeTooLittleFood);
    }
    LLSaodangAlert* alert =
        LLSaodangAlert::create(stage->name, chapter_.id, stageId, stage->food, stage->fightsLeft(), kind_.type);
    if (!alert) return;
    // Both callbacks are set before the dialog is shown, so no answer can arrive without them.
    alert->onSwept(*this, [this](int id) { successSaodagn(id); });
    alert->setFailFightCallFunc(*this, [this](int code) { failToFight(code); });
    alert->show();
}

void LLSubTaskLayer::failToFight(int code) { prompts_.showAlertForCode(code); }

void LLSubTaskLayer::successSaodagn(int stageId) {
    // The dialog has updated the task manager before it calls back, so this copy holds the new
    // counts. From here on, pointers into the old stages are invalid.
    chapter_ = (taskManager().*kind_.visibleStages)(chapter_.id);
    const auto found = std::ranges::find(chapter_.stages, stageId, &Stage::id);
    if (found == chapter_.stages.end()) return;
    // The list may have no row at that index, and then the cast gives null and nothing is redrawn.
    // Changing the row in place avoids a reload of the list, which would rebuild the others.
    if (auto* row =
            dynamic_cast<LLSubTaskCell*>(list_->cellAtIndex(static_cast<int>(found - chapter_.stages.begin())))) {
        row->reloadValue(*found);
    }
}

// The state decides here, whatever the button looks like: an unearned or claimed reward gets a
// message, and only a claimable one reaches the server.
void LLSubTaskLayer::rewardBtnOnTouched() {
    switch (chapter_.reward.state) {
        case ChapterReward::kNotEarned: return LLTools::showAlertBar("本章全部关卡三星通过才可领取奖励");
        case ChapterReward::kClaimed: return LLTools::showAlertBar("大哥,你已领取该奖励");
        case ChapterReward::kClaimable: break;
    }
    taskManager().requestForReward(chapter_.reward.id, chapter_.id, kind_.type, {*this, [this] { successReward(); }});
}

void LLSubTaskLayer::successReward() {
    LLTools::showAlertBar("成功领取奖励");
    // Leaving builds the chapter list from the task manager again, so its marks are chosen from
    // the current reward states.
    backBtnOnTouched();
}

void LLSubTaskLayer::backBtnOnTouched() {
    // replaceScreen takes this screen off its parent, which could otherwise destroy it while its
    // own method is still running.
    const RefPtr<LLSubTaskLayer> keep(this);
    replaceScreen(*this, makeChapterList(kind_));
}

}  // namespace drel
