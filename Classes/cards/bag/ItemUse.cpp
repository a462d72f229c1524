#include "cards/bag/ItemUse.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "model/card/LLBaseCardData.h"

namespace drel {
namespace {

constexpr int kRecruitOrder = 21053;    // gives one general, shown as a drawn card
constexpr int kStrategistsBag = 21063;  // always the reward list
constexpr int kMostStarsForAToast = 2;  // for equipment and fragments

struct FixedToast {
    int itemId;
    const char* text;
};

constexpr FixedToast kFixedToasts[] = {
    {21005, "恭喜大哥,增加3次斗阵次数"},
    {21006, "恭喜大哥,粮草已补充"},
    {21007, "恭喜大哥,武将背包容量 + 1"},
    {21008, "恭喜大哥,装备背包容量 + 1"},
};

bool isRare(const LLBaseCardData& card) {
    const eCardType type = card.getCardType();
    return (type == kCardTypeEquip || type == kCardTypePiece) && card.getStar() > kMostStarsForAToast;
}

}  // namespace

UseReport reportOfUse(const LLBaseCardData& used, const CardArray& obtained) {
    // A pack's id is its own, and may be anything: only items are known by theirs.
    const bool isPack = used.getCardType() == kCardTypeGift;
    const bool single = obtained.size() == 1 && !isPack;
    if (!isPack) {
        const auto fixed = std::ranges::find(kFixedToasts, used.getCardId(), &FixedToast::itemId);
        if (fixed != std::end(kFixedToasts)) return {UseReport::toast, fixed->text};
        if (used.getCardId() == kRecruitOrder) return {single ? UseReport::drawnCard : UseReport::nothing};
        if (used.getCardId() == kStrategistsBag) return {UseReport::rewardList};
    }
    if (single && !isRare(*obtained.front())) {
        const LLBaseCardData& card = *obtained.front();
        return {UseReport::toast, strf("恭喜将军获得%sx%d", card.getCardName(), card.getNum())};
    }
    return {obtained.empty() ? UseReport::nothing : UseReport::rewardList};
}

CardArray bagOrder(CardArray entries) {
    std::ranges::stable_partition(entries, [](const auto& entry) { return entry->getCanUse(); });
    return entries;
}

}  // namespace drel
