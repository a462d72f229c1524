/*
 * Looks up a screen's row among the registered entries and builds gates that tell the player why a
 * screen is closed.
 */
#include "hub/navigation/ScreenTable.h"

#include "core/player/LLPlayerManager.h"
#include "hub/Screens.h"
#include "ui/dialog/Toast.h"

namespace drel {

const ScreenRow* screenRow(LLLayerType type) {
    return type >= 0 && type < kLayerTypeCount ? &screens().entry(type).row : nullptr;
}

namespace rows {

bool openOrToast(bool isOpen, const char* refusal) {
    if (!isOpen) LLTools::showAlertBar(refusal);
    return isOpen;
}

ScreenRow::Gate unlocked(LLFunctionFilter::FunctionId function, bool resultWhenClosed) {
    // Level and VIP level are read at each call, so one row's gate follows the player's progress.
    const auto isOpen = [function] {
        return LLFunctionFilter::instance()->promptIsFunctionOpen(function, player().getLevel(), player().getVipLv());
    };
    return {isOpen, resultWhenClosed};
}

}  // namespace rows
}  // namespace drel
