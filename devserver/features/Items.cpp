// Using what lies in the bag: items that give something or add room, chests that open with their keys, gift packs.
#include <algorithm>

#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr int kArenaOrder = 21005;
constexpr int kFoodSack = 21006;
constexpr int kGeneralsRoll = 21007;
constexpr int kEquipmentChest = 21008;
constexpr int kMillionSilver = 21010;
constexpr int kSilverPurse = 21014;
constexpr int kGoldPurse = 21015;
constexpr int kRecruitOrder = 21053;
constexpr int kStrategistsBag = 21063;
constexpr int kExtraArenaFights = 3;

struct Weighted {
    int star;
    int weight;
};

// The weights add up to 100, so they read as percentages: 70 for three stars, 25 for four and 5
// for five.
constexpr Weighted kRecruitStars[] = {{3, 70}, {4, 25}, {5, 5}};

// A chest and its key are used up together, whichever of them is used.
struct Chest {
    int chest;
    int key;
    // Only fills `obtained`; useProps does the granting afterwards.
    void (*open)(Call& call, Rewards& obtained);
};

// Room is required before the draw, though the card itself is added later, when useProps grants
// the rewards.
int randomEquipment(Call& call, int star) {
    call.requireRoom(kCardTypeEquip);
    return call.dice.pick(call.catalogue.equipment(star));
}

int randomGeneral(Call& call, int star) {
    call.requireRoom(kCardTypeRole);
    return call.dice.pick(call.catalogue.generals(star));
}

constexpr Chest kChests[] = {
    {21027, 21030,
     [](Call& call, Rewards& obtained) {
         obtained = {{kSilver, 20000}, {randomEquipment(call, 2), 1}};
     }},
    {21028, 21031,
     [](Call& call, Rewards& obtained) {
         obtained = {{randomEquipment(call, call.dice.between(3, 4)), 1}, {kRefineMaterialMiddle, 10}};
     }},
    {21029, 21032,
     [](Call& call, Rewards& obtained) {
         if (call.dice.chance(50)) {
             obtained = {{randomEquipment(call, 5), 1}};
         } else {
             // Gives 20 pieces rather than a card: the piece id is the general's id times
             // kPieceIdFactor. The general is picked directly, not through randomGeneral, so no
             // room for a general is asked for.
             obtained = {{call.dice.pick(call.catalogue.generals(5)) * kPieceIdFactor, 20}};
         }
     }},
};

const Chest* chestOf(int tid) {
    // Either id finds the entry: 21027 and 21030 both lead to the first one.
    const auto chest =
        std::ranges::find_if(kChests, [tid](const Chest& each) { return each.chest == tid || each.key == tid; });
    return chest == std::end(kChests) ? nullptr : chest;
}

// What the item does besides giving `obtained`; false for an item that cannot be used.
bool useItem(Call& call, int tid, Rewards& obtained) {
    Account& account = call.account;
    switch (tid) {
        case kArenaOrder: call.did("arena:extrafights", kExtraArenaFights); return true;
        // Fills food up to kFullFood but never lowers an amount that is already above it.
        case kFoodSack: account.food = std::max(account.food, Account::kFullFood); return true;
        case kGeneralsRoll: ++account.generalCapacity; return true;
        case kEquipmentChest: ++account.equipCapacity; return true;
        case kMillionSilver: obtained = {{kSilver, 1000000}}; return true;
        case kSilverPurse: obtained = {{kSilver, 10000}}; return true;
        case kGoldPurse: obtained = {{kGold, 50}}; return true;
        case kRecruitOrder:
            obtained = {{randomGeneral(call, call.dice.pickWeighted(kRecruitStars).star), 1}};
            return true;
        case kStrategistsBag:
            obtained = {{kSilver, 20000}, {kFoodSack, 1}, {kRefineMaterialLow, 20}, {randomEquipment(call, 3), 1}};
            return true;
        default: break;
    }
    const Chest* chest = chestOf(tid);
    if (!chest) return false;
    // The partner is the other half of the pair: using 21030 asks for 21027, and the reverse.
    const int partner = tid == chest->chest ? chest->key : chest->chest;
    const auto held = account.items.find(partner);
    // Checked ahead of the charge so that the message can name the missing half.
    require(held != account.items.end() && held->second > 0,
            strf("大哥，需要“%s”才能开启", call.catalogue.nameOf(partner)));
    // Only the partner is charged here, because useProps has already taken the item that was used.
    call.charge(Reward{partner, 1});
    chest->open(call, obtained);
    return true;
}

void useProps(Call& call) {
    const int lid = call.params.whole("lid");
    Rewards obtained;
    // Gifts and items share the "lid" parameter: numbers from Gift::kFirstLid up are gifts, lower
    // ones are item ids.
    if (lid >= Gift::kFirstLid) {
        obtained = call.takeGift(lid).content;
    } else {
        require(call.catalogue.knows(lid) && LLTools::cardTypeByCardid(lid) == kCardTypeItem, "大哥,没有这件道具");
        call.charge(Reward{lid, 1});
        require(useItem(call, lid, obtained), "大哥,这件道具不能直接使用");
    }
    call.grant(obtained);
    // Created as an array first, so that items which only change the account, such as the food
    // sack, answer with an empty list.
    call.answer["cards"] = jsonArray();
    for (const Reward& reward : obtained) call.answer["cards"].append(store(reward));
    // Written after the grant, so the bag shown already includes what was obtained.
    call.answer["luggage"] = luggageRecord(call.account);
}

const bool added = addFeature({.actions = {{"useprops", useProps}}});

}  // namespace
}  // namespace drel::server
