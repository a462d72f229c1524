/*
 * Sorts the card arrays that the bag's screens show, working on a copy or a new array, so that a
 * caller's own array keeps its order. The sort by stars runs first and stable partitions then move
 * whole groups, which keeps the star order inside each group. The last partition has the final
 * say.
 */
#include "cards/lists/CardOrders.h"

#include <algorithm>

#include "model/card/LLCardPicker.h"
#include "model/card/LLPieceCardData.h"

namespace drel {
namespace {

constexpr int kGuideEquipId = 18704;

}  // namespace

bool isOffering(const LLBaseCardData& card) {
    return LLCardPicker::isFushang(&card) || LLCardPicker::isDaocaoren(&card) || LLCardPicker::isNirvanaNamesake(&card);
}

CardArray generalListOrder(CardArray generals) {
    LLCardPicker::sortCardByStar(generals, kSortedOrderDescending);
    // An offering in the formation still ends up last, since the next split runs over this one's
    // result.
    std::ranges::stable_partition(generals, [](const auto& card) { return card->isInCamp(); });
    std::ranges::stable_partition(generals, [](const auto& card) { return !isOffering(*card); });
    return generals;
}

CardArray equipListOrder(CardArray equipment, bool guided) {
    LLCardPicker::sortCardByStar(equipment, kSortedOrderDescending);
    const auto taught = std::ranges::find(equipment, kGuideEquipId, [](const auto& card) { return card->getCardId(); });
    // The card that was first takes the taught one's place: stars 5, 4, 3 with the 3 taught become
    // 3, 4, 5.
    if (guided && taught != equipment.end()) std::iter_swap(taught, equipment.begin());
    return equipment;
}

bool canCompose(const LLBaseCardData& piece) {
    // A card that isn't a fragment can't be composed.
    const auto* fragments = piece.as<LLPieceCardData>();
    return fragments && fragments->getNum() >= fragments->getTnum();
}

CardArray pieceListOrder(const CardArray& pieces) {
    CardArray ordered = LLCardPicker::pick(pieces, canCompose);
    LLCardPicker::sortCardByStar(ordered, kSortedOrderDescending);

    CardArray lacking = LLCardPicker::pick(pieces, std::not_fn(canCompose));
    // The count decides before the stars: 7 owned at two stars stand above 5 owned at four.
    std::ranges::stable_sort(lacking, std::greater(),
                             [](const auto& piece) { return std::pair(piece->getNum(), piece->getIntRealStar()); });
    ordered.insert(ordered.end(), lacking.begin(), lacking.end());
    return ordered;
}

CardArray decomposeOrder(CardArray generals) {
    LLCardPicker::sortCardByStar(generals, kSortedOrderAscending);
    std::ranges::stable_partition(generals, [](const auto& card) { return LLCardPicker::isFushang(card); });
    std::ranges::stable_partition(generals, [](const auto& card) { return !LLCardPicker::isDaocaoren(card); });
    return generals;
}

}  // namespace drel
