// Friends and the message box: friend requests and their answers, letters, food for friends once a day, and the
// system's messages with rewards. Invented players ask the player to be friends, answer his requests and write to him
// as the game's clock runs.
#include <algorithm>

#include "devserver/Feature.h"
#include "devserver/rules/Rivals.h"
#include "devserver/rules/Society.h"
#include "engine/base/Utf8.h"

namespace drel::server {
namespace {

// The event id by which claimMail knows that a claim is for a message.
constexpr int kMessageEid = 64101;
constexpr int kLevelToGiveFood = 10;
constexpr int kFoodGift = 2;  // what a friend gets, and the giver as much
constexpr int kStrangers = 8;
constexpr int kStrangerChoice = 24;  // the strangers nearest in level, of whom a refresh shows some
constexpr std::size_t kLongestLetter = 50;
// Per mail box; send drops the oldest entry beyond it.
constexpr std::size_t kKeptMail = 50;
// Limits what askPlayer adds. Requests made through requestFriend are not held to it.
constexpr int kMostWaitingRequests = 5;

// These numbers go into the saved records and to the client as "type", so existing ones must keep
// their values.
enum MailType { kSystem = 1, kFriendRequest = 2, kFight = 3, kLetter = 4 };
// Requests, letters and rewards all start open. A reward becomes claimed, an answered request is
// erased, and a letter stays open.
enum MailState { kNothingToDo = 0, kOpen = 1, kClaimed = 2 };
enum Answer { kAccept = 1, kRefuse = 2 };

constexpr const char* kLetters[] = {
    "大哥,今天的副本打了没有?一起去吧。", "多谢大哥的粮草,改日必有回报!",     "听说斗阵里来了个狠角色,大哥小心。",
    "我刚招到一员猛将,改天切磋切磋。",    "大哥的阵容真是厉害,能指点一下吗?", "今晚势力副本别忘了,我们等你。",
};

// The defaults describe a plain system notice: nothing to do, no sender, no rewards. A time of 0
// asks send to fill in the present.
struct Mail {
    int id = 0;
    int type = kSystem;
    int state = kNothingToDo;
    std::string text;
    Time time = 0;
    int from = 0;  // a role id, 0 for the system
    // The name as it was when the message was sent, kept beside the id so that showing the box
    // needs no look at the sender's account.
    std::string fromName;
    Rewards rewards;
    // Set when answerMessages hands the message out; addToRole counts those still unset as news.
    bool read = false;

    void fields(Fields& field) {
        field("id", id)("type", type)("state", state)("text", text)("time", time)("from", from)("fromName", fromName)(
            "rewards", rewards)("read", read);
    }
};

// Who is whose friend, both ways, and everyone's mail.
struct Friendships {
    static constexpr const char* kKey = "friendships";

    // A friendship stands in both lists. Society::befriend and Society::part change the two
    // together, and areFriends relies on that by reading just one.
    std::map<int, std::vector<int>> friends;  // by role id
    std::map<int, std::vector<Mail>> mail;    // by role id, the latest first
    int lastMailId = 0;

    // A friend who is gone is left out, and so are his letters and the mail box of one who is gone.
    void check(RecordCheck& check) {
        // Checked before the letters, whose ids are then held to it: an id above it could be given
        // out a second time by send.
        check("last letter id", lastMailId, 0, Params::kLargestWhole);
        // Generic, as it serves both maps: an entry of either has the role id as its key.
        const auto gone = [&](const auto& entry) { return !check.knows(entry.first); };
        std::erase_if(friends, gone);
        std::erase_if(mail, gone);
        for (auto& [rid, theirs] : friends) std::erase_if(theirs, [&](int other) { return !check.knows(other); });
        for (auto& [rid, box] : mail) {
            // The system's messages have sender 0, which is no role, so they are exempted from the
            // test of who is known.
            std::erase_if(box, [&](const Mail& letter) { return letter.from != 0 && !check.knows(letter.from); });
            for (const Mail& letter : box) {
                const std::string what = strf("letter %d", letter.id);
                check(what + "'s id", letter.id, 0, lastMailId)(what + "'s kind", letter.type, kSystem, kLetter);
                check(what + "'s state", letter.state, kNothingToDo, kClaimed).time(what + "'s", letter.time);
                check.rewards(what, letter.rewards);
            }
        }
    }

    void fields(Fields& field) { field("friends", friends)("mail", mail)("lastMailId", lastMailId); }
};

// The friends given food today.
struct FoodGiven {
    // Kept with the player's state of the day, apart from the shared friendships, so each giver
    // has his own list.
    static constexpr const char* kKey = "friends:food";
    std::vector<int> rids;

    // A friend who is gone is left out.
    void check(RecordCheck& check) {
        std::erase_if(rids, [&](int rid) { return !check.knows(rid); });
    }

    void fields(Fields& field) { field("rids", rids); }
};

// Without VIP 20 friends, at VIP level 3 26.
int capOf(const Account& account) { return 20 + 2 * account.vipLevel(); }

std::string agoText(Time now, Time then) {
    // A time that lies ahead of the clock counts as no time ago, so the text never shows a
    // negative number. The divisions below round down: 119 seconds give one minute.
    const Time seconds = std::max<Time>(now - then, 0);
    if (seconds < kMinute) return "刚刚";
    if (seconds < kHour) return strf("%d分钟前", static_cast<int>(seconds / kMinute));
    if (seconds < kDay) return strf("%d小时前", static_cast<int>(seconds / kHour));
    return strf("%d天前", static_cast<int>(seconds / kDay));
}

// The rules of friendship and mail over the shared record, for any role id, so that the player and
// the invented players go through the same steps. It holds references to the player and to the
// record, and is made anew for each action or turn.
class Society {
public:
    explicit Society(Player& player) : player_(player), shared_(player.shared<Friendships>()) {}

    // Adds an empty list for a role that has none yet, so it is never a mere read of the record.
    // References to other roles' lists stay valid, as a map does not move its entries.
    std::vector<int>& friendsOf(int rid) { return shared_.friends[rid]; }

    // Those whose saves are there: a friend whose save was set aside is left out.
    std::vector<int> knownFriendsOf(int rid) {
        // A copy: the absent friends stay in the record, and callers may change the record while
        // they go through the result.
        std::vector<int> known = friendsOf(rid);
        std::erase_if(known, [this](int other) { return !player_.world.knows(other); });
        return known;
    }
    bool areFriends(int one, int other) { return std::ranges::count(friendsOf(one), other) > 0; }

    void befriend(int one, int other) {
        // Keeps a second acceptance from listing the same friend twice, as when both had asked
        // each other.
        if (areFriends(one, other)) return;
        friendsOf(one).push_back(other);
        friendsOf(other).push_back(one);
    }

    void part(int one, int other) {
        std::erase(friendsOf(one), other);
        std::erase(friendsOf(other), one);
    }

    std::vector<Mail>& mailOf(int rid) { return shared_.mail[rid]; }

    // Numbers the mail, stamps it if it has no time, and puts it in front. With 50 in the box, the
    // new one pushes out the one sent first, whatever its state. The box is a vector, so
    // references to its messages do not outlive this call.
    void send(int to, Mail mail) {
        mail.id = ++shared_.lastMailId;
        if (mail.time == 0) mail.time = player_.now;
        std::vector<Mail>& box = mailOf(to);
        box.insert(box.begin(), std::move(mail));
        if (box.size() > kKeptMail) box.pop_back();
    }

    void sendFrom(const Account& sender, int to, int type, std::string text) {
        send(to, {.type = type, .state = kOpen, .text = std::move(text), .from = sender.rid, .fromName = sender.name});
    }

    // The request is looked for in the box of the one asked. Once it is answered, or pushed out by
    // later mail, the asker may ask again.
    bool hasAsked(int from, int to) {
        return std::ranges::any_of(mailOf(to), [&](const Mail& mail) {
            return mail.type == kFriendRequest && mail.state == kOpen && mail.from == from;
        });
    }

    void ask(const Account& asker, int to) {
        sendFrom(asker, to, kFriendRequest, strf("%s(%d级)请求加你为好友,是否同意?", asker.name, asker.level));
    }

    // Makes them friends when both have room, and tells the one who asked.
    void answer(const Account& asked, int asker, bool accepts) {
        // The room of the two is not tested here: the callers, answerRequest and answerPlayer, do
        // it before they pass true.
        if (accepts) befriend(asked.rid, asker);
        // Sent as a system notice without a sender, so the asker has nothing to answer.
        send(asker, {.text = strf(accepts ? "%s同意了你的好友请求" : "%s拒绝了你的好友请求", asked.name)});
    }

    // Counts the stored list, including friends whom knownFriendsOf leaves out, so the list shown
    // may be shorter than the number that fills the cap.
    bool hasRoom(const Account& account) { return std::ssize(friendsOf(account.rid)) < capOf(account); }

    Json::Value playerRecord(int rid) {
        const Account& account = player_.other(rid).account;
        return jsonObject({{"rid", rid},
                           {"username", account.name},
                           {"rolelv", account.level},
                           {"battle", powerOf(account)},
                           {"lastlogin", agoText(player_.now, lastLoginOf(account))}});
    }

    // The invented players never log in: each was last seen a while ago of his own.
    Time lastLoginOf(const Account& account) const {
        const Time seen = std::max(account.lastLoginAt, account.createdAt);
        if (seen > 0 || !isInvented(account.rid)) return seen;
        // Worked out from the role id, so it differs between players but stays the same at each
        // look. Role 10 gives 79190 seconds, shown as 21 hours ago; the remainder keeps it under
        // three days. The id is widened first, so the product is not computed as an int.
        return player_.now - (static_cast<Time>(account.rid) * 7919) % (3 * kDay);
    }

private:
    Player& player_;
    Friendships& shared_;
};

// The answers.

void answerFriends(Call& call) {
    Society society(call);
    const std::vector<int>& given = call.stateToday<FoodGiven>().rids;
    Json::Value friends = jsonArray();
    for (int rid : society.knownFriendsOf(call.account.rid)) {
        Json::Value record = society.playerRecord(rid);
        // 1 if this friend has had his food today, 0 if he can still be given some.
        record["state"] = std::ranges::count(given, rid) > 0 ? 1 : 0;
        friends.append(record);
    }

    // A few of those nearest in level who are not friends yet, others at each refresh.
    std::vector<int> near;
    for (const Account& rival : call.world.rivals()) {
        if (!society.areFriends(call.account.rid, rival.rid)) near.push_back(rival.rid);
    }
    const auto apart = [&](int rid) { return std::abs(call.world.rival(rid).level - call.account.level); };
    // Stable, so that strangers equally far in level keep the order of the rivals' list, and the
    // choice of 24 does not waver between refreshes.
    std::ranges::stable_sort(near, {}, apart);
    // The minimum matters, since resize would fill a shorter list up with role ids of 0.
    near.resize(std::min<std::size_t>(near.size(), kStrangerChoice));
    Json::Value strangers = jsonArray();
    for (int shown = 0; shown < kStrangers && !near.empty(); ++shown) {
        const auto chosen = near.begin() + call.dice.below(static_cast<int>(near.size()));
        strangers.append(society.playerRecord(*chosen));
        // Taken out once shown, so that no stranger appears twice in one answer.
        near.erase(chosen);
    }
    call.answer["friend"] = friends;
    call.answer["stranger"] = strangers;
    call.answer["fMax"] = capOf(call.account);
}

// A role's invitation code, as the settings screen shows it: this plus the role id.
constexpr int kFirstInvitationCode = 800000;

// By role name or by invitation code: a name is never a number.
const Account* byName(Call& call, const std::string& name) {
    // Turning the number back into text proves that the whole input was a plain number: "800123"
    // stands for role 123, while "800123x" and "0800123" are treated as names only.
    const int code = leadingInt(name);
    const bool isCode = name == std::to_string(code) && code > kFirstInvitationCode;
    // The invented players are searched before the accounts, so one of them wins if both bear the
    // name.
    for (const Account& rival : call.world.rivals()) {
        if (rival.name == name || (isCode && rival.rid == code - kFirstInvitationCode)) return &rival;
    }
    for (const auto& [key, account] : call.world.accounts.all()) {
        if (account.name == name || (isCode && account.rid == code - kFirstInvitationCode)) return &account;
    }
    return nullptr;
}

// The target comes as a role id from a list, or as typed text when the id is missing or 0. Both
// ways meet before the checks, so these hold for either.
void requestFriend(Call& call) {
    Society society(call);
    int target = call.params.wholeOr("trid", 0);
    if (target == 0) {
        const std::string name = call.params.typed("username");
        require(!name.empty(), "大哥,请输入好友昵称或邀请码");
        const Account* found = byName(call, name);
        require(found, "大哥,找不到这位玩家");
        target = found->rid;
    }
    const Account& other = call.other(target).account;
    require(other.rid != call.account.rid, "大哥,不能加自己为好友");
    require(!society.areFriends(call.account.rid, other.rid), "大哥,你们已经是好友了");
    // Just the asker's room is tested now. The other's may change while the request waits, and
    // both are tested when it is accepted.
    require(society.hasRoom(call.account), "好友个数已达上限");
    require(!society.hasAsked(call.account.rid, other.rid), "大哥,已经发过请求了,请耐心等待");
    society.ask(call.account, other.rid);
}

void deleteFriend(Call& call) {
    Society society(call);
    const int rid = call.params.whole("frid");
    require(society.areFriends(call.account.rid, rid), "大哥,你们还不是好友");
    society.part(call.account.rid, rid);
}

void sendLetter(Call& call) {
    require(call.params.whole("type") == kLetter, "大哥,没有这种消息");
    const std::string text = call.params.typed("message");
    require(!text.empty(), "请不要发送空消息");
    // Counted in characters, not bytes: 50 Chinese characters take 150 bytes in UTF-8 and are
    // still allowed.
    require(utf8::length(text) <= kLongestLetter, strf("大哥,留言最多%d个字", static_cast<int>(kLongestLetter)));
    const Account& other = call.other(call.params.whole("trid")).account;
    require(other.rid != call.account.rid, "大哥,不能给自己留言");
    Society(call).sendFrom(call.account, other.rid, kLetter, text);
}

void requireLevelToGiveFood(const Call& call) {
    require(call.account.level >= kLevelToGiveFood, "需要10级以后才能赠送粮草给好友");
}

// Feeds both sides and notes the friend for today. It checks nothing, so the caller must have
// tested the level, the friendship and that he has had no food from this player today.
void feed(Call& call, int rid) {
    call.grant(Reward{kFood, kFoodGift});
    call.other(rid).grant(Reward{kFood, kFoodGift});
    call.stateToday<FoodGiven>().rids.push_back(rid);
}

void giveFood(Call& call) {
    requireLevelToGiveFood(call);
    Society society(call);
    const int rid = call.params.whole("frid");
    require(society.areFriends(call.account.rid, rid), "大哥,你们还不是好友");
    require(std::ranges::count(call.stateToday<FoodGiven>().rids, rid) == 0, "大哥,今天已经给这位好友送过粮草了");
    feed(call, rid);
    call.answer["provender"] = kFoodGift;
}

void giveFoodToAll(Call& call) {
    requireLevelToGiveFood(call);
    Society society(call);
    int given = 0;
    // Friends who were fed singly are skipped, not refused. With five friends, two of them fed
    // before, three get food and the answer says 3 * 2 = 6, which is the giver's own gain.
    for (int rid : society.knownFriendsOf(call.account.rid)) {
        if (std::ranges::count(call.stateToday<FoodGiven>().rids, rid) > 0) continue;
        feed(call, rid);
        ++given;
    }
    // Reached with 0 as well when there is no friend to feed.
    require(given > 0, "大哥,今天已经给所有好友送过粮草了");
    call.answer["provender"] = given * kFoodGift;
}

// Showing the box also marks it read, which is why the loop takes the messages by reference.
void answerMessages(Call& call) {
    Json::Value list = jsonArray();
    for (Mail& mail : Society(call).mailOf(call.account.rid)) {
        Json::Value record = jsonObject({{"id", mail.id},
                                         {"type", mail.type},
                                         {"rewardstate", mail.state},
                                         {"message", mail.text},
                                         {"dateline", agoText(call.now, mail.time)}});
        if (mail.from != 0) {
            record["frid"] = mail.from;
            record["fusername"] = mail.fromName;
        }
        list.append(record);
        mail.read = true;
    }
    call.answer["message"] = list;
}

// Finds a message in the player's own box that still waits to be dealt with. The type is compared
// because ids are shared by all kinds: the id of a letter must not pass as a reward. The reference
// holds until the box changes.
Mail& openMail(Society& society, Call& call, const char* key, int type) {
    std::vector<Mail>& box = society.mailOf(call.account.rid);
    const int id = call.params.whole(key);
    const auto found = std::ranges::find(box, id, &Mail::id);
    require(found != box.end() && found->type == type, "大哥,找不到这条消息");
    require(found->state == kOpen, "大哥,这条消息已经处理过了");
    return *found;
}

void answerRequest(Call& call) {
    Society society(call);
    const int answer = call.params.whole("type", kAccept, kRefuse);
    const Mail& request = openMail(society, call, "mid", kFriendRequest);
    // Copied out before the erasure below, which moves or destroys the message that `request`
    // refers to.
    const int asker = request.from;
    const int id = request.id;
    if (answer == kAccept) {
        const Account& other = call.other(asker).account;
        // Tested before the request is erased, so when either side is full it stays open and can
        // be answered later. A refusal needs no room.
        require(society.hasRoom(call.account), "好友个数已达上限");
        require(society.hasRoom(other), "大哥,对方的好友已满");
    }
    std::erase_if(society.mailOf(call.account.rid), [id](const Mail& mail) { return mail.id == id; });
    society.answer(call.account, asker, answer == kAccept);
}

bool claimMail(Call& call, int eid) {
    // False tells the caller that the claim is for something else; true that it was dealt with
    // here.
    if (eid != kMessageEid) return false;
    Society society(call);
    Mail& mail = openMail(society, call, "msgid", kSystem);
    require(!mail.rewards.empty(), "大哥,这条消息没有奖励");
    call.grant(mail.rewards);
    // From here on openMail refuses this message, so the reward is granted once. The message
    // itself stays in the box.
    mail.state = kClaimed;
    call.answer["card"] = store(mail.rewards);
    return true;
}

// Read only, as every answer has it: a copy of everyone's mail would cost every request as much as all of it.
void addToRole(Player& player, Json::Value& role) {
    const auto& mail = player.readShared<Friendships>().mail;
    // Searched with find because the record is read only here: a player without a box has no news,
    // and none is made for him.
    const auto box = mail.find(player.account.rid);
    role["news"] = box == mail.end() ? 0 : static_cast<int>(std::ranges::count(box->second, false, &Mail::read));
}

// The invented players.

// One of about the player's strength asks him to be friends, unless too many are waiting for his answer already.
void askPlayer(Turn& turn) {
    Society society(turn.player);
    const Account& me = turn.player.account;
    const int waiting = static_cast<int>(std::ranges::count_if(
        society.mailOf(me.rid), [](const Mail& mail) { return mail.type == kFriendRequest && mail.state == kOpen; }));
    const Account& asker = turn.actor().account;
    // Besides the limit, no request comes from a friend or from someone whose earlier one is still
    // open. The turn then passes without another asker being tried.
    if (waiting >= kMostWaitingRequests || society.areFriends(me.rid, asker.rid) ||
        society.hasAsked(asker.rid, me.rid)) {
        return;
    }
    society.ask(asker, me.rid);
}

// The invented players whom the player asked say yes, most of them, when they have room.
void answerPlayer(Turn& turn) {
    Society society(turn.player);
    const int me = turn.player.account.rid;
    // Goes through all the invented players in one turn. One find for each is enough, since
    // hasAsked keeps the player from having two open requests with the same one.
    for (const Account& rival : turn.world.rivals()) {
        std::vector<Mail>& box = society.mailOf(rival.rid);
        const auto request = std::ranges::find_if(box, [me](const Mail& mail) {
            return mail.type == kFriendRequest && mail.state == kOpen && mail.from == me;
        });
        if (request == box.end()) continue;
        box.erase(request);
        // The room is tested afresh for each answer. If the player has 19 friends of 20 and two
        // would accept, the first fills the last place and the second refuses.
        const bool accepts = turn.dice.chance(80) && society.hasRoom(rival) && society.hasRoom(turn.player.account);
        society.answer(rival, me, accepts);
    }
}

// A friend writes now and then.
void writeToPlayer(Turn& turn) {
    Society society(turn.player);
    std::vector<int> writers;
    for (int rid : society.friendsOf(turn.player.account.rid)) {
        // Only invented friends are written for; real ones send their letters through sendLetter.
        if (isInvented(rid)) writers.push_back(rid);
    }
    // Without this the dice would have to pick from an empty list.
    if (writers.empty()) return;
    const Account& writer = turn.world.rival(turn.dice.pick(writers));
    society.sendFrom(writer, turn.player.account.rid, kLetter, turn.dice.pick(kLetters));
}

// The veteran has friends, a request and a letter waiting, a reward, a claimed one and a report of a fight.
void addToProfile(Player& player, Profile profile) {
    if (profile != Profile::veteran) return;
    Society society(player);
    const int me = player.account.rid;
    std::vector<int> near;
    for (const Account& rival : player.world.rivals()) near.push_back(rival.rid);
    std::ranges::stable_sort(near, {},
                             [&](int rid) { return std::abs(player.world.rival(rid).level - player.account.level); });
    // The four nearest in level become friends, fewer if there are not so many.
    for (int k = 0; k < 4 && k < std::ssize(near); ++k) society.befriend(me, near[k]);
    // The messages below use near[0], near[4] and near[5], so six are needed. The first is a
    // friend and may write; the fifth was not befriended above, so his request makes sense.
    if (near.size() < 6) return;
    const Account& pen = player.world.rival(near[0]);
    const Account& rival = player.world.rival(near[5]);
    // send keeps a time that is set, which gives the messages different ages. The request goes
    // through ask, sets none, and so counts as sent just now.
    society.send(me, {.type = kSystem,
                      .state = kClaimed,
                      .text = "恭喜大哥升到50级,朝廷赏赐已经发放。",
                      .time = player.now - 2 * kDay,
                      .rewards = {{kSilver, 50000}}});
    society.send(
        me,
        {.type = kFight, .text = strf("%s在斗阵中向你发起挑战,被你击退了!", rival.name), .time = player.now - kDay});
    society.send(me, {.type = kLetter,
                      .state = kOpen,
                      .text = kLetters[0],
                      .time = player.now - 3 * kHour,
                      .from = pen.rid,
                      .fromName = pen.name});
    society.ask(player.world.rival(near[4]), me);
    society.send(me, {.type = kSystem,
                      .state = kOpen,
                      .text = "大哥征战辛苦,特送上元宝和小喇叭,请查收。",
                      .time = player.now - kHour,
                      .rewards = {{kGold, 100}, {kHorn, 5}}});
}

// The friendships are registered as a record shared by all players, the food given as the player's
// own state of the day. The three acts let the invented players ask, answer and write, each at its
// own interval.
const bool added = addFeature({
    .actions = {{"friend", answerFriends},
                {"friendrequest", requestFriend},
                {"deletefriend", deleteFriend},
                {"sendmsg", sendLetter},
                {"friendaddprovender", giveFood},
                {"allfriendaddprovender", giveFoodToAll},
                {"message", answerMessages},
                {"agreefriend", answerRequest}},
    .profile = addToProfile,
    .role = addToRole,
    .claim = claimMail,
    .records = {record<Friendships>()},
    .stateToday = {record<FoodGiven>()},
    .acts = {{.name = "friends:ask", .every = 30 * kMinute, .mostMissed = 1, .play = askPlayer},
             {.name = "friends:answer", .every = 10 * kMinute, .mostMissed = 1, .play = answerPlayer},
             {.name = "friends:write", .every = 20 * kMinute, .mostMissed = 1, .play = writeToPlayer}},
});

}  // namespace
}  // namespace drel::server
