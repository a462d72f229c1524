/*
 * Runs both merit shops with one layer and one cell class, which read every difference from their
 * MeritShopKind row. The opening answer and the answers to a refresh or a purchase all carry a
 * whole record and pass through the layer's reload, which restarts the countdown, rewrites the
 * bottom panel and refills the eight cells. A tap on a cell's exchange button goes back to the
 * layer with the offer's id, and the layer sends the request. The labels and cells must exist
 * before the first reload, as it writes into them.
 */
#include "campaign/adventure/LLMeritShopLayer.h"

#include "core/Notices.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/HubLink.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kExchange{126, 56};
constexpr float kCardScale = 0.58f;
// Stands in a cell only until the first reload puts the offer's own card there.
constexpr int kPlaceholderCard = 10000;
// The values of an offer's "state". What 3 means for the button depends on the shop: see the two
// functions below.
constexpr int kBuyable = 1;
constexpr int kBought = 2;
constexpr int kReopened = 3;
// Sent as "type": 1 when the player taps the refresh button, 0 when the layer asks by itself.
constexpr int kRefreshType = 1;
constexpr int kAutoType = 0;
constexpr float kLineGap = 20;  // from the first line of the bottom panel to the second
constexpr const char* kAlreadyExchanged = "大哥，已经兑换该碎片，请刷新";

// The two rules part only at state 3, which can be bought in the second shop and not in the first.
bool buyableOnce(int state) { return state == kBuyable; }
bool buyableAgain(int state) { return state == kBuyable || state == kReopened; }

}  // namespace

// As greyWhenBought is false, each cell here keeps its exchange button in every state, and the
// button is merely disabled unless the state is 1.
const MeritShopKind kRecruitShop{
    .title = "聚贤庄",
    .listKey = "warriors",
    .refreshAction = "recruitwarrior",
    .buyAction = "recruit",
    .buyable = buyableOnce,
    .greyWhenBought = false,
    .showsRank = false,
    .showsCount = false,
    .close = MeritShopKind::Close::toAdventure,
    .closeSound = false,
    .refreshesInForeground = true,
    .failureText = kNetworkFailureNarrow,
    .nameSize = 21.4f,
    .nameAboveIconBottom = 9,
    .namePlaceholder = "",
    // At (38, 12) the 25-high price would stand inside the exchange button, whose top is 24 above the picture's foot.
    .price = {38, 38},
    .pricePlaceholder = "12345",
    .firstLineBelowTop = 30,
    .mineToRefresh = 5,
};

// As greyWhenBought is true, states 1 and 3 give a normal button, state 2 a grey one that still
// takes taps, and any other state no button at all. A null failureText leaves the request's own
// text untouched.
const MeritShopKind kHeroMound{
    .title = "武魂馆",
    .listKey = "pieces",
    .refreshAction = "heromound",
    .buyAction = "heromoundExchange",
    .buyable = buyableAgain,
    .greyWhenBought = true,
    .showsRank = true,
    .showsCount = true,
    .close = MeritShopKind::Close::back,
    .closeSound = true,
    .refreshesInForeground = false,
    .failureText = nullptr,
    .nameSize = 17.92f,
    .nameAboveIconBottom = 6,
    .namePlaceholder = "某某某某X10",
    // At (40, 24) the 25-high price would reach 12 points into the exchange button, whose top is 24 above the
    // picture's foot.
    .price = {40, 38},
    .pricePlaceholder = "99999",
    .firstLineBelowTop = 24,
    .mineToRefresh = 10,
};

// A cell.

LLMeritShopCell::LLMeritShopCell(LLMeritShopLayer* shop, const MeritShopKind& kind) : kind_(kind), shop_(shop) {
    picture_ = ui::picture("adventure_jxz_cell_bg.png").centered().in(this);
    // The picture was centred while the cell had no size yet, so it is placed again once the cell
    // has taken the picture's size. The card and the name below are also placed by this size.
    setSize(picture_->size());
    picture_->setPosition({width() / 2, height() / 2});
    setAnchor(kCenter);
    setCard(kPlaceholderCard);
    // Fitted: a fragment of a four-character general, "黄巾术士碎片X10", is 140 wide at 17.92, the picture 130.
    name_ = ui::label(kind.namePlaceholder, kind.nameSize, palette::kGreen).fit(width() - 8).z(1).in(picture_.get());
    // Needs card_, so setCard has to run first.
    placeName();
    price_ = ui::label(kind.pricePlaceholder, 21.4f, palette::kValue).anchor(kLeft).at(kind.price).in(picture_.get());
}

// The card hangs from its top edge, so its y less its height is its foot. The name's top edge lies
// 9 or 6 points above that foot, by shop, and so overlaps the card a little.
void LLMeritShopCell::placeName() {
    name_->setAnchor(kTop);
    name_->setPosition({width() / 2, card_->y() - card_->height() + kind_.nameAboveIconBottom});
}

// Replaces the card button and remembers the id for showCardInfo. The name has z 1, which keeps it
// above the cards that are added after it.
void LLMeritShopCell::setCard(int tid) {
    if (card_) card_->removeFromParent();
    tid_ = tid;
    LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(tid, 1, 0, 0);
    card_ = ui::cardButton(card, kCardScale, [this] { showCardInfo(); })
                .noZoom()
                .silent()
                .anchor(kTop)
                .at(width() / 2, height())
                .tag(tid)
                .in(picture_.get());
}

void LLMeritShopCell::reload(const LLJson& offer) {
    offerId_ = offer["id"].toInt();
    state_ = offer["state"].toInt();
    if (exchange_) exchange_->removeFromParent();
    // Cleared at once, because an offer may get no new button below, and exchangeButton() must
    // then give null and not the one just removed.
    exchange_ = nullptr;
    // An offer without a card shows the card factory's placeholder.
    setCard(offer["tid"].toInt());
    LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(tid_, 1, 0, 0);
    name_->setText(kind_.showsCount ? strf("%sX%d", card->getCardName(), offer["num"].toInt()) : card->getCardName());
    // The card is a new one, so the name is placed against it again.
    placeName();

    const bool buyable = kind_.buyable(state_);
    const bool grey = kind_.greyWhenBought && state_ == kBought;
    // The last condition is the first shop's: it makes a button for any state, disabled for state
    // 2 or 3. In the second shop only the first two conditions count, so state 0, for example,
    // leaves the cell without a button.
    if (buyable || grey || !kind_.greyWhenBought) {
        exchange_ = ui::button("兑 换", 32, kExchange, [this] { buyBtnOnTouched(); })
                        .enabled(buyable || grey)
                        .with([grey](LLCellMenu& button) { button.setIsGraylPic(grey, kExchange); })
                        .at(width() / 2, -4)
                        .in(picture_.get());
    }
    price_->setText(offer["cost"].toText());
}

void LLMeritShopCell::buyBtnOnTouched() {
    // The grey button stays enabled just for this: the tap is answered with a hint and no request
    // is sent.
    if (kind_.greyWhenBought && state_ == kBought) return LLTools::showAlertBar(kAlreadyExchanged);
    // The shop is held weakly, so a tap that comes after the shop has gone does nothing.
    if (LLMeritShopLayer* shop = shop_) shop->buyBtnOnTouched(offerId_);
}

void LLMeritShopCell::showCardInfo() {
    // Id 0 is an offer without a card, which has no details to open.
    if (tid_ == 0) return;
    ui::hubLink().showCardDetail(LLCardDataFactory::Instance()->getCardData(tid_, 1, 0, 0));
}

// The shop.

LLMeritShopLayer::LLMeritShopLayer(const MeritShopKind& kind, LLJson answer) : kind_(kind) {
    LLTools::addLayerBg("common_bg5.png", this);
    ui::TopBar* bar = ui::topBar(*this, kind.title);
    LLCellMenu* close = bar->addCloseButton([this] { returnBtnOnTouched(); });
    if (!kind.closeSound) close->setPlaysSound(false);

    const Size window = winSize();
    // The columns are laid out in a strip 640 wide in the middle of the window. In a window 768
    // wide the margin is 64, so cell 5, second in the lower row, stands at 64 + 640 * 0.39 =
    // 313.6.
    const float margin = (window.width - 640) / 2;
    constexpr float kColumns[] = {0.16f, 0.39f, 0.62f, 0.85f};
    for (int index = 0; index < kOffers; ++index) {
        const float y = window.height * (index < 4 ? 0.65f : 0.4f);
        cells_[index] =
            ui::put(drel::create<LLMeritShopCell>(this, kind)).at(margin + 640 * kColumns[index % 4], y).in(this);
    }
    loadBottomInfo();
    // The countdown doesn't count the time in the background, so this shop asks for a fresh record
    // on coming back.
    if (kind.refreshesInForeground) {
        notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice&) { requestForAutoRefresh(); });
    }
    reload(answer);
}

// The observer captures this, so it must not outlive the layer.
LLMeritShopLayer::~LLMeritShopLayer() { notices().stopObserving(*this); }

void LLMeritShopLayer::loadBottomInfo() {
    NinePatch* panel = ui::panel("common_titlebg_transparent.png", {600, 120})
                           .at(winSize().width / 2, winSize().height * 0.17f)
                           .in(this);
    const Node* mine = ui::label("我的战功:", 24, palette::kCaption)
                           .anchor(kTopLeft)
                           .at(20, panel->height() - kind_.firstLineBelowTop)
                           .in(panel);
    merit_ = ui::label("1000000", 24, palette::kValue).anchor(kLeft).after(mine, kind_.showsRank ? 0 : 10);
    const Node* shown = ui::label("自动刷新:", 24, palette::kCaption).anchor(kLeft).after(merit_, kind_.mineToRefresh);
    countdownLabel_ = ui::label("00:00:00", 24, palette::kValue).anchor(kLeft).after(shown, 5);

    // The second line starts at 20, and where the hub's chat button rests beside it, just right of the button.
    const float second = mine->bounds().y - kLineGap;
    auto* line = ui::cornerRow(ui::CornerRow::Way::shift).in(panel);
    // Only this branch makes rank_, which stays null in the other shop; refreshPrice_ is made in
    // both, as reload writes to it without a test.
    if (kind_.showsRank) {
        const Node* rank = ui::label("我的军衔:", 24, palette::kCaption).anchor(kTopLeft).at(20, second).in(line);
        rank_ = ui::label("小虾米", 24, palette::kValue).anchor(kLeft).after(rank, 0);
        refreshPrice_ = ui::label("", 24, palette::kGreen)
                            .anchor(kRight)
                            .at(panel->width() - 10, rank->y() - rank->height() / 2)
                            .in(panel);
    } else {
        // The price of 10 gold is written out here and again in reload, so a change has to reach
        // both texts.
        const Node* hint =
            ui::label("可以消耗1个刷新令或10元宝刷新", 24, palette::kValue).anchor(kTopLeft).at(20, second).in(line);
        refreshPrice_ = ui::label("", 24, palette::kGreen).anchor(kLeft).after(hint, 80);
    }
    ui::button("刷 新", 32, kExchange, [this] { refreshBtnTouched(); }).pin(kTopRight, 20, 10).in(panel);
}

void LLMeritShopLayer::reload(const LLJson& record) {
    updateTime(record["time"].toInt());
    merit_->setText(record["myexploit"].toText());
    // A rank that isn't text shows as empty.
    if (rank_) rank_->setText(record["myrank"].isText() ? record["myrank"].toText() : "");
    const int tokens = record["refreshtokennum"].toInt();
    // With 3 tokens the label reads "刷新令:3", and with none it gives the price in gold.
    refreshPrice_->setText(tokens != 0 ? strf("刷新令:%d", tokens) : "元宝:10");
    const LLJson offers = record[kind_.listKey];
    // Goes by the cells and not by the list, so no cell keeps an offer from the record before.
    for (int index = 0; index < kOffers; ++index) cells_[index]->reload(offers[index]);
}

// One second off a tick, from the time as given; the seconds in the background don't count. A time of 0 stands still
// and asks nothing.
void LLMeritShopLayer::updateTime(int seconds) {
    // When the count ends, the layer asks for new offers, and the time in that answer starts the
    // next count through reload.
    countdown_.count(
        seconds, {}, [this](int left) { countdownLabel_->setText(ui::clockText(left)); },
        [this] { requestForAutoRefresh(); });
}

// Each answer goes to the request that it answers, so a refresh on the clock never takes a purchase's.
ServerCall LLMeritShopLayer::ask(const char* action, JsonMember member) {
    ServerCall call = server_.call(action, {member});
    // Each request names the shop's list as needed, because each answer ends in reload, which
    // fills the cells from it.
    call.needs({kind_.listKey});
    if (kind_.failureText) call.failureText(kind_.failureText);
    return call;
}

void LLMeritShopLayer::refreshBtnTouched() {
    ask(kind_.refreshAction, {"type", kRefreshType}).paying().then([this](LLJson answer) { reload(answer); });
}

// Unlike the refresh button's request, this one isn't marked as paying. It is sent when the
// countdown ends and, in the shop that asks for it, on the return to the foreground.
void LLMeritShopLayer::requestForAutoRefresh() {
    ask(kind_.refreshAction, {"type", kAutoType}).then([this](LLJson answer) { reload(answer); });
}

void LLMeritShopLayer::buyBtnOnTouched(int offerId) {
    ask(kind_.buyAction, {"id", offerId}).paying().then([this](LLJson answer) {
        // The answer to a purchase is a whole record too, so the cell bought from gets its new
        // state here together with the merit left.
        reload(answer);
        LLTools::showAlertBar("恭喜大哥，兑换成功");
        // Set for a purchase only; a refresh leaves the role cards as they are.
        player().setShouldReloadRoleCard(true);
    });
}

void LLMeritShopLayer::returnBtnOnTouched() {
    // One shop returns to wherever the player came from, the other goes to the adventure screen in
    // any case.
    kind_.close == MeritShopKind::Close::back ? hub().jumpBack() : hub().jumpToLayer(kLayerAdventure);
}

}  // namespace drel
