/*
 * Keeps what is ticked in selection_ and rebuilds the rows' marks from it, so the array and not
 * the row decides what is chosen. A tap or the quick-select dialog changes the arrays first and
 * then shows the table, which also calls selectionChanged.
 */
#include "cards/choose/MultiCardChooser.h"

#include "cards/choose/LLSmartChooseAlert.h"
#include "cards/rows/EmptyHint.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/Toast.h"

namespace drel {

void MultiCardChooser::addTable(Rect area) {
    const auto makeMarkedRow = [this](LLBaseCardData* card) {
        LLCardChooseCellNew* row = makeRow(card);
        row->setSelected(holdsCard(selection_, card));
        row->setCallFunc([this](LLCardChooseCellNew& tapped) { tableCellChoose(tapped); });
        return row;
    };
    table_ = ui::cardTable(area, makeMarkedRow).in(this);
}

void MultiCardChooser::showFromTop() {
    table_->show(shownCards());
    selectionChanged();
}

void MultiCardChooser::showInPlace() {
    // Refreshes the table instead of showing it anew as showFromTop does, so that a tap doesn't
    // send the player back to the top.
    table_->refresh(shownCards());
    selectionChanged();
}

void MultiCardChooser::showTalkLayerWhenEmpty(std::string_view textKey) {
    ui::showEmptyHint(*this, candidates_.empty(), LLTools::getUItextForKey(textKey));
}

void MultiCardChooser::tableCellChoose(LLCardChooseCellNew& row) {
    LLTools::playButtonEffect();
    if (row.getSelected()) {
        removeCards(selection_, {row.card()});
    } else if (mayChoose(row)) {
        selection_.push_back(row.card());
    } else {
        // A refused tap leaves the selection and the table as they were.
        return;
    }
    showInPlace();
}

void MultiCardChooser::offerSmartChoice(const CardArray& offered) {
    if (offered.empty()) return LLTools::showAlertBar("大哥,暂无可智能选取的武将");
    LLSmartChooseAlert* alert = LLSmartChooseAlert::create(offered);
    alert->onConfirm(*this, [this](const CardArray& chosen) { smartChooseAlertCallFunc(chosen); });
    alert->show();
}

void MultiCardChooser::smartChooseAlertCallFunc(const CardArray& chosen) {
    // Ticks made by hand before the dialog are dropped unless it chose those cards too.
    selection_ = chosen;
    bringCardsToFront(candidates_, chosen);
    showFromTop();
}

void MultiCardChooser::useUpSelection() {
    // The selection is cleared last, because both removals read it. The table isn't touched, so
    // the caller has to show it again.
    if (LLPackage* bag = player().getPackage()) bag->removeCardsInArray(selection_);
    removeCards(candidates_, selection_);
    selection_.clear();
}

}  // namespace drel
