// The game manager's loaders: from the server's card records to the player's bag and formation.
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLPackage.h"

namespace drel {
namespace {

// Experience, round and round percent are set only on fight cards; others come back as the factory
// made them. The second argument stands in when the record has no "roundrate": 1 for the bag, 0
// for the formation, which a general's own setter raises to 1.
LLBaseCardData* readCard(const LLJson& record, float absentRoundRate) {
    LLBaseCardData* card =
        LLCardDataFactory::Instance()->getCardData(record["tid"].toInt(), record["lv"].toInt(), record["cid"].toInt());
    if (auto* grown = card->as<LLFightCardData>()) {
        grown->setExp(record["exp"].toInt());
        grown->setRound(record["round"].toInt());
        grown->setRoundPercent(record.has("roundrate") ? record["roundrate"].toDouble() : absentRoundRate);
    }
    return card;
}

LLBaseCardData* readBagCard(const LLJson& record) {
    LLBaseCardData* card = readCard(record, 1);
    // The key is checked first so that a record without "floc" leaves the camp index alone.
    if (auto* grown = card->as<LLFightCardData>(); grown && record.has("floc"))
        grown->setCampIdx(record["floc"].toInt());
    // This number is added to the stack if the bag already holds the item.
    if (card->getCardType() == kCardTypeItem) card->setNum(record["num"].toInt());
    return card;
}

void readUnit(int index, const LLJson& unit, LLPackage& bag, LLCamp& camp) {
    for (LLJson record : unit) {
        // An empty record is an unfilled slot of the unit.
        if (record.empty()) continue;
        LLBaseCardData* card = readCard(record, 0);
        bag.addCard(card);
        camp.replaceCardAtIndex(index, card);
    }
}

}  // namespace

// Has to run before the loaders, which give up and return false when there is no bag or camp.
void LLGameManager::init() {
    player().setPackage(create<LLPackage>());
    player().setCamp(create<LLCamp>());
}

bool LLGameManager::initPackageData(const LLJson& records) {
    LLPackage* bag = player().getPackage();
    if (!bag) return false;
    // The bag sorts each card into its list by type, so one list of records may mix all kinds.
    for (LLJson record : records) bag->addCard(readBagCard(record));
    return true;
}

bool LLGameManager::initRoleCards(const LLJson& records) {
    if (records.isNull() || !initPackageData(records)) return false;
    // The flag is cleared only after the records were taken in. A failed load leaves it set, and
    // the next request for the bag fetches again.
    player().setShouldReloadRoleCard(false);
    return true;
}

bool LLGameManager::initEquipCards(const LLJson& records) {
    if (!initPackageData(records)) return false;
    player().setShouldReloadEquipCard(false);
    return true;
}

bool LLGameManager::initItemCards(const LLJson& answer) {
    if (answer.empty() || !initPackageData(answer["item"])) return false;
    player().setShouldReloadItems(false);
    return true;
}

bool LLGameManager::initAllCardInPackage(const LLJson& records) {
    // Despite its name, this call takes in equipment and items as well, which is why their flags
    // can be cleared below without loading anything more.
    if (!initRoleCards(records)) return false;
    player().setShouldReloadEquipCard(false);
    player().setShouldReloadItems(false);
    return true;
}

bool LLGameManager::initCampData(const LLJson& troop, const LLJson& battle, const LLJson& godAnimal) {
    LLPackage* bag = player().getPackage();
    LLCamp* camp = player().getCamp();
    if (troop.isNull() || !bag || !camp) return false;

    // The units come first because the battle positions below refer to cards by package id, and
    // those ids are looked up in the bag that readUnit fills.
    for (int index = 0; index < troop.size(); ++index) readUnit(index, troop[index], *bag, *camp);
    // Old positions are dropped before the new ones are set, so a general who has left the line-up
    // keeps none.
    camp->clearPositions();
    // Each key is a position that starts with a number, and its value a package id. An id that the
    // bag does not hold is passed over.
    for (const auto& [position, packageId] : battle.members()) {
        LLBaseCardData* card = bag->cardByPid(packageId.toInt());
        if (card) camp->replaceCardFightIndex(leadingInt(position), card->as<LLRoleCardData>());
    }
    camp->readGodAnimals(godAnimal);
    player().setIsFinishLoadCamp(true);
    return true;
}

}  // namespace drel
