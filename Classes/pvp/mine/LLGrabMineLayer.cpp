/*
 * Shows the mines that can be robbed and keeps their protection times running. An answer fills
 * list_ and rows_ together in createSc, and refresh then counts list_ down each second and hands
 * each record to the row of the same index. A tap on a row asks the screen whether robs are left,
 * and either sends the rob or opens the offer to buy one. Either way the answer becomes a battle
 * that replaces the scene.
 */
#include "pvp/mine/LLGrabMineLayer.h"

#include <algorithm>
#include <cstdlib>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/Arithmetic.h"
#include "core/Notices.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "model/card/LLCardDataFactory.h"
#include "pvp/mine/LLMineLayer.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kRowGap = 5;
// Values of a record's pstate; refresh moves a record from the first to the second when its time
// is up.
constexpr int kProtected = 2;
constexpr int kMayBeRobbed = 1;

const char* kindName(int kind) { return kind == LLGrabMineLayer::kEnemy ? "enemy" : "normal"; }

}  // namespace

// The row.

LLGrabMineCell::LLGrabMineCell(const LLJson& record, LLGrabMineLayer* owner)
    : MineRow(record["minelv"].toInt(), record["username"].toText(), 28, "最多可获", record["icon"].toText(),
              record["num"].toText()),
      robId_(record["robid"].toInt()),
      owner_(owner) {
    auto* lv = ui::picture("lv.png").anchor(kLeft).at(name()->x() + 180, name()->y()).in(this);
    ui::label(record["rolelv"].toText(), 26, palette::kValue).after(lv, 4);
    rob_ = ui::button("抢", 32, {140, 72}, [this] { grabBtnOnTouched(); })
               .anchor(kRight)
               .at(kSize.width - 20, kSize.height / 2)
               .in(this);
    const Countdown protection = addCountdown("免战:", {rob_->bounds().x - 80, 40});
    protectCaption_ = protection.caption;
    protectTime_ = protection.time;
    refreshState(record);
}

// Protection needs both the state and at least one second left, so pstate 2 with ptime 0 already
// shows the button. Button and countdown are never visible together.
void LLGrabMineCell::refreshState(const LLJson& record) {
    const int seconds = record["ptime"].toInt();
    const bool isProtected = record["pstate"].toInt() == kProtected && seconds >= 1;
    if (isProtected) protectTime_->setText(mine::countdownText(seconds));
    protectTime_->setVisible(isProtected);
    protectCaption_->setVisible(isProtected);
    rob_->setVisible(!isProtected);
}

// The id is stored before the alert opens, because its confirm button calls requestRobWithBuyTime,
// which takes the id from buyRobId_. The owner is held weakly, and a row that has lost it does
// nothing.
void LLGrabMineCell::grabBtnOnTouched() {
    LLGrabMineLayer* owner = owner_.get();
    if (!owner) return;
    if (owner->isCanRob()) return owner->requestRob(robId_);
    owner->setBuyRobId(robId_);
    owner->showBuyRobTimesAlert();
}

// The screen.

LLGrabMineLayer* LLGrabMineLayer::create(const LLJson& answer) {
    // LLMineLayer::replace takes the null as a sign to keep the shown screen.
    if (answer.isNull()) return nullptr;
    return drel::create<LLGrabMineLayer>(answer);
}

// The answer gives the robs used, not those left: 10 in total with 3 used leaves 7, and 12 used
// leaves 0 rather than a negative count.
LLGrabMineLayer::LLGrabMineLayer(const LLJson& answer)
    : robsLeft_(std::max(0, minus(answer["totaltimes"].toInt(), answer["times"].toInt()))),
      totalRobs_(answer["totaltimes"].toInt()),
      cost_(answer["cost"].toInt()) {
    NinePatch* panel =
        mine::addFrame(*this, "mine_grab_title.png",
                       {{"返 回", [this] { returnBtnOnTouched(); }}, {"刷 新", [this] { requestForRefresh(); }}});
    const Size size = panel->size();
    auto* normal = ui::button("普通矿洞", 28, {140, 60}, [this] { requestForList(kNormal); })
                       .anchor(kBottomLeft)
                       .at(20, 16)
                       .in(panel);
    ui::button("仇家矿洞", 28, {140, 60}, [this] { requestForList(kEnemy); })
        .anchor(kBottomLeft)
        .at(normal->bounds().right() + 10, 16)
        .in(panel);
    counter_ = ui::label("0/0", 30, palette::kValue).anchor(kRight).at(size.width - 50, normal->y() + 30).in(panel);
    ui::label("次数 ", 30, palette::kValue).before(counter_, 0);
    counter_->setText(strf("%d/%d", robsLeft_, totalRobs_));

    const Rect area = mine::listArea(*panel);
    view_ = ui::scrollView(area).in(this);
    view_->showRestingRowsClearOfCorner();
    emptyNote_ = ui::label("", 30, palette::kValue).hidden().at(area.center()).z(1).in(this);
    createSc(answer["minestorob"]);

    every("rob tick", 1.0, [this] { refresh(); });
    // A reward that names no card announces nothing: it would congratulate the player on a placeholder's x0.
    if (const LLJson reward = answer["reward"]; reward.has("tid")) {
        reward_ = reward;
        LLAlertBar::preparePictures();
        after("rob message", 0.1, [this] { showRobMsg(); });
    }
    // The notice's text carries the seconds to take off; atoi reads a text without a number as 0,
    // which changes nothing.
    notices().observe(*this, kNoticeDidBecomeActive,
                      [this](const Notice& notice) { fixMineTime(std::atoi(notice.text.c_str())); });
}

void LLGrabMineLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

// Builds the rows from a list, taking anything but an array as empty. A row is made for each
// record, even a malformed one, so that rows_ and list_ keep the same indices, which refresh
// relies on.
void LLGrabMineLayer::createSc(const LLJson& list) {
    list_ = list.isArray() ? list : LLJson(Json::Value(Json::arrayValue));
    rows_.clear();
    std::vector<Node*> nodes;
    int index = 0;
    for (LLJson record : list_) {
        LLGrabMineCell* row = LLGrabMineCell::create(record, this);
        row->setTag(index++);
        rows_.push_back(row);
        nodes.push_back(row);
    }
    ui::stackFromTop(*view_, nodes, ui::afterEach(kRowGap));
    emptyNote_->setText(shownKind_ == kEnemy ? "还没有仇家在开采矿洞" : "暂时没有可以抢夺的矿洞");
    emptyNote_->setVisible(nodes.empty());
}

void LLGrabMineLayer::successGetRefresh(const LLJson& answer) {
    createSc(answer["minestorob"]);
    totalRobs_ = answer["totaltimes"].toInt();
    robsLeft_ = std::max(0, minus(totalRobs_, answer["times"].toInt()));
    counter_->setText(strf("%d/%d", robsLeft_, totalRobs_));
}

void LLGrabMineLayer::requestForRefresh() { sendList(static_cast<ListKind>(kind_)); }

// Compares with the kind last asked for, not the one on screen, so a second tap while the answer
// is on its way sends nothing. Asking for the same kind again is left to requestForRefresh.
void LLGrabMineLayer::requestForList(ListKind kind) {
    if (kind == kind_) return;
    sendList(kind);
}

// The kind changes as the request goes, and stays changed after a refusal or a failure.
void LLGrabMineLayer::sendList(ListKind kind) {
    kind_ = kind;
    server_.call("minerobInfo", {{"type", kindName(kind)}}).then([this, kind](LLJson answer) {
        shownKind_ = kind;  // before the rows, whose empty note names the kind
        successGetRefresh(answer);
    });
}

void LLGrabMineLayer::requestRob(int robId) {
    server_.call("minerob", {{"robid", robId}, {"type", 0}}).then([this](LLJson answer) { createRobFight(answer); });
}

// Type 1 marks the bought rob, 0 the ordinary one. setBuyRobId must have been called before.
void LLGrabMineLayer::requestRobWithBuyTime() {
    server_.call("minerob", {{"robid", buyRobId_}, {"type", 1}}).paying().then([this](LLJson answer) {
        createRobFight(answer);
    });
}

void LLGrabMineLayer::showBuyRobTimesAlert() {
    ui::messageBox(*this, ui::kKindReminder, strf("大哥，您今天的抢夺次数已用完，是否花费%d元宝再进行抢夺", cost_),
                   {{"取 消"}, {"确 定", [this] { requestRobWithBuyTime(); }}});
}

void LLGrabMineLayer::createRobFight(const LLJson& answer) {
    if (LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypeRob, kSceneInitGrabMine)) {
        LLGameManager::replaceScene(LLBattleScene::create(battle));
    }
}

void LLGrabMineLayer::showRobMsg() {
    LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(reward_["tid"].toInt());
    LLTools::showAlertBar(strf("恭喜大哥成功抢夺%sx%d", card->getCardName(), reward_["num"].toInt()));
    player().setShouldReloadItems(true);
}

// Takes one second off each record in a copy of the list and stores the copy at the end. A ptime
// of 3 goes to 2, then to 1; the next tick finds less than 2, writes 0 and pstate 1, and the row
// gets its rob button back.
void LLGrabMineLayer::refresh() {
    Json::Value list = list_.value();
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
        LLJson record(list[index]);
        const int seconds = record["ptime"].toInt();
        Json::Value changed = record.isObject() ? record.value() : Json::Value(Json::objectValue);
        if (seconds >= 2) {
            changed["ptime"] = seconds - 1;
        } else {
            changed["ptime"] = 0;
            changed["pstate"] = kMayBeRobbed;
        }
        list[index] = changed;
        if (index < rows_.size()) rows_[index]->refreshState(LLJson(changed));
    }
    list_ = LLJson(list);
}

// Takes the seconds off in one go: 50 less 20 is 30, and 10 less 20 is 0. The state is left alone
// and the rows are not redrawn, as the next refresh does both.
void LLGrabMineLayer::fixMineTime(int seconds) {
    Json::Value list = list_.value();
    for (Json::Value& record : list) {
        if (!record.isObject()) continue;
        const int ptime = LLJson(record)["ptime"].toInt();
        if (ptime > 0) record["ptime"] = std::max(0, minus(ptime, seconds));
    }
    list_ = LLJson(list);
}

void LLGrabMineLayer::returnBtnOnTouched() { LLMineLayer::replace(*this, LLMineLayer::create()); }

}  // namespace drel
