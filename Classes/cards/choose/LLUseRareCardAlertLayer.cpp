#include "cards/choose/LLUseRareCardAlertLayer.h"

#include "core/data/UiText.h"
#include "engine/base/Format.h"
#include "model/card/LLCardPicker.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr int kHighestCommonStar = 2;
constexpr float kTextWidth = 490;
constexpr float kButtonY = 80;
constexpr float kNameGap = 10;
constexpr float kWellPadding = 12;

std::string nameWithRound(const LLBaseCardData& card) {
    if (card.getShowRound() < 1) return card.getCardName();
    return strf("%s +%d", card.getCardName(), card.getShowRound());
}

}  // namespace

CardArray LLUseRareCardAlertLayer::rareCardsAmong(const CardArray& cards) {
    CardArray rare = LLCardPicker::pick(cards, [](const LLBaseCardData& card) {
        return (card.getStar() > kHighestCommonStar || card.getRound() > 0) && !LLCardPicker::isFushang(&card);
    });
    LLCardPicker::sortCardByStar(rare, kSortedOrderDescending);
    return rare;
}

LLUseRareCardAlertLayer* LLUseRareCardAlertLayer::create(const CardArray& cards) {
    const CardArray rare = rareCardsAmong(cards);
    return rare.empty() ? nullptr : drel::create<LLUseRareCardAlertLayer>(rare);
}

void LLUseRareCardAlertLayer::confirm(const Owner& owner, const CardArray& cards, TapHandler action) {
    LLUseRareCardAlertLayer* alert = create(cards);
    if (!alert) return action();
    alert->setCallFunc(owner, std::move(action));
    alert->show();
}

Color LLUseRareCardAlertLayer::star2Coloer(int star) {
    switch (star) {
        case 3: return palette::kBlue;
        case 4: return palette::kPurple;
        case 5: return {255, 159, 45};
        default: return kWhite;
    }
}

LLUseRareCardAlertLayer::LLUseRareCardAlertLayer(const CardArray& rareCards) : LLAlertLayerNew({580, 580}) {
    Label* title = addTitle(ui::kKindReminder, 35.6f, palette::kCaption);
    title->setY(frame()->height() - title->height() / 2 - 35);
    const Sprite* separator = ui::picture("common_cellline.png").scale(0.5, 1).below(title, 10);
    const Label* warning = ui::label(LLTools::getUItextForKey("shenshou_xianji_warning"), 23, palette::kValue)
                               .box(kTextWidth)
                               .anchor(kTop)
                               .at(separator->x(), separator->y() - 30)
                               .in(frame());

    const Node* cancel = dismissButton("取   消").at(frame()->width() * 0.25, kButtonY).in(frame());
    ui::button("确   认", [this] { confirmBtnOnTouched(); }).silent().at(frame()->width() * 0.75, kButtonY).in(frame());

    const Rect text = warning->bounds();
    const float bottom = cancel->bounds().top() + 16;
    addNames(rareCards, {text.x, bottom, text.width, text.y - 16 - bottom});
}

void LLUseRareCardAlertLayer::addNames(const CardArray& cards, Rect area) {
    const float lineWidth = area.width - 4 * kWellPadding;
    // Each pair of names takes its own height and 10 points under it.
    std::vector<Node*> lines;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const bool startsLine = index % 2 == 0;
        Label* name = ui::label(nameWithRound(*cards[index]), 26, star2Coloer(cards[index]->getIntRealStar()))
                          .fit(lineWidth / 2 - kWellPadding)
                          .get();
        if (startsLine) lines.push_back(ui::group({lineWidth, name->height()}));
        ui::put(name).anchor(kBottomLeft).at(startsLine ? 0 : lineWidth / 2, 0).in(lines.back());
    }

    Node* well = ui::panel("common_blackframe.png", area.size()).anchor(kBottomLeft).at(area.origin()).in(frame());
    ui::scrollStack({0, kWellPadding, area.width, area.height - 2 * kWellPadding}, lines, ui::afterEach(kNameGap))
        .in(well);
}

void LLUseRareCardAlertLayer::confirmBtnOnTouched() {
    action_();
    close();
}

}  // namespace drel
