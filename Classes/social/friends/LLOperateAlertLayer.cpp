/*
 * Builds the popup of one friend, with his name and level above four buttons, and turns each tap
 * into a request to the shared friends manager under the friend's rid_. The handlers use manager_
 * without a check, so setManager and setFrid have to come before the first tap. What an answer
 * carries, such as the amount of food or the formation, is read back from the manager's last
 * answer inside the success callback. Leaving the popup withdraws the answers still out.
 */
#include "social/friends/LLOperateAlertLayer.h"

#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "model/card/LLBaseCamp.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr Size kFrameSize{560, 350};
constexpr Size kButtonSize{150, 70};
constexpr int kLevelToGiveFood = 10;

}  // namespace

LLOperateAlertLayer::LLOperateAlertLayer() : LLAlertLayerNew(kFrameSize) {
    setOpacity(kDarkDimming);
    addCloseButton(50, 40);
    Node* frame = this->frame();
    const float middle = frame->width() / 2;
    name_ = ui::label("", 30, palette::kValue).anchor(kBottom).at(middle, frame->height() - 50).in(frame);
    ui::picture("lv.png").anchor(kRight).at(middle - 5, frame->height() - 75).in(frame);
    level_ = ui::label("", 30, palette::kValue).anchor(kLeft).at(middle + 5, frame->height() - 75).in(frame);

    struct Place {
        const char* title;
        float x, y;
        void (LLOperateAlertLayer::*onTap)();
    };
    // The places are shares of the frame: 0.3 and 0.7 of its 560 width put the columns at 168 and
    // 392, which leaves 74 between buttons 150 wide.
    for (const Place& place : {Place{"赠送粮草", 0.3, 0.55, &LLOperateAlertLayer::addProvenderBtnOnTouched},
                               Place{"留言", 0.7, 0.55, &LLOperateAlertLayer::leaveMessageBtnOnTouched},
                               Place{"查看阵容", 0.3, 0.25, &LLOperateAlertLayer::checkCampBtnOnTouched},
                               Place{"删除好友", 0.7, 0.25, &LLOperateAlertLayer::deleteFriendBtnOnTouched}}) {
        auto* button = ui::button(place.title, 32, kButtonSize, [this, onTap = place.onTap] { (this->*onTap)(); })
                           .atFraction(place.x, place.y)
                           .in(frame);
        // Only this button is kept, because it alone is switched off later, once the friend has
        // been given food.
        if (place.onTap == &LLOperateAlertLayer::addProvenderBtnOnTouched) giveFood_ = button;
    }
}

void LLOperateAlertLayer::setFriendInfo(const std::string& name, const std::string& level, bool foodGiven) {
    name_->setText(name);
    level_->setText(level);
    giveFood_->setEnabled(!foodGiven);
}

void LLOperateAlertLayer::onExit() {
    LLAlertLayerNew::onExit();
    // The manager outlives the popup and is shared with the friends screen, so this withdraws all
    // of its open answers, not just those asked for here.
    if (manager_) manager_->forgetAnswers();
}

void LLOperateAlertLayer::addProvenderBtnOnTouched() {
    // Refused here without a request: level 9 gets the toast, level 10 goes through.
    if (player().getLevel() < kLevelToGiveFood) return LLTools::showAlertBar("需要10级以后才能赠送粮草给好友");
    manager_->sendFoodToFriend(rid_,
                               {*this, [this] {
                                    giveFood_->setEnabled(false);
                                    // One number fills both places in the text, since the giver is
                                    // told that he gets as much food as he gives.
                                    const int food = manager_->getLastestJson()["provender"].toInt();
                                    LLTools::showAlertBar(strf("成功赠送 %d点 粮草，您得到 %d点 粮草", food, food));
                                }});
}

void LLOperateAlertLayer::leaveMessageBtnOnTouched() { showInputForSendMsg(); }

void LLOperateAlertLayer::showInputForSendMsg() {
    // The popup sounds the confirm again, after the dialog's own button.
    LLInputAlert::open(*this, pending_, [this](const std::string& text) {
        LLTools::playButtonEffect();
        sendMessage(text);
    });
}

void LLOperateAlertLayer::sendMessage(const std::string& text) {
    // Kept before the request goes out, so that a lost answer can reopen the dialog with the same
    // text. Only a success clears it; after a refusal, which runs neither callback, it is there
    // for the next opening.
    pending_ = text;
    manager_->sendMessgeToFriend(rid_, text,
                                 {*this,
                                  [this] {
                                      pending_.clear();
                                      LLTools::showAlertBar("已发送消息");
                                  }},
                                 {*this, [this] {
                                      // The manager shows its own failure toast only when it has
                                      // no failure callback, so this one has to show it.
                                      LLTools::showAlertBar(kNetworkFailureNarrowShort);
                                      showInputForSendMsg();
                                  }});
}

void LLOperateAlertLayer::checkCampBtnOnTouched() {
    manager_->checkFriendCamp(rid_, {*this, [this] { showFriendCamp(manager_->getLastestJson()); }});
}

void LLOperateAlertLayer::showFriendCamp(const LLJson& answer) {
    if (answer.isNull()) return;
    auto* formation = drel::create<LLBaseCamp>();
    formation->initWithJsonValue(answer);
    screens().showFormation(formation, 0);
}

void LLOperateAlertLayer::deleteFriendBtnOnTouched() {
    manager_->removeFriend(rid_, {*this, [this] {
                                      // By now the manager has already moved the friend to the
                                      // strangers, so whatever redraws the list as the popup goes
                                      // finds him gone.
                                      LLTools::showAlertBar("删除成功~");
                                      close();
                                  }});
}

}  // namespace drel
