/*
 * Runs a decomposition from the ticked cards to the reward. The bar's button leads to the
 * subclass's confirmSelection, which calls requestForSell; the answer goes to sellOut, which uses
 * up the selection, shows what was obtained and tells the subclass through decomposed.
 */
#include "cards/decompose/DecomposeChooser.h"

#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// From {"21024": 30, ...}.
CardArray readObtained(const LLJson& countsById) {
    CardArray cards;
    for (const auto& [id, count] : countsById.members()) {
        // The ids are the object's keys and so are text; wrapping one in LLJson lets toInt turn
        // "21024" into 21024.
        const int cardId = LLJson(Json::Value(id)).toInt();
        if (cardId <= 0) continue;  // no card id: a negative one would raise the alert that the game data is damaged
        cards.push_back(makeCard(cardId));
        cards.back()->setNum(count.toInt());
    }
    return cards;
}

}  // namespace

DecomposeChooser::DecomposeChooser(CardArray candidates, std::string failureText) : server_(std::move(failureText)) {
    candidates_ = std::move(candidates);
    ui::TopBar* bar = ui::listScreen(*this);
    const Node* decompose =
        ui::button("分 解", [this] { selection_.empty() ? leave() : confirmSelection(); }).pin(kRight, 10).in(bar);
    ui::button("智能选取", [this] { offerSmartChoice(smartCandidates()); }).before(decompose, 10);
    count_ = ui::put(create<ui::Field>(ui::label("选中数量:", 24, palette::kCaption).get(),
                                       ui::label("0", 24, palette::kValue).get(), 10))
                 .pin(kLeft, 20)
                 .in(bar);
    addTable(ui::cardListArea());
}

void DecomposeChooser::selectionChanged() { count_->setValue(selection_.size()); }

void DecomposeChooser::fastSelectFromArray(const CardArray& cards) {
    if (cards.empty()) return;
    // Either way the previous selection is replaced, so switching off also clears the ticks made
    // by hand.
    fastSelected_ = !fastSelected_;
    selection_ = fastSelected_ ? fastChoice(cards) : CardArray();
    showFromTop();
}

void DecomposeChooser::leave() { hub().popLayer(); }

void DecomposeChooser::requestForSell() {
    server_.call("splitcard", {{"cards", joinPackageIds(selection_)}}).then([this](LLJson answer) { sellOut(answer); });
}

void DecomposeChooser::sellOut(const LLJson& answer) {
    // Comes before decomposed, where a subclass may rebuild its lists and must no longer find the
    // used cards.
    useUpSelection();
    // The ticks are gone, so the next quick selection has to switch on, not off.
    fastSelected_ = false;
    const CardArray obtained = readObtained(answer["cards"]);
    if (!obtained.empty()) ui::showRewards(obtained);
    decomposed(obtained);
}

}  // namespace drel
