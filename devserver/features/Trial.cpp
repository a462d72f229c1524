// The eight-formation trial: a ladder of levels, each fought against one of three enemy formations worth 3, 6 or 9
// stars. The server decides each fight. Won stars buy bonuses for the player's side, every five levels pay a reward,
// a lost fight costs one of the day's challenges, and yesterday's stars buy one bonus in advance.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <tuple>

#include "devserver/Feature.h"
#include "devserver/rules/Fights.h"

namespace drel::server {
namespace {

// Below this level catchUpTrial makes no trial, openTrial refuses every action and a rival is left
// out of the ranking.
constexpr int kOpeningLevel = 38;
constexpr int kChallengesADay = 3;
constexpr int kBlock = 5;
constexpr int kRankingSize = 20;
constexpr int kMostAdvance = 30;  // percent

// The position in kDifficulties is the choice that a fight request sends and the index into
// Trial::enemies, so all three must keep the same order.
struct Difficulty {
    int stars;
    double strength;  // of the enemies at the first level
    double growth;    // added for each level cleared
    int generals;
};

constexpr std::array<Difficulty, 3> kDifficulties{{{3, 0.45, 0.03, 3}, {6, 0.6, 0.04, 4}, {9, 0.8, 0.05, 5}}};
// Places are filled in this order: three generals stand on 2, 4 and 6, and five also take 1 and 3.
// No difficulty may have more generals than there are places here.
constexpr int kEnemyPlaces[] = {2, 4, 6, 1, 3};

struct Offer {
    int percent;
    int price;
};

// The cheapest costs no more than the fewest stars that a win brings, so a choice can always be paid.
constexpr Offer kOffers[] = {{3, 3}, {15, 15}, {30, 30}};
// bonusOf has to know each of these names, since an offer made with another one could be shown but
// not taken.
constexpr const char* kAttributes[] = {"atk", "def", "hp"};

// One day's run. catchUpTrial replaces the whole record when the day turns, so nothing here
// outlasts the day except through yesterday. Its designated initialisers need the fields in the
// order they are declared.
struct Trial {
    static constexpr const char* kKey = "trial";
    int day = 0;
    // Only lost fights count against the day's three challenges; a player who keeps winning can go
    // on climbing.
    int losses = 0;
    int level = 0;
    // Everything won today, for the ranking and for tomorrow's advance bonus. Buying a bonus
    // lowers stars but not this.
    int totalStars = 0;
    int stars = 0;
    // Stars won since the last multiple of five levels. When a block is complete they move to
    // lastBlockStars, from which the reward is worked out, and this starts again at 0.
    int blockStars = 0;
    int lastBlockStars = 0;
    // Bonuses in percent, and they add up: two choices of 15 and one of 3 on the same attribute
    // make 33.
    int atk = 0;
    int def = 0;
    int hp = 0;
    int choosing = 0;  // 1 while a bonus is offered
    // 0 before the first block is complete, 1 while a reward waits, 2 once it is claimed. The next
    // complete block sets it to 1 again.
    int rewardState = 0;
    int yesterday = 0;  // stars of the day before, while the advance bonus is open
    Json::Value offers = jsonArray();
    Json::Value enemies = jsonArray();  // the three sides of the next level
    Json::Value reward = jsonArray();

    // The offers, sides and reward are kept as the client reads them, and have to be what the rules made.
    void check(RecordCheck& check);

    void fields(Fields& field) {
        field("day", day)("losses", losses)("level", level)("totalStars", totalStars)("stars", stars);
        field("blockStars", blockStars)("lastBlockStars", lastBlockStars)("atk", atk)("def", def)("hp", hp);
        field("choosing", choosing)("rewardState", rewardState)("yesterday", yesterday)("offers", offers);
        field("enemies", enemies)("reward", reward);
    }
};

bool isWhole(const LLJson& value) { return value.value().isInt(); }

void Trial::check(RecordCheck& check) {
    check("day", day, 0, kLatestTime / kDay).count("losses", losses).count("level", level);
    for (const int count : {totalStars, stars, blockStars, lastBlockStars, atk, def, hp, yesterday})
        check.count("count of stars or bonus", count);
    check("bonus offer", choosing, 0, 1)("reward's state", rewardState, 0, 2);
    check.require(offers.isArray() && offers.size() <= std::size(kOffers), "its offers are no list of offers");
    for (const LLJson offer : LLJson(offers)) {
        check.require(offer["buff"].isText() && isWhole(offer["val"]) && isWhole(offer["star"]), "its offer is none");
    }
    // No sides at all is allowed, as in a trial that has not been dealt yet; catchUpTrial then
    // deals them.
    check.require(enemies.isArray() && (enemies.empty() || enemies.size() == kDifficulties.size()),
                  "its enemies are not three sides");
    for (const LLJson side : LLJson(enemies)) {
        const LLJson troop = side["troop"];
        // A side needs at least one fighter because trialRecord takes the first one's card as the
        // icon, and at most as many as there are places.
        check.require(
            isWhole(side["star"]) && troop.isArray() && !troop.empty() && troop.size() <= std::ssize(kEnemyPlaces),
            "its enemies' side is none");
        for (const LLJson fighter : troop) {
            check.require(isWhole(fighter["tid"]) && check.catalogue.knows(fighter["tid"].toInt()),
                          "its enemy is of no known card");
        }
    }
    check.require(reward.isArray(), "its reward is no list");
    for (const LLJson item : LLJson(reward)) {
        check.require(isWhole(item["tid"]) && isWhole(item["num"]), "its reward holds something that is none");
    }
    // The reward is turned into Rewards only when nothing above has failed, so that entries
    // without whole numbers do not reach the conversion.
    if (check.problem().empty()) check.rewards("its reward", restored<Rewards>(LLJson(reward)));
}

// Works in 64 bits because the product can pass the range of int: 2,000,000,000 with 30 percent
// would be 2,600,000,000 and is cut to INT_MAX. Fractions are dropped, so 150 with 15 percent
// gives 172.
int boosted(int value, int percent) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} * (100 + percent) / 100, 0, INT_MAX));
}

// One percent for every three stars, up to 30: 42 stars give 14, and 90 or more give 30. Wins
// bring at least 3 stars, so a day with a win is worth at least one percent.
int advancePercent(int stars) { return std::min(stars / 3, kMostAdvance); }

int& bonusOf(Trial& trial, const std::string& attribute) {
    if (attribute == "atk") return trial.atk;
    if (attribute == "def") return trial.def;
    if (attribute == "hp") return trial.hp;
    refuse("大哥,没有这种加成");
}

void makeEnemies(Player& player, Trial& trial) {
    trial.enemies = jsonArray();
    const int level = std::clamp(player.account.level, 1, 100);
    for (const Difficulty& difficulty : kDifficulties) {
        Json::Value troop = jsonArray();
        const double strength = difficulty.strength + difficulty.growth * trial.level;
        for (int place = 0; place < difficulty.generals; ++place) {
            // The first place goes to a general of four stars and the others to generals of three.
            // Each is picked on its own, so a side can hold the same general twice.
            const int tid = player.dice.pick(player.catalogue.generals(place == 0 ? 4 : 3));
            troop.append(monsterRecord(player.catalogue, tid, kEnemyPlaces[place], level, strength));
        }
        trial.enemies.append(jsonObject({{"troop", troop}, {"star", difficulty.stars}}));
    }
}

// A new day starts the ladder again, and keeps what the day before gathered for the advance bonus.
void catchUpTrial(Player& player) {
    if (player.account.level < kOpeningLevel) return;
    const int today = dayOf(player.now);
    const Trial& seen = player.readState<Trial>();
    // A trial of today is kept unless it has no enemies; one without them is dealt afresh, because
    // fightTrial could not find a side in it.
    if (seen.day == today && !seen.enemies.empty()) return;
    Trial& trial = player.state<Trial>();
    // Read before the record is overwritten below. Only the day directly before counts: after a
    // day without a trial, this is 0 and no advance bonus opens.
    const int gathered = trial.day == today - 1 ? trial.totalStars : 0;
    // All other fields fall back to their defaults: level, stars, bonuses, losses and a reward
    // still unclaimed.
    trial = Trial{.day = today, .yesterday = gathered};
    makeEnemies(player, trial);
}

// Each of the three prices gets an attribute picked by itself, so all three offers may be for the
// same one. fightTrial refuses to go on while an offer is open, and so no open offer is
// overwritten here.
void offerBonuses(Player& player, Trial& trial) {
    trial.choosing = 1;
    trial.offers = jsonArray();
    for (const Offer& offer : kOffers) {
        trial.offers.append(
            jsonObject({{"buff", player.dice.pick(kAttributes)}, {"val", offer.percent}, {"star", offer.price}}));
    }
}

Json::Value trialRecord(Player& player) {
    const Trial& trial = player.state<Trial>();
    Json::Value enemies = jsonArray();
    // The list shows only the first fighter's card and the stars of each side; the full troops
    // stay in the trial until a fight uses them.
    for (const Json::Value& side : trial.enemies) {
        enemies.append(jsonObject({{"icon", side["troop"][0]["tid"]}, {"star", side["star"]}}));
    }
    // The key nextlevel tells how many wins are left to the next reward: at level 7 it is 5 - 2 =
    // 3, and at level 10 it is 5 again. Offers and reward go out as empty lists unless they are
    // waiting for the player.
    return jsonObject({{"fightinfo", jsonObject({{"times", std::max(kChallengesADay - trial.losses, 0)},
                                                 {"level", trial.level},
                                                 {"totalstar", trial.totalStars},
                                                 {"star", trial.stars},
                                                 {"nextlevel", kBlock - trial.level % kBlock},
                                                 {"atkbuff", trial.atk},
                                                 {"defbuff", trial.def},
                                                 {"hpbuff", trial.hp},
                                                 {"buffstate", trial.choosing},
                                                 {"rewardstate", trial.rewardState},
                                                 {"fstar", trial.lastBlockStars},
                                                 {"ytotalstar", trial.yesterday},
                                                 {"buff", advancePercent(trial.yesterday)}})},
                       {"enemylist", enemies},
                       {"buff", trial.choosing ? trial.offers : jsonArray()},
                       {"reward", trial.rewardState == 1 ? trial.reward : jsonArray()}});
}

// Each action comes in through here, so it works on a trial of today. The level is tested first,
// because catchUpTrial does nothing for a player below it.
Trial& openTrial(Call& call) {
    require(call.account.level >= kOpeningLevel, strf("大哥,%d级开启八阵图", kOpeningLevel));
    catchUpTrial(call);
    return call.state<Trial>();
}

// What five levels pay: silver and materials by the stars won, and a general for a flawless block.
Json::Value blockReward(Player& player, const Trial& trial) {
    // Called right after a win on a multiple of five, so this is at least 1: level 10 gives block
    // 2.
    const int block = trial.level / kBlock;
    Json::Value reward = jsonArray();
    const auto add = [&reward](int tid, int num) { reward.append(jsonObject({{"tid", tid}, {"num", num}})); };
    // The second block with 30 stars pays 5000 * 2 + 500 * 30 = 25000 silver.
    add(kSilver, 5000 * block + 500 * trial.lastBlockStars);
    // The card moves up with the block and stops at 21026 from the third on. The number runs from
    // 2 for the fewest possible stars, 15, to 4 for 45.
    add(21024 + std::min(block - 1, 2), 1 + trial.lastBlockStars / 15);
    if (trial.lastBlockStars >= 30) add(21062, 2);
    // 45 is five wins at 9 stars each, the most a block can bring.
    if (trial.lastBlockStars >= 45) add(player.dice.pick(player.catalogue.generals(4)), 1);
    return reward;
}

// The player's side, with the bonuses in force.
Json::Value boostedSide(Call& call, const Trial& trial) {
    Json::Value side = fightSide(call.catalogue, call.account);
    // Works on the side built for this fight, so the bonuses do not change the account's own
    // generals.
    for (Json::Value& fighter : side["troop"]) {
        fighter["atk"] = boosted(fighter["atk"].asInt(), trial.atk);
        fighter["def"] = boosted(fighter["def"].asInt(), trial.def);
        // The boosted figure goes into both fields, so that they agree at the start of the fight.
        fighter["hp"] = fighter["mhp"] = boosted(fighter["hp"].asInt(), trial.hp);
    }
    return side;
}

// The actions.

void trialState(Call& call) {
    openTrial(call);
    call.answer = trialRecord(call);
}

void fightTrial(Call& call) {
    Trial& trial = openTrial(call);
    const int choice = call.params.whole("type", 0, 2);
    // The request must name the level the player is on. After a win the level has gone up, so the
    // same request sent twice is refused.
    require(call.params.whole("level") == trial.level, "大哥,关卡信息已过期,请重新进入");
    require(trial.losses < kChallengesADay, "挑战次数不足");
    // An open bonus, reward or advance has to be settled before the next fight. A win deals new
    // offers and would wipe out the ones still open.
    require(trial.choosing == 0, "大哥,请先选择属性加成");
    require(trial.rewardState != 1, "大哥,请先领取奖励");
    require(trial.yesterday == 0, "大哥,请先选择提前加成");

    // A copy, because makeEnemies replaces the trial's sides after a win while this one is still
    // the side that was fought.
    const Json::Value enemies = trial.enemies[choice];
    // The fight is worked out here with a random seed, and its result alone decides what follows;
    // the request carries no result.
    const PreparedFight fight =
        prepareFight(kBattleTypeBaZhen, boostedSide(call, trial), enemies, call.catalogue.cards(),
                     static_cast<std::uint32_t>(call.dice.below(1 << 30)));
    if (fight.won) {
        const int stars = enemies["star"].asInt();
        ++trial.level;
        trial.totalStars += stars;
        trial.stars += stars;
        trial.blockStars += stars;
        call.did("trial:won");
        if (trial.level % kBlock == 0) {
            // Has to come before blockReward, which reads lastBlockStars. The exchange also
            // empties the running sum for the next block.
            trial.lastBlockStars = std::exchange(trial.blockStars, 0);
            trial.rewardState = 1;
            trial.reward = blockReward(call, trial);
        }
        offerBonuses(call, trial);
        // After the level has been raised, so that the new sides are one step stronger. A lost
        // fight skips this, and the player meets the same sides again.
        makeEnemies(call, trial);
    } else {
        ++trial.losses;
    }

    call.answer = trialRecord(call);
    // The fight's keys are laid over the trial's record, so where both have a key the fight's
    // value stands.
    for (const std::string& key : fight.answer.getMemberNames()) call.answer[key] = fight.answer[key];
    // The record holds the bonuses inside fightinfo; here they are set beside the fight as well.
    // The fight has not changed them, so they are the ones it was fought with.
    call.answer["atkbuff"] = trial.atk;
    call.answer["defbuff"] = trial.def;
    call.answer["hpbuff"] = trial.hp;
}

void addBonus(Call& call) {
    Trial& trial = openTrial(call);
    const std::string attribute = call.params.text("type");
    const int percent = call.params.whole("val", 0);
    const int price = call.params.whole("star", 0);
    // Price 0 means the advance bonus, paid for by yesterday's stars; any other price means one of
    // the three offers after a win.
    if (price == 0) {
        require(trial.yesterday > 0, "大哥,提前加成已经选过了");
        // The percentage sent must equal the one worked out here, so an outdated view of the bonus
        // is refused.
        require(percent == advancePercent(trial.yesterday), "大哥,加成信息已过期");
        // An unknown attribute is refused inside bonusOf, before yesterday is cleared, and the
        // advance bonus stays open.
        bonusOf(trial, attribute) += percent;
        trial.yesterday = 0;
    } else {
        require(trial.choosing == 1, "大哥,现在没有可选的加成");
        const auto offered = [&](const Json::Value& offer) {
            return offer["buff"].asString() == attribute && offer["val"].asInt() == percent &&
                   offer["star"].asInt() == price;
        };
        // Attribute, percentage and price must all belong to the same offer. A match also means
        // that the attribute is one bonusOf knows.
        require(std::ranges::any_of(trial.offers, offered), "大哥,加成信息已过期");
        require(trial.stars >= price, "大哥,星星不足");
        trial.stars -= price;
        bonusOf(trial, attribute) += percent;
        // Closes the offer, which lets fightTrial go on and keeps a second choice from being made.
        trial.choosing = 0;
        trial.offers = jsonArray();
    }
    call.answer["buff"] = percent;
}

void claimReward(Call& call) {
    Trial& trial = openTrial(call);
    require(trial.rewardState == 1, "大哥,奖励已经领过了");
    // A reward for 45 stars holds a general. Room is asked for before anything is granted, so a
    // refusal leaves the reward waiting whole.
    call.requireRoom(kCardTypeRole);
    for (const Json::Value& item : trial.reward) call.grant(Reward{item["tid"].asInt(), item["num"].asInt()});
    trial.rewardState = 2;
    trial.reward = jsonArray();
}

// The invented players climb as far as their strength carries them, a little differently each day.
Json::Value rankingRow(const Account& account, int level, int stars) {
    return jsonObject({{"username", account.name},
                       {"rolelv", account.level},
                       {"level", level},
                       {"totalstar", stars},
                       {"rid", account.rid}});
}

void trialRanking(Call& call) {
    const Trial& trial = openTrial(call);
    // Level and stars stand beside the row so that sorting need not read them back out of the
    // JSON.
    struct Entry {
        Json::Value row;
        int level;
        int stars;
    };
    std::vector<Entry> entries;
    const int today = dayOf(call.now);
    for (const Account& rival : call.world.rivals()) {
        if (rival.level < kOpeningLevel) continue;
        // Seeded from the player's id and the day, so a rival has the same result each time the
        // ranking is opened today and another one tomorrow. The order of the two rolls below is
        // part of that result.
        Dice dice(static_cast<std::uint32_t>(rival.rid * 31 + today));
        // A rival of level 50 stands at (50 - 38) / 3 = 4, moved by up to three levels either way
        // and never below 0.
        const int level = std::max(0, (rival.level - kOpeningLevel) / 3 + dice.between(-3, 3));
        const int stars = level * dice.between(4, 8);
        entries.push_back({rankingRow(rival, level, stars), level, stars});
    }
    // A player without a win today has no row, and his rank stays at the 0 set below.
    if (trial.level > 0)
        entries.push_back({rankingRow(call.account, trial.level, trial.totalStars), trial.level, trial.totalStars});
    // Higher level first, then more stars. The sort is stable and the player was added last, so he
    // stands behind rivals with the same result.
    std::ranges::stable_sort(entries, [](const Entry& one, const Entry& other) {
        return std::tie(one.level, one.stars) > std::tie(other.level, other.stars);
    });
    call.answer["rank"] = 0;
    call.answer["top"] = jsonArray();
    for (int place = 0; place < std::ssize(entries); ++place) {
        Json::Value row = entries[place].row;
        if (row["rid"].asInt() == call.account.rid) call.answer["rank"] = place + 1;
        // The loop goes on past the twenty rows shown, because the player's own rank may lie
        // further down.
        if (place >= kRankingSize) continue;
        row["rank"] = place + 1;
        call.answer["top"].append(row);
    }
}

// A veteran gathered stars yesterday, so the advance bonus waits for him.
void trialProfile(Player& player, Profile profile) {
    if (profile != Profile::veteran) return;
    Trial& trial = player.state<Trial>();
    // Dated yesterday, so that catchUpTrial carries the 42 stars over into today's trial, where
    // they are worth 14 percent.
    trial = Trial{.day = dayOf(player.now) - 1, .level = 7, .totalStars = 42};
}

// The role entry reads the trial without going through openTrial, so it relies on catchUpTrial,
// registered here under before, to have brought it up to the day.
const bool added = addFeature({.actions = {{"eightsided", trialState},
                                           {"eightsidfight", fightTrial},
                                           {"eightsidedaddbuff", addBonus},
                                           {"eightsidedReward", claimReward},
                                           {"eightsidedtop", trialRanking}},
                               .profile = trialProfile,
                               .before = catchUpTrial,
                               .role =
                                   [](Player& player, Json::Value& role) {
                                       const Trial& trial = player.readState<Trial>();
                                       role["eightsidedtimes"] = std::max(kChallengesADay - trial.losses, 0);
                                   },
                               .state = {record<Trial>()}});

}  // namespace
}  // namespace drel::server
