/*
 * Lists the shop's gift packs and items and sells them through a count dialog. The goods come from
 * the cache in shopState, or from the server on a first visit, and become cards that carry their
 * price; a row's button leads by index back to its card. The dialog passes each change of count
 * through boundedQuantity, so the number shown, the total and the number sent agree. A purchase
 * marks the player's items as out of date and closes the dialog.
 */
#include "activity/shop/LLBuyItemLayer.h"

#include <algorithm>

#include "activity/shop/ShopState.h"
#include "core/Arithmetic.h"
#include "core/host/LLDataRecord.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLGiftCardData.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kRowSize{640, 150};

// An item shows its detail and a gift pack its contents; goods of another kind open nothing.
void showGoodsDetail(LLBaseCardData* goods) {
    // The gift test returns at once, so a pack never reaches the item's popup.
    if (goods->getCardType() == kCardTypeGift) return screens().showGiftDetail(goods);
    if (goods->getCardType() == kCardTypeItem) screens().showCardDetail(goods, nullptr);
}

}  // namespace

Quantity boundedQuantity(int wanted, int unitPrice, int gold) {
    // Goods given away set no upper bound, yet the count stays at least 1, as shown and sent.
    if (unitPrice == 0) return {std::max(wanted, 1), true};
    // The most that the gold pays for, rounded down: 100 gold at 30 each gives 3.
    const int most = narrowed<int>(std::int64_t{gold} / unitPrice);
    // With 3 affordable, a wish for 11 becomes 3 with no more to add, while a wish for 2 stays 2
    // and can grow.
    const Quantity bounded{std::min(wanted, most), wanted < most};
    // The floor comes last, so it also lifts a count of 0, when the gold doesn't cover one piece,
    // and the negative counts that the minus buttons can produce.
    return {std::max(bounded.count, 1), bounded.canAddMore};
}

LLBuyItemLayer::LLBuyItemLayer() {
    table_ = ui::table<RefPtr<LLBaseCardData>>(
                 ui::listArea(), kRowSize,
                 [this](LLTableViewCell& row, const RefPtr<LLBaseCardData>& goods) {
                     auto* cell = ui::picture("common_cellbg.png").centered(4, 0).in(row);
                     const Size size = cell->size();
                     // The lambda copies the RefPtr, so the card lives as long as the button that
                     // shows it.
                     ui::cardButton(goods, 0.68, [goods] { showGoodsDetail(goods); }).pin(kLeft, 20).in(cell);
                     // The name, the rule and the description stand higher than 50, 68 and 13 under the name, the
                     // prices at 6, not 10: lower, a description of two lines would run into the prices. A long
                     // name shrinks to end before the buy button.
                     ui::label(goods->getCardName(), 32, palette::kValue)
                         .fit(280)
                         .anchor(kLeft)
                         .at(160, size.height - 36)
                         .in(cell);
                     // The rule starts where the name does: centred at 140 it would cross the icon.
                     ui::picture("common_cellline.png").scale(0.6, 1).anchor(kLeft).at(160, size.height - 58).in(cell);
                     ui::label(goods->getDesc().empty() ? "暂无描述" : goods->getDesc(), 20, palette::kDescription)
                         .box(280, 50)
                         .anchor(kTopLeft)
                         .at(160, size.height - 64)
                         .in(cell);
                     ui::row({ui::label("原价:", 22, palette::kDescription), ui::picture("gold_icon.png"), ui::space(3),
                              ui::label(strf("%d", goods->getBuyPrice()), 22, palette::kValue)},
                             2)
                         .anchor(kBottomLeft)
                         .at(160, 6)
                         .in(cell);
                     // The index is copied when the row is filled; buyBtnOnTouched looks it up in
                     // the table's records.
                     ui::button("购 买", 30, {145, 70}, [this, index = row.getIdx()] { buyBtnOnTouched(index); })
                         .pin(kRight, 20)
                         .in(cell);
                 })
                 .in(this);
    table_->showRestingRowsClearOfCorner();
}

void LLBuyItemLayer::onEnter() {
    Layer::onEnter();
    const LLJson cached = shopState().getShopItemValue();
    // A cached list is shown without asking the server again.
    if (!cached.isNull()) {
        showGoods(cached["goods"]);
        return;
    }
    server_.call("shop").needs({"goods"}).then([this](LLJson answer) {
        shopState().setShopItemValue(answer);
        showGoods(answer["goods"]);
    });
}

void LLBuyItemLayer::onExit() {
    textureCache().trim();
    server_.withdraw();
    Layer::onExit();
}

void LLBuyItemLayer::showGoods(const LLJson& goods) {
    if (!goods.isObject()) return;
    std::vector<RefPtr<LLBaseCardData>> cards;
    // Packs are added before items, so they head the list.
    for (LLJson spree : goods["spree"]) {
        if (auto* gift = drel::create<LLGiftCardData>(spree)) {
            gift->setBuyPrice(spree["orignprice"].toInt());
            cards.push_back(gift);
        }
    }
    for (LLJson item : goods["item"]) {
        // An id that yields no card is left out, so rows match the cards built, not the server's
        // entries.
        if (LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(item["id"].toInt(), 1, 0, 0)) {
            card->setBuyPrice(item["orignprice"].toInt());
            cards.push_back(card);
        }
    }
    table_->show(std::move(cards));
}

void LLBuyItemLayer::buyBtnOnTouched(int index) {
    const auto& goods = table_->records();
    // An index outside the present records is ignored.
    if (index < 0 || index >= std::ssize(goods)) return;
    LLBaseCardData* card = goods[index];
    // Gold for a single piece is enough to open the dialog; larger counts are bounded there.
    if (player().getGold() < card->getBuyPrice()) {
        LLTools::showAlertBar("大哥，元宝不足！请充值后继续操作");
        return;
    }
    LLBuyItemAlert* alert = LLBuyItemAlert::create();
    // Count and goods are set before the dialog shows, because its onEnter works out the total
    // from them.
    alert->setNum(1);
    alert->setItem(card);
    alert->show();
}

LLBuyItemAlert::LLBuyItemAlert() : LLAlertLayerNew({560, 440}) {
    Node* frame = this->frame();
    addTitlePicture("title_buyitem.png", 0.1 * frame->height());
    question_ = ui::label("", 30, palette::kValue).atFraction(0.5, 0.72).in(frame);
    auto* box = ui::panel("info_frame.png", {200, 50}).atFraction(0.5, 0.6).in(frame);
    // A count of many digits shrinks: wider, it would run out of its box into the count buttons.
    count_ = ui::label("1", 50, palette::kValue).fit(190).centered().in(box);

    auto* less = ui::pictureButton("buyitem_minbtn1.png", [this] { change(-1); }).anchor(kRight).before(box, 10);
    auto* muchLess = ui::pictureButton("buyitem_minbtn2.png", [this] { change(-10); }).before(less, 10);
    auto* more = ui::pictureButton("buyitem_addbtn1.png", [this] { change(1); }).after(box, 10);
    auto* muchMore = ui::pictureButton("buyitem_addbtn2.png", [this] { change(10); }).after(more, 10);
    // Kept as groups because the plus buttons also vanish when the gold allows no more, while the
    // minus buttons depend only on the kind of goods.
    lessButtons_ = {less, muchLess};
    moreButtons_ = {more, muchMore};

    auto* gold = ui::picture("gold.png").atFraction(0.5, 0.4).in(frame);
    ui::label("总价:", 30, palette::kValue).anchor(kRight).before(gold);
    total_ = ui::label("0", 30, palette::kValue).anchor(kLeft).after(gold);
    dismissButton("关 闭", 32, {156, 66}).atFraction(0.24, 0.2).in(frame);
    ui::button("确 定", 32, {156, 66}, [this] { requestForBuy(); }).atFraction(0.76, 0.2).in(frame);
}

void LLBuyItemAlert::setItem(LLBaseCardData* goods) {
    goods_ = goods;
    if (!goods) return;
    // A long name shrinks the question to the dialog's width.
    ui::setTextWithin(*question_, strf("您购买的%s数量:", goods->getCardName()), 500);
    // Gift packs are bought one at a time.
    const bool countable = goods->getCardType() != kCardTypeGift;
    for (LLCellMenu* button : lessButtons_) button->setVisible(countable);
    for (LLCellMenu* button : moreButtons_) button->setVisible(countable);
}

void LLBuyItemAlert::onEnter() {
    LLAlertLayerNew::onEnter();
    calculteMoneyAndNum();
}

void LLBuyItemAlert::change(int step) {
    // The step may overshoot either way, as the next call corrects it: 5 less 10 gives -5, which
    // becomes 1.
    num_ = plus(num_, step);
    calculteMoneyAndNum();
}

void LLBuyItemAlert::calculteMoneyAndNum() {
    if (!goods_) return;
    const int price = goods_->getBuyPrice();
    // Uses the player's gold at this moment, so each tap is held to what he can pay now.
    const Quantity quantity = boundedQuantity(num_, price, player().getGold());
    // The bounded count is stored back, so the next step starts from the number shown and
    // requestForBuy sends that same number.
    num_ = goods_->getCardType() == kCardTypeGift ? 1 : quantity.count;
    // Packs are skipped, or the plus buttons that setItem hid would reappear.
    if (goods_->getCardType() != kCardTypeGift) {
        for (LLCellMenu* button : moreButtons_) button->setVisible(quantity.canAddMore);
    }
    count_->setText(strf("%d", num_));
    // Multiplied in 64 bits: 50000 pieces at 50000 each come to 2500000000, more than an int
    // holds.
    total_->setText(strf("%lld", static_cast<long long>(std::int64_t{price} * num_)));
}

void LLBuyItemAlert::requestForBuy() {
    if (!goods_) return;
    LLDataRecord::record("buyitems", goods_->getCardName());
    // The count sent is the one last bounded and shown, not a value read from the label.
    server_.call("buygoods", {{"goodsid", goods_->getCardId()}, {"num", num_}}).paying().then([this](LLJson answer) {
        successBuyItem(answer);
    });
}

void LLBuyItemAlert::successBuyItem(const LLJson&) {
    LLTools::showAlertBar("购买成功~");
    // Raised, or the bag would go on without the goods just bought.
    player().setShouldReloadItems(true);
    close();
}

}  // namespace drel
