// Opens the detail popup that suits a card's kind.
#pragma once

namespace drel {

class LLBaseBriefLayer;
class LLBaseCamp;
class LLBaseCardData;

class LLBriefLayerFactory {
public:
    // Not yet shown. A fragment gets its whole card's popup; a null card, and a kind without a popup, give null.
    // A general who stands in `camp` shows that formation's bonds and totals.
    static LLBaseBriefLayer* create(LLBaseCardData* card, LLBaseCamp* camp = nullptr);
};

// What a tap on a card does almost everywhere: shows its popup, if it has one, without the function buttons.
void showCardDetail(LLBaseCardData* card, LLBaseCamp* camp = nullptr);
// A gift pack's contents, which the factory leaves to the screens that show packs; another kind shows nothing.
void showGiftDetail(LLBaseCardData* pack);

}  // namespace drel
