/*
 * Shows cards in a table whose row class depends on the card's type, and keeps at most one of them
 * in chosen_. A tap reaches tableCellChoose through the handler that makeRow sets; it changes
 * chosen_ and refreshes the table, and makeRow derives each row's mark from chosen_ again. The
 * confirm button runs one of the opener's two handlers and then pops the screen.
 */
#include "cards/choose/LLBaseReplaceChooseLayer.h"

#include "cards/rows/EmptyHint.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using LLBaseReplaceRoleChooseCell = LLCardChooseCellRole;
using LLBaseReplaceEquipChooseCell = LLCardChooseCellEquip;

// A material for advancing a horse, with how many it takes and how many the player has.
class LLBaseReplaceHorseChooseCell : public LLCardChooseCellNew {
public:
    LLBaseReplaceHorseChooseCell(LLBaseCardData* item, int needed) : LLCardChooseCellNew(item), needed_(needed) {
        auto* need = ui::label(strf("需要：%d", needed), 24, palette::kValue).at(220, 50).in(this);
        // Shrunk to 150: a count of seven digits (173 wide) would run into the "选中" button, 474 in.
        ui::label(strf("拥有：%d", item->getNum()), 24, palette::kValue).fit(150).after(need, 50);
    }

private:
    // With 7 of an item that takes 10, the tap ends at the alert and never reaches the base class,
    // which handles the choice.
    void cellMenuBtnOnTouched() override {
        if (card()->getNum() < needed_) return LLTools::showAlertBar("大哥，培养丹不足！");
        LLCardChooseCellNew::cellMenuBtnOnTouched();
    }

    int needed_;
};

// Whatever is neither a general nor equipment gets the item row, the only one for which "num" is
// read.
LLCardChooseCellNew* rowForKindOf(LLBaseCardData* card, const LLJson& extra) {
    switch (card->getCardType()) {
        case kCardTypeRole: return create<LLBaseReplaceRoleChooseCell>(card);
        case kCardTypeEquip: return create<LLBaseReplaceEquipChooseCell>(card);
        default: return create<LLBaseReplaceHorseChooseCell>(card, extra["num"].toInt());
    }
}

}  // namespace

LLBaseReplaceChooseLayer* LLBaseReplaceChooseLayer::create(CardArray cards, std::string_view title, LLJson extra) {
    return drel::create<LLBaseReplaceChooseLayer>(std::move(cards), title, std::move(extra));
}

LLBaseReplaceChooseLayer::LLBaseReplaceChooseLayer(CardArray cards, std::string_view title, LLJson extra)
    : extra_(std::move(extra)) {
    auto* bar = ui::listScreen(*this, title);
    ui::button("确 定", 32, {146, 66}, [this] { confirmBtnOnTouched(); }).pin(kRight, 10).z(1).in(bar);

    table_ = ui::cardTable(ui::cardListArea(), [this](LLBaseCardData* card) { return makeRow(card); }).in(this);
    table_->setBounceable(!player().shouldRunGuider());
    // Nulls must go before the table makes rows, since rowForKindOf reads the type of the card it
    // is given.
    std::erase(cards, nullptr);
    table_->show(std::move(cards));
}

LLCardChooseCellNew* LLBaseReplaceChooseLayer::makeRow(LLBaseCardData* card) {
    LLCardChooseCellNew* row = rowForKindOf(card, extra_);
    row->setSelected(card == chosen_);
    row->setCallFunc([this, card](LLCardChooseCellNew&) {
        LLTools::playButtonEffect();
        tableCellChoose(*card);
    });
    return row;
}

void LLBaseReplaceChooseLayer::reloadCardList() {
    table_->refresh();
    // The words are read at this moment, so setEmptyWord has to be called before the screen is
    // entered, or be followed by another reload.
    ui::showEmptyHint(*this, cards().empty(), emptyWord_);
}

void LLBaseReplaceChooseLayer::tableCellChoose(LLBaseCardData& card) {
    // Replaces the earlier choice, so there is never a second one to clear.
    chosen_ = &card == chosen_ ? nullptr : &card;
    table_->refresh();
}

void LLBaseReplaceChooseLayer::confirmBtnOnTouched() {
    // With nothing chosen, the confirm button acts as cancelling, and the confirm handler doesn't
    // run.
    if (!chosen_) return cancleBtnOnTouched();
    onConfirm_({chosen_});
    hub().popLayer();
}

void LLBaseReplaceChooseLayer::cancleBtnOnTouched() {
    onCancel_();
    hub().popLayer();
}

}  // namespace drel
