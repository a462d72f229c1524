/*
 * Shows the recharge price list in a dialog and starts a recharge for the pressed row. On
 * entering, and again at each notice that the role was refreshed, reload() fills in the VIP line
 * and builds the list anew. A press carries its row to rechargeBtnOnTouched(), which either goes
 * straight to rechargeGoods() or first asks about the bind-phone gift, where a refusal leads on to
 * the same recharge. Once a recharge has been started, closing marks the card lists for reloading
 * and runs the opener's callback.
 */
#include "activity/shop/LLPriceListLayer.h"

#include "activity/centre/ActivityState.h"
#include "activity/shop/LLVipPrivilegeLayer.h"
#include "activity/shop/ShopState.h"
#include "core/data/UiText.h"
#include "core/host/LLDataRecord.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "platform/pay/LLRechargeMgr.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kListSize{502, 510};
constexpr float kGap = 10;
constexpr Size kRechargeButton{130, 62};
constexpr float kDigitScale = 0.4f;
// The first recharge's rewards at 0.55 and half the cell's height, its tip at 10: at 0.65 and 0.58 the icons, 130 high,
// would reach 200 in the 232 of the cell, over the ribbon's lower edge at 182, and at 18 the tip would meet their
// captions.
constexpr float kRewardScale = 0.55f;
constexpr float kRewardHeight = 0.5f;
constexpr float kTipBottom = 10;
constexpr int kBindGiftPage = 64000;
constexpr const char* kNoticeSwitchActivity = "LLACTIVITY_SWITCH_ACITVITY";

// The caption is written here and not taken from the card, so it has to be changed together with
// the card id.
struct FirstRechargeReward {
    int cardId;
    const char* caption;
};
constexpr FirstRechargeReward kFirstRechargeRewards[] = {{21012, "元宝翻倍"}, {21010, "百万银币"}, {16111, "八荒神戟"}};

Node* digits(int number) { return LLTools::numberWordNode(number, kDigitScale); }

}  // namespace

// Built on the first call and kept from then on, so references into it stay valid. Gold is 200 for
// each yuan throughout, 6 giving 1200 and 1000 giving 200000; a rebate starts at 100 yuan.
const std::vector<Product>& LLProducts::create() {
    static const std::vector<Product> products{
        {6, 1200, 0, ""},       {30, 6000, 0, ""},       {50, 10000, 0, ""},      {100, 20000, 880, ""},
        {200, 40000, 1880, ""}, {500, 100000, 4880, ""}, {800, 160000, 8880, ""}, {1000, 200000, 18880, ""},
    };
    return products;
}

// Builds only the fixed frame: the labels start at 0, 0 and 1 and get the player's numbers in
// reload(), which also adds the list. The bind-phone flag is read once here, so a later change of
// the activity state does not reach a dialog that already exists.
LLPriceListLayer::LLPriceListLayer()
    : LLAlertLayerNew({562, 744}, {winSize().width / 2, winSize().height * 0.55f}),
      isShowBind_(activityState().getShowBindPhone()) {
    setOpacity(kDarkDimming);
    Node* frame = this->frame();
    const Size room = frame->size();
    addTitlePicture("recharge_title.png", 48);
    auto* subtitle = ui::picture("recharge_title2.png").at(134, room.height - 116).in(frame);
    ui::button("特 权", 30, {130, 65},
               [] {
                   LLVipPrivilegeLayer::create()->show();
                   LLDataRecord::record("vipinfo");
               })
        .at(room.width - 96, subtitle->position().y)
        .in(frame);

    auto* line = ui::panel("common_blackframe.png", {502, 55}).at(room.width / 2, room.height - 182).in(frame);
    // One centred row, not the values set into the gaps of one spaced text: in the game's font that text is 457 wide
    // from 10 in, so the second "vip_h.png" (64) and the next VIP level after it end past the frame's 502.
    vipLevel_ = ui::label("0", 20, palette::kValue);
    missing_ = ui::label("0", 20, palette::kValue);
    nextVipLevel_ = ui::label("1", 20, palette::kValue);
    ui::row({ui::label("当前", 20), ui::space(8), ui::picture("vip_h.png").scale(0.7), vipLevel_, ui::space(14),
             ui::label("再充", 20), ui::space(8), missing_, ui::space(8), ui::label("RMB", 20), ui::space(14),
             ui::label("成为", 20), ui::space(8), ui::picture("vip_h.png").scale(0.7), nextVipLevel_},
            2)
        .anchor(kCenter)
        .centered()
        .in(line);
    addCloseButton();
}

// Observing lasts from here to onExit(), so the dialog is not rebuilt by a notice while off stage;
// the reload() below catches up on what changed in the meantime.
void LLPriceListLayer::onEnter() {
    LLAlertLayerNew::onEnter();
    notices().observe(*this, kNoticeRoleRefreshedAfterRecharge, [this](const Notice&) { reload(); });
    reload();
}

void LLPriceListLayer::onExit() {
    notices().stopObserving(*this, kNoticeRoleRefreshedAfterRecharge);
    LLAlertLayerNew::onExit();
}

void LLPriceListLayer::reload() {
    vipLevel_->setText(strf("%d", player().getVipLv()));
    missing_->setText(strf("%d", player().getNextVipSource()));
    // Widened before adding 1, so that even a level of 2147483647 gives 2147483648 and does not
    // overflow an int.
    nextVipLevel_->setText(strf("%lld", static_cast<long long>(player().getVipLv()) + 1));
    // Without this each reload would lay another list over the former one. On the first call there
    // is none yet.
    if (list_) list_->removeFromParent();
    list_ = ui::put(createPirceList()).at(28, 18).in(frame());
    // Needed for each new list, since the call is made for the list object and not for the dialog.
    forwardWhileOnStage(*list_);
}

LLScrollView* LLPriceListLayer::createPirceList() {
    std::vector<Node*> cells;
    if (shopState().getIsFirstpayreward()) cells.push_back(firstRechargeCell());
    const std::vector<Product>& products = LLProducts::create();
    // Runs backwards so that the dearest product comes first, while each cell keeps its row in the
    // table: with eight products row 7, 1000 yuan, leads and row 0, 6 yuan, ends the list. The
    // signed size lets the loop end at -1.
    for (int row = std::ssize(products) - 1; row >= 0; --row) cells.push_back(priceCell(products[row], row));
    return ui::scrollStack({{}, kListSize}, cells, ui::afterEach(kGap));
}

Node* LLPriceListLayer::firstRechargeCell() {
    NinePatch* cell = ui::panel("common_titlebg_transparent.png", {502, 232});
    const Size size = cell->size();
    ui::picture("recharge_title3.png").anchor(kTop).at(kTop, 0, -10).in(cell);
    for (int index = 0; index < std::ssize(kFirstRechargeRewards); ++index) {
        const FirstRechargeReward& reward = kFirstRechargeRewards[index];
        LLBaseCardData* card = makeCard(reward.cardId);
        // The three icons are centred at 0.2, 0.5 and 0.8 of the width, in the 502 of the cell at
        // about 100, 251 and 402.
        const Point spot{size.width * (0.2f + 0.3f * index), size.height * kRewardHeight};
        Node* icon = nullptr;
        // An item shows as a plain icon; a card of another type becomes a button that opens its
        // detail.
        if (card->getCardType() == kCardTypeItem) {
            icon = ui::cardIcon(card).scale(kRewardScale).at(spot).in(cell);
        } else {
            // The handler holds its own reference, so the card lives as long as the button can be
            // pressed.
            icon = ui::cardButton(card, kRewardScale,
                                  [card = RefPtr<LLBaseCardData>(card)] { screens().showCardDetail(card, nullptr); })
                       .at(spot)
                       .in(cell);
        }
        ui::label(reward.caption, 20, palette::kCaption).below(icon, 4);
    }
    ui::label("温馨提示: 首充元宝翻倍只有一次机会,最高1万元宝", 20)
        .anchor(kBottom)
        .at(size.width / 2, kTipBottom)
        .in(cell);
    return cell;
}

Node* LLPriceListLayer::priceCell(const Product& product, int row) {
    NinePatch* cell = ui::panel("common_blackframe.png", {502, 66});
    const Size size = cell->size();
    // The fixed point of the row: the price ends before this label and the gold starts after it,
    // so a longer price grows to the left and the "元=" of all cells stay in one column.
    auto* yuan = ui::label("元=", 20, palette::kValue).anchor(kLeft).at(80, size.height / 2).in(cell);
    ui::put(digits(product.price)).anchor(kRight).before(yuan);
    auto* gold = ui::picture("gold_icon.png").scale(0.8).anchor(kLeft).after(yuan, 4);
    std::vector<Node*> amounts{digits(product.gold)};
    if (product.rebate > 0) {
        amounts.push_back(ui::label("+", 24, palette::kValue));
        amounts.push_back(digits(product.rebate));
        amounts.push_back(ui::label("(返利)", 20, palette::kValue));
    }
    // A long gold and rebate shrink to end before the button: counted at 38 x 0.4 a digit, 1000 yuan's "200000 + 18880
    // (返利)" would end at 379, past the button's left edge at 372.
    const float room = size.width - kRechargeButton.width - 6 - (gold->bounds().right() + 4);
    // The room ends 6 before the button, at 502 - 130 - 6 = 366, and starts 4 after the gold
    // picture.
    ui::row(amounts, 4).fit(room).after(gold, 4);
    ui::button("充 值", 30, kRechargeButton, [this, row] { rechargeBtnOnTouched(row); })
        .anchor(kRight)
        .at(size.width, size.height / 2)
        .tag(row)
        .in(cell);
    return cell;
}

// The row is kept in chosenRow_ because the answer to the question comes later, in a handler that
// is given no row.
void LLPriceListLayer::rechargeBtnOnTouched(int row) {
    chosenRow_ = row;
    if (!isShowBind_) {
        rechargeGoods(row);
        return;
    }
    askAboutBindGift();
    // The offer is made once for each role.
    LLAccount::Instance()->setShowBind("0");
}

void LLPriceListLayer::askAboutBindGift() {
    ui::messageBox(*this, ui::kKindReminder, LLTools::getUItextForKey("songhuafei_alert_warning"),
                   {{"不 要",
                     [this] {
                         // Both flags are cleared: this dialog's, so that its next press recharges
                         // at once, and the shared one, from which the next dialog takes its own.
                         isShowBind_ = false;
                         activityState().setShowBindPhone(false);
                         rechargeGoods(chosenRow_);
                     }},
                    {"要", [this] {
                         activityState().setFUNCTION_GUIDER_EID(kBindGiftPage);
                         // The notice is posted only if the hub reports that it did not jump.
                         if (!hub().jumpToLayer(kLayerActivity)) notices().post(kNoticeSwitchActivity);
                         close();
                     }}});
}

void LLPriceListLayer::rechargeGoods(int row) {
    const std::vector<Product>& products = LLProducts::create();
    // The method is public and chosenRow_ starts at -1, so the row is checked before it indexes
    // the table. A row out of range starts nothing and leaves isRechargeStarted_ as it was.
    if (row < 0 || row >= std::ssize(products)) return;
    const Product& product = products[row];
    LLRechargeMgr* recharger = player().getRecharger();
    if (!recharger) return;
    recharger->init();
    // The order carries the gold with the rebate: row 3 asks for 20880 at 100 yuan, that is 20000
    // + 880.
    recharger->requestForRecharege(product.price, product.point(), row);
    LLDataRecord::record(strf("recharge%d", product.price));
    // Set as soon as the request is out, without waiting for its result, so closing also reloads
    // the lists after a recharge that brought nothing.
    isRechargeStarted_ = true;
}

void LLPriceListLayer::closeBtnOnTouched() {
    // Whatever the recharge brought is fetched by the lists the next time they show, whether or not an opener waits
    // for the close: the first recharge's cards would otherwise be missing from the bags.
    if (isRechargeStarted_) {
        // The reload flags are set before the opener's callback runs, so it already finds them
        // set.
        player().setShouldReloadEquipCard(true);
        player().setShouldReloadRoleCard(true);
        onClosed_();
    }
    LLAlertLayerNew::closeBtnOnTouched();
}

}  // namespace drel
