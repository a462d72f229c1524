// The player's friends and the strangers that the server recommends, as the friends screens share them: every friend
// request of the game goes through it, and its lists follow what each one changed.
#pragma once

#include <string>
#include <vector>

#include "core/net/Server.h"
#include "ui/Callbacks.h"

namespace drel {

class LLFriendMgr : public Ref {
public:
    using Callback = OwnedCallback<>;

    // The requests, told apart as they are answered.
    enum Tag { kAdd = 0, kRemove = 1, kLetter = 2, kFood = 3, kFormation = 4, kFoodForAll = 5, kList = 6 };

    static LLFriendMgr* create() { return drel::create<LLFriendMgr>(); }

    // Keeps the whole answer; takes "friend", "stranger" and "fMax" where it has them.
    void init(const LLJson& answer);

    // Null after a lost answer.
    const LLJson& getLastestJson() const { return last_; }
    const std::vector<LLJson>& getFriendList() const { return friends_; }
    const std::vector<LLJson>& getStrangerList() const { return strangers_; }
    int getFriendCount() const { return static_cast<int>(friends_.size()); }
    int getMaxFriCount() const { return maxFriends_; }
    void setFriendList(std::vector<LLJson> list) { friends_.swap(list); }
    void setStrangerList(std::vector<LLJson> list) { strangers_.swap(list); }

    // Each installs its callbacks in place of the last ones, either may be empty. A success runs after the lists have
    // taken its effect; a refusal only shows its text; a lost answer runs the failure callback, or else says so.
    void getDataFromServer(Callback success, Callback failure = {});
    // By role id when it isn't 0, else by the name or invitation code as typed. Nothing goes out at the cap.
    void addFriend(unsigned rid, const char* name, Callback success, Callback failure = {});
    void addFriend(unsigned rid, Callback success, Callback failure = {});
    void addFriend(const char* name, Callback success, Callback failure = {});
    void removeFriend(unsigned frid, Callback success, Callback failure = {});
    void sendMessgeToFriend(unsigned trid, const std::string& text, Callback success, Callback failure = {});
    void sendFoodToFriend(unsigned frid, Callback success, Callback failure = {});
    void checkFriendCamp(unsigned orid, Callback success, Callback failure = {});
    void fastSendFoodForAll(Callback success, Callback failure = {});

    // For a screen that leaves: the answers still out reach nobody.
    void forgetAnswers() { server_.withdraw(); }

private:
    void send(Tag tag, Json::Value request, Callback success, Callback failure);
    void completed(Tag tag, const LLJson& answer);
    void markFed(bool everyone);

    Server server_{kNetworkFailureNarrowShort};
    std::vector<LLJson> friends_;
    std::vector<LLJson> strangers_;
    LLJson last_;
    int maxFriends_ = 0;
    int target_ = 0;  // the friend of the last deletion or gift, 0 for all
    Callback success_;
    Callback failure_;
};

}  // namespace drel
