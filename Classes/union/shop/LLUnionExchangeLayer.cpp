/*
 * Runs the union's shop, where supplies are exchanged for goods and donations bring in more
 * supplies. The server's answer fills the screen on opening and again after an exchange or a
 * donation, each time through reload(), so all three answers carry the same fields. The donation
 * popup gets a copy of nothing but the gains to display and hands the chosen type back to the
 * shop, which sends the request. An exchange first shows what was won and then refreshes the list.
 */
#include "union/shop/LLUnionExchangeLayer.h"

#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/card/DrawResults.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kRowSize{620, 180};

}  // namespace

LLUnionExchangeLayer::LLUnionExchangeLayer(const LLJson& answer) {
    ui::listScreen(*this, "兑  换", [this] { returnBtnOnTouched(); });
    // The bar's lower edge is 220 points below the window's top; the line of supplies is centred
    // another 30 below it.
    const float y = winSize().height - 220 - 10 - 20;
    auto* caption = ui::label("我的军资:", 28, palette::kGreen).anchor(kLeft).at(pointWithPlank(50, y)).in(this);
    supplies_ = ui::label("100000", 28, palette::kValue).anchor(kLeft).after(caption, 4);
    ui::pictureButton("union_jzpuls_btn.png", [this] { plusBtnOnTouched(); }).anchor(kLeft).after(supplies_, 10);

    const float top = y - 20 - 10;
    table_ = ui::jsonTable(ui::listAreaUpTo(top, 620), kRowSize, [this](LLTableViewCell& row, const LLJson& goods) {
                 auto* cell = ui::panel("common_cellbg.png", kRowSize).centered().in(&row);
                 const float width = cell->width();
                 // In a cell 620 wide the title gets 620 * 0.6 - 30 = 342 points and so ends at
                 // 362, clear of the level's caption, which starts at 403.
                 auto* title = ui::label(goods["title"].toText(), 28, palette::kValue)
                                   .fit(width * 0.6f - 30)
                                   .anchor(kLeft)
                                   .at(20, 140)
                                   .in(cell);
                 auto* level =
                     ui::label("需势力级别:", 24, palette::kValue).anchor(kLeft).at(width * 0.65f, title->y()).in(cell);
                 ui::label(goods["guildlv"].toText(), 24, palette::kValue).anchor(kLeft).after(level, 5);
                 // At 0.7 of its length: whole, centred at 45 %, it would reach past the row's left edge.
                 ui::picture("common_cellline.png").scale(0.7).at(width * 0.45f, 118).in(cell);
                 // A picture of the game's own only; a name that the pack doesn't hold shows the frame.
                 auto* icon = ui::optionalPicture(goods["icon"].toText(), "book_jinbtn.png")
                                  .anchor(kLeft)
                                  .at(20, kRowSize.height * 0.4f)
                                  .in(cell);
                 ui::label(goods["desc"].toText(), 20, palette::kValue)
                     .box(320, 80)
                     .anchor(kTopLeft)
                     .at(icon->bounds().right() + 15, 108)
                     .in(cell);
                 // 10 under a quarter of the height: there, a description of two lines would meet the cost.
                 ui::row({ui::label("花费军资:", 28, palette::kValue),
                          ui::label(goods["cost"].toText(), 28, palette::kValue)},
                         2)
                     .at(icon->bounds().right() + 15, kRowSize.height * 0.25f - 10)
                     .in(cell);
                 // Copied, so that the button's handler needs nothing of the row's JSON later.
                 const int id = goods["id"].toInt();
                 ui::button("兑 换", 35, {135, 65}, [this, id] { requestForExchange(id); })
                     .anchor(kBottomRight)
                     .at(600, 20)
                     .in(cell);
             }).in(this);
    table_->showRestingRowsClearOfCorner();
    // Last, since it writes to the label and the table created above.
    reload(answer);
}

void LLUnionExchangeLayer::onExit() {
    // The answer handlers use this screen through a bare pointer, so pending calls are withdrawn
    // before it leaves.
    server_.withdraw();
    Layer::onExit();
}

void LLUnionExchangeLayer::reload(const LLJson& answer) {
    supplies_->setText(answer["attribute"].toText());
    // Kept for the donation popup, which is opened later from the plus button. The key must stay
    // spelled as it is here to match the answer.
    donations_ = answer["donateavailabe"];
    // Goes back to the top, so the scroll position is lost after an exchange as well.
    table_->reloadToTop(answer["list"]);
}

void LLUnionExchangeLayer::requestForExchange(int goodsId) {
    server_.call("guildshopexchange", {{"goodsid", goodsId}}).then([this](LLJson answer) {
        showExchanged(answer);
        reload(answer);
    });
}

// A general or a piece of equipment has its face shown; anything else, or a card without an id, the list of rewards.
void LLUnionExchangeLayer::showExchanged(const LLJson& answer) {
    const LLJson cards = answer["card"];
    const int tid = cards[0]["tid"].toInt();
    // The factory is asked only for a positive id. A missing card gives null and falls through to
    // the list of rewards, as does a card of another type.
    LLBaseCardData* card = tid > 0 ? LLCardDataFactory::Instance()->getCardData(tid, 1, 0, 0) : nullptr;
    if (card && (card->getCardType() == kCardTypeRole || card->getCardType() == kCardTypeEquip)) {
        player().setShouldReloadRoleCard(true);
        // The generals' flag alone would leave a new piece of equipment out of the equipment bag that shows.
        player().setShouldReloadEquipCard(true);
        LLBuyCardRetLayer::create(card, false)->show();
        return;
    }
    // Without it the item bag would go on showing what the player had before the exchange.
    player().setShouldReloadItems(true);
    // The result may be null, in which case no popup appears.
    if (auto* list = LLUseItemRetAlertLayer::create(cards)) list->show();
}

void LLUnionExchangeLayer::requestForDonate(int type) {
    server_.call("guilddonate", {{"type", type}}).paying().then([this](LLJson answer) {
        // Shows the points gained by this donation, a separate field from the new total that
        // reload() puts in the label.
        LLTools::showAlertBar(strf("恭喜大哥,获得军资%d点", answer["acquireattribute"].toInt()));
        reload(answer);
    });
}

// Hands over the gains from the latest answer; the popup writes them into its labels once, on
// construction.
void LLUnionExchangeLayer::plusBtnOnTouched() { drel::create<LLUnionDonateAlertLayer>(donations_, this)->show(); }

void LLUnionExchangeLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

// The shop is held weakly, so the popup neither keeps it alive nor relies on it still being there.
LLUnionDonateAlertLayer::LLUnionDonateAlertLayer(const LLJson& donations, LLUnionExchangeLayer* target)
    : LLAlertLayerNew({600, 400}, winSize().center()), target_(target) {
    Node* frame = this->frame();
    ui::picture("union_donate_title.png").at(300, 350).in(frame);
    ui::closeButton([this] { close(); }).at(550, 360).in(frame);
    for (int kind = 0; kind < 3; ++kind) {
        // The three lines lie at 250, 210 and 170, one for each kind of donation.
        const float y = 350 - 100 - 40 * kind;
        ui::label("捐", 30, palette::kGreen).anchor(kLeft).at(80, y).in(frame);
        auto* amount = ui::label(kAmounts[kind], 30, palette::kValue).anchor(kLeft).at(120, y).in(frame);
        auto* gains = ui::label("可以获得军资:", 30, palette::kGreen).anchor(kLeft).after(amount, 12);
        ui::label(donations[kind].toText(), 30, palette::kValue).anchor(kLeft).after(gains, 4);
        // Centres at 98, 300 and 502: with buttons 156 wide this leaves 20 points at either edge
        // of the 600 and 46 between neighbours.
        const float x = kind == 0 ? 20 + 78 : kind == 1 ? 300 : 600 - 20 - 78;
        // The server counts the kinds from 1, while kAmounts and the gains are indexed from 0.
        const int type = kind + 1;
        ui::button(kAmounts[kind], 32, {156, 66},
                   [this, type] {
                       // Empty once the shop is gone, and the press then does nothing.
                       if (LLUnionExchangeLayer* shop = target_.get()) shop->requestForDonate(type);
                   })
            .at(x, 80)
            .in(frame);
    }
}

}  // namespace drel
