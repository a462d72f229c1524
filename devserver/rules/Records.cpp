/*
 * Turns an account into the JSON that the client reads, and into the client's own objects where
 * totals are needed. Cards are gathered into units and units into a formation record; `campOf`
 * loads that record into an `LLBaseCamp`, from which `fightSide` reads each general's totals.
 * Fights are thus reckoned from the same record that describes the formation. `cardRecord` and
 * `cardData` both take their rate from `roundRate`, which keeps the two in step.
 */
#include "devserver/rules/Records.h"

#include "devserver/Feature.h"

namespace drel::server {
namespace {

// The keys of "role" that belong to features, by what they read as until one sets them.
constexpr const char* kFeatureNumbers[] = {
    "restoreprovendertimes", "restoreprovendergold", "news",      "chatnum",       "dailyreward",
    "adventuretimes",        "eightsidedtimes",      "bossstate", "immortalstate", "evilbossstate",
    "minerobtimes",          "arenatimes",
};
// Kept apart from the numbers because these start as false and not as 0.
constexpr const char* kFeatureFlags[] = {"continuoussign", "dailyquest", "compete", "throne", "firstpayreward"};

// The general comes first if the unit has one, then his equipment in the order of the bag. An
// empty unit gives an empty array, not null.
Json::Value unitRecord(const Catalogue& catalogue, const Account& account, int unit) {
    Json::Value cards = jsonArray();
    if (const Card* general = account.generalOf(unit)) cards.append(cardRecord(catalogue, *general));
    for (const Card& card : account.cards) {
        if (card.unit == unit && !card.isGeneral()) cards.append(cardRecord(catalogue, card));
    }
    return cards;
}

Json::Value publicProfile(const Account& account) {
    return jsonObject({{"username", account.name}, {"rolelv", account.level}, {"morale", account.morale}});
}

}  // namespace

// The food countdown in it is right only if `catchUp` has run for this player.
Json::Value roleRecord(Player& player) {
    const Account& account = player.account;
    Json::Value role = jsonObject({
        {"rid", account.rid},
        {"username", account.name},
        {"storyid", account.country},
        {"guide", account.guide},
        {"rolelv", account.level},
        {"exp", account.exp},
        {"nextexp", account.expToNextLevel()},
        {"gold", account.gold},
        {"silver", account.silver},
        {"exploit", account.exploit},
        {"provender", account.food},
        {"regainprovender", player.secondsToNextFood()},
        {"viplv", account.vipLevel()},
        {"vipsource", account.vipPoints},
        {"nextvipsource", account.vipPointsMissing()},
        {"bmax", account.generalCapacity},
        {"ebmax", account.equipCapacity},
        {"taskid", account.stage},
        {"heroictaskid", account.eliteStage},
        {"morale", account.morale},
        {"guildname", ""},
        {"newachievement", Json::Value()},
    });
    // The defaults have to be set before the hooks run, or they would wipe out what the features
    // fill in.
    for (const char* key : kFeatureNumbers) role[key] = 0;
    for (const char* key : kFeatureFlags) role[key] = false;
    runHooks(&Feature::role, player, role);
    return role;
}

double roundRate(const Catalogue& catalogue, const Card& card) {
    // A general's rate follows from his round. That of equipment depends on its star alone, so it
    // is the same at round 0 and at round 9.
    if (card.isGeneral()) return LLTools::roleRoundPercent(card.round);
    // The client previews only the horses' rates; the other equipment is refined at the same ones.
    return LLTools::getRefineAttrGrownrate(kCardSubTypeHorse, catalogue.entry(card.tid).star);
}

// A card outside the formation shows `kNoUnit` as "floc" and `kNoPosition` as "loc", the values
// that `place` gives to one it displaces.
Json::Value cardRecord(const Catalogue& catalogue, const Card& card) {
    return jsonObject({{"cid", card.cid},
                       {"tid", card.tid},
                       {"lv", card.level},
                       {"exp", card.exp},
                       {"round", card.round},
                       {"roundrate", roundRate(catalogue, card)},
                       {"floc", card.unit},
                       {"loc", card.position}});
}

Json::Value giftRecord(const Gift& gift) {
    Json::Value record = store(gift);
    // Added by hand, since "lid" comes from a method of the pack; it is the number by which
    // `takeGift` finds the stack.
    record["lid"] = gift.lid();
    return record;
}

Json::Value luggageRecord(const Account& account) {
    // Both lists are there even when the bag is empty. An item's "lid" is simply its tid.
    Json::Value luggage = jsonObject({{"item", jsonArray()}, {"spree", jsonArray()}});
    for (const auto& [tid, num] : account.items) {
        luggage["item"].append(jsonObject({{"tid", tid}, {"lid", tid}, {"num", num}}));
    }
    for (const Gift& gift : account.gifts) luggage["spree"].append(giftRecord(gift));
    return luggage;
}

Json::Value formationRecord(const Catalogue& catalogue, const Account& account) {
    Json::Value record = publicProfile(account);
    // All units are written, the empty ones too, so that an index in "troop" is the number of the
    // unit.
    for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
        record["troop"].append(unitRecord(catalogue, account, unit));
    }
    for (GodAnimal beast : kGodAnimals) {
        record["godanimal"][godAnimalKey(beast)] = store(account.beasts[static_cast<int>(beast)]);
    }
    return record;
}

// The catalogue's object is made from tid, level and cid, so experience, round and rate have to be
// set afterwards. A tid of another kind, such as an item, fails the cast and throws.
LLFightCardData* cardData(const Catalogue& catalogue, const Card& card) {
    auto* data = catalogue.cards().getCardData(card.tid, card.level, card.cid)->as<LLFightCardData>();
    if (!data) throw std::logic_error("not a general or equipment: " + std::to_string(card.tid));
    data->setExp(card.exp);
    data->setRound(card.round);
    data->setRoundPercent(static_cast<float>(roundRate(catalogue, card)));
    return data;
}

// Goes by way of the JSON record, so the camp is filled through the same reader that the client
// uses.
LLBaseCamp* campOf(const Catalogue& catalogue, const Account& account) {
    auto* camp = create<LLBaseCamp>();
    camp->initWithJsonValue(formationRecord(catalogue, account), catalogue.cards());
    return camp;
}

// "hp" and "mhp" get the same value: a fighter enters with full hit points.
Json::Value fighterRecord(int tid, int position, int round, const Attributes<int>& totals) {
    return jsonObject({{"tid", tid},
                       {"loc", position},
                       {"round", round},
                       {"hp", totals.hp},
                       {"mhp", totals.hp},
                       {"atk", totals.atk},
                       {"def", totals.def},
                       {"speed", totals.speed},
                       {"crit", totals.crit},
                       {"dodge", totals.dodge},
                       {"antcrit", totals.antCrit},
                       {"antdodge", totals.antDodge}});
}

Json::Value monsterRecord(const Catalogue& catalogue, int tid, int position, int level, double strength) {
    // The card is made with nothing but its tid, as the level goes to `attributesAt` directly. The
    // round is 0 both there and in the record.
    const LLFightCardData* general = cardData(catalogue, {.tid = tid});
    return fighterRecord(tid, position, 0, general->attributesAt(level, 0, strength));
}

Json::Value fightSide(const Catalogue& catalogue, const Account& account) {
    const LLBaseCamp* camp = campOf(catalogue, account);
    Json::Value side = publicProfile(account);
    // Set beforehand so that an account without generals in the formation still gives a list.
    side["troop"] = jsonArray();
    for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
        const LLRoleCardData* role = camp->roleAtIndex(unit);
        // Units without a general, or whose general has no battle position, are left out. "troop"
        // can therefore be shorter than the formation, and a fighter is placed by "loc", not by
        // his index.
        if (!role || role->getFightIdx() < 1) continue;
        side["troop"].append(
            fighterRecord(role->getCardId(), role->getFightIdx(), role->getRound(), camp->totalsOfUnit(unit)));
    }
    return side;
}

}  // namespace drel::server
