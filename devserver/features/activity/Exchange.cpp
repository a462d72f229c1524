// The weekly exchange: rows that turn chosen generals, equipment and items into a reward, a few times a week.
#include <algorithm>

#include "devserver/features/activity/Events.h"

namespace drel::server {
namespace {

constexpr int kExchange = 45000;

// A required card: a fixed card and count, or any general or equipment of a star, sub type and least level.
struct Rule {
    int type;  // 1 fixed, 2 a general, 3 equipment
    // `tid` and `num` describe a fixed card; `star`, `subType` and `level` describe a general or
    // equipment. A sub type of 0 admits any.
    int tid = 0;
    int num = 1;
    int star = 0;
    int subType = 0;
    int level = 1;
};

struct ExchangeRow {
    std::vector<Rule> rules;
    Reward reward;
    // How often the row can be exchanged in one week.
    int times;
};

// A row's index is its place in the claim id and in Exchanges::done. A rule given twice, as in the
// last row, asks for two entries in the player's list of cards.
const ExchangeRow kRows[] = {
    {{{.type = 1, .tid = 21024, .num = 5}, {.type = 1, .tid = 21025, .num = 2}}, {21063, 1}, 3},
    {{{.type = 2, .star = 3}, {.type = 1, .tid = kSilver, .num = 10000}}, {21010, 1}, 2},
    {{{.type = 3, .star = 4}, {.type = 1, .tid = kGold, .num = 50}}, {21053, 1}, 1},
    {{{.type = 2, .star = 4, .level = 10}, {.type = 2, .star = 4, .level = 10}}, {15006, 1}, 1},
};

// The count of exchanges for each row of kRows, valid for the one week stored beside it.
struct Exchanges {
    static constexpr const char* kKey = "activity:exchange";
    int week = -1;
    std::vector<int> done = std::vector<int>(std::size(kRows), 0);

    void check(RecordCheck& check) {
        check("week", week, -1, kLatestTime / kDay / 7)("row count", std::ssize(done), 0, std::ssize(kRows));
        for (const int times : done) check.count("count of exchanges", times);
    }

    void fields(Fields& field) { field("week", week)("done", done); }
};

// Reach the record through here and not through state directly: this is where a new week clears
// the counts and where `done` gets one entry for each row, which the indexing in the other
// functions needs.
Exchanges& exchangesOf(Player& player) {
    Exchanges& exchanges = player.state<Exchanges>();
    // Taking off the weekday gives the day on which the week began, so all seven days yield one
    // number. If a week begins on day 704, its fourth day gives (707 - 3) / 7 = 100, and the next
    // week's first day gives 711 / 7 = 101.
    const int week = (dayOf(player.now) - weekdayOf(player.now)) / 7;
    // Naming only the week lets `done` take its default, a zero for each row. The size test also
    // renews a record saved when the table had another number of rows.
    if (exchanges.week != week || exchanges.done.size() != std::size(kRows)) exchanges = {.week = week};
    return exchanges;
}

// The record's shape depends on the type: a fixed card shows its id and number, the other two the
// demands on star, sub type and level.
Json::Value ruleRecord(const Rule& rule) {
    if (rule.type == 1) return jsonObject({{"type", 1}, {"tid", rule.tid}, {"num", rule.num}});
    return jsonObject({{"type", rule.type}, {"rand", rule.star}, {"subtype", rule.subType}, {"lv", rule.level}});
}

Json::Value exchangeContent(Player& player) {
    const Exchanges& exchanges = exchangesOf(player);
    Json::Value rows = jsonArray();
    for (int row = 0; row < std::ssize(kRows); ++row) {
        Json::Value rules = jsonArray();
        for (const Rule& rule : kRows[row].rules) rules.append(ruleRecord(rule));
        rows.append(jsonObject({{"eid", eventId(kExchange, row)},
                                {"reward", store(kRows[row].reward)},
                                {"times", exchanges.done[row]},
                                {"totaltimes", kRows[row].times},
                                {"rules", rules}}));
    }
    return rows;
}

void exchangeEntry(Player& player, Json::Value& entry) {
    entry["des"] = "每周可用指定的武将、装备和道具兑换珍稀奖励,每行兑换次数有限。";
    entry["duration"] = "每周一0点刷新兑换次数";
    Json::Value items = jsonArray();
    for (const auto& [tid, num] : player.account.items) items.append(jsonObject({{"tid", tid}, {"num", num}}));
    entry["luggage"] = jsonObject({{"item", items}});
}

// Tests one offered card against one rule. A card in the formation is refused whatever the rule.
// The star must match exactly, while the level is a minimum: a level 12 general meets a rule of
// level 10.
bool fits(Player& player, const Card& card, const Rule& rule) {
    if (card.inFormation()) return false;
    const int star = player.catalogue.entry(card.tid).star;
    switch (rule.type) {
        case 1: return card.tid == rule.tid;
        case 2:
        case 3: {
            const bool kind = rule.type == 2 ? card.isGeneral() : card.type() == kCardTypeEquip;
            const bool subType = rule.subType == 0 || card.subType() == rule.subType;
            return kind && subType && star == rule.star && card.level >= rule.level;
        }
    }
    return false;
}

void weekExchange(Call& call) {
    const int row = rowOf(kExchange, call.params.whole("eid"), std::ssize(kRows));
    require(row >= 0, "大哥,没有这个兑换");
    Exchanges& exchanges = exchangesOf(call);
    require(exchanges.done[row] < kRows[row].times, "大哥,本周的兑换次数已经用完");
    const std::vector<int> cids =
        call.params.has("cids") && !call.params.text("cids").empty() ? call.params.ids("cids") : std::vector<int>();
    // The index of the next offered card. Cards are matched in the order sent, so the player's
    // list must follow the order of the row's rules, leaving out those for items.
    std::size_t next = 0;
    Rewards prices;
    for (const Rule& rule : kRows[row].rules) {
        const bool isItem = rule.type == 1 && LLTools::cardTypeByCardid(rule.tid) == kCardTypeItem;
        if (isItem) {
            // Items are paid by number and take no entry of the card list, so they are only
            // gathered here.
            prices.push_back({rule.tid, rule.num});
            continue;
        }
        require(next < cids.size(), "兑换条件未满足");
        const Card& card = call.card(cids[next++]);
        require(fits(call, card, rule), "兑换条件未满足");
    }
    // Cards left over are refused too; without this the loop below would use up cards that no rule
    // had asked for.
    require(next == cids.size(), "兑换条件未满足");
    // Nothing is taken before every rule has been matched, so an unmet condition costs the player
    // nothing.
    call.charge(prices);
    for (int cid : cids) call.useUpCard(cid);
    call.grant(kRows[row].reward);
    ++exchanges.done[row];
    call.answer["card"] = store(Rewards{kRows[row].reward});
}

// The event has no claim function, so claimEvent answers false for its ids; the exchange has its
// own action instead, which reads the cards along with the id.
const bool added = addEvent({kExchange, "每周兑换", exchangeContent, nullptr, exchangeEntry}) &&
                   addFeature({.actions = {{"weekexchange", weekExchange}}, .state = {record<Exchanges>()}});

}  // namespace
}  // namespace drel::server
