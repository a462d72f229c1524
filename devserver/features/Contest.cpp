// The ring contest: each hour a round of five challengers near the player's strength, ten fights a day that the
// server decides, two free refreshes of the round a day and then 20 gold each, and a box once all five are beaten.
#include <algorithm>

#include "devserver/features/PvpRules.h"
#include "devserver/rules/Fights.h"
#include "devserver/rules/Rivals.h"

namespace drel::server {
namespace {

constexpr int kChallengers = 5;
constexpr int kFightsADay = 10;
constexpr int kFreeRefreshes = 2;
constexpr int kRefreshGold = 20;
constexpr int kLevelsApart = 10;
constexpr int kRoundLength = kHour;
constexpr const char* kBoxWithoutLoss = "2";
constexpr const char* kBox = "1";

struct Contest {
    static constexpr const char* kKey = "contest";

    struct Challenger {
        int rid = 0;
        bool defeated = false;

        void fields(Fields& field) { field("rid", rid)("defeated", defeated); }
    };

    Time round = 0;  // when the round began
    std::vector<Challenger> challengers;
    bool lost = false;  // a fight of the round
    bool claimed = false;

    // Challengers are invented players; one who is none is left out.
    void check(RecordCheck& check) {
        std::erase_if(challengers, [](const Challenger& challenger) { return !isInvented(challenger.rid); });
        check.time("round", round)("challenger count", std::ssize(challengers), 0, kChallengers);
    }

    void fields(Fields& field) { field("round", round)("challengers", challengers)("lost", lost)("claimed", claimed); }

    bool isBeaten() const { return !challengers.empty() && std::ranges::all_of(challengers, &Challenger::defeated); }
};

struct ContestToday {
    static constexpr const char* kKey = "contestToday";
    int fights = 0;
    int refreshes = 0;

    void check(RecordCheck& check) { check.count("fights", fights).count("refreshes", refreshes); }

    void fields(Fields& field) { field("fights", fights)("refreshes", refreshes); }
};

Time roundStart(Time now) { return now - now % kRoundLength; }

void drawChallengers(Player& player, Contest& contest) {
    std::vector<int> near;
    for (const Account& rival : player.world.rivals()) {
        if (std::abs(rival.level - player.account.level) <= kLevelsApart && rival.generalOf(0)) {
            near.push_back(rival.rid);
        }
    }
    if (std::ssize(near) < kChallengers) {
        near.clear();
        for (const Account& rival : player.world.rivals()) {
            if (rival.generalOf(0)) near.push_back(rival.rid);
        }
    }
    contest = {.round = roundStart(player.now)};
    while (std::ssize(contest.challengers) < kChallengers && !near.empty()) {
        const auto drawn = near.begin() + player.dice.below(static_cast<int>(near.size()));
        contest.challengers.push_back({*drawn});
        near.erase(drawn);
    }
}

Contest& currentContest(Player& player) {
    Contest& contest = player.state<Contest>();
    if (contest.round != roundStart(player.now) || contest.challengers.empty()) drawChallengers(player, contest);
    return contest;
}

Json::Value contestInfo(Player& player, const Contest& contest) {
    Json::Value challengers = jsonArray();
    for (const Contest::Challenger& challenger : contest.challengers) {
        const Account& rival = player.world.rival(challenger.rid);
        challengers.append(jsonObject({{"name", rival.name},
                                       {"lv", rival.level},
                                       {"battle", combatPower(player.catalogue, rival)},
                                       {"tid", rival.generalOf(0)->tid},
                                       {"rid", rival.rid},
                                       {"defeat", challenger.defeated ? 1 : 0}}));
    }
    const ContestToday& today = player.stateToday<ContestToday>();
    return jsonObject({{"pkTimes", std::max(0, kFightsADay - today.fights)},
                       {"time", static_cast<int>(contest.round + kRoundLength - player.now)},
                       {"freeRefreshTimes", std::max(0, kFreeRefreshes - today.refreshes)},
                       {"refreshCost", std::to_string(kRefreshGold)},
                       {"challengers", challengers}});
}

void answerContest(Call& call, const Contest& contest) {
    if (contest.isBeaten() && !contest.claimed) {
        call.answer["rewardType"] = contest.lost ? kBox : kBoxWithoutLoss;
    } else {
        call.answer["info"] = contestInfo(call, contest);
    }
}

void contest(Call& call) {
    Contest& contest = currentContest(call);
    if (call.params.wholeOr("type", 0) == 1) {
        ContestToday& today = call.stateToday<ContestToday>();
        if (today.refreshes >= kFreeRefreshes) call.chargeGold(kRefreshGold);
        ++today.refreshes;
        drawChallengers(call, contest);
    }
    answerContest(call, contest);
}

void contestFight(Call& call) {
    const int rid = call.params.whole("prid");
    Contest& contest = currentContest(call);
    const auto challenger = std::ranges::find(contest.challengers, rid, &Contest::Challenger::rid);
    require(challenger != contest.challengers.end(), "大哥,擂主已经换了一轮,请刷新");
    ContestToday& today = call.stateToday<ContestToday>();
    require(today.fights < kFightsADay, "大哥,今天的挑战次数已经用完");
    ++today.fights;

    const auto seed = static_cast<std::uint32_t>(call.dice.below(INT_MAX));
    const PreparedFight fight =
        prepareFight(kBattleTypePkContest, fightSide(call.catalogue, call.account),
                     fightSide(call.catalogue, call.world.rival(rid)), call.catalogue.cards(), seed);
    call.answer = fight.answer;
    const int exploit = fight.won ? 20 : 5;
    const int exp = call.account.level * (fight.won ? 4 : 1);
    call.grant(Reward{kExploit, exploit});
    call.grant(Reward{kExp, exp});
    call.answer["exp"] = exp;
    call.answer["exploit"] = exploit;
    if (fight.won) {
        challenger->defeated = true;
        call.did("contest:won");
    } else {
        contest.lost = true;
    }
}

void contestReward(Call& call) {
    Contest& contest = currentContest(call);
    require(contest.isBeaten() && !contest.claimed, "大哥,击败全部擂主才能领取奖励");
    contest.claimed = true;
    Rewards rewards{{kSilver, 2000 + 50 * call.account.level}, {21005, contest.lost ? 1 : 2}};
    if (!contest.lost) rewards.push_back({kGold, 10});
    Json::Value cards = jsonArray();
    for (const Reward& reward : rewards) {
        call.grant(reward);
        cards.append(jsonObject({{"tid", reward.tid}, {"num", reward.num}}));
    }
    call.answer["card"] = cards;
    answerContest(call, contest);
}

const bool added =
    addFeature({.actions = {{"contest", contest}, {"contestfight", contestFight}, {"contestreward", contestReward}},
                .state = {record<Contest>()},
                .stateToday = {record<ContestToday>()}});

}  // namespace
}  // namespace drel::server
