/*
 * Offers the cards that can go into one seat and asks the server to put the chosen one there. The
 * two concrete choosers differ in the list they build and in what describePlace() adds to the
 * request; choosing, sending and handling the answer are shared. Control runs from a tap on a card
 * through tableCellChoose() to confirmation, and the answer's handler updates the camp before it
 * closes the chooser and runs the guide.
 */
#include "cards/formation/SeatReplacement.h"

#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

CardArray generalsWithoutSeat() {
    using namespace LLCardPicker;
    return pick(player().getPackage()->unEquipCardsByType(kCardTypeRole), [](const LLBaseCardData& card) {
        return !isDaocaoren(&card) && !isFushang(&card) && !isNirvanaNamesake(&card);
    });
}

// The worn pieces in the bag's order, then the others from the most stars down.
CardArray equipmentOf(eCardSubType subType) {
    CardArray spare = player().getPackage()->cardArrayBySubType(subType);
    // Picked out before they are erased from `spare`, so the sort touches only the unworn pieces.
    // A worn piece of three stars thus stands ahead of a spare one of five.
    CardArray cards = LLCardPicker::pick(spare, std::mem_fn(&LLBaseCardData::isInCamp));
    std::erase_if(spare, std::mem_fn(&LLBaseCardData::isInCamp));
    LLCardPicker::sortCardByStar(spare, kSortedOrderDescending);
    cards.insert(cards.end(), spare.begin(), spare.end());
    return cards;
}

bool hasNamesakeInOtherSeat(const LLBaseCardData& general, int seat) {
    for (int other = 0; other < LLCamp::kUnitCount; ++other) {
        const LLRoleCardData* role = player().getCamp()->roleAtIndex(other);
        // The seat being filled is skipped, so a general can be replaced by his own namesake. Card
        // ids are compared, not package ids, which makes a second copy of the same card count.
        if (other != seat && role && role->getCardId() == general.getCardId()) return true;
    }
    return false;
}

// Who stands on each battle position once the newcomer has taken the seat.
Json::Value battleWith(const LLBaseCardData& newcomer, int seat) {
    const LLCamp& camp = *player().getCamp();
    Json::Value battle = jsonObject();
    for (int each = 0; each < player().getCanFightCount(); ++each) {
        if (const LLRoleCardData* role = camp.roleAtIndex(each)) {
            // The newcomer inherits the position of the general he replaces: if that one fought on
            // 5, "5" now carries the newcomer's id, and the other entries stay as they were.
            battle[std::to_string(role->getFightIdx())] = (each == seat ? newcomer : *role).getIdInPackage();
        }
    }
    // An empty seat has no position to inherit, so the newcomer takes the first free one. With
    // none free, he is missing from the map.
    if (!camp.roleAtIndex(seat) && camp.firstFreePosition() != kNoPosition) {
        battle[std::to_string(camp.firstFreePosition())] = newcomer.getIdInPackage();
    }
    return battle;
}

}  // namespace

SeatChooser::SeatChooser(CardArray cards, std::string_view title, std::string_view emptyTextKey, int seat)
    : LLBaseReplaceChooseLayer(std::move(cards), title), seat_(seat) {
    setEmptyWord(LLTools::getUItextForKey(emptyTextKey));
    table().setTouchEnabled(!player().shouldRunGuider());
}

void SeatChooser::tableCellChoose(LLBaseCardData& card) {
    LLBaseReplaceChooseLayer::tableCellChoose(card);
    guide().runGuider();
}

void SeatChooser::confirmBtnOnTouched() {
    // The handler below keeps its own counted reference, so the card lives until the answer comes.
    // With nothing chosen, confirming just closes the chooser.
    const RefPtr<LLBaseCardData> card = chosenCard();
    if (!card) return hub().popLayer();

    ServerCall request = server_.call(
        "changetroop",
        {{"cid", card->getIdInPackage()}, {"type", LLTools::campSubTypeForReplace(card->getCardSubType())}});
    describePlace(request, *card);
    request.then([this, card] {
        player().getCamp()->replaceCardAtIndex(seat_, card);
        hub().popLayer();
        guide().runGuider();
    });
}

LLReplaceCampRoleLayer::LLReplaceCampRoleLayer(int seat)
    : SeatChooser(generalsWithoutSeat(), "选择上阵武将", "genghuanwujiang_empty_words", seat) {}

void LLReplaceCampRoleLayer::tableCellChoose(LLBaseCardData& card) {
    // Refused before the base class sees the tap, so the card is not selected.
    if (hasNamesakeInOtherSeat(card, seat())) return LLTools::showAlertBar("大哥,已上阵其他同名武将了");
    SeatChooser::tableCellChoose(card);
}

void LLReplaceCampRoleLayer::describePlace(ServerCall& request, const LLBaseCardData& card) const {
    // Only the "seat" parameter goes through adjustReplaceIndex(); battleWith() needs the camp's
    // own index.
    request.with({"seat", player().getCamp()->adjustReplaceIndex(seat())}).with({"battle", battleWith(card, seat())});
}

LLReplaceCampEquipLayer::LLReplaceCampEquipLayer(eCardSubType subType, int seat)
    : SeatChooser(equipmentOf(subType), "更换装备", "genghuanzhuangbei_empty_words", seat) {
    // Worn pieces lead the list, so the guide's preselected card is a worn one if there is any.
    if (player().shouldRunGuider() && !cards().empty()) setDefautEquip(cards().front());
}

void LLReplaceCampEquipLayer::setDefautEquip(LLBaseCardData* card) {
    if (card) setChosenCard(card);
}

void LLReplaceCampEquipLayer::describePlace(ServerCall& request, const LLBaseCardData&) const {
    request.with({"seat", seat()});
}

}  // namespace drel
