/*
 * Builds the dig screen from the server's answer and keeps its rows of mines up to date. A row's
 * button calls back into the screen, which sends the request; the answer names a mine, and the
 * screen finds that row and moves it to its new state. Between answers a one-second tick counts
 * the rows' clocks down and turns a dig that has reached zero into one ready to collect. A row
 * draws from its stored states and seconds: cellControl() must follow a change of state, while the
 * clocks' texts are written separately.
 */
#include "pvp/mine/LLMiningLayer.h"

#include <algorithm>
#include <cstdlib>

#include "core/Arithmetic.h"
#include "core/Notices.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "pvp/mine/LLMineLayer.h"
#include "pvp/mine/MiningDialogs.h"
#include "ui/dialog/Toast.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kButton{140, 72};
constexpr float kButtonTitle = 32;
constexpr float kRowGap = 5;

}  // namespace

// The row.

LLMiningCell::LLMiningCell(const LLJson& record)
    : MineRow(record["minelv"].toInt(), record["minename"].toText(), 28, "可获", record["icon"].toText(),
              strf("%d", record["num"].toInt())),
      mineId_(record["mineid"].toInt()) {
    // The three buttons and the lock note share this right edge and height, so no more than one of
    // them may be visible at a time.
    const float right = kSize.width - 20;
    const float y = kSize.height / 2;
    // The width stops 10 points short of the button: 620 - 140 - 10 - 330 = 140, into which a
    // longer text is fitted.
    duration_ = ui::label(strf("开采耗时:%s", record["usetime"].toText()), 22, palette::kValue)
                    .fit(right - kButton.width - 10 - 330)
                    .anchor(kLeft)
                    .at(330, 100)
                    .in(this);
    const LLJson unlock = record["des"];
    lock_ = ui::label(strf("%d级或者vip%d开启", unlock["lv"].toInt(), unlock["viplv"].toInt()), 24, palette::kValue)
                .box(130, 80, HAlign::center, VAlign::center)
                .hidden()
                .anchor(kRight)
                .at(right, y)
                .in(this);
    // The dig clock starts at the same point as the duration above; cellControl() never shows the
    // two together.
    const Countdown dig = addCountdown("开采剩余:", {330, 100});
    digCaption_ = dig.caption;
    digTime_ = dig.time;
    const Countdown protection = addCountdown("免战:", {330, 40});
    protectCaption_ = protection.caption;
    protectTime_ = protection.time;
    const auto makeButton = [&](const char* title, void (LLMiningCell::*handler)()) {
        return ui::button(title, kButtonTitle, kButton, [this, handler] { (this->*handler)(); })
            .tag(mineId_)
            .hidden()
            .anchor(kRight)
            .at(right, y)
            .in(this);
    };
    dig_ = makeButton("开 采", &LLMiningCell::miningBtnOnTouched);
    receive_ = makeButton("领 取", &LLMiningCell::receivBtnOnTouched);
    protect_ = makeButton("免 战", &LLMiningCell::protectBtnOnTouched);

    digState_ = record["state"].toInt();
    protectState_ = record["pstate"].toInt();
    digSeconds_ = record["time"].toInt();
    protectSeconds_ = record["ptime"].toInt();
    digTime_->setText(mine::countdownText(digSeconds_));
    protectTime_->setText(mine::countdownText(protectSeconds_));
    // Comes last because it dereferences the labels and buttons made above and reads both states.
    cellControl();
}

// The screen holds its rows by RefPtr, so the way back is a weak reference; a strong one would
// keep both alive. The button handlers therefore check it for null.
void LLMiningCell::setTarLayer(LLMiningLayer* layer) { owner_ = layer; }

// Sets visibility alone, from digState_ and protectState_, so it can be repeated without harm. A
// dig state outside the four changes nothing.
void LLMiningCell::cellControl() {
    const auto showOnly = [this](std::initializer_list<const Node*> shown) {
        for (Node* node : std::initializer_list<Node*>{duration_.get(), lock_.get(), digCaption_.get(), digTime_.get(),
                                                       receive_.get(), dig_.get(), protect_.get(),
                                                       protectCaption_.get(), protectTime_.get()}) {
            // Nodes are matched by pointer. One that is added to the row must join the list above
            // too, or it keeps its old visibility when the state changes.
            node->setVisible(std::ranges::find(shown, node) != shown.end());
        }
    };
    switch (digState_) {
        case kLocked: return showOnly({lock_.get(), duration_.get()});
        case kIdle: return showOnly({duration_.get(), dig_.get()});
        case kFinished: return showOnly({duration_.get(), receive_.get()});
        case kDigging: break;
        default: return;
    }
    // Digging is handled apart from the other states because the protection decides about three
    // more nodes. A protection state outside the three leaves those as they were.
    for (Node* node : std::initializer_list<Node*>{duration_.get(), lock_.get(), dig_.get(), receive_.get()}) {
        node->setVisible(false);
    }
    digCaption_->setVisible(true);
    digTime_->setVisible(true);
    if (protectState_ == kMayProtect || protectState_ == kProtectionOver) {
        protect_->setVisible(true);
        protectCaption_->setVisible(false);
        protectTime_->setVisible(false);
    } else if (protectState_ == kProtected) {
        protect_->setVisible(false);
        protectCaption_->setVisible(true);
        protectTime_->setVisible(true);
    }
}

// A new dig starts unprotected, whatever the last one left behind, so the protect button appears
// at once.
void LLMiningCell::startMining(int seconds) {
    digState_ = kDigging;
    digSeconds_ = seconds;
    protectState_ = kMayProtect;
    protectSeconds_ = 0;
    cellControl();
    digTime_->setText(mine::countdownText(digSeconds_));
}

// The state is the one the server answered with, not assumed to be kProtected. While the row is
// digging, kProtected shows the clock and the other two states show the button.
void LLMiningCell::startProtectd(int seconds, int protectionState) {
    protectSeconds_ = seconds;
    protectState_ = protectionState;
    cellControl();
    protectTime_->setText(mine::countdownText(protectSeconds_));
}

// digSeconds_ can stay as it is: the tick counts it while digging, and startMining() sets it anew.
void LLMiningCell::getMineResultDone() {
    digState_ = kIdle;
    protectState_ = kProtectionOver;
    protectSeconds_ = 0;
    cellControl();
}

// A countdown shows "00:00" for one tick before the state changes.
void LLMiningCell::refreshLastTime() {
    // With 2 seconds left, the first tick shows 1, the second shows 0, and the third makes the dig
    // finished and brings the receive button.
    if (digSeconds_ != 0 && digState_ == kDigging) {
        digSeconds_ = minus(digSeconds_, 1);
        digTime_->setText(mine::countdownText(digSeconds_));
    } else if (digState_ == kDigging && digSeconds_ == 0) {
        digState_ = kFinished;
        cellControl();
    }
    // Tested after the dig's own step, so the tick that finishes a dig no longer counts its
    // protection. With 1 second of protection left, one tick shows zero and the next gives the
    // protect button back.
    if (protectState_ == kProtected && digState_ == kDigging) {
        if (protectSeconds_ > 0) {
            --protectSeconds_;
            protectTime_->setText(mine::countdownText(protectSeconds_));
        } else {
            protectSeconds_ = 0;
            protectState_ = kProtectionOver;
            cellControl();
        }
    }
}

void LLMiningCell::fixLastTimeOnEnterForegroud(int seconds) {
    // Held at 0 because refreshLastTime() finishes a dig at exactly 0. With 90 seconds left and
    // 120 to take off, the clock becomes 0 and the next tick finishes the dig; at -30 it would go
    // on counting down.
    digSeconds_ = std::max(0, minus(digSeconds_, seconds));
    if (digState_ == kDigging && protectState_ == kProtected) {
        protectSeconds_ = std::max(0, minus(protectSeconds_, seconds));
    }
}

void LLMiningCell::miningBtnOnTouched() {
    LLMiningLayer* owner = owner_.get();
    if (!owner) return;
    // The count is checked on the screen's own figure, before a request is sent.
    if (!owner->isCanDig()) return LLTools::showAlertBar("大哥，您今日的采矿次数已经用完");
    owner->requestForMining(mineId_);
}

void LLMiningCell::receivBtnOnTouched() {
    if (LLMiningLayer* owner = owner_.get()) owner->requestForReceiveCrystal(mineId_);
}

void LLMiningCell::protectBtnOnTouched() {
    // Type 0 is the first request; the dialog that may follow repeats it with type 1.
    if (LLMiningLayer* owner = owner_.get()) owner->requestForProtect(mineId_, 0);
}

// The screen.

LLMiningLayer::LLMiningLayer(const LLJson& answer)
    : mines_(answer["mines"]),
      totalTimes_(answer["totaltimes"].toInt()),
      digsLeft_(minus(answer["totaltimes"].toInt(), answer["digtimes"].toInt())) {
    NinePatch* panel =
        mine::addFrame(*this, "mining_title.png",
                       {{"返 回", [this] { returnBtnOnTouched(); }}, {"被抢记录", [this] { recordBtnOnTouched(); }}});
    const Size size = panel->size();
    auto* hint = ui::label("选择一种矿洞进行开采", 28, palette::kValue).anchor(kLeft).at(30, 70).in(panel);
    ui::label("(同一时间内只能开采一个)", 20, palette::kRed).anchor(kLeft).at(hint->x(), hint->y() - 30).in(panel);
    counter_ = ui::label("0/0", 28, palette::kValue).anchor(kRight).at(size.width - 50, 40).in(panel);
    ui::label("次数 ", 28, palette::kValue).before(counter_, 0);
    // Replaces the "0/0" the label was made with: 5 digs in all with 2 used show as "3/5".
    showCounter();

    std::vector<Node*> nodes;
    for (LLJson record : mines_) {
        LLMiningCell* row = LLMiningCell::creat(record);
        // Until the owner is set, the row's buttons do nothing.
        row->setTarLayer(this);
        row->setTag(row->getMineid());
        rows_.push_back(row);
        nodes.push_back(row);
    }
    // The four mines all show at rest, the last one's level note too, clear of the chat button.
    ui::scrollStack(mine::listArea(*panel), nodes, ui::afterEach(kRowGap))
        .with([](LLScrollView& view) { view.showEveryRowClearOfCorner(); })
        .in(this);

    every("mine tick", 1.0, [this] { minedigTimeUpdate(); });
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice& notice) {
        // The notice's text holds the seconds to take off the clocks; atoi gives 0 for a text that
        // is no number, which takes nothing off.
        const int seconds = std::atoi(notice.text.c_str());
        for (LLMiningCell* row : rows_) row->fixLastTimeOnEnterForegroud(seconds);
    });
}

void LLMiningLayer::onExit() {
    // The handlers of most answers capture this screen, so the server is withdrawn as the screen
    // leaves.
    server_.withdraw();
    Layer::onExit();
}

// Null when no row has the mine, which the answers' handlers check for; of two rows with one id,
// the first is given.
LLMiningCell* LLMiningLayer::rowOf(int mineId) const {
    const auto found = std::ranges::find(rows_, mineId, &LLMiningCell::getMineid);
    return found == rows_.end() ? nullptr : found->get();
}

void LLMiningLayer::showCounter() { counter_->setText(strf("%d/%d", digsLeft_, totalTimes_)); }

void LLMiningLayer::minedigTimeUpdate() {
    for (LLMiningCell* row : rows_) row->refreshLastTime();
}

void LLMiningLayer::returnBtnOnTouched() { LLMineLayer::replace(*this, LLMineLayer::create()); }

void LLMiningLayer::recordBtnOnTouched() {
    server_.call("minerobrecord").then([](LLJson answer) {
        if (LLGrabbedRecordAlert* record = LLGrabbedRecordAlert::create(answer)) record->show();
    });
}

void LLMiningLayer::requestForMining(int mineId) {
    // The row and the count change when the answer arrives, not on the tap. The count goes down
    // even if the answer's mine has no row here.
    server_.call("minedig", {{"mineid", mineId}}).then([this](LLJson answer) {
        LLTools::showAlertBar("开始采矿");
        if (LLMiningCell* row = rowOf(answer["mineid"].toInt())) row->startMining(answer["usetime"].toInt());
        digsLeft_ = minus(digsLeft_, 1);
        showCounter();
    });
}

void LLMiningLayer::requestForReceiveCrystal(int mineId) {
    server_.call("minedigresult", {{"mineid", mineId}}).then([this](LLJson answer) {
        // Marks the items for a reload whether or not the dialog or the row can be had.
        player().setShouldReloadItems(true);
        if (LLMiningResultAlert* result = LLMiningResultAlert::create(answer)) result->show();
        if (LLMiningCell* row = rowOf(answer["mineid"].toInt())) row->getMineResultDone();
    });
}

void LLMiningLayer::requestForProtect(int mineId, int type) {
    // Kept for the confirmation, which is given this id and not one from the answer.
    protectMine_ = mineId;
    server_.call("mineprotect", {{"mineid", mineId}, {"type", type}}).paying().then([this](LLJson answer) {
        // Either text means that the player has to confirm first, so the row stays as it is.
        // Confirming calls this method again with type 1; an answer without these texts carries
        // the protection's seconds and state.
        if (answer.has("msg") || answer.has("buy")) {
            auto* confirm = LLMiningProtectdAlert::create(protectMine_, answer, this);
            if (confirm) confirm->show();
            return;
        }
        LLMiningCell* row = rowOf(answer["mineid"].toInt());
        if (row) row->startProtectd(answer["ptime"].toInt(), answer["pstate"].toInt());
    });
}

}  // namespace drel
