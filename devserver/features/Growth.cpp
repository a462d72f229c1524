// The growth of cards: levelling generals by sacrifice, advancing and crowning them, levelling and tempering
// equipment, cultivating horses and feeding the guardian beasts. Each step follows the client's own rules, so that
// what a screen previews is what the card becomes.
#include <algorithm>

#include "cards/growth/general/GeneralGrowth.h"
#include "devserver/Feature.h"
#include "model/card/LLCardPicker.h"

namespace drel::server {
namespace {

constexpr int kHorsePill = 21062;
constexpr int kHighestTemperRound = 10;
constexpr int kHighestHorseRound = 10;
constexpr int kLowestGrowingStar = 3;
// The cap follows the account's level: a player at level 20 can bring equipment to level 60. Both
// levelOnce and levelEquipment compute it from this constant, so they agree on where growth stops.
constexpr int kEquipLevelsPerPlayerLevel = 3;
constexpr int kBeastLevelsPerPlayerLevel = 2;
constexpr int kCriticalStrikeChance = 20;  // percent of single level-ups that gain two levels

// The result of the lookup and cast is dereferenced without a check, so the card must be a
// general; callers here pass cards they fetched as kCardTypeRole.
const LLRoleCardData& generalData(const Call& call, const Card& card) {
    return *cardData(call.catalogue, card)->as<LLRoleCardData>();
}

const LLEquipCardData& equipData(const Call& call, const Card& card) {
    return *cardData(call.catalogue, card)->as<LLEquipCardData>();
}

// Reports the round as it stands, so callers raise card.round first. Tempering sends the same two
// values under "lv" and "rate" instead.
void answerRound(Call& call, const Card& card) {
    call.answer["round"] = card.round;
    call.answer["roundrate"] = roundRate(call.catalogue, card);
}

// Generals.

void levelGeneral(Call& call) {
    Card& target = call.card(call.params.whole("target"), kCardTypeRole);
    const std::vector<int> ids = call.params.ids("cards");
    require(!ids.empty(), "大哥,请先选择献祭武将");
    require(std::ssize(ids) <= growth::kMostOfferings, "大哥,最多只能献祭6个武将");
    // The target is written to after the offerings are used up, so it must not be one of them.
    require(std::ranges::find(ids, target.cid) == ids.end(), "大哥,武将不能献祭自己");
    const LLRoleCardData& general = generalData(call, target);
    require(general.getLevel() < general.getMaxLevel(), "已强化到武将最高等级");

    call.chargeSilver(static_cast<int>(growth::silverForOfferings(static_cast<int>(ids.size()), general)));
    // The sum is kept in 64 bits and a negative stored exp counts as zero, as does an offering
    // with negative worth, so no offering can lower the total.
    std::int64_t exp = std::max(target.exp, 0);
    for (int cid : ids) exp += std::max(generalData(call, call.useUpCard(cid, kCardTypeRole)).offerExp(), 0);
    // The total is cut to INT_MAX before it is narrowed. The target's earlier exp is already part
    // of it, which is why level and exp are both replaced below rather than added to.
    const LevelProgress reached = LLTools::canUpLevelOfRole(
        target.level, general.getMaxLevel(), target.round, static_cast<unsigned>(std::min<std::int64_t>(exp, INT_MAX)));
    target.level = reached.level;
    target.exp = reached.exp;
    call.answer["card"] = cardRecord(call.catalogue, target);
}

void advanceGeneral(Call& call) {
    Card& target = call.card(call.params.whole("target"), kCardTypeRole);
    const LLRoleCardData& general = generalData(call, target);
    // The two checks split the refusals: the first is for a general with no step left, the second
    // for one that must go through crownGeneral before advancing again.
    require(growth::advanceMode(general) != growth::AdvanceMode::highest, "大哥,已达最高阶");
    require(growth::advanceMode(general) == growth::AdvanceMode::advance, "大哥,请先封神");
    const int oblation = call.params.whole("oblation");
    require(oblation != target.cid, "大哥,出错啦");
    const LLRoleCardData& offering = generalData(call, call.card(oblation, kCardTypeRole));
    // An offering qualifies in one of two ways: as a soul card of the same star as the target, or
    // as a card with the target's own card id.
    const bool isSoul = LLCardPicker::isNirvanaNamesake(&offering) && offering.getStar() == general.getStar();
    require(isSoul || offering.getCardId() == general.getCardId(), "大哥,祭品须是同名武将或同星将魂");

    // The price is that of the round being entered, so it is worked out before the increment: a
    // general at round 2 pays for round 3.
    call.chargeSilver(static_cast<int>(LLTools::needCopperToJinjie(target.round + 1, general.getStar())));
    call.useUpCard(oblation, kCardTypeRole);
    ++target.round;
    answerRound(call, target);
}

void crownGeneral(Call& call) {
    Card& target = call.card(call.params.whole("target"), kCardTypeRole);
    const LLRoleCardData& general = generalData(call, target);
    require(growth::advanceMode(general) == growth::AdvanceMode::crown, "大哥,条件不足");
    // The items depend on the star and the round the general is leaving, not the next one, so this
    // loop has to run before the increment. Crowning then raises the same round counter as
    // advancing does.
    for (const growth::ItemNeed& need : growth::crowningItems(general.getStar(), target.round)) {
        call.charge(Reward{need.itemId, need.count});
    }
    ++target.round;
    answerRound(call, target);
}

// Equipment.

Card& equipmentToGrow(Call& call, const char* key) {
    Card& card = call.card(call.params.whole(key), kCardTypeEquip);
    require(card.subType() != kCardSubTypeHorse, "大哥,坐骑只能培养");
    return card;
}

void temperEquipment(Call& call) {
    Card& card = equipmentToGrow(call, "cid");
    const LLEquipCardData& equip = equipData(call, card);
    require(equip.getStar() >= kLowestGrowingStar, "大哥,三星以上的装备才能淬炼");
    // A piece at round 9 can still be tempered, to 10; at 10 it is refused. The cost below is
    // again looked up for the round being entered.
    require(card.round < kHighestTemperRound, "大哥,已淬炼到最高等级");
    const RefineCost cost = LLTools::needMaterialToRefine(equip.getStar(), card.round + 1);
    call.charge(Reward{cost.material, static_cast<int>(cost.count)});
    ++card.round;
    call.answer["lv"] = card.round;
    call.answer["rate"] = roundRate(call.catalogue, card);
}

// One level for its price, or none when the level or the silver is at its end.
bool levelOnce(Call& call, Card& card, bool mayBeCritical) {
    const int highest = kEquipLevelsPerPlayerLevel * call.account.level;
    // The price is fixed by the star and the level before the gain, so a critical strike gives its
    // second level for nothing.
    const int price = static_cast<int>(LLTools::copperOfEquipCardUpLevel(equipData(call, card).getStar(), card.level));
    if (card.level >= highest || call.account.silver < price) return false;
    call.chargeSilver(price);
    // The dice are rolled only when mayBeCritical is set, because && stops early otherwise.
    const int gain = mayBeCritical && call.dice.chance(kCriticalStrikeChance) ? 2 : 1;
    // The cap also holds for a critical strike: with a player at level 10 the highest is 30, so a
    // piece at 29 that gains two ends at 30.
    card.level = std::min(card.level + gain, highest);
    return true;
}

void levelEquipment(Call& call, bool asFarAsPossible) {
    Card& card = equipmentToGrow(call, "cid");
    // levelOnce returns false both at the cap and for lack of silver. Ruling out the cap here
    // means a failure of the first call below can only be about silver.
    require(card.level < kEquipLevelsPerPlayerLevel * call.account.level, "已强化到最高等级");
    const int before = card.level;
    require(levelOnce(call, card, !asFarAsPossible), "没有更多的银币了");
    // The work is done in the condition. Each success raises the level by one and takes its price,
    // so the loop ends at the cap or when the silver no longer covers the next level.
    while (asFarAsPossible && levelOnce(call, card, false)) {
    }
    // This is the number of levels gained, not the level reached: 1 or 2 for a single step,
    // possibly more for a full one.
    call.answer["lv"] = card.level - before;
}

void levelEquipmentOnce(Call& call) { levelEquipment(call, false); }
void levelEquipmentFully(Call& call) { levelEquipment(call, true); }

// Shared by the listing and the cultivation itself, so both refuse the same horses.
Card& horseToCultivate(Call& call) {
    Card& horse = call.card(call.params.whole("target"), kCardTypeEquip);
    require(horse.subType() == kCardSubTypeHorse, "大哥,这不是坐骑");
    require(equipData(call, horse).getStar() >= kLowestGrowingStar, "大哥,三星以上的坐骑才能培养");
    require(horse.round < kHighestHorseRound, "大哥,已达最高阶");
    return horse;
}

// One pill more for each round: the step from round 0 takes 1 pill and the step from round 9 takes
// 10, which makes 55 for the whole way.
int pillsPerStage(const Card& horse) { return horse.round + 1; }

void listHorseMaterials(Call& call) {
    const Card& horse = horseToCultivate(call);
    call.answer["num"] = pillsPerStage(horse);
    // cultivateHorse charges by this same expression; change both together, or the price shown
    // will differ from the price taken.
    call.answer["silver"] = LLTools::needMoneyHorseJinjie(horse.round + 1, equipData(call, horse).getStar());
    call.answer["rolelv"] = call.account.level;
    call.answer["item"] = jsonArray();
    call.answer["horse"] = jsonArray();
    // The pills are listed as soon as one is held, even if that is fewer than "num"; with none,
    // the array stays empty.
    if (const int pills = call.account.amountOf(kHorsePill); pills > 0) {
        call.answer["item"].append(jsonObject({{"ctid", kHorsePill}, {"lid", kHorsePill}, {"num", pills}}));
    }
    for (const Card& other : call.account.cards) {
        // Candidates share the horse's tid, are not the horse itself and are not placed in the
        // formation.
        if (other.tid != horse.tid || other.cid == horse.cid || other.inFormation()) continue;
        call.answer["horse"].append(jsonObject({{"tid", other.tid},
                                                {"cid", other.cid},
                                                {"round", other.round},
                                                {"roundrate", roundRate(call.catalogue, other)}}));
    }
}

void cultivateHorse(Call& call) {
    Card& horse = horseToCultivate(call);
    call.chargeSilver(LLTools::needMoneyHorseJinjie(horse.round + 1, equipData(call, horse).getStar()));
    // Silver is paid either way; the presence of "item" decides whether pills or a second horse
    // are used up with it.
    if (call.params.has("item")) {
        require(call.params.whole("item") == kHorsePill, "大哥,这不是培养丹");
        call.charge(Reward{kHorsePill, pillsPerStage(horse)});
    } else {
        const int oblation = call.params.whole("oblation");
        require(oblation != horse.cid, "大哥,出错啦");
        // The tid is compared before the offering is used up, while the card can still be looked
        // up.
        require(call.card(oblation, kCardTypeEquip).tid == horse.tid, "大哥,只能用同名坐骑培养");
        call.useUpCard(oblation, kCardTypeEquip);
    }
    ++horse.round;
    answerRound(call, horse);
}

// The guardian beasts: 1 attack, 2 defence, 3 speed, 4 hit points.

void feedBeast(Call& call) {
    constexpr GodAnimal kByType[] = {GodAnimal::atk, GodAnimal::def, GodAnimal::speed, GodAnimal::hp};
    // The request counts from 1 and the array from 0, so type 3 reads kByType[2], which is speed.
    // The bounds 1 to 4 keep the index inside the array, whose order must match the client's
    // numbering.
    const GodAnimal kind = kByType[call.params.whole("type", 1, 4) - 1];
    const std::vector<int> ids = call.params.ids("cards");
    require(!ids.empty(), "大哥,请先选择武将");
    Beast& beast = call.account.beasts[static_cast<int>(kind)];
    require(beast.level < kBeastLevelsPerPlayerLevel * call.account.level, "等级不能超过人物等级的两倍");

    std::int64_t exp = std::max(beast.exp, 0);
    for (int cid : ids) exp += generalData(call, call.useUpCard(cid, kCardTypeRole)).offerGodAnimalExp();
    const LevelProgress reached =
        LLTools::godAnimalLvByExp(static_cast<int>(std::min<std::int64_t>(exp, INT_MAX)), beast.level);
    beast = {reached.level, reached.exp};
    // The answer holds the state of each beast in kGodAnimals, not just the one that was fed.
    for (GodAnimal each : kGodAnimals) {
        call.answer["godAnimal"][godAnimalKey(each)] = store(call.account.beasts[static_cast<int>(each)]);
    }
}

void addPills(Player& player, Profile profile) {
    // Thirty pills take a horse from round 0 to round 7, which costs 28, and leave two over.
    if (profile == Profile::veteran) player.grant(Reward{kHorsePill, 30});
}

// Initialising this constant is what registers the handlers, before any request can name one. The
// strings are the action names that requests use, so they must stay as they are even if a function
// is renamed.
const bool added = addFeature({.actions = {{"cardgrade", levelGeneral},
                                           {"nirvana", advanceGeneral},
                                           {"cardcrowned", crownGeneral},
                                           {"refineequip", temperEquipment},
                                           {"equipgrade", levelEquipmentOnce},
                                           {"fastequipgrade", levelEquipmentFully},
                                           {"mountchoice", listHorseMaterials},
                                           {"mountadvanced", cultivateHorse},
                                           {"upgodanimal", feedBeast}},
                               .profile = addPills});

}  // namespace
}  // namespace drel::server
