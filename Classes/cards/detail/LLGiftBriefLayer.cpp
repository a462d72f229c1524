/*
 * Lists the contents of a gift pack in a table, one row per entry. create() checks the card's
 * class, so the constructor can rely on a real pack.
 */
#include "cards/detail/LLGiftBriefLayer.h"

#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/layout/Palette.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kFrameSize{574, 680};
constexpr float kRowHeight = 120;

void layOutRow(LLTableViewCell& row, const RefPtr<LLBaseCardData>& card) {
    ui::layOutCardCountRow(row, *card, "名称:", "数量:", palette::kValue);
}

}  // namespace

LLGiftBriefLayer* LLGiftBriefLayer::create(LLBaseCardData* card) {
    auto* pack = card ? card->as<LLGiftCardData>() : nullptr;
    return pack ? drel::create<LLGiftBriefLayer>(*pack) : nullptr;
}

LLGiftBriefLayer::LLGiftBriefLayer(LLGiftCardData& pack) : LLBaseBriefLayer(pack, kFrameSize, {0.5, 0.55}) {
    addCloseButton();
    addTitle("礼包预览");

    CardArray content = pack.getContent();
    // layOutRow() dereferences each entry, so nulls must go before the table gets the list.
    std::erase(content, nullptr);
    // On the frame 680 high the table spans 68 to 544. Its height of 476 shows just under four
    // rows of 120.
    const Rect area{0, kFrameSize.height * 0.1f, kFrameSize.width, kFrameSize.height * 0.7f};
    ui::table<RefPtr<LLBaseCardData>>(area, {area.width, kRowHeight}, layOutRow).in(frame())->show(std::move(content));
}

}  // namespace drel
