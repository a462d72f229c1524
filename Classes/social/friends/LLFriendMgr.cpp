/*
 * Sends the friend requests through one common method and keeps the friend and stranger lists in
 * step with the answers. A request method fills in its own fields and, for a deletion or a gift,
 * first notes in target_ whom it concerns. The answer lands in last_; if its code is success,
 * completed edits the lists and only then runs the success callback, so a screen can redraw from
 * the lists at once. A refusal ends in a toast and leaves the lists alone.
 */
#include "social/friends/LLFriendMgr.h"

#include <algorithm>

#include "ui/dialog/Toast.h"

namespace drel {

// A key that the answer lacks leaves the old value standing: an answer with only "stranger"
// changes neither friends_ nor the cap. A null answer empties last_ and nothing else.
void LLFriendMgr::init(const LLJson& answer) {
    last_ = answer;
    if (answer.isNull()) return;
    if (answer.has("friend")) friends_ = answer["friend"].elements();
    if (answer.has("stranger")) strangers_ = answer["stranger"].elements();
    if (answer.has("fMax")) maxFriends_ = answer["fMax"].toInt();
}

void LLFriendMgr::getDataFromServer(Callback success, Callback failure) {
    send(kList, jsonObject({{"action", "friend"}}), std::move(success), std::move(failure));
}

void LLFriendMgr::addFriend(unsigned rid, const char* name, Callback success, Callback failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    // The cap stays 0 until an answer has brought "fMax", and 0 friends against a cap of 0 already
    // counts as full, so the list has to be loaded before anyone can be added.
    if (getFriendCount() >= maxFriends_) return LLTools::showAlertBar("好友个数已达上限");
    Json::Value request = jsonObject({{"action", "friendrequest"}});
    if (rid != 0) request["trid"] = rid;
    if (name) request["username"] = name;
    send(kAdd, std::move(request), success_, failure_);
}

void LLFriendMgr::addFriend(unsigned rid, Callback success, Callback failure) {
    addFriend(rid, nullptr, std::move(success), std::move(failure));
}

void LLFriendMgr::addFriend(const char* name, Callback success, Callback failure) {
    if (name) addFriend(0, name, std::move(success), std::move(failure));
}

void LLFriendMgr::removeFriend(unsigned frid, Callback success, Callback failure) {
    target_ = static_cast<int>(frid);
    send(kRemove, jsonObject({{"action", "deletefriend"}, {"frid", frid}}), std::move(success), std::move(failure));
}

void LLFriendMgr::sendMessgeToFriend(unsigned trid, const std::string& text, Callback success, Callback failure) {
    send(kLetter, jsonObject({{"action", "sendmsg"}, {"type", 4}, {"message", text}, {"trid", trid}}),
         std::move(success), std::move(failure));
}

void LLFriendMgr::sendFoodToFriend(unsigned frid, Callback success, Callback failure) {
    target_ = static_cast<int>(frid);
    send(kFood, jsonObject({{"action", "friendaddprovender"}, {"frid", frid}}), std::move(success), std::move(failure));
}

void LLFriendMgr::checkFriendCamp(unsigned orid, Callback success, Callback failure) {
    send(kFormation, jsonObject({{"action", "roletroop"}, {"orid", orid}}), std::move(success), std::move(failure));
}

void LLFriendMgr::fastSendFoodForAll(Callback success, Callback failure) {
    target_ = 0;
    send(kFoodForAll, jsonObject({{"action", "allfriendaddprovender"}}), std::move(success), std::move(failure));
}

void LLFriendMgr::send(Tag tag, Json::Value request, Callback success, Callback failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    server_.send(std::move(request))
        .withoutFailureToast()
        .onAnswer([this, tag](LLJson answer) {
            // Stored before the code is looked at, so that a success callback finds the fields of
            // its answer through getLastestJson.
            last_ = answer;
            if (answer["code"].toInt() != kCodeSuccess) {
                const std::string message = answer["errorMsg"].toText();
                return LLTools::showAlertBar(message.empty() ? kNetworkFailureNarrowShort : message);
            }
            completed(tag, answer);
        })
        .onFailure([this] {
            last_ = {};
            if (!failure_) return LLTools::showAlertBar(kNetworkFailureNarrowShort);
            failure_();
        });
}

void LLFriendMgr::completed(Tag tag, const LLJson& answer) {
    switch (tag) {
        case kRemove: {
            // With rids 5, 7, 9 and target 7 the order becomes 5, 9, 7, and parting covers the 7,
            // which joins the strangers before it is erased. A target that isn't in the list
            // leaves parting empty and both lists as they were.
            const auto parting = std::ranges::stable_partition(
                friends_, [this](const LLJson& entry) { return entry["rid"].toInt() != target_; });
            if (!parting.empty()) strangers_.push_back(parting.front());
            friends_.erase(parting.begin(), parting.end());
            break;
        }
        case kFood: markFed(false); break;
        case kFoodForAll: markFed(true); break;
        case kList: init(answer); break;
        default: break;
    }
    success_();
}

void LLFriendMgr::markFed(bool everyone) {
    for (LLJson& entry : friends_) {
        // A gift to one friend ends at the first entry with his rid, while a gift to all marks the
        // whole list.
        if (!everyone && entry["rid"].toInt() != target_) continue;
        entry = entry.with("state", 1);
        if (!everyone) return;
    }
}

}  // namespace drel
