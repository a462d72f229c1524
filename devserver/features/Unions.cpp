// Unions: founding one, applying to one and being taken in, the ranks and what each may do to whom, the union's
// declaration, bulletin, news and ranking, and its chat. Invented players lead most unions, apply to the player's and
// answer his applications as the game's clock runs.
#include "devserver/features/UnionSociety.h"
#include "engine/base/Utf8.h"

namespace drel::server::unions {
namespace {

constexpr const char* kChatter[] = {
    "今天的副本谁还没打?",      "大哥威武!",         "捐献完了,军资又涨了。",     "有人一起去打演武吗?",
    "新来的兄弟记得膜拜大哥。", "我的武将又进阶了!", "势力等级快升了,大家加油。", "据点战什么时候开始?",
};

// The answers.

void answerHome(Call& call) {
    Society society(call);
    const UnionRoll::Union* own = society.own();
    if (!own) {
        call.answer["state"] = 0;
        return;
    }
    Guild& guild = society.guildOf(own->id);
    call.answer["state"] = 1;
    call.answer["guildid"] = own->id;
    call.answer["name"] = own->name;
    call.answer["lv"] = guild.level;
    call.answer["num"] = static_cast<int>(own->members.size());
    call.answer["maxnum"] = maxMembersOf(guild.level);
    call.answer["exp"] = guild.exp;
    call.answer["nextexp"] = nextExpOf(guild.level);
    call.answer["bulletin"] = guild.bulletin;
    Json::Value news = jsonArray();
    for (const News& item : guild.news)
        news.append(jsonObject({{"content", item.content}, {"time", timeText(item.time)}}));
    call.answer["news"] = news;
}

void requireLevelToJoin(const Call& call) {
    require(call.account.level >= kLevelToJoin, strf("大哥,势力将在%d级开启", kLevelToJoin));
}

void answerList(Call& call) {
    requireLevelToJoin(call);
    Society society(call);
    Json::Value list = jsonArray();
    Json::Value applied = jsonArray();
    for (const auto& [id, found] : society.roll.unions) {
        list.append(society.entryOf(found));
        if (society.hasApplied(id, call.account.rid)) applied.append(society.entryOf(found));
    }
    call.answer["guildlist"] = list;
    call.answer["applylist"] = applied;
}

void setUp(Call& call) {
    requireLevelToJoin(call);
    Society society(call);
    require(!society.own(), "大哥,你已经有势力了");
    const std::string name = call.params.typed("guildname");
    require(!name.empty(), "大哥,请输入势力名称");
    require(utf8::length(name) <= kLongestName, "大哥,公会名称不能多于5个字");
    // Gold when he has enough of it, silver otherwise.
    if (call.account.gold >= kFoundingGold) {
        call.chargeGold(kFoundingGold);
    } else {
        call.chargeSilver(kFoundingSilver);
    }
    for (auto& [id, guild] : society.guilds.guilds) std::erase(guild.applicants, call.account.rid);
    const UnionRoll::Union& made = society.found(name, call.account.rid);
    Guild& guild = society.guildOf(made.id);
    guild = Guild{};
    guild.ranks[call.account.rid] = kLeader;
    guild.declaration = "同心同德,共图大业";
    Society::addNews(guild, strf("%s创立了势力", call.account.name), call.now);
    answerHome(call);
}

void apply(Call& call) {
    requireLevelToJoin(call);
    Society society(call);
    require(!society.own(), "大哥,你已经有势力了");
    const UnionRoll::Union* target = nullptr;
    if (call.params.has("guildid")) {
        target = &society.byId(call.params.whole("guildid"));
    } else {
        target = society.byName(call.params.typed("guildname"));
        require(target, "大哥,没有找到这个势力");
    }
    Guild& guild = society.guildOf(target->id);
    require(!society.hasApplied(target->id, call.account.rid), "大哥,你已经申请过了,请耐心等待");
    require(std::ssize(target->members) < maxMembersOf(guild.level), "大哥,这个势力人数已满");
    require(society.applicationsOf(call.account.rid) < kMostApplications,
            strf("大哥,最多同时申请%d个势力", kMostApplications));
    require(std::ssize(guild.applicants) < kMostApplicants, "大哥,申请的人太多了,请稍后再来");
    guild.applicants.push_back(call.account.rid);
    call.answer["targetguild"] = society.entryOf(*target);
}

void cancelApplication(Call& call) {
    Society society(call);
    const UnionRoll::Union& target = society.byId(call.params.whole("guildid"));
    require(society.hasApplied(target.id, call.account.rid), "大哥,你没有申请这个势力");
    std::erase(society.guildOf(target.id).applicants, call.account.rid);
    call.answer["targetguild"] = society.entryOf(target);
}

void answerMembers(Call& call, Society& society, const UnionRoll::Union& own) {
    Json::Value members = jsonArray();
    std::vector<int> rids = own.members;
    std::ranges::stable_sort(rids, {}, [&](int rid) { return society.rankOf(own, rid); });
    for (int rid : rids) {
        if (call.world.knows(rid)) members.append(society.memberOf(own, rid));
    }
    call.answer["guildid"] = own.id;
    call.answer["authority"] = society.rankOf(own, call.account.rid);
    call.answer["maxnum"] = maxMembersOf(society.guildOf(own.id).level);
    call.answer["members"] = members;
}

void memberList(Call& call) {
    Society society(call);
    answerMembers(call, society, society.requireOwn());
}

struct Target {
    const UnionRoll::Union& own;
    int rid;
    int ownRank;
    int targetRank;
};

Target targetOf(Call& call, Society& society) {
    const UnionRoll::Union& own = society.requireOwn();
    require(call.params.whole("guildid") == own.id, "大哥,你不在这个势力");
    const int rid = call.params.whole("targetrid");
    require(rid != call.account.rid, "大哥,不能对自己操作");
    require(std::ranges::count(own.members, rid) > 0, "大哥,此人不在势力中");
    return {own, rid, society.rankOf(own, call.account.rid), society.rankOf(own, rid)};
}

constexpr const char* kNoRight = "权限不足,无法操作";

void promote(Call& call) {
    Society society(call);
    const Target target = targetOf(call, society);
    const int rank = target.targetRank - 1;
    require(target.ownRank < rank, kNoRight);
    require(rank != kSecond || society.countOfRank(target.own, kSecond) < kMostSeconds, "大哥,二嫂只能有一位");
    require(rank != kThird || society.countOfRank(target.own, kThird) < kMostThirds, "大哥,三弟最多两位");
    Guild& guild = society.guildOf(target.own.id);
    guild.ranks[target.rid] = rank;
    Society::addNews(guild, strf("%s升任%s", call.other(target.rid).account.name, kTitles[rank]), call.now);
    answerMembers(call, society, target.own);
}

void demote(Call& call) {
    Society society(call);
    const Target target = targetOf(call, society);
    require(target.targetRank != kMember, "大哥,此人没有职务");
    require(target.ownRank < target.targetRank, kNoRight);
    society.guildOf(target.own.id).ranks[target.rid] = kMember;
    answerMembers(call, society, target.own);
}

void kickOut(Call& call) {
    Society society(call);
    const Target target = targetOf(call, society);
    require(target.ownRank <= kSecond && target.ownRank < target.targetRank, kNoRight);
    const UnionRoll::Union& own = target.own;
    society.leave(target.rid);
    answerMembers(call, society, own);
}

void quit(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    require(call.params.whole("rid") == call.account.rid, "大哥,只能自己退出势力");
    require(call.params.whole("guildid") == own.id, "大哥,你不在这个势力");
    society.leave(call.account.rid);
}

// Management: the leader and the second.

const UnionRoll::Union& requireManager(Call& call, Society& society) {
    const UnionRoll::Union& own = society.requireOwn();
    require(society.rankOf(own, call.account.rid) <= kSecond, kNoRight);
    return own;
}

void manageInfo(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const Guild& guild = society.guildOf(own.id);
    call.answer["name"] = own.name;
    call.answer["declaration"] = guild.declaration;
    call.answer["bulletin"] = guild.bulletin;
}

void manage(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = requireManager(call, society);
    const std::string declaration = call.params.typed("declaration");
    const std::string bulletin = call.params.typed("bulletin");
    require(utf8::length(declaration) <= kLongestDeclaration, "大哥，宣言不能超过15个字");
    require(utf8::length(bulletin) <= kLongestBulletin, "大哥，公告不能超过50个字");
    Guild& guild = society.guildOf(own.id);
    guild.declaration = declaration;
    guild.bulletin = bulletin;
    manageInfo(call);
}

void rename(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    require(society.rankOf(own, call.account.rid) == kLeader, kNoRight);
    const std::string name = call.params.typed("guildname");
    require(!name.empty(), "大哥,请输入工会名称");
    require(utf8::length(name) <= kLongestName, "大哥,公会名称不能多于5个字");
    call.chargeGold(kRenamingGold);
    society.rename(own, name);
    Society::addNews(society.guildOf(own.id), strf("势力更名为%s", name), call.now);
    manageInfo(call);
}

// Applications to the player's union.

void answerApplicants(Call& call, Society& society, const UnionRoll::Union& own) {
    Json::Value list = jsonArray();
    for (int rid : society.guildOf(own.id).applicants) {
        if (!call.world.knows(rid)) continue;
        const Account& account = call.other(rid).account;
        list.append(jsonObject({{"rid", rid},
                                {"username", account.name},
                                {"rolelv", account.level},
                                {"capacity", powerOf(account)},
                                {"lastlogin", timeText(lastSeen(account, call.now))}}));
    }
    call.answer["num"] = list.size();
    call.answer["applylist"] = list;
}

void applicants(Call& call) {
    Society society(call);
    answerApplicants(call, society, society.requireOwn());
}

void accept(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = requireManager(call, society);
    const int rid = call.params.whole("applicantrid");
    require(society.hasApplied(own.id, rid), "大哥,此人没有申请加入");
    society.takeIn(own, rid);
    answerApplicants(call, society, own);
}

void clearApplicants(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = requireManager(call, society);
    society.guildOf(own.id).applicants.clear();
    answerApplicants(call, society, own);
}

// The ranking: by level, then experience, then members.

void ranking(Call& call) {
    Society society(call);
    std::vector<const UnionRoll::Union*> ranked;
    for (const auto& [id, found] : society.roll.unions) ranked.push_back(&found);
    const auto order = [&](const UnionRoll::Union* of) {
        const Guild& guild = society.guildOf(of->id);
        return std::tuple(-guild.level, -guild.exp, -static_cast<int>(of->members.size()), of->id);
    };
    std::ranges::sort(ranked, {}, order);
    Json::Value list = jsonArray();
    int place = 0;
    for (const UnionRoll::Union* of : ranked) {
        const Guild& guild = society.guildOf(of->id);
        list.append(jsonObject({{"rank", ++place},
                                {"guildname", of->name},
                                {"username", call.world.knows(of->leader) ? call.other(of->leader).account.name : ""},
                                {"lv", guild.level},
                                {"num", static_cast<int>(of->members.size())},
                                {"maxnum", maxMembersOf(guild.level)}}));
    }
    call.answer["list"] = list;
}

// The union's chat, the newest line first: the room draws the first line lowest and rests on it.

std::string channelOf(const UnionRoll::Union& of) { return strf("union:%d", of.id); }

void chat(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const auto& lines = call.shared<ChatChannels>().lines[channelOf(own)];
    Json::Value list = jsonArray();
    for (const ChatLine& line : lines) {
        list.append(jsonObject({{"username", line.speaker}, {"content", line.content}, {"dateline", line.dateLine}}));
    }
    call.answer["list"] = list;
}

void chatSend(Call& call) {
    Society society(call);
    const UnionRoll::Union& own = society.requireOwn();
    const std::string content = call.params.typed("content");
    require(!content.empty(), "请不要发送空消息");
    require(utf8::length(content) <= kLongestChatLine, "大哥,这句话太长了");
    call.shared<ChatChannels>().add(channelOf(own), {call.account.rid, call.account.name, content, call.now});
    chat(call);
}

// What the invented players do.

// A member of the player's union says something.
void talk(Turn& turn) {
    Society society(turn.player);
    const UnionRoll::Union* own = society.own();
    if (!own || own->members.size() < 2) return;
    std::vector<int> others;
    for (int rid : own->members) {
        if (isInvented(rid)) others.push_back(rid);
    }
    if (others.empty()) return;
    const Account& speaker = turn.world.rival(turn.dice.pick(others));
    turn.player.shared<ChatChannels>().add(channelOf(*own),
                                           {speaker.rid, speaker.name, turn.dice.pick(kChatter), turn.time});
}

// An invented player of no union applies to the one that the player leads or seconds.
void applyToPlayers(Turn& turn) {
    Society society(turn.player);
    const UnionRoll::Union* own = society.own();
    if (!own || society.rankOf(*own, turn.player.account.rid) > kSecond) return;
    Guild& guild = society.guildOf(own->id);
    if (std::ssize(guild.applicants) >= kMostApplicants) return;
    const Player& actor = turn.actor();
    const int rid = actor.account.rid;
    if (society.roll.unionOf(rid) || society.hasApplied(own->id, rid)) return;
    guild.applicants.push_back(rid);
}

// The leader of an invented union takes the player in, the earliest of his applications first.
void answerPlayers(Turn& turn) {
    Society society(turn.player);
    const int rid = turn.player.account.rid;
    if (society.own()) return;
    for (auto& [id, guild] : society.guilds.guilds) {
        if (!society.hasApplied(id, rid)) continue;
        const UnionRoll::Union& of = society.byId(id);
        if (!isInvented(of.leader)) continue;
        if (std::ssize(of.members) >= maxMembersOf(guild.level)) {
            std::erase(guild.applicants, rid);
            continue;
        }
        society.takeIn(of, rid);
        return;
    }
}

void addToProfile(Player& player, Profile profile) {
    if (profile != Profile::veteran) return;
    Society society(player);
    const UnionRoll::Union& made = society.found(society.freeName(kVeteranUnion), player.account.rid);
    Guild& guild = society.guildOf(made.id);
    guild = Guild{.level = 4, .exp = 2100};
    guild.declaration = "洛阳城下,铁卫如山";
    guild.bulletin = "每日记得膜拜大哥、捐献军资。副本三章都要打完!";
    guild.ranks[player.account.rid] = kLeader;
    guild.devotion[player.account.rid] = 2600;
    guild.supplies[player.account.rid] = 600;
    // Invented players of no union, near the veteran's level.
    std::vector<int> free;
    for (const Account& rival : player.world.rivals()) {
        if (!society.roll.unionOf(rival.rid)) free.push_back(rival.rid);
    }
    std::ranges::sort(free, {},
                      [&](int rid) { return std::abs(player.world.rival(rid).level - player.account.level); });
    UnionRoll::Union& mine = society.roll.unions.at(made.id);
    for (int k = 0; k < kVeteranMembers && k < std::ssize(free); ++k) {
        mine.members.push_back(free[k]);
        guild.devotion[free[k]] = 150 * (kVeteranMembers - k);
    }
    Society::giveRanks(mine, guild);
    for (int k = kVeteranMembers; k < kVeteranMembers + kVeteranApplicants && k < std::ssize(free); ++k) {
        guild.applicants.push_back(free[k]);
    }
    Society::addNews(guild, strf("%s创立了势力", player.account.name), player.now - 2 * kDay);
    for (int k = 0; k < 3 && k < std::ssize(free); ++k) {
        Society::addNews(guild, strf("%s加入了势力", player.world.rival(free[k]).name), player.now - kDay + k * kHour);
    }
    // Two of them paid their respects this morning.
    for (int k = 0; k < 2 && k < std::ssize(free); ++k) {
        Society::addVisit(guild, player.world.rival(free[k]).name + kVisitDeeds[k], player.now - (3 - k) * kHour);
    }
    ChatChannels& channels = player.shared<ChatChannels>();
    for (int k = 0; k < 4 && k < std::ssize(free); ++k) {
        const Account& speaker = player.world.rival(free[k]);
        channels.add(channelOf(mine), {speaker.rid, speaker.name, kChatter[k], player.now - kHour + k * kMinute});
    }
}

const bool added = addFeature({
    .actions = {{"guild", answerHome},
                {"guildlist", answerList},
                {"guildsetup", setUp},
                {"guildapply", apply},
                {"guildapplycancel", cancelApplication},
                {"guildmemberlist", memberList},
                {"guildpromote", promote},
                {"guilddemote", demote},
                {"guildkickout", kickOut},
                {"guildquit", quit},
                {"guildmanageinfo", manageInfo},
                {"guildmanage", manage},
                {"guildrename", rename},
                {"guildapplylist", applicants},
                {"guildapplyaccept", accept},
                {"guildclearapplylist", clearApplicants},
                {"guildrank", ranking},
                {"guildchat", chat},
                {"guildchatsend", chatSend}},
    .profile = addToProfile,
    .records = {record<Guilds>()},
    .acts = {{.name = "union:talk", .every = 3 * kMinute, .mostMissed = 5, .play = talk},
             {.name = "union:apply", .every = 20 * kMinute, .mostMissed = 2, .play = applyToPlayers},
             {.name = "union:answer", .every = 10 * kMinute, .mostMissed = 1, .play = answerPlayers}},
});

}  // namespace
}  // namespace drel::server::unions
