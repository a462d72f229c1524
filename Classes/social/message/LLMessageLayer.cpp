/*
 * Shows the player's messages under four tabs and carries out what the button of a row offers:
 * claim a reward, answer a friend request or reply to a letter. An answer fills all_ in the
 * server's order, and shown_ is the copy that the chosen tab filters and sorts for the table.
 * Whatever changes or removes a message has to do so in both lists, as the next tap on a tab
 * builds shown_ from all_ again. Those changes wait for the server's answer, so the rows stay as
 * they are until then.
 */
#include "social/message/LLMessageLayer.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"
#include "hub/HubState.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Design.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// The plate is 5 lower than the row, which leaves that much between neighbouring messages.
constexpr Size kRowSize{640, 150};
constexpr Size kPlateSize{620, 145};
constexpr Size kButtonSize{110, 60};

// Both tests are needed, since friend requests and letters can be open as well but hold no reward
// to claim.
bool isClaimableReward(const LLJson& message) {
    return message["type"].toInt() == LLMessageLayer::kSystem &&
           message["rewardstate"].toInt() == LLMessageLayer::kOpen;
}

const char* titleOf(int type) {
    switch (type) {
        case LLMessageLayer::kFriendRequest: return "好友请求";
        case LLMessageLayer::kFight: return "战斗消息";
        case LLMessageLayer::kLetter: return "好友留言";
        default: return "系统消息";
    }
}

// What the button of a row with something open says; empty for a row without a button.
const char* buttonTitleOf(int type, int state) {
    // Tested before the type, so a message with nothing to do has no button whatever its kind. The
    // claimed state matters for system messages only.
    if (state == LLMessageLayer::kNothingToDo) return "";
    switch (type) {
        case LLMessageLayer::kSystem: return state == LLMessageLayer::kClaimed ? "" : "领 取";
        case LLMessageLayer::kFriendRequest: return "处 理";
        case LLMessageLayer::kLetter: return "回 复";
        case LLMessageLayer::kFight: return "";  // a report has nothing to act on
        default: return "领 取";
    }
}

}  // namespace

LLMessageLayer::LLMessageLayer() {
    ui::TopBar* bar = ui::listScreen(*this);
    tabs_ = bar->addTabs(
        {"msg_allbtn_text.png", "msg_figbtn_text.png", "msg_fribtn_text.png", "msg_sysbtn_text.png"},
        [this](int tab) { showTab(static_cast<Tab>(tab)); }, 45);
    tabs_->setReportsEveryTap(true);                      // the tab shown sorts its messages anew too
    tabs_->setPosition(tabs_->position() + Point{0, 2});  // a little above the bar's middle
    const Rect area = ui::listArea();
    table_ = ui::jsonTable(area, kRowSize, [this](LLTableViewCell& row, const LLJson& message) {
                 buildRow(row, message);
             }).in(this);
    table_->showRestingRowsClearOfCorner();
    table_->setEmptyText("暂无消息");
}

void LLMessageLayer::loadMsgList(const LLJson& answer) {
    // The server's order is kept here untouched; the sorting works on a copy.
    all_ = answer["message"].elements();
    shown_ = sortedMsg(all_);  // every message, whichever tab is selected: the tabs are left as they are
    // Cleared when the list arrives, not when the screen opens, so the count of unread news stands
    // until the messages are really here.
    hubState().setUnReadNewsCount(0);
    table_->show(shown_);
}

void LLMessageLayer::requestForMegList() {
    server_.call("message").then([this](LLJson answer) { loadMsgList(answer); });
}

std::vector<LLJson> LLMessageLayer::sortedMsg(const std::vector<LLJson>& messages) {
    std::vector<LLJson> sorted = messages;
    // Brings the claimable rewards to the front and keeps the order within both groups: fight A,
    // open reward B, letter C, open reward D become B, D, A, C.
    std::ranges::stable_partition(sorted, isClaimableReward);
    return sorted;
}

// The fight and friend tabs keep the server's order, because sorting only moves system messages
// and they have none. The other two put open rewards first.
std::vector<LLJson> LLMessageLayer::classifyMsgByType(Tab tab, const std::vector<LLJson>& messages) {
    const auto ofTypes = [&](std::initializer_list<int> types) {
        std::vector<LLJson> chosen;
        for (const LLJson& message : messages) {
            if (std::ranges::count(types, message["type"].toInt()) > 0) chosen.push_back(message);
        }
        return chosen;
    };
    switch (tab) {
        case kFights: return ofTypes({kFight});
        case kFriends: return ofTypes({kFriendRequest, kLetter});
        case kSystemTab: return sortedMsg(ofTypes({kSystem}));
        default: return sortedMsg(messages);
    }
}

void LLMessageLayer::showTab(Tab tab) {
    tab_ = tab;
    loadData();
}

void LLMessageLayer::loadData() {
    tabs_->select(tab_);
    // Built from all_ each time, so a reward claimed since the last tap, which kept its place in
    // the list until now, drops back among the others.
    shown_ = classifyMsgByType(tab_, all_);
    table_->show(shown_);
}

// A record that is null or empty leaves a blank row.
void LLMessageLayer::buildRow(LLTableViewCell& row, const LLJson& message) {
    Node* plate = ui::panel("common_titlebg_opaque.png", kPlateSize).centered().in(row);
    if (message.empty()) return;
    const int type = message["type"].toInt();
    const int state = message["rewardstate"].toInt();
    const std::string sender = message["fusername"].toText();
    // A letter carries its sender's name as the title, and the general one if the name is empty.
    // The pointer may lead into sender, which therefore has to live until the label is made.
    const char* title = type == kLetter && !sender.empty() ? sender.c_str() : titleOf(type);
    ui::label(title, 30, palette::kGreen).fit(180).at(100, 110).in(plate);
    ui::label(message["dateline"].toText(), 25, palette::kValue).fit(300).anchor(kRight).at(583, 110).in(plate);
    ui::label(message["message"].toText(), 22, palette::kValue).box(400, 80).anchor(kTopLeft).at(20, 85).in(plate);

    // Comes to 533.2 and 58 on the plate. A button 110 wide centred there starts at 478.2, clear
    // of the message text, whose box ends at 420.
    const Point buttonPlace{kPlateSize.width * 0.86f, kPlateSize.height * 0.4f};
    // The mark and the button share one place but never meet, as buttonTitleOf gives an empty
    // caption for a claimed system message.
    if (type == kSystem && state == kClaimed)
        ui::picture("msg_hasgetbtn.png").at(buttonPlace).anchor(kCenter).in(plate);
    if (const std::string_view caption = buttonTitleOf(type, state); !caption.empty()) {
        // The handler takes its own copy of the message, because the reference is good only for
        // this call and the lists may change before the tap.
        ui::button(caption, 32, kButtonSize, [this, message] { cellBtnOnTouched(message); })
            .at(buttonPlace)
            .anchor(kCenter)
            .in(plate);
    }
}

void LLMessageLayer::cellBtnOnTouched(const LLJson& message) {
    // Only an open message is acted on, whatever button its row has.
    if (message["rewardstate"].toInt() != kOpen) return;
    const unsigned id = message["id"].toUInt();
    switch (message["type"].toInt()) {
        case kSystem: return handleGetReward(id);
        case kFriendRequest: return handleMakeFriendMsg(id);
        case kLetter: return showInputForSendMsg(message["frid"].toUInt());
        default: return;
    }
}

void LLMessageLayer::handleGetReward(unsigned id) {
    server_.call("receivereward", {{"eid", kMessageEid}, {"msgid", id}}).then([this, id](LLJson answer) {
        // The state has to change before the refresh, which draws the rows from shown_ and so
        // replaces the claim button with the mark.
        setRewardState(id, kClaimed);
        table_->refresh(shown_);
        ui::showRewards(answer["card"]);
        player().setShouldReloadRoleCard(true);
        player().setShouldReloadEquipCard(true);
        // The card flags alone would leave a rewarded item out of the item bag that shows.
        player().setShouldReloadItems(true);
    });
}

void LLMessageLayer::setRewardState(unsigned id, int state) {
    // The lists hold separate copies. Changed in shown_ alone, the button would come back with the
    // next tap on a tab; changed in all_ alone, it would stay on the screen.
    for (std::vector<LLJson>* list : {&shown_, &all_}) {
        for (LLJson& message : *list) {
            if (message["id"].toUInt() == id) message = message.with("rewardstate", state);
        }
    }
}

void LLMessageLayer::handleMakeFriendMsg(unsigned id) {
    const auto found = std::ranges::find_if(all_, [id](const LLJson& message) { return message["id"].toUInt() == id; });
    if (found == all_.end()) return;
    // Copied out of the list, so that the dialog's buttons still have the message if the list is
    // loaded anew while the dialog is open. An id that isn't in the list opens no dialog.
    selected_ = *found;
    ui::messageBox(*this, ui::kKindReminder, selected_["message"].toText(),
                   {{"不同意", [this] { requestForDisagreeFriend(selected_["id"].toUInt()); }},
                    {"同 意", [this] { requestForAgreeFriend(selected_["id"].toUInt()); }}});
}

void LLMessageLayer::answerRequest(unsigned id, bool agrees) {
    // The answer to the request travels as a number, 1 for yes and 2 for no. Either way the
    // message has been dealt with and leaves the list.
    server_.call("agreefriend", {{"mid", id}, {"type", agrees ? 1 : 2}}).then([this] {
        LLTools::showAlertBar("已处理");
        removeSelectedMsg();
    });
}

void LLMessageLayer::removeSelectedMsg() {
    // Taken once before the erasing, as both lists are searched for the same id.
    const unsigned id = selected_["id"].toUInt();
    for (std::vector<LLJson>* list : {&shown_, &all_}) {
        std::erase_if(*list, [id](const LLJson& message) { return message["id"].toUInt() == id; });
    }
    table_->refresh(shown_);
}

void LLMessageLayer::showInputForSendMsg(unsigned frid) {
    // Kept in a member because the letter goes out only after the dialog is confirmed, when this
    // call has long returned.
    recipient_ = frid;
    LLInputAlert::open(*this, pendingLetter_, [this](const std::string& text) {
        // Stored before the request and cleared only by its success, so the next dialog is handed
        // the text of a letter that didn't get through.
        pendingLetter_ = text;
        requestForLetterToFriend();
    });
}

void LLMessageLayer::requestForLetterToFriend() {
    server_.call("sendmsg", {{"type", kLetter}, {"message", pendingLetter_}, {"trid", recipient_}}).then([this] {
        pendingLetter_.clear();
        LLTools::showAlertBar("已回复");
    });
}

}  // namespace drel
