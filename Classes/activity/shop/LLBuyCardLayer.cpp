#include "activity/shop/LLBuyCardLayer.h"

#include <algorithm>

#include "activity/shop/PriceStrike.h"
#include "activity/shop/ShopState.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/DrawResults.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr std::string_view kRowsTick = "rowsTick";

}  // namespace

DrawOffer DrawOffer::from(const LLJson& entry) {
    return {.goodsId = entry["goodsid"].toInt(),
            .title = entry["title"].toText(),
            .description = entry["des"].toText(),
            .icon = entry["icon"].toText(),
            .price = entry["prices"].toInt(),
            .discountPrice = entry["dprices"].toInt(),
            .isFree = entry["isfree"].toBool(),
            .freeTime = entry["freetime"].toInt(),
            .lastTime = entry["lasttime"].toInt()};
}

std::string freeDrawText(int seconds) { return ui::clockText(seconds) + "后免费"; }

std::string offerTimeText(int seconds) {
    return strf("活动剩余时间:%d天%d小时", seconds / kDay, seconds % kDay / kHour);
}

LLBuyCardCell::LLBuyCardCell(LLBuyCardLayer* target) : target_(target) {
    setPicture("common_cellbg.png");
    setAnchor(kTopLeft);
    const Size size = this->size();
    picture_ = ui::picture("book_jiangbtn.png").at(80, size.height / 2).in(this);
    scalePicture();
    title_ = ui::label("", 30, palette::kValue).anchor(kLeft).at(160, size.height - 35).in(this);
    // Left-anchored and shortened: centred at x 140, the 560-point rule would run off the row's left edge and under
    // the draw button; at 8 under the title's glyphs, not 35, it leaves the description's first line clear.
    ui::picture("common_cellline.png").scale(0.6, 1).anchor(kLeft).at(150, size.height - 56).in(this);
    // 25 under the title, not 30: a description of two lines would otherwise reach the prices along the bottom.
    description_ =
        ui::label("", 18, palette::kDescription).box(300, 60).anchor(kTopLeft).at(160, size.height - 60).in(this);
    freeText_ =
        ui::label("", 20, palette::kDescription).anchor(kTopRight).at(size.width - 15, size.height - 15).in(this);
    // The offer's time shows where the free-draw text does, which it never shares: at the title's height it would run
    // into the draw button. Sand, not brown, reads on the row's dark ground.
    offerTime_ =
        ui::label("", 18, palette::kSand).anchor(kTopRight).at(size.width - 15, size.height - 15).hidden().in(this);

    auto* original = ui::label("原价:", 22, palette::kDescription).get();
    price_ = ui::label("0", 22, palette::kValue);
    strike_ = ui::picture("price_redline.png").centered().in(price_);
    discountPrice_ = ui::label("0", 22, palette::kValue);
    discount_ = ui::row({ui::label("现价:", 22, palette::kValue), ui::space(5), ui::picture("gold_icon.png"),
                         ui::space(3), discountPrice_})
                    .get();
    // The ingot starts at x 215 unless the caption reaches it.
    ui::row({original, ui::space(std::max(215 - 160 - original->width(), 2.0f)), ui::picture("gold_icon.png"),
             ui::space(3), price_, ui::space(60), discount_})
        .anchor(kBottomLeft)
        .at(160, 10)
        .in(this);
    button_ = ui::button("招 募", 30, {145, 70}, [this] { employBtnOnTouched(); })
                  .at(size.width - 90, size.height / 2)
                  .in(this);
}

void LLBuyCardCell::reload(const DrawOffer& offer, LLScrollView* view) {
    goodsId_ = offer.goodsId;
    title_->setText(offer.title);
    description_->setText(offer.description);
    if (!offer.icon.empty() && pictureExists(offer.icon)) {
        picture_->setPicture(offer.icon);
        scalePicture();
    }
    price_->setText(strf("%d", offer.price));
    fitStrike(*strike_, *price_);
    const bool discounted = offer.discountPrice >= 1;
    discount_->setVisible(discounted);
    strike_->setVisible(discounted);
    discountPrice_->setText(strf("%d", offer.discountPrice));
    reloadTimer(offer.freeTime, offer.isFree, offer.lastTime);
    button_->setTargetScrollView(view);
}

void LLBuyCardCell::reloadTimer(int freeTime, bool isFree, int lastTime) {
    freeText_->setVisible(isFree || freeTime > 0);
    if (isFree) {
        freeText_->setText("一次免费机会");
    } else if (freeTime > 0) {
        freeText_->setText(freeDrawText(freeTime));
    }
    // The time left of an offer shows where no free draw does.
    offerTime_->setVisible(lastTime > 0 && !freeText_->isVisible());
    if (lastTime > 0) offerTime_->setText(offerTimeText(lastTime));
}

// At 1.3, unless that reaches past the row's border: a 120-point picture would be 156 high in a row of 150, over its
// neighbours' edges.
void LLBuyCardCell::scalePicture() {
    constexpr float kScale = 1.3f;
    constexpr float kBorder = 3;
    const float tallest = (height() - 2 * kBorder) / std::max(picture_->size().height, 1.0f);
    picture_->setScale(std::min(kScale, tallest));
}

void LLBuyCardCell::employBtnOnTouched() {
    if (LLBuyCardLayer* target = target_) target->requestForBuyCard(goodsId_);
}

void LLBuyCardLayer::onEnter() {
    Layer::onEnter();
    const LLJson cached = shopState().getShopRoleValue();
    if (cached.isNull() || player().shouldRunGuider()) {
        requestForList();
    } else {
        requestListSuccess(cached);
    }
}

void LLBuyCardLayer::onExit() {
    countdown_.stop();
    Layer::onExit();
}

void LLBuyCardLayer::requestForList() {
    const bool guiding = player().shouldRunGuider();
    server_.call("cardshop", {{"type", guiding ? 1 : 0}})
        .needs({"goods"})
        .then([this](LLJson answer) {
            if (player().shouldRunGuider()) {
                requestListSuccess(answer);
            } else {
                shopState().setShopRoleValue(answer);
                requestListSuccess(shopState().getShopRoleValue());
            }
        })
        .onFailure([this, guiding] {
            if (guiding) requestForList();
        });
}

void LLBuyCardLayer::requestListSuccess(const LLJson& answer) {
    goods_ = answer["goods"];
    reloadData(goods_);
    if (!player().shouldRunGuider()) countDownToRunOut();
}

// The rows count down with the cache, and once one of its running countdowns has run out the list is asked for
// again, also while a draw is out. An offer that comes free with no time left asks for nothing: the list would come
// again every second, and its waiting layer take every touch.
void LLBuyCardLayer::countDownToRunOut() {
    const std::optional<Deadline> runOut = shopState().cardShop().firstRunOut();
    if (!runOut) return countdown_.stop();
    countdown_.start(
        *runOut, [this](int) { updateTimer(); }, [this] { requestForList(); });
}

void LLBuyCardLayer::reloadData(const LLJson& goods) {
    if (goods.isNull()) return;
    if (view_) view_->removeFromParent();
    rows_.clear();
    std::vector<Node*> nodes;
    for (LLJson entry : goods) {
        auto* row = drel::create<LLBuyCardCell>(this);
        rows_.push_back(row);
        nodes.push_back(row);
    }
    view_ = ui::scrollStack(ui::listAreaUpToBar(), nodes)
                .with([](LLScrollView& view) { view.showRestingRowsClearOfCorner(); })
                .in(this);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        rows_[index]->reload(DrawOffer::from(goods[static_cast<std::int64_t>(index)]), view_);
    }
    view_->setTouchEnabled(!player().shouldRunGuider());
}

void LLBuyCardLayer::updateTimer() {
    goods_ = shopState().getShopRoleValue()["goods"];
    int index = 0;
    for (LLJson entry : goods_) {
        if (index < std::ssize(rows_)) {
            rows_[index]->reloadTimer(entry["freetime"].toInt(), entry["isfree"].toBool(), entry["lasttime"].toInt());
        }
        ++index;
    }
}

void LLBuyCardLayer::requestForBuyCard(int goodsId) {
    goodsId_ = goodsId;
    // A draw may give generals or equipment, so both lists are out of date: with the generals' alone raised, a drawn
    // piece would be missing from the equipment list.
    player().setShouldReloadRoleCard(true);
    player().setShouldReloadEquipCard(true);
    server_.call("buycard", {{"goodsid", goodsId}})
        .paying()
        .needs([](const LLJson& answer) { return answer["tid"].isArray() && !answer["tid"].empty(); })
        .then([this, goodsId](LLJson answer) { successBuyCard(answer, goodsId); });
}

void LLBuyCardLayer::successBuyCard(const LLJson& answer, int goodsId) {
    shopState().updateShopGoodsFree(goodsId, false);
    // The rows take the used chance from the cache at the next second, on the countdown's tick where one runs.
    if (!countdown_.isRunning()) after(kRowsTick, 1, [this] { updateTimer(); });
    const LLJson ids = answer["tid"];
    if (!ids.isArray() || ids.empty()) return;
    const TapHandler drawAgain = [this] { buyAgain(); };
    if (ids.size() == 1) {
        LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(ids[0].toInt(), 1, 0, 0);
        LLBuyCardRetLayer* result = card ? LLBuyCardRetLayer::create() : nullptr;
        if (!result) return;
        result->setShowCard(card);
        result->setBuyAgainFunc(*this, drawAgain);
        result->show();
        guide().clearMaskLayer();
    } else if (LLBuyCardRetLayer2* result = LLBuyCardRetLayer2::create(ids)) {
        result->setBuyAgainFunc(*this, drawAgain);
        result->show();
    }
}

}  // namespace drel
