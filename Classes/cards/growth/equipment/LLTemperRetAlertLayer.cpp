/*
 * Lays out a fixed-size pop-up in one pass, most pictures and labels placed from the one set
 * before them. It reads the card as it stands after the step, so the card must already hold its
 * new round and attribute when create is called. What the card no longer holds comes from
 * elsewhere: the old round is the present one less one, and the old attribute is handed in.
 * Nothing is refreshed later; the button just removes the layer.
 */
#include "cards/growth/equipment/LLTemperRetAlertLayer.h"

#include "cards/growth/equipment/EquipGrowth.h"
#include "engine/base/Format.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"

namespace drel {
namespace {

constexpr Size kArea{580, 600};
constexpr float kFontSize = 28;

Rect centredArea() { return {winSize().center() - kArea.center(), kArea}; }

}  // namespace

LLTemperRetAlertLayer* LLTemperRetAlertLayer::create(LLBaseCardData* card, int previous) {
    // A card that isn't equipment gives null too, so the caller must check the result.
    auto* equip = card ? card->as<LLEquipCardData>() : nullptr;
    return equip ? drel::create<LLTemperRetAlertLayer>(*equip, previous) : nullptr;
}

// The names are dark, on a light ground of their own.
LLTemperRetAlertLayer::LLTemperRetAlertLayer(LLEquipCardData& card, int previous) : LLAlertLayer(centredArea()) {
    const Rect area = getAreaRect();
    Node* box = ui::group(area.size()).at(area.origin()).in(container());
    ui::panel("temperret_bg.png", {area.width - 40, area.height - 40}).centered().in(box);

    const Sprite* title = ui::picture("temperret_title.png").anchor(kTop).at(area.width / 2, area.height - 15).in(box);
    const Node* icon = ui::cardIcon(&card).below(title, 20);
    const Sprite* arrow = ui::picture("greenarrow.png").below(icon, 10);
    // At round 5 this name ends in +4 and the one after the arrow in +5.
    ui::label(strf("%s+%d", card.getCardName(), card.getRound() - 1), kFontSize, palette::kBrown).before(arrow, 5);
    const Label* name =
        ui::label(strf("%s+%d", card.getCardName(), card.getRound()), kFontSize, palette::kBrown).after(arrow, 5);

    // The two rows under the effect caption lie one and two steps below its centre, so they spread
    // with the height of the name's font.
    const float step = name->height() + 10;
    const Label* effect = ui::label("淬炼等级效果提升", kFontSize, palette::kBrown).below(arrow, 10);
    const float effectY = effect->bounds().center().y;
    // Worked out from the round percent and round after the step.
    const int perTen = growth::extraPerTenLevels(card.getRoundPercent(), card.getRound());
    // The captions end at the middle and 40 left of it, and what they name follows them. The yellow and green values
    // take a brown outline: without it they can't be read on the light ground.
    const Label* tenLevels = ui::label("每10级额外加  ", kFontSize, palette::kBrown)
                                 .anchor(kRight)
                                 .at(area.width / 2, effectY - step)
                                 .in(box);
    const Sprite* tenIcon = ui::picture(card.getAttrPicName()).after(tenLevels);
    ui::label(perTen, kFontSize, palette::kValue).outline(1, palette::kBrown).after(tenIcon);

    const Label* total = ui::label("总属性提升", kFontSize, palette::kBrown)
                             .anchor(kRight)
                             .at(area.width / 2 - 40, effectY - 2 * step)
                             .in(box);
    const Sprite* totalIcon = ui::picture(card.getAttrPicName()).after(total);
    // The old value is the caller's; the new one, after the arrow, is read from the card.
    const Label* before = ui::label(previous, kFontSize, palette::kValue).outline(1, palette::kBrown).after(totalIcon);
    const Sprite* arrowAfter = ui::picture("greenarrow.png").scale(0.7).after(before);
    ui::label(card.getTemperAttr(), kFontSize, palette::kGreen).outline(1, palette::kBrown).after(arrowAfter);

    ui::button("知道了", [this] { confirmBtnOnTouched(); }).at(area.width / 2, 35 + 20).in(box);
}

}  // namespace drel
