/*
 * Shows one adventure event as a scrolling column of cells and sends the player's requests about
 * it. Records enter through loadData, from the constructor and after a paid tip; it keeps the
 * members it is given, rebuilds the cells and restarts the lifetime count. Buttons lead to
 * requests that all go through ask, which raises asking_; while that flag is up, tryLeave keeps
 * the screen open even though the time has run out. An answer therefore has to lower the flag
 * before it reloads, starts the battle or jumps away.
 */
#include "campaign/adventure/LLAdventureEventLayer.h"

#include "core/Arithmetic.h"

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/FeatureState.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/time/Scheduler.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"
#include "ui/list/LLScrollView.h"
#include "ui/list/LLTableView.h"

namespace drel {
namespace {

// The event whose fight was begun last in this login.
struct LastEvent {
    int missionId = 0;
};

constexpr const char* kLeave = "leave";
constexpr Size kTaskCell{620, 300};
constexpr Size kButton{120, 60};
constexpr float kListFromBottom = 100;  // on the hub's tab bar, which would hide the lowest 10 points at 90
// A zero-based index: the third mission never gets a tip button.
constexpr int kUntippedMission = 2;
constexpr double kPassed = 100;
constexpr int kTipTag = 100;
constexpr int kGiveUpTag = 200;

// The event's lifetime: one second off at once, one a second, and the background at the next tick.
constexpr ui::Ticking kLifetime{
    .first = ui::Ticking::First::oneLower, .away = ui::Ticking::Away::atNextTick, .end = ui::Ticking::End::afterZero};

// A card only for an id that the record holds.
LLBaseCardData* cardOf(const LLJson& tid) {
    // Absent, non-numeric, zero and negative ids all give null, and the callers then leave the
    // picture out.
    if (!tid.isNumber() || tid.toInt() <= 0) return nullptr;
    return LLCardDataFactory::Instance()->getCardData(tid.toInt(), 1, 0, 0);
}

LLTableViewCell* plainCell(Size size) {
    LLTableViewCell* cell = LLTableViewCell::create();
    cell->setSize(size);
    // loadData stacks the cells by their upper edges, so each one hangs from the middle of its
    // top.
    cell->setAnchor(kTop);
    return cell;
}

}  // namespace

LLAdventureEventLayer::LLAdventureEventLayer(LLJson answer) {
    LLTools::addLayerBg("common_bg2.png", this);
    ui::TopBar* bar = ui::topBar(*this, "奇遇关卡", [this] { backBtnOnTouched(); });
    // The bar is placed by its centre, so half its height down is its lower edge. The list fills
    // the space from there to kListFromBottom.
    const float barBottom = bar->y() - bar->height() / 2;
    list_ = ui::put(LLScrollView::create({640, barBottom - kListFromBottom}))
                .at(winSize().width / 2 - 320, kListFromBottom)
                .in(this);
    list_->setDirection(LLScrollViewDirection::vertical);
    list_->showRestingRowsClearOfCorner();
    // This has to come last, because loadData measures list_ and puts the cells into it.
    loadData(answer);
}

void LLAdventureEventLayer::loadData(const LLJson& record) {
    if (record.has("missions")) missions_ = record["missions"];
    if (record.has("clearreward")) clearReward_ = record["clearreward"];
    // Without "time" the count's own remainder is used, so a partial record can't reset the
    // event's lifetime.
    const int seconds = record.has("time") ? record["time"].toInt() : time_.secondsLeft();
    if (record.has("missionid")) missionId_ = record["missionid"].toInt();
    if (record.has("bribePrice")) bribePrice_ = record["bribePrice"].toInt();
    if (record.has("state")) claimable_ = record["state"].toBool();
    if (record.has("level")) level_ = record["level"].toInt();

    // The old cells go first, or their buttons would stay live under the new ones.
    for (const RefPtr<Node>& cell : cells_) cell->removeFromParent();
    cells_.clear();
    // The label belonged to the old deadline cell. createDeadlineCell sets a new one below, and
    // that must happen before updateTime, which does nothing without a label.
    countdown_ = nullptr;
    int index = 0;
    for (LLJson mission : missions_) cells_.push_back(createTaskCell(mission, index++));
    cells_.push_back(createRewardCell());
    cells_.push_back(createDeadlineCell());

    // The content is as tall as all cells together, and y grows upwards, so the first cell starts
    // at the full height. With three missions and two more cells of height h each, the height is
    // 900 + 2h, and the upper edges lie at 900 + 2h, 600 + 2h, 300 + 2h, 2h and h.
    float height = 0;
    for (const RefPtr<Node>& cell : cells_) height += cell->height();
    const float width = list_->getViewSize().width;
    list_->setContentSize({width, height});
    float top = height;
    for (const RefPtr<Node>& cell : cells_) {
        ui::put(cell.get()).anchor(kTop).at(width / 2, top).in(list_.get());
        top -= cell->height();
    }
    list_->scrollToStart();
    updateTime(seconds);
}

LLTableViewCell* LLAdventureEventLayer::createTaskCell(const LLJson& mission, int index) {
    LLTableViewCell* cell = plainCell(kTaskCell);
    const double progress = mission["progress"].toDouble();
    const double shown = std::clamp(progress, 0.0, kPassed);
    // level_ counts from 1 and index from 0: level 1 marks the first cell, and level 0 marks none.
    // Only the marked cell gets the fight and tip buttons.
    const bool current = index + 1 == level_;
    const int id = mission["id"].toInt();

    Sprite* upper =
        ui::picture("common_cellbg.png").anchor(kTop).at(kTaskCell.width / 2, kTaskCell.height).z(1).in(cell);
    const float middle = upper->height() / 2;
    Node* icon = nullptr;
    if (LLBaseCardData* card = cardOf(mission["icon"])) {
        icon = ui::cardIcon(card).scale(0.6).anchor(kLeft).at(20, middle).in(upper);
    }
    // The name starts 20 points after the icon, or at 20 when there is no card. In the second case
    // it may take 340 - 20 = 320 points before it is made to fit.
    const float nameX = icon ? icon->bounds().x + icon->bounds().width + 20 : 20;
    NinePatch* frame = ui::panel("info_frame.png", {120, 30}).anchor(kLeft).at(340, middle).in(upper);
    // Wider than the 180 points up to the progress frame, a name would run into it; the game's are 120.
    ui::label(mission["name"].toText(), 30, palette::kValue)
        .anchor(kLeft)
        .fit(frame->bounds().x - nameX)
        .at(nameX, middle)
        .in(upper);
    ProgressBar* bar = ui::progressBar("playerexp_pgr_bar.png", static_cast<float>(shown)).centered().in(frame);
    // The picture is scaled to 116 by 26, which leaves 2 points of the 120 by 30 frame on each
    // side. The lower bound of 1 prevents a division by zero if the picture has no size.
    bar->setScale(116 / std::max(bar->width(), 1.0f), 26 / std::max(bar->height(), 1.0f));
    // The bar stops at its ends; the text is the progress's whole part, past 100 too.
    ui::label(strf("%d%%", truncated<int>(progress)), 24, palette::kGreen).centered().in(frame);
    if (current) {
        ui::button("开 战", 32, kButton, [this, id] { challengeBtnClicked(id); })
            .tag(id)
            .at(upper->width() - 80, middle)
            .in(upper);
    }
    if (progress >= kPassed) ui::label("已通过", 30, palette::kValue).at(upper->width() - 80, middle).in(upper);

    NinePatch* lower = ui::panel("common_cellbg.png", {580, 180}).anchor(kBottom).at(kTaskCell.width / 2, 0).in(cell);
    NinePatch* black = ui::panel("common_blackframe.png", {540, 150}).centered().in(lower);
    const char* captions[] = {"粮草消耗:", "通关经验:", "通关银币:"};
    const char* keys[] = {"provender", "exp", "money"};
    for (int line = 0; line < 3; ++line) {
        // The three lines lie at 100, 70 and 40, from the top down.
        const float y = 100 - 30 * static_cast<float>(line);
        ui::label(captions[line], 24, palette::kCaption).anchor(kLeft).at(50, y).in(black);
        ui::label(strf("%d", mission[keys[line]].toInt()), 24, palette::kValue).anchor(kLeft).at(170, y).in(black);
    }
    // The cast drops the fraction, so 99.9 becomes 99 and can still be tipped, while 100 can't.
    // The mere presence of "items", even an empty list, rules the tip out.
    const bool tippable = !mission.has("items") && static_cast<int>(shown) <= 99 && index != kUntippedMission;
    if (tippable && current) {
        ui::button("小 费", 32, kButton, [this] { xiaofeiBtnOnTouched(); }).tag(id).pin(kRight, 10).in(black);
    }
    if (!mission["items"].empty()) {
        const Node* caption = ui::label("机率掉落:", 24, palette::kHint).at(black->width() - 120, 110).in(black);
        const std::vector<int> drops = mission["items"].toInts();
        // A single drop sits centred under the caption. Several start at the caption's right end
        // and run leftwards, 100 points apart.
        float x = drops.size() == 1 ? caption->x() : caption->x() + caption->width() / 2;
        for (int drop : drops) {
            if (LLBaseCardData* card = cardOf(LLJson(Json::Value(drop)))) {
                ui::cardIcon(card).scale(0.42).at(x, caption->y() - 60).in(black);
            }
            // The step is taken even when the card is unknown, so such a drop leaves a gap and the
            // others keep their places.
            x -= 100;
        }
    }
    return cell;
}

LLTableViewCell* LLAdventureEventLayer::createRewardCell() {
    Sprite* ground = ui::picture("common_cellbg.png");
    LLTableViewCell* cell = plainCell(ground->size());
    ui::put(ground).centered().in(cell);
    if (clearReward_.isNull()) return cell;
    const float middle = ground->height() / 2;
    // This is the right limit for the reward's text: the claim button's left edge when there is
    // one, otherwise 20 points short of the cell's edge.
    float end = ground->width() - 20;
    if (claimable_) {
        end = ui::button("领 取", 32, kButton, [this] { receivedRewardBtnOnTouched(); })
                  .pin(kRight, 20)
                  .in(ground)
                  ->bounds()
                  .x;
    }
    Node* after = nullptr;
    LLBaseCardData* card = cardOf(clearReward_["tid"]);
    if (card) after = ui::cardIcon(card).scale(0.56).anchor(kLeft).at(10, middle + 2).in(ground);
    // The caption goes after the card's icon, or takes the left margin when the reward has no
    // card; then no reward text follows it.
    const Node* caption = after ? ui::label("通关奖励:", 28, palette::kCaption).anchor(kLeft).after(after, 20)
                                : ui::label("通关奖励:", 28, palette::kCaption).anchor(kLeft).at(20, middle).in(ground);
    if (card) {
        // Wider than the 206 points up to the claim button, the reward would run into it; the game's are at most 126.
        ui::label(strf("%sx %d", card->getCardName(), clearReward_["num"].toInt()), 24, palette::kValue)
            .anchor(kLeft)
            .fit(end - caption->bounds().right() - 10)
            .after(caption, 10);
    }
    return cell;
}

LLTableViewCell* LLAdventureEventLayer::createDeadlineCell() {
    Sprite* ground = ui::picture("common_cellbg.png");
    LLTableViewCell* cell = plainCell(ground->size());
    ui::put(ground).centered().in(cell);
    // The text starts empty, and the count that updateTime starts fills it in.
    countdown_ = ui::label("", 28, palette::kValue).anchor(kLeft).at(30, ground->height() / 2).in(ground);
    ui::button("放弃关卡", [this] { giveupBtnOnTouched(); }).pin(kRight, 20).in(ground);
    return cell;
}

int LLAdventureEventLayer::useFoodOfTask(int id) const {
    for (LLJson mission : missions_) {
        if (mission["dunid"].toInt() == id) return mission["provender"].toInt();
    }
    return 0;
}

// A number of seconds that every load takes one off at once and every second another, and the background at the next
// tick; a record without "time" goes on from where the count stands. Once none is left it asks the hub for the
// adventure screen, and again on every tick until that screen replaces it; not while a request of its own is out.
void LLAdventureEventLayer::updateTime(int seconds) {
    if (!countdown_) return;
    // The count's end only schedules tryLeave under kLeave, so the jump happens outside the
    // count's own callback.
    time_.count(
        seconds, kLifetime, [this](int left) { countdown_->setText("剩余时间: " + ui::clockText(left)); },
        [this] { scheduler().after(*this, kLeave, 0, [this] { tryLeave(); }); });
}

void LLAdventureEventLayer::tryLeave() {
    // The retry is scheduled before the jump, because the jump may replace this layer and nothing
    // should touch it afterwards. While a request is out, this retry is what brings the check
    // back.
    scheduler().after(*this, kLeave, 1, [this] { tryLeave(); });
    if (!asking_) hub().jumpToLayer(kLayerAdventure);
}

void LLAdventureEventLayer::challengeBtnClicked(int missionId) {
    // The id serves only to look up the food. The request itself names the event by missionId_.
    if (player().getFood() < useFoodOfTask(missionId)) return prompts_.showBuyFoodAlert();
    requestFight();
}

void LLAdventureEventLayer::xiaofeiBtnOnTouched() {
    // The price is the one from the latest record that carried bribePrice, and only the confirm
    // button sends anything.
    ui::messageBox(*this, ui::kKindReminder, strf("大哥，是否花费%d元宝小费通过此关", bribePrice_),
                   {{"取 消"}, {"确 定", [this] { requestXiaofei(); }}})
        ->setTag(kTipTag);
}

void LLAdventureEventLayer::giveupBtnOnTouched() {
    ui::messageBox(*this, ui::kKindReminder, "大哥，是否要放弃该关卡",
                   {{"取 消"}, {"确 定", [this] { requestGiveUp(); }}})
        ->setTag(kGiveUpTag);
}

void LLAdventureEventLayer::receivedRewardBtnOnTouched() { requestReward(); }

void LLAdventureEventLayer::backBtnOnTouched() { hub().jumpToLayer(kLayerAdventure); }

// Every request holds the countdown's leaving until its answer comes.
ServerCall LLAdventureEventLayer::ask(const char* action) {
    // The handlers that callers add with onCode and then lower the flag themselves, and a new one
    // has to do the same. A flag left up would keep the expired event on screen for good.
    asking_ = true;
    return server_.call(action, {{"missionid", missionId_}}).otherwise([this] { asking_ = false; });
}

void LLAdventureEventLayer::requestFight() {
    ask("adventurefight")
        .needs([](const LLJson& answer) { return !answer["enemydata"]["troop"].empty(); })
        .paying()
        .onCode(kCodeRoleBagFull,
                [this] {
                    asking_ = false;
                    prompts_.showRoleBagFullAlert();
                })
        .onCode(kCodeEquipBagFull,
                [this] {
                    asking_ = false;
                    prompts_.showEquipBagFullAlert();
                })
        .then([this](LLJson answer) {
            asking_ = false;
            successForFight(answer);
        });
}

void LLAdventureEventLayer::successForFight(const LLJson& answer) {
    loginState<LastEvent>().missionId = missionId_;
    // The battle is told kSceneInitAdventureEvent as its way back, which the hub's return table
    // maps to this screen.
    LLGameManager::replaceScene(
        LLBattleScene::create(LLBattleManager::create(answer, kBattleTypeAdventure, kSceneInitAdventureEvent)));
}

void LLAdventureEventLayer::requestXiaofei() {
    ask("adventurebribe").needs({"mission"}).paying().then([this](LLJson answer) {
        asking_ = false;
        // The record is the answer's "mission" member, not the answer itself. Members it lacks
        // keep their earlier values.
        loadData(answer["mission"]);
    });
}

void LLAdventureEventLayer::requestGiveUp() {
    ask("adventureabandon").then([this] {
        asking_ = false;
        hub().jumpToLayer(kLayerAdventure);
    });
}

void LLAdventureEventLayer::requestReward() {
    ask("adventuremissionreward").then([this] {
        asking_ = false;
        // The reward lands in one of the bags, whose lists would otherwise go on showing them without it.
        player().setShouldReloadRoleCard(true);
        player().setShouldReloadEquipCard(true);
        player().setShouldReloadItems(true);
        LLTools::showAlertBar("恭喜大哥，成功通关");
        hub().jumpToLayer(kLayerAdventure);
    });
}

}  // namespace drel
