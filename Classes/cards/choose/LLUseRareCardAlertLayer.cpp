/*
 * Filters the cards about to be used up and, if any are rare, asks the player with a dialog that
 * lists them by name. confirm is the whole path: create filters the cards and returns null when
 * none is left, and then the action runs at once; otherwise the dialog holds the action until its
 * confirm button is tapped. The layout is built from the top down to the warning and from the
 * bottom up to the buttons, and the names scroll in the space between.
 */
#include "cards/choose/LLUseRareCardAlertLayer.h"

#include <algorithm>

#include "core/data/UiText.h"
#include "engine/base/Format.h"
#include "model/card/LLCardPicker.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr int kHighestCommonStar = 2;
constexpr float kTextWidth = 490;  // the warning wraps there
constexpr float kSeparatorWidth = 280;
constexpr float kNameGap = 10;
constexpr float kViewMargin = 10;

// A round of 2 gives the name followed by " +2"; at 0 the name stands alone.
std::string nameWithRound(const LLBaseCardData& card) {
    if (card.getShowRound() < 1) return card.getCardName();
    return strf("%s +%d", card.getCardName(), card.getShowRound());
}

}  // namespace

// Advanced cards of 2 stars too: the callers ask first for those as well, and with nothing to list the dialog would
// not be made and the advanced card would go unasked.
CardArray LLUseRareCardAlertLayer::rareCardsAmong(const CardArray& cards) {
    // A plain card of 2 stars passes unasked, while one of 3 stars, or one of 2 stars in round 1,
    // is listed. The merchant test overrides both conditions.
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
    // The action runs before confirm returns here, but only after a tap otherwise, so a caller
    // can't count on it being done.
    if (!alert) return action();
    alert->setCallFunc(owner, std::move(action));
    alert->show();
}

// White is also what an advanced card of one or two stars gets.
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
    Sprite* separator =
        ui::picture("common_cellline.png").at(title->x(), title->y() - title->height() / 2 - 10).in(frame());
    // Stretches the picture to 280 across: one 140 wide is scaled by 2. The lower bound of 1 keeps
    // a picture without width from dividing by zero.
    separator->setScale(kSeparatorWidth / std::max(separator->width(), 1.0f), 1);
    const Label* warning = ui::label(LLTools::getUItextForKey("shenshou_xianji_warning"), 23, palette::kValue)
                               .box(kTextWidth)
                               .anchor(kTop)
                               .at(separator->x(), separator->y() - 30)
                               .in(frame());

    LLCellMenu* cancel = dismissButton("取   消").in(frame());
    // The buttons are centred a quarter of the width in from either side, at 145 and 435 of 580.
    cancel->setPosition(frame()->width() * 0.25f, cancel->height() / 2 + 45);
    ui::button("确   认", [this] { confirmBtnOnTouched(); })
        .silent()
        .at(frame()->width() - cancel->x(), cancel->y())
        .in(frame());

    // Between the warning and the buttons, 40 narrower than the warning and 10 clear of each.
    const Rect text = warning->bounds();
    // y grows upwards, so the area runs from above the buttons to below the warning's lower edge,
    // and a warning that wraps onto more lines leaves the names less height.
    const float bottom = cancel->bounds().top() + kViewMargin;
    const float width = text.width - 40;
    addNames(rareCards, {text.center().x - width / 2, bottom, width, text.y - kViewMargin - bottom});
}

void LLUseRareCardAlertLayer::addNames(const CardArray& cards, Rect area) {
    // Even names on the left edge, odd ones from the middle; each pair takes its own height and 10 points under it.
    std::vector<Node*> lines;
    // Five names make three lines, the last with its right half empty. An even index pushes the
    // group that it and the next name are put into, so the push has to come before lines.back() is
    // used.
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const bool startsLine = index % 2 == 0;
        Label* name = ui::label(nameWithRound(*cards[index]), 26, star2Coloer(cards[index]->getIntRealStar()));
        if (startsLine) lines.push_back(ui::group({area.width, name->height()}));
        ui::put(name).anchor(kBottomLeft).at(startsLine ? 0 : area.width / 2, 0).in(lines.back());
    }
    ui::scrollStack(area, lines, ui::afterEach(kNameGap)).in(frame());
}

void LLUseRareCardAlertLayer::confirmBtnOnTouched() {
    action_();
    close();
}

}  // namespace drel
