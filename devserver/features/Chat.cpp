// World chat: the rivals say something every few minutes, and each line of the player's costs a horn.
#include <algorithm>

#include "devserver/Feature.h"
#include "engine/base/Utf8.h"

namespace drel::server {
namespace {

constexpr int kHorn = 21009;
constexpr int kKeptLines = 20;
constexpr std::size_t kLongestLine = 100;  // characters
constexpr int kTalkInterval = 4 * kMinute;
constexpr int kMostMissedLines = 6;

constexpr const char* kSmallTalk[] = {
    "刘关张凑齐了,桃园结义的加成真不小!", "有没有势力收人?每天都在线。",
    "稻草人千万别卖,留着给武将升级。",    "粮草又见底了,先去喝口茶。",
    "盾将放前排,医者放后排,稳得很。",     "斗阵又被人挤下来了,等我把装备淬炼一下再战。",
    "刚招到一员五星武将,今天手气不错。",  "富商卖掉能换不少银币,缺钱的兄弟记得看看背包。",
    "谁又抢了我的矿?报上名来!",           "坐骑会跟着主公一起升级,不用另外花银币。",
    "卡关了别硬打,先给主力进阶。",
};

struct Line {
    std::string speaker;
    std::string content;
    Time dateLine = 0;

    void fields(Fields& field) { field("username", speaker)("content", content)("dateline", dateLine); }
};

struct Chat {
    static constexpr const char* kKey = "chat";

    std::vector<Line> lines;  // the newest first
    Time lastTurn = 0;        // of the rivals' talk, counted in intervals since 1970

    Time newest() const { return lines.empty() ? 0 : lines.front().dateLine; }

    // The client drops a line whose date line is no later than that of the one before.
    void add(const std::string& speaker, const std::string& content, Time time) {
        lines.insert(lines.begin(), {speaker, content, std::max(time, newest() + 1)});
        if (lines.size() > kKeptLines) lines.pop_back();
    }

    void fields(Fields& field) { field("lines", lines)("lastTurn", lastTurn); }
};

Time missedTurns(Player& player) {
    return std::clamp<Time>(player.now / kTalkInterval - player.state<Chat>().lastTurn, 0, kMostMissedLines);
}

void letRivalsTalk(Player& player) {
    Chat& chat = player.state<Chat>();
    const Time latest = player.now / kTalkInterval;
    for (Time turn = latest - missedTurns(player) + 1; turn <= latest; ++turn) {
        Dice dice(static_cast<std::uint32_t>(turn));
        const Account& speaker = player.world.rivals()[dice.below(std::ssize(player.world.rivals()))];
        chat.add(speaker.name, kSmallTalk[turn % std::size(kSmallTalk)], turn * kTalkInterval);
    }
    chat.lastTurn = latest;
}

void readChat(Call& call) {
    letRivalsTalk(call);
    const Chat& chat = call.state<Chat>();
    call.answer["list"] = store(chat.lines);
    call.answer["chatdateline"] = chat.newest();
    call.answer["num"] = call.account.amountOf(kHorn);
}

void sendChat(Call& call) {
    const std::string content = call.params.text("content");
    require(!content.empty(), "请不要发送空消息");
    require(utf8::length(content) <= kLongestLine, "大哥,这句话太长了");
    call.charge(Reward{kHorn, 1});
    letRivalsTalk(call);
    call.state<Chat>().add(call.account.name, content, call.now);
    readChat(call);
}

void addToProfile(Player& player, Profile profile) {
    player.grant(Reward{kHorn, profile == Profile::veteran ? 30 : 5});
}

void addToRole(Player& player, Json::Value& role) { role["chatnum"] = missedTurns(player); }

const bool added = addFeature({
    .actions = {{"chat", readChat}, {"chatsend", sendChat}},
    .profile = addToProfile,
    .role = addToRole,
});

}  // namespace
}  // namespace drel::server
