// World chat: the invented players near the player's level say something every few minutes, and each line of the
// player's costs a horn.
#include <algorithm>

#include "devserver/Feature.h"
#include "devserver/rules/Society.h"
#include "engine/base/Utf8.h"

namespace drel::server {
namespace {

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

// How far the player has read the world channel.
struct Reading {
    static constexpr const char* kKey = "chat";
    Time upTo = 0;  // the date line of the newest line read

    void check(RecordCheck& check) { check.time("newest line read", upTo); }

    void fields(Fields& field) { field("readUpTo", upTo); }
};

void talk(Turn& turn) {
    Player& speaker = turn.actor();
    turn.player.shared<ChatChannels>().add(
        ChatChannels::kWorld, {speaker.account.rid, speaker.account.name, turn.dice.pick(kSmallTalk), turn.time});
}

// What the others have said since the player last read.
int unread(Player& player) {
    const auto& channels = player.readShared<ChatChannels>().lines;
    const auto world = channels.find(ChatChannels::kWorld);
    if (world == channels.end()) return 0;
    return static_cast<int>(std::ranges::count_if(world->second, [&](const ChatLine& line) {
        return line.dateLine > player.readState<Reading>().upTo && line.rid != player.account.rid;
    }));
}

void readChat(Call& call) {
    const ChatChannels& channels = call.readShared<ChatChannels>();
    Json::Value list = jsonArray();
    if (const auto world = channels.lines.find(ChatChannels::kWorld); world != channels.lines.end()) {
        for (const ChatLine& line : world->second) {
            list.append(
                jsonObject({{"username", line.speaker}, {"content", line.content}, {"dateline", line.dateLine}}));
        }
    }
    call.answer["list"] = list;
    call.answer["chatdateline"] = channels.newest(ChatChannels::kWorld);
    call.answer["num"] = call.account.amountOf(kHorn);
    call.state<Reading>().upTo = channels.newest(ChatChannels::kWorld);
}

void sendChat(Call& call) {
    const std::string content = call.params.typed("content");
    require(!content.empty(), "请不要发送空消息");
    require(utf8::length(content) <= kLongestLine, "大哥,这句话太长了");
    call.charge(Reward{kHorn, 1});
    call.shared<ChatChannels>().add(ChatChannels::kWorld, {call.account.rid, call.account.name, content, call.now});
    readChat(call);
}

void addToProfile(Player& player, Profile profile) {
    player.grant(Reward{kHorn, profile == Profile::veteran ? 30 : 5});
}

void addToRole(Player& player, Json::Value& role) { role["chatnum"] = unread(player); }

const bool added = addFeature({
    .actions = {{"chat", readChat}, {"chatsend", sendChat}},
    .profile = addToProfile,
    .role = addToRole,
    .state = {record<Reading>()},
    .acts = {{.name = "chat:talk", .every = kTalkInterval, .mostMissed = kMostMissedLines, .play = talk}},
});

}  // namespace
}  // namespace drel::server
