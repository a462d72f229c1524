/*
 * Keeps chosen_ in step with a column of star checkboxes, each of which adds or removes all the
 * source cards of its star count. Confirming hands over chosen_ as it stands, which may be empty.
 */
#include "cards/choose/LLSmartChooseAlert.h"

#include "cards/choose/CardArrays.h"
#include "engine/base/Format.h"
#include "model/card/LLCardPicker.h"

namespace drel {
namespace {

constexpr int kHighestStar = 4;
constexpr int kHighestTickedStar = 2;
constexpr float kTitleFromTop = 45;
constexpr float kStarButtonPitch = 80;

}  // namespace

LLSmartChooseAlert::LLSmartChooseAlert(CardArray cards) : LLAlertLayerNew({430, 520}), source_(std::move(cards)) {
    ui::label("智能选取", 35, palette::kCaption).at(kTop, 0, -kTitleFromTop).in(frame());
    addCloseButton(60, kTitleFromTop);
    for (int star = 1; star <= kHighestStar; ++star) {
        const bool ticked = star <= kHighestTickedStar;
        starButtons_.push_back(
            ui::checkBox(strf("  %d星", star), 28, {160, 60}, [this, star](bool add) { chooseCards(star, add); })
                .selected(ticked)
                .at(kTop, 0, -kTitleFromTop - star * kStarButtonPitch)
                .in(frame()));
        // Fills chosen_ to match the ticks the dialog opens with; for an unticked star it removes
        // nothing.
        chooseCards(star, ticked);
    }
    ui::button("选择全部", [this] { chooseAllBtnOnTouched(); }).at(100, 60).in(frame());
    ui::button("确 定", [this] { confirmBtnOnTouched(); }).at(kBottomRight, -100, 60).in(frame());
}

void LLSmartChooseAlert::chooseCards(int star, bool add) {
    const CardArray ofStar = LLCardPicker::pick(source_, [star](const auto& card) { return card.getStar() == star; });
    // Added cards go to the end, so unticking one star and ticking it again puts its cards after
    // those of two stars.
    add ? addMissingCards(chosen_, ofStar) : removeCards(chosen_, ofStar);
}

void LLSmartChooseAlert::chooseAllBtnOnTouched() {
    for (LLCellMenuChoose* button : starButtons_) button->selected();
    // Replaces the choice instead of adding to it, so cards already chosen don't appear twice.
    chosen_ = LLCardPicker::pick(source_, [](const auto& card) { return card.getStar() <= kHighestStar; });
}

void LLSmartChooseAlert::confirmBtnOnTouched() {
    close();
    onConfirm_(chosen_);
}

}  // namespace drel
