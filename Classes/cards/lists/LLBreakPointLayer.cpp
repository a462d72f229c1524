/*
 * Shows the fragments from a server's answer and composes cards from them. An answer's records
 * become piece cards, sorted once, and the table builds a row from each. A tap on a row's button
 * sends the piece's id. On success the local counts are lowered, the table is refreshed without a
 * new sort, and the callback gets a freshly made card.
 */
#include "cards/lists/LLBreakPointLayer.h"

#include <algorithm>

#include "cards/lists/CardOrders.h"
#include "cards/rows/EmptyHint.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLPieceCardData.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

class LLBreakPointCell : public LLCardListCellNew {
public:
    LLBreakPointCell(LLPieceCardData* piece, TapHandler onCompose) : LLCardListCellNew(piece) {
        ui::picture("piece_cover.png").scale(iconButton()->getSpriteScale()).at(iconButton()->position()).in(this);
        const Size ground = background()->size();
        const Label* count = ui::label(strf("%d / %d", piece->getNum(), piece->getTnum()), 24, palette::kValue)
                                 .anchor(kLeft)
                                 .at(nameLabel()->position().x + 60, ground.height * 0.4f)
                                 .in(this);
        ui::button("合并", 32, {110, 60}, std::move(onCompose))
            .enabled(canCompose(*piece))
            .silent()
            .at(ground.width - 80, count->y())
            .in(this);
    }
};

CardArray classifyPiece(const LLJson& list) {
    CardArray pieces;
    for (LLJson record : list) {
        LLPieceCardData* piece = makeCard<LLPieceCardData>(record["tid"].toInt());
        // A record whose id yields no piece card is left out, so the table holds nothing but piece
        // cards. The casts in afterComposing and in the row maker rely on that.
        if (!piece) continue;
        // A missing or negative count must not reach the row's text or the sort, so both are held
        // at 0 or more.
        piece->setTnum(std::max(0, record["tnum"].toInt()));
        piece->setNum(std::max(0, record["cnum"].toInt()));
        pieces.push_back(piece);
    }
    return pieceListOrder(pieces);
}

// The rows keep their order, so that the list doesn't move under the player's finger.
CardArray afterComposing(const CardArray& pieces, int pieceId) {
    CardArray left;
    for (LLBaseCardData* card : pieces) {
        auto* piece = card->as<LLPieceCardData>();
        const bool composed = piece->getPieceCardId() == pieceId;
        // The server's reply isn't read for a new count, so the cost is taken off here, on the
        // card itself. With 25 owned at a cost of 20 the row stays with 5; with exactly 20 it
        // reaches 0 and is dropped.
        if (composed) piece->setNum(piece->getNum() - piece->getTnum());
        if (!composed || piece->getNum() > 0) left.push_back(piece);
    }
    return left;
}

}  // namespace

LLBreakPointLayer* LLBreakPointLayer::create(const LLJson& answer, SynCallback callback) {
    auto* layer = drel::create<LLBreakPointLayer>(std::move(callback), ui::cardListArea());
    layer->successToGetPieceList(answer);
    return layer;
}

LLBreakPointLayer* LLBreakPointLayer::create() {
    // 250 under the window's top. 640 wide from the design's edge, not 600 from 20: that would cut the right 40 of
    // the 640-wide rows, and the right 5 of the compose button with them.
    constexpr float kFromTop = 250;
    auto* layer = drel::create<LLBreakPointLayer>(SynCallback(), ui::listAreaUpTo(winSize().height - kFromTop));
    ui::listScreen(*layer, "碎片");
    return layer;
}

LLBreakPointLayer::LLBreakPointLayer(SynCallback callback, Rect area) : synCallback_(std::move(callback)) {
    const auto makeRow = [this](LLBaseCardData* card) {
        auto* piece = card->as<LLPieceCardData>();
        // The handler keeps the piece's id by value, so it doesn't depend on the card object when
        // it is tapped.
        return drel::create<LLBreakPointCell>(piece,
                                              [this, id = piece->getPieceCardId()] { requestSynthesisBreak(id); });
    };
    table_ = ui::cardTable(area, makeRow).z(1).in(this);
}

void LLBreakPointLayer::successToGetPieceList(const LLJson& answer) {
    if (!answer.has("list")) return;
    table_->show(classifyPiece(answer["list"]));
    updateEmptyHint();
}

void LLBreakPointLayer::requestSynthesisBreak(int pieceId) {
    server_.call("cardpiececompound", {{"tid", pieceId}}).then([this, pieceId] { successToSynthesisBreak(pieceId); });
}

void LLBreakPointLayer::successToSynthesisBreak(int pieceId) {
    LLTools::showAlertBar("大哥,恭喜合成成功");
    // Both flags are raised whatever the piece makes, as its kind isn't looked up here.
    player().setShouldReloadEquipCard(true);
    player().setShouldReloadRoleCard(true);
    // This comes before the hint, which reads the table's records to see whether the last row has
    // gone.
    table_->refreshKeepingOffset(afterComposing(table_->records(), pieceId));
    updateEmptyHint();
    synCallback_(makeCard(wholeCardId(pieceId)));
}

void LLBreakPointLayer::updateEmptyHint() {
    // Called after each change of the records, so that the hint follows the list both into and out
    // of being empty.
    ui::showEmptyHint(*this, table_->records().empty(), LLTools::getUItextForKey("piece_empty"));
}

}  // namespace drel
