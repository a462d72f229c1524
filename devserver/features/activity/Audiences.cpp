// The emperor's audience, five days in a row for a box; and the month's sign-in calendar, whose VIP days pay double
// to a player of their level.
#include <algorithm>

#include "devserver/features/activity/Events.h"

namespace drel::server {
namespace {

constexpr int kAudience = 50700;
constexpr int kCalendar = 64300;

// The emperor's audience.
constexpr int kAudienceDays = 5;
const Rewards kAudienceGift = {{kSilver, 20000}, {kGold, 20}};
const Rewards kAudienceBox = {{kGold, 200}, {21010, 1}, {21063, 1}};

struct Audience {
    static constexpr const char* kKey = "activity:audience";
    int lastDay = -10;
    int streak = 0;
    bool boxEarned = false;
    bool boxOpened = false;

    void check(RecordCheck& check) {
        check("last day", lastDay, -10, kLatestTime / kDay)("streak", streak, 0, kAudienceDays);
    }

    void fields(Fields& field) {
        field("lastDay", lastDay)("streak", streak)("boxEarned", boxEarned)("boxOpened", boxOpened);
    }
};

// A missed day starts the count again.
int streakNow(Player& player) {
    const Audience& audience = player.readState<Audience>();
    return audience.lastDay >= dayOf(player.now) - 1 ? audience.streak : 0;
}

bool attendedToday(Player& player) { return player.readState<Audience>().lastDay == dayOf(player.now); }

// The strongest of the invented players holds the throne.
std::string emperorName(Player& player) {
    const auto& rivals = player.world.rivals();
    return rivals.empty() ? "刘协" : rivals.front().name;
}

Json::Value audienceContent(Player& player) {
    const Audience& audience = player.readState<Audience>();
    return jsonObject({{"eid", eventId(kAudience)},
                       {"boxEid", eventId(kAudience, 1)},
                       {"day", std::min(streakNow(player), kAudienceDays)},
                       {"state", attendedToday(player) ? 2 : 1},
                       {"emperor", emperorName(player)},
                       {"isempertor", false},
                       {"boxState", audience.boxOpened   ? 2
                                    : audience.boxEarned ? 1
                                                         : 0}});
}

bool claimAudience(Call& call, int eid) {
    Audience& audience = call.state<Audience>();
    if (eid == eventId(kAudience)) {
        require(!attendedToday(call), "大哥,今天已经觐见过了");
        audience.streak = std::min(streakNow(call), kAudienceDays - 1) + 1;
        audience.lastDay = dayOf(call.now);
        if (audience.streak >= kAudienceDays) audience.boxEarned = true;
        call.grant(kAudienceGift);
        call.answer["msg"] = "觐见成功,获得银币x20000、元宝x20";
        return true;
    }
    if (eid == eventId(kAudience, 1)) {
        require(audience.boxEarned && !audience.boxOpened, "大哥,连续觐见5天才能开启宝箱");
        audience.boxOpened = true;
        call.grant(kAudienceBox);
        call.answer["cards"] = store(kAudienceBox);
        return true;
    }
    return false;
}

// The home screen's sign box glows while the audience is open.
void addToRole(Player& player, Json::Value& role) { role["continuoussign"] = !attendedToday(player); }

// The month's calendar.
struct CalendarDay {
    Reward reward;
    int vipLevel;
};
constexpr int kCalendarDays = 30;

CalendarDay calendarDay(int day) {
    constexpr Reward kRewards[] = {{kSilver, 10000}, {kGold, 20}, {21024, 2}, {21005, 1}, {kSilver, 15000},
                                   {21025, 1},       {kGold, 50}, {21006, 1}, {21010, 1}, {21008, 1}};
    // Every fifth day pays double from a VIP level that rises through the month.
    const int vipLevel = day % 5 == 4 ? 1 + day / 10 : 0;
    return {kRewards[day % std::size(kRewards)], vipLevel};
}

// The month and its first day, in China, from the days since 1970.
struct Month {
    int number;
    int firstDay;
};
Month monthOf(int days) {
    // Civil date from days (Howard Hinnant's algorithm).
    const int z = days + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = dayOfYear - (153 * shifted + 2) / 5;
    return {shifted < 10 ? shifted + 3 : shifted - 9, days - dayOfMonth};
}

struct Calendar {
    static constexpr const char* kKey = "activity:calendar";
    int month = -1;  // its first day
    int lastDay = -1;
    std::vector<int> claimedAt;  // the VIP level at each day's claim

    void check(RecordCheck& check) {
        check("month", month, -1, kLatestTime / kDay)("last day", lastDay, -1, kLatestTime / kDay);
        check("count of days claimed", std::ssize(claimedAt), 0, kCalendarDays);
        for (const int level : claimedAt) check("VIP level of a claim", level, 0, std::ssize(kVipPoints));
    }

    void fields(Fields& field) { field("month", month)("lastDay", lastDay)("claimedAt", claimedAt); }
};

Calendar& calendarOf(Player& player) {
    Calendar& calendar = player.state<Calendar>();
    if (const int month = monthOf(dayOf(player.now)).firstDay; calendar.month != month) calendar = {.month = month};
    return calendar;
}

// A VIP day claimed below its level pays the rest once the level is reached.
bool owesRest(const Player& player, const Calendar& calendar, int day) {
    const int level = calendarDay(day).vipLevel;
    return level > 0 && calendar.claimedAt[day] < level && player.account.vipLevel() >= level;
}

Json::Value calendarContent(Player& player) {
    const Calendar& calendar = calendarOf(player);
    const int signs = static_cast<int>(calendar.claimedAt.size());
    const bool signedToday = calendar.lastDay == dayOf(player.now);
    Json::Value days = jsonArray();
    for (int day = 0; day < kCalendarDays; ++day) {
        const CalendarDay entry = calendarDay(day);
        int state = kNotYet;
        if (day < signs) state = owesRest(player, calendar, day) ? kClaimable : kClaimed;
        if (day == signs && !signedToday) state = kClaimable;
        Json::Value record = jsonObject({{"tid", entry.reward.tid}, {"num", entry.reward.num}, {"state", state}});
        if (entry.vipLevel > 0) record["vipLv"] = entry.vipLevel;
        days.append(record);
    }
    return days;
}

void calendarEntry(Player& player, Json::Value& entry) {
    const Calendar& calendar = calendarOf(player);
    entry["eid"] = eventId(kCalendar);
    entry["title"] = strf("%d月签到奖励", monthOf(dayOf(player.now)).number);
    entry["times"] = static_cast<int>(calendar.claimedAt.size());
    entry["vipLv"] = player.account.vipLevel();
}

bool claimCalendar(Call& call, int eid) {
    if (eid != eventId(kCalendar)) return false;
    Calendar& calendar = calendarOf(call);
    const int vip = call.account.vipLevel();
    Reward reward;
    // A day that owes its rest first; else today's.
    int day = 0;
    while (day < std::ssize(calendar.claimedAt) && !owesRest(call, calendar, day)) ++day;
    if (day < std::ssize(calendar.claimedAt)) {
        reward = calendarDay(day).reward;
        calendar.claimedAt[day] = vip;
    } else {
        require(calendar.lastDay != dayOf(call.now), "大哥，你已经领取到签到奖励");
        require(day < kCalendarDays, "大哥,本月的签到已经完成");
        const CalendarDay entry = calendarDay(day);
        reward = entry.reward;
        if (entry.vipLevel > 0 && vip >= entry.vipLevel) reward.num *= 2;
        calendar.claimedAt.push_back(vip);
        calendar.lastDay = dayOf(call.now);
    }
    call.grant(reward);
    call.answer["card"] = store(Rewards{reward});
    call.answer["times"] = static_cast<int>(calendar.claimedAt.size());
    return true;
}

const bool added = addEvent({kAudience, "觐见天子", audienceContent, claimAudience}) &&
                   addEvent({kCalendar, "每月签到", calendarContent, claimCalendar, calendarEntry}) &&
                   addFeature({.role = addToRole, .state = {record<Audience>(), record<Calendar>()}});

}  // namespace
}  // namespace drel::server
