// The quick-select dialog, which picks cards by their stars.
#pragma once

#include <vector>

#include "model/card/LLBaseCardData.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

// Opens with one and two stars ticked. Cards of five stars are never chosen.
class LLSmartChooseAlert : public LLAlertLayerNew {
public:
    using Handler = std::function<void(const CardArray& chosen)>;

    static LLSmartChooseAlert* create(CardArray cards) { return drel::create<LLSmartChooseAlert>(std::move(cards)); }

    explicit LLSmartChooseAlert(CardArray cards);

    // Runs on "确 定" only, once the dialog has closed.
    void onConfirm(const Owner& owner, Handler handler) { onConfirm_ = {owner, std::move(handler)}; }

private:
    void chooseCards(int star, bool add);
    void chooseAllBtnOnTouched();
    void confirmBtnOnTouched();

    CardArray source_;
    CardArray chosen_;
    std::vector<RefPtr<LLCellMenuChoose>> starButtons_;
    OwnedCallback<const CardArray&> onConfirm_;
};

}  // namespace drel
