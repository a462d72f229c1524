// The player's fragments, each row with the button that composes its card.
#pragma once

#include "cards/rows/CardTable.h"
#include "core/net/Server.h"

namespace drel {

class LLBreakPointLayer : public Layer {
public:
    // Gets a card like the one just composed; the bag only has it after its next loading.
    using SynCallback = OwnedCallback<LLBaseCardData*>;

    // As a tab of another screen, filled from a "cardpiecelist" answer.
    static LLBreakPointLayer* create(const LLJson& answer, SynCallback callback);

    // As a screen of its own, still empty.
    static LLBreakPointLayer* create();

    LLBreakPointLayer(SynCallback callback, Rect area);

    // An answer without a "list" changes nothing.
    void successToGetPieceList(const LLJson& answer);

private:
    void requestSynthesisBreak(int pieceId);
    void successToSynthesisBreak(int pieceId);
    void updateEmptyHint();

    Server server_{kNetworkFailureNarrow};
    RefPtr<ui::CardTable> table_;
    SynCallback synCallback_;
};

}  // namespace drel
