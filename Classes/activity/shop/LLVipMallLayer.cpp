/*
 * Shows the VIP mall's goods as scrolling rows and buys them. The layer takes the goods from the
 * cache in shopState() or, if that is empty, from the server; each answer is stored in the cache
 * first and the rows are then built from it. A countdown refreshes the rows' times from the same
 * cache and fetches the list again when the first goods run out. A row checks the VIP level and
 * asks for confirmation where there is a price, then hands the goods id back to the layer, which
 * sends the purchase.
 */
#include "activity/shop/LLVipMallLayer.h"

#include <climits>

#include "activity/shop/PriceStrike.h"
#include "activity/shop/ShopState.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLGiftCardData.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kNameWidth = 260;  // from the name's start at 160 to the countdown

// An entry with "spreeid" and "content" is itself the description of a gift pack and becomes a
// gift card. One with "spreeid" alone gives null, and one without it is a single card looked up by
// its "tid".
LLBaseCardData* goodsCard(const LLJson& entry) {
    if (entry.has("spreeid") && entry.has("content")) return drel::create<LLGiftCardData>(entry);
    if (entry.has("spreeid")) return nullptr;
    return LLCardDataFactory::Instance()->getCardData(entry["tid"].toInt(), 1, 0, 0);
}

}  // namespace

LLVipMallCell::LLVipMallCell(LLVipMallLayer* target) : target_(target) {
    setPicture("common_cellbg.png");
    setAnchor(kTopLeft);
    const Size size = this->size();
    icon_ = ui::nodeButton(ui::picture("default_icon.png").scale(0.65), [this] { goodIconOnTouched(); })
                .noZoom()
                .pin(kLeft, 15)
                .in(this);
    // Over the icon's pictures, which the goods' card replaces.
    auto* mark = ui::picture("vip_mark_righttop.png").anchor(kTopRight).at(kTopRight, 0, 0).z(1).in(icon_);
    vipLevel_ = ui::label("3", 20, palette::kValue).outline().at(kCenter, 6, 6).in(mark);

    name_ = ui::label("", 30, palette::kValue).anchor(kLeft).at(160, size.height * 0.77).in(this);
    limit_ = ui::label("vip3级限定购买", 22, palette::kValue).anchor(kLeft).at(160, size.height / 2).in(this);
    remainTime_ = ui::label("00:00:00", 24, palette::kValue);
    auto* remain = ui::label("剩余", 22, palette::kValue).get();
    // Shifted left by half the width of "剩余", so that this word, and not the whole row, is centred
    // at 0.7 of the cell.
    remain_ = ui::row({remain, remainTime_}, 5)
                  .anchor(kLeft)
                  .at(size.width * 0.7f - remain->width() / 2, size.height * 0.77f)
                  .in(this);

    price_ = ui::label("0", 22, palette::kValue);
    // A child of the price label, so it moves with the price when the row is laid out.
    strike_ = ui::picture("price_redline.png").centered().in(price_);
    discountPrice_ = ui::label("0", 22, palette::kValue);
    discount_ = ui::row({ui::label("现价:", 22, palette::kValue), ui::space(2), ui::picture("gold_icon.png"),
                         ui::space(2), discountPrice_})
                    .get();
    ui::row({ui::label("原价:", 22, palette::kValue), ui::space(2), ui::picture("gold_icon.png"), ui::space(2), price_,
             ui::space(10), discount_})
        .at(160, size.height * 0.22)
        .in(this);
    buyButton_ = ui::button("购 买", 30, {145, 70}, [this] { buyBtnOnTouched(); })
                     .anchor(kRight)
                     .at(size.width - 20, size.height / 2 - 10)
                     .in(this);
}

std::string LLVipMallCell::formatRemainTime(unsigned seconds) {
    // Capped before the cast to int: 3000000000 seconds become 2147483647, where the bare cast
    // would give -1294967296.
    return ui::clockText(static_cast<int>(std::min<unsigned>(seconds, INT_MAX)));
}

void LLVipMallCell::updateRemainTime(unsigned seconds) { remainTime_->setText(formatRemainTime(seconds)); }

void LLVipMallCell::setInScrollView(LLScrollView* view) {
    icon_->setTargetScrollView(view);
    buyButton_->setTargetScrollView(view);
}

void LLVipMallCell::reload(const LLJson& entry) {
    const unsigned goodsId = entry["goodsid"].toUInt();
    // A goods id of 0 stands for a row without goods, which gets no card.
    card_ = goodsId == 0 ? nullptr : goodsCard(entry);
    // A row without goods keeps its first texts, and its button its first tag, 0.
    remain_->setVisible(false);
    discount_->setVisible(false);
    strike_->setVisible(false);
    if (goodsId == 0) return;
    goodsId_ = goodsId;
    vipLevel_->setText(strf("%d", entry["viplv"].toInt()));
    Node* icon = ui::cardIcon(card_).scale(0.65);
    icon_->setNormalImage(icon);
    icon_->setSelectedImage(ui::cardIcon(card_).scale(0.65).color(palette::kPressed));
    // The label's parent is the VIP mark. It was placed at the corner of the first picture, so it
    // is moved to the top right corner of the icon that has just replaced it.
    vipLevel_->parent()->setPosition({icon_->width(), icon_->height()});
    // A long name shrinks to end before the countdown, and a long limit line before the buy button.
    ui::setTextWithin(*name_, entry["name"].toText(), kNameWidth);
    price_->setText(strf("%d", entry["prices"].toInt()));
    // Comes after the new price text, as the strike is fitted to the label as it is now.
    fitStrike(*strike_, *price_);
    // The line starts at 160, and the button takes 145 with 20 to its right and a gap of 10 to its
    // left, which leaves the cell's width less 335.
    ui::setTextWithin(*limit_,
                      strf("VIP%d可以购买,可以购买%d/%d次.", entry["viplv"].toInt(), entry["times"].toInt(),
                           entry["totaltimes"].toInt()),
                      size().width - 20 - 145 - 10 - 160);
    // A null "discountprice" hides the current price and the strike together, leaving the original
    // price alone.
    const bool discounted = !entry["discountprice"].isNull();
    discount_->setVisible(discounted);
    strike_->setVisible(discounted);
    discountPrice_->setText(strf("%d", entry["discountprice"].toInt()));
    remain_->setVisible(entry.has("time"));
    // A negative time becomes 0 before the cast; -1 would otherwise turn into 4294967295 seconds.
    updateRemainTime(static_cast<unsigned>(std::max(entry["time"].toInt(), 0)));
}

void LLVipMallCell::goodIconOnTouched() {
    if (card_ && card_->getCardType() == kCardTypeGift) return screens().showGiftDetail(card_);
    screens().showCardDetail(card_, nullptr);
}

void LLVipMallCell::buyBtnOnTouched() {
    // The level, prices and name are read back from the labels, so a text written there must keep
    // its number in front for leadingInt().
    if (player().getVipLv() < leadingInt(vipLevel_->text())) {
        LLTools::showAlertBar("大哥，VIP等级不够，无法购买此道具");
        return;
    }
    const int fullPrice = leadingInt(price_->text());
    // Goods with a full price of 0 are bought without a question.
    if (fullPrice == 0) {
        if (LLVipMallLayer* target = target_) target->requestForBuyGood(goodsId_);
        return;
    }
    const int discountPrice = leadingInt(discountPrice_->text());
    // The discount counts only while its part of the row is visible and it is not 0: 500 with a
    // visible 300 asks for 300, and 500 with the discount hidden asks for 500.
    const int price = discount_->isVisible() && discountPrice != 0 ? discountPrice : fullPrice;
    showConfirmAlert(static_cast<unsigned>(std::max(price, 0)), name_->text(), goodsId_);
}

// Price and name serve only the question. The answer's handler keeps the layer and the goods id
// but not the cell, so it does not depend on the row that opened the box.
void LLVipMallCell::showConfirmAlert(unsigned price, const std::string& name, unsigned goodsId) {
    LLVipMallLayer* target = target_;
    if (!target) return;
    // The box belongs to the screen, since the rows may be built again while it is open.
    LLSmallAlertLayer* box =
        ui::messageBox(*target, ui::kKindReminder, strf("确定使用%u元宝购买%s吗？", price, name),
                       {{"不 要"}, {"要", [target, goodsId] { target->requestForBuyGood(goodsId); }}});
    box->setTag(static_cast<int>(goodsId));
}

void LLVipMallLayer::onEnter() {
    Layer::onEnter();
    const LLJson cached = shopState().getVipMallValue();
    // An empty list counts as no cache, so entering the mall then asks the server again.
    if (cached.isNull() || cached.empty()) {
        requestForGoods();
    } else {
        showCachedGoods();
    }
}

void LLVipMallLayer::onExit() {
    // Off stage, the countdown must neither refresh the rows nor fetch the list; onEnter() starts
    // it again through the cache.
    countdown_.stop();
    Layer::onExit();
}

void LLVipMallLayer::requestForGoods() {
    server_.call("vipshop").then([this](LLJson answer) { successGetGoods(answer["goods"]); });
}

void LLVipMallLayer::successGetGoods(const LLJson& goods) {
    // What is no list is kept as an empty one, not fetched again: asked for every second, the mall would raise the
    // waiting layer, which takes every touch, once a second.
    shopState().setVipMallValue(goods.isArray() ? goods : LLJson(Json::Value(Json::arrayValue)));
    showCachedGoods();
}

// The rows count down with the cache, which empties once one of its goods has run out; the mall is then asked for
// again, also while a purchase is out.
void LLVipMallLayer::showCachedGoods() {
    goods_ = shopState().getVipMallValue();
    rebuildRows();
    const std::optional<Deadline> runOut = shopState().vipMall().firstRunOut();
    // No goods have a time limit, so a countdown left from the former list is stopped.
    if (!runOut) return countdown_.stop();
    countdown_.start(
        *runOut, [this](int) { updateVipMallValue(); }, [this] { requestForGoods(); });
}

void LLVipMallLayer::rebuildRows() {
    // Without a list the rows already on screen stay.
    if (goods_.isNull()) return;
    if (view_) view_->removeFromParent();
    rows_.clear();
    std::vector<Node*> nodes;
    for (LLJson entry : goods_) {
        auto* row = drel::create<LLVipMallCell>(this);
        row->reload(entry);
        rows_.push_back(row);
        nodes.push_back(row);
    }
    view_ = ui::scrollStack(ui::listAreaUpToBar(), nodes)
                .with([](LLScrollView& view) { view.showRestingRowsClearOfCorner(); })
                .in(this);
    // Only possible now, since the scroll view is itself built from the finished rows.
    for (LLVipMallCell* row : rows_) row->setInScrollView(view_);
}

void LLVipMallLayer::updateVipMallValue() {
    const LLJson cached = shopState().getVipMallValue();
    if (cached.isNull()) return;
    goods_ = cached;
    int index = 0;
    // Only the times are rewritten, which keeps the rows and the scroll position. Entries and rows
    // are paired by index, as rebuildRows() made one row for each entry in the same order, and an
    // entry beyond the last row is skipped.
    for (LLJson entry : goods_) {
        if (index < std::ssize(rows_))
            rows_[index]->updateRemainTime(static_cast<unsigned>(std::max(entry["time"].toInt(), 0)));
        ++index;
    }
}

void LLVipMallLayer::requestForBuyGood(unsigned goodsId) {
    goodsId_ = goodsId;
    server_.call("buyvipgoods", {{"goodsid", goodsId}}).paying().then([this](LLJson answer) {
        // The answer brings the whole list, so the cache, the rows with their purchase counts and
        // the countdown are all renewed by the same path as a fetch.
        successGetGoods(answer["goods"]);
        LLTools::showAlertBar("购买成功");
        player().setShouldReloadEquipCard(true);
        player().setShouldReloadRoleCard(true);
        player().setShouldReloadItems(true);
    });
}

}  // namespace drel
