// The arena: a ladder of all players, fifteen challenges a day, and a fight for the place of the one challenged.
// Each day's first visit pays the exploit of the place held; invented players challenge each other meanwhile.
#include <algorithm>

#include "devserver/features/PvpRules.h"
#include "devserver/rules/Fights.h"

namespace drel::server {
namespace {

constexpr int kChallengesADay = 15;
constexpr int kTopPlaces = 10;  // outside the best 20 these are only looked at
constexpr int kLookedAtFrom = 21;
constexpr int kRowsAbove = 8;
constexpr int kRowsBelow = 2;
constexpr int kWinExploit = 30;
constexpr int kLossExploit = 10;

// Fights are numbered from `lastPk`, so 0 can stand for no fight. `pending` is the one fight
// handed out and not yet reported; `settled` and `settledAnswer` keep the latest paid report, so
// that the same report sent again gets the same answer without a second payment.
struct Arena {
    static constexpr const char* kKey = "arena";

    struct Fight {
        int pkid = 0;
        int rival = 0;

        void fields(Fields& field) { field("pkid", pkid)("rival", rival); }
    };

    int lastPk = 0;
    int paidDay = 0;
    Fight pending;
    int settled = 0;
    Json::Value settledAnswer;

    // A fight out against a player who is gone is forgotten.
    void check(RecordCheck& check) {
        check.fightOut(check.knows(pending.rival), pending);
        // Both numbers were once taken from `lastPk`, which is why neither may lie above it.
        check.count("last fight id", lastPk)("fight out", pending.pkid, 0, lastPk)("fight settled", settled, 0, lastPk);
        check("day paid", paidDay, 0, kLatestTime / kDay).answer("fight", settledAnswer);
    }

    void fields(Fields& field) {
        field("lastPk", lastPk)("paidDay", paidDay)("pending", pending)("settled", settled)("answer", settledAnswer);
    }
};

struct ArenaToday {
    static constexpr const char* kKey = "arenaToday";
    int used = 0;

    void check(RecordCheck& check) { check.count("challenges", used); }

    void fields(Fields& field) { field("used", used); }
};

int challengesLeft(Player& player) { return std::max(0, kChallengesADay - player.readStateToday<ArenaToday>().used); }

// Rank 1 earns 598 and rank 100 earns 400; from rank 275 down it stays at 50.
int dailyExploit(int rank) { return std::max(50, 600 - 2 * rank); }

// For a player at rank 30 this lists ranks 1 to 10 and 22 to 32.
bool isListed(int rank, int own) {
    return rank <= kTopPlaces || (rank >= own - kRowsAbove && rank <= own + kRowsBelow);
}

Json::Value standing(Call& call, int rank) {
    const MilitaryStanding military = militaryStanding(call.account.exploit);
    return jsonObject({{"num", rank},
                       {"times", challengesLeft(call)},
                       {"lvname", military.current.name},
                       {"nextlv", military.next.name},
                       {"curexp", call.account.exploit},
                       {"nextexp", military.next.exploit},
                       {"addexploit", strf("当前排名每天获得%d点战功", dailyExploit(rank))}});
}

void arena(Call& call) {
    // Asked before `ladderWith`, because the pay goes to those who already held a place; 0 means
    // no place.
    const bool wasOn = call.shared<Ladder>().rankOf(call.account.rid) != 0;
    const Ladder& ladder = ladderWith(call);
    const int own = ladder.rankOf(call.account.rid);
    Arena& arena = call.state<Arena>();
    // The day is marked even when nothing is paid, so someone without a place at the day's first
    // visit earns nothing until a visit on another day.
    if (const int today = dayOf(call.now); arena.paidDay != today) {
        arena.paidDay = today;
        if (wasOn) call.grant(Reward{kExploit, dailyExploit(own)});
    }

    Json::Value rows = jsonArray();
    for (int rank = 1; rank <= std::ssize(ladder.rids); ++rank) {
        // Ranks count from 1 and `rids` from 0. A player the world no longer knows is skipped but
        // still takes up the rank, so the numbers sent can have gaps.
        if (!isListed(rank, own) || !call.world.knows(ladder.rids[rank - 1])) continue;
        const Account& listed = call.other(ladder.rids[rank - 1]).account;
        rows.append(jsonObject({{"username", listed.name},
                                {"num", rank},
                                {"rolelv", listed.level},
                                {"viplv", listed.vipLevel()},
                                {"rid", listed.rid}}));
    }
    call.answer["arenaData"] = standing(call, own);
    call.answer["list"] = rows;
}

void fightUser(Call& call) {
    const int rid = call.params.whole("prid");
    require(rid != call.account.rid, "大哥,不能挑战自己");
    require(challengesLeft(call) > 0, "大哥，今日挑战次数已经用完，请明日再来");
    const Ladder& ladder = ladderWith(call);
    const int own = ladder.rankOf(call.account.rid);
    const int rank = ladder.rankOf(rid);
    // The rank is looked up anew because the ladder may have moved since the client drew its list.
    require(rank != 0 && isListed(rank, own), "大哥,对手的排名已经变了,请刷新");
    // Rank 20 may challenge rank 3, while rank 21 sees rank 3 in the list but is refused.
    require(rank > kTopPlaces || own < kLookedAtFrom, "大哥,进入前二十名才能挑战前十名");

    // The challenge is used up when the fight is handed out, after all the refusals above; a fight
    // that is not reported still counts.
    ++call.stateToday<ArenaToday>().used;
    Arena& arena = call.state<Arena>();
    // This replaces a fight still out, whose number then no longer matches any report.
    arena.pending = {++arena.lastPk, rid};
    call.answer = prepareFight(kBattleTypePk, fightSide(call.catalogue, call.account),
                               fightSide(call.catalogue, call.other(rid).account), call.catalogue.cards())
                      .answer;
    call.answer["pkid"] = arena.pending.pkid;
}

void fightUserResult(Call& call) {
    const int pkid = call.params.whole("pkid");
    Arena& arena = call.state<Arena>();
    // The test for 0 keeps a report numbered 0 from matching an empty `pending`. A report must
    // name both the fight and the rival it was made for.
    if (arena.pending.pkid == 0 || arena.pending.pkid != pkid || arena.pending.rival != call.params.whole("prid")) {
        return answerAgain(call.answer, arena.settled, arena.settledAnswer, pkid);
    }
    // Emptied before anything is paid, so the same report cannot be paid a second time.
    const int rival = std::exchange(arena.pending, {}).rival;
    const bool won = call.params.whole("result", 0, 1) == 1;
    Ladder& ladder = ladderWith(call);
    if (won) {
        ladder.swapIfHigher(call.account.rid, rival);
        call.did("arena:won");
    }
    const int exploit = won ? kWinExploit : kLossExploit;
    // At level 20 a win brings 100 experience and a loss 40.
    const int exp = call.account.level * (won ? 5 : 2);
    call.grant(Reward{kExploit, exploit});
    call.grant(Reward{kExp, exp});
    call.answer["exp"] = exp;
    call.answer["exploit"] = exploit;
    // Read after the swap, so a winner sees the new place.
    call.answer["num"] = ladder.rankOf(call.account.rid);
    arena.settled = pkid;
    // Stored last, once every field is in the answer, since a repeated report gets this copy.
    arena.settledAnswer = call.answer;
}

// An invented player near the client's strength challenges the one just above him, and wins half the time.
void climb(Turn& turn) {
    Player& climber = turn.actor();
    Ladder& ladder = ladderWith(turn.player);
    const int rank = ladder.rankOf(climber.account.rid);
    // Rank 0 is off the ladder and rank 1 has nobody above. For rank 5 the index below is 3, which
    // holds rank 4.
    if (rank <= 1 || !turn.dice.chance(50)) return;
    ladder.swapIfHigher(climber.account.rid, ladder.rids[rank - 2]);
}

void role(Player& player, Json::Value& role) { role["arenatimes"] = challengesLeft(player); }

const bool added = addFeature({
    .actions = {{"arena", arena}, {"fightuser", fightUser}, {"fightuserresult", fightUserResult}},
    .role = role,
    .state = {record<Arena>()},
    .stateToday = {record<ArenaToday>()},
    .acts = {{.name = "arena:climb", .every = 20 * kMinute, .mostMissed = 6, .play = climb}},
});

}  // namespace
}  // namespace drel::server
