/*
 * Runs the daily wish from the choice of a general to the fragments won. A tap on the wish button
 * either opens the chooser, whose pick goes to the server for a target and comes back as a pair to
 * finishSelectedCards, or sends the wish itself. The answer's reward waits in reward_ while the
 * wheel turns; receivePieceSuccess then counts the wish, shows the fragments and clears reward_.
 * The pair is also kept in LLAccount, so that init can restore it, and a refusal with kCannotWish
 * empties both places.
 */
#include "activity/pages/WishPage.h"

#include <cmath>
#include <numbers>

#include "core/Arithmetic.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "platform/pay/LLRechargeMgr.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr int kPieceFactor = 100;  // a general's fragment id is his id times this
constexpr int kCannotWish = 1001;
constexpr int kWishStar = 4;
constexpr int kVipWithSecondWish = 4;
constexpr double kThird = 2 * std::numbers::pi / 3;

// Ids of 0 or less give null without a lookup, so callers must check the result.
LLBaseCardData* cardOf(int id) { return id > 0 ? LLCardDataFactory::Instance()->getCardData(id, 1, 0, 0) : nullptr; }

// A button's face, and a darker copy for while it is pressed.
void setIcon(LLCellMenu& button, Node* normal, Node* pressed) {
    button.setNormalImage(normal);
    // The tint stays on this node, so the two faces must be separate nodes: a shared one would be
    // dark at rest too.
    pressed->setColor(palette::kPressed);
    button.setSelectedImage(pressed);
}

}  // namespace

// The chooser.

void LLReplaceWisherLayer::open(CardArray cards) {
    screens().chooseCard(std::move(cards), "选择许愿武将",
                         [this](LLBaseCardData* chosen) { return confirmBtnOnTouched(chosen); });
}

bool LLReplaceWisherLayer::confirmBtnOnTouched(LLBaseCardData* chosen) {
    if (!chosen) {
        LLTools::showAlertBar("大哥,请选择许愿武将");
        return false;
    }
    // Held in a field because the server's answer names only the target; receiveWishInfo needs
    // both halves of the pair.
    chosen_ = chosen;
    requestWishInfo();
    return false;
}

void LLReplaceWisherLayer::requestWishInfo() {
    server_.call("wishinfo", {{"tid", chosen_->getCardId()}}).failureText(kNetworkFailure).then([this](LLJson answer) {
        receiveWishInfo(answer);
    });
}

void LLReplaceWisherLayer::receiveWishInfo(const LLJson& answer) {
    LLTools::playButtonEffect();
    LLBaseCardData* target = cardOf(answer["target"].toInt());
    // Without a target the chooser stays open and the page keeps the pair it had.
    if (!target || !chosen_) {
        LLTools::showAlertBar("没有可被许愿的武将");
        return;
    }
    // The order counts: finishSelectedCards takes the first as the wish hero and the second as the
    // target.
    const CardArray pair{chosen_, target};
    notices().post(kNoticeWishChooserLeft);
    page_.finishSelectedCards(pair);
    hub().popLayer();
}

// The wheel.

LLWishTreeAniLayer* LLWishTreeAniLayer::createWithCards(const CardArray& cards, eWishRewardType kind) {
    // Null stands for a pair that can't be drawn; showWishAnimation then shows the result without
    // a wheel.
    if (cards.size() != 2 || !cards[0] || !cards[1]) return nullptr;
    return drel::create<LLWishTreeAniLayer>(cards, kind);
}

double LLWishTreeAniLayer::endAngle(eWishRewardType kind) {
    // Two full turns (4π) plus the resting offset. For kind 2 the offset is two thirds of a turn,
    // and icon 1 sits one third further on, so it ends a whole turn from kStart, at the bottom.
    return kStart + 4 * std::numbers::pi + (4 - kind) * kThird;
}
// Differs from endAngle by whole turns only, so going from one to the other moves no icon.
double LLWishTreeAniLayer::restingAngle(eWishRewardType kind) { return kStart + (4 - kind) * kThird; }

LLWishTreeAniLayer::LLWishTreeAniLayer(const CardArray& cards, eWishRewardType kind) : kind_(kind) {
    end_ = endAngle(kind);
    const struct {
        LLBaseCardData* card;
        // The order follows eWishRewardType: the icon at index kind - 1 is the one won, which both
        // the resting angle and the hiding of the others rely on.
        const char* count;
    } kIcons[] = {{cards[1], "X 1"}, {cards[0], "X 1"}, {cards[0], "X 3"}};
    for (const auto& icon : kIcons) {
        auto* node = ui::cardIcon(icon.card).in(this);
        auto* count = ui::label(icon.count, 35, palette::kValue).in(node);
        count->setPosition({node->width() / 2, 20 - count->height()});
        icons_.push_back(node);
    }
    // Placed once here, so the icons stand on their ring before the first tick.
    place();
}

void LLWishTreeAniLayer::onEnter() {
    LLAniLayer::onEnter();
    everyFrame("wheel", [this](double seconds) { update(seconds); });
}

void LLWishTreeAniLayer::update(double seconds) {
    // The speed is a third of the end angle per second, whatever the frame rate. For kind 1 the
    // end is about 23.6, so the wheel covers its 18.8 radians in about 2.4 seconds.
    angle_ += seconds * end_ / 3;
    // A frame can overshoot the end, so the angle is set to the exact resting place rather than
    // left where the step took it.
    if (angle_ >= end_) {
        angle_ = restingAngle(kind_);
        for (int icon = 0; icon < 3; ++icon) icons_[icon]->setVisible(icon == kind_ - 1);
        // Left running, the timer would turn the wheel on from its resting angle. The winner stays
        // in view for a second before the callback.
        cancelTimer("wheel");
        after(1, [this] { endAnimation(); });
    }
    place();
}

void LLWishTreeAniLayer::place() {
    const Size window = winSize();
    for (int icon = 0; icon < 3; ++icon) {
        const double angle = angle_ + icon * kThird;
        // The icons run on an ellipse, with radii of 0.3 of the window's width and height, a third
        // of a turn apart.
        icons_[icon]->setPosition({static_cast<float>(window.width / 2 + 0.3 * window.width * std::cos(angle)),
                                   static_cast<float>(window.height / 2 + 0.3 * window.height * std::sin(angle))});
    }
}

// The page.

eWishRewardType LLActivity_7::rewardKind(const LLJson& reward, int targetId) {
    // The count decides first: three pieces are the wish hero's whatever the id. Otherwise the
    // fragment id is scaled down to a general's, so 50300 matches target 503.
    if (reward["num"].toInt() == 3) return kWishOwnPieces;
    return reward["tid"].toDouble() * 0.01 == targetId ? kWishTargetPiece : kWishOwnPiece;
}

bool LLActivity_7::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    // Read before the widgets are built, as updateIconsVisible at the end draws whatever pair was
    // saved.
    getDefaultCards();
    auto* background = ui::picture("act50500_bg.png").at(pageCentre()).in(this);
    const Size size = background->size();
    auto* rule = ui::label("每天可许愿1次，VIP4每天可许愿2次\n许愿有一定几率获得目标武将碎片或者许愿武将碎片", 22,
                           palette::kBrown)
                     .box(size.width - 140, 0, HAlign::center)
                     .at(size.width / 2, 90)
                     .in(background);
    wishButton_ = ui::pictureButton("act7_btn.png", [this] { wishBtnOnTouched(); }).in(background);
    wishButton_->setPosition({0.72f * size.width, rule->y() + rule->height() / 2 + 20 + wishButton_->height() / 2});
    auto* times = ui::label("许愿次数", 28, palette::kBrown)
                      .anchor(kRight)
                      .at(wishButton_->x() - 120, wishButton_->y() + 18)
                      .in(background);
    // Brown like its caption: yellow can't be read on the parchment under them.
    count_ = ui::label("0/0", 28, palette::kBrown).anchor(kTop).below(times, 6);

    panel_ = ui::panel("msg_cell_bg.png", {450, 190}).in(background);
    // 95 is half the panel's height of 190, which leaves a gap of 30 above the wish button.
    panel_->setPosition({0.62f * size.width, wishButton_->y() + wishButton_->height() / 2 + 30 + 95});
    heroButton_ = ui::nodeButton(ui::picture("default_icon.png").scale(0.7), [this] { wishRoleIconOnTouched(); })
                      .at(0.7f * 450, 0.85f * 190)
                      .in(panel_);
    change_ = ui::label("点击更换", 20, palette::kValue).at(0.7f * 450, 25).in(panel_);
    targetButton_ = ui::nodeButton(ui::cardIcon(nullptr).scale(0.65), [this] { tarRoleIconOnTouched(); })
                        .at(0.25f * 450, 0.57f * 190)
                        .in(panel_);
    // 15 up, not 35: higher, the name would run into the foot of the target's icon.
    targetName_ = ui::label("NULL", 20, palette::kValue).at(0.25f * 450, 15).in(panel_);
    // Must come after every widget exists, since it uses them unchecked.
    updateIconsVisible();
    return true;
}

void LLActivity_7::getDefaultCards() {
    const LLAccount::WishCards pair = LLAccount::Instance()->getWishCardId();
    // A source of 0 is what forgetPair saves: no pair, so both cards stay null.
    if (pair.source == 0) return;
    wishHero_ = cardOf(pair.source);
    // The target is saved as a fragment id: 50300 / 100 gives general 503. The source is saved as
    // the general's own id.
    target_ = cardOf(pair.target / kPieceFactor);
}

void LLActivity_7::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    // With no data yet, the counts shown so far stand.
    if (slice.isNull()) return;
    used_ = slice["times"].toInt();
    allowed_ = slice["totaltimes"].toInt();
    showCount();
}

void LLActivity_7::showCount() { count_->setText(strf("%d / %d", used_, allowed_)); }

void LLActivity_7::onEnter() {
    LLActivity::onEnter();
    // Read anew at each entry, as the level may have changed since. From VIP 4 on, recharges add
    // no wish here.
    countsRecharges_ = player().getVipLv() < kVipWithSecondWish;
    if (countsRecharges_) {
        notices().observe(*this, kNoticeRoleRefreshedAfterRecharge, [this](const Notice&) { updateTotalTimes(); });
    }
}

void LLActivity_7::onExit() {
    notices().stopObserving(*this, kNoticeRoleRefreshedAfterRecharge);
    LLActivity::onExit();
}

// Each recharge seen on the page allows one more wish today.
void LLActivity_7::updateTotalTimes() {
    allowed_ = plus(allowed_, 1);
    showCount();
}

// Derives all visibility and faces from wishHero_ and target_, so it must run after each change to
// either.
void LLActivity_7::updateIconsVisible() {
    const bool hasHero = wishHero_ != nullptr;
    heroButton_->setVisible(hasHero);
    change_->setVisible(hasHero);
    panel_->setVisible(hasHero);
    // A hero can stand without a target, when the saved target id yields no card; then only the
    // target's half is hidden.
    targetButton_->setVisible(hasHero && target_);
    targetName_->setVisible(hasHero && target_);
    // A long name shrinks to its half of the panel.
    ui::setTextWithin(*targetName_, target_ ? target_->getCardName() : "NULL", 200);
    if (wishHero_) {
        setIcon(*heroButton_, ui::picture(wishHero_->getBigPicName()).scale(0.7),
                ui::picture(wishHero_->getBigPicName()).scale(0.7));
    }
    if (target_) setIcon(*targetButton_, ui::cardIcon(target_).scale(0.65), ui::cardIcon(target_).scale(0.65));
    // The face tells what the tap will do: wish with a hero, open the chooser without one.
    const char* face = hasHero ? "act7_btn.png" : "act7_wishrole_btn.png";
    setIcon(*wishButton_, ui::picture(face), ui::picture(face));
}

void LLActivity_7::wishBtnOnTouched() {
    // The chances are checked before the hero, so a player with none left is told so instead of
    // being sent to choose.
    if (used_ < allowed_) {
        if (wishHero_) {
            requestForWish(wishHero_->getCardId());
        } else {
            wishRoleIconOnTouched();
        }
        return;
    }
    // At 2 / 2 the player is told to return tomorrow; at 1 / 1 he is told of the extra wish that
    // VIP 4 brings.
    LLTools::showAlertBar(allowed_ > 1 ? "今日次数已用完，请明日再来" : "充值成为VIP4每天可多许愿一次哦");
}

void LLActivity_7::wishRoleIconOnTouched() {
    // The list is fetched only while flagged as out of date, as receivePieceSuccess leaves it
    // after a wish.
    if (player().getShouldReloadRoleCard()) {
        requestCardList();
    } else {
        showWishRoleChooseLayer();
    }
}

void LLActivity_7::requestCardList() {
    ui::prepareListScreen();  // the chooser's, while the generals are out
    server_.call("bag", {{"type", 1}})
        .failureText(kNetworkFailureNarrow)
        .then([this](LLJson answer) {
            // The chooser reads the player's package, so it opens only once the new list has been
            // taken in.
            if (LLGameManager::initRoleCards(answer["bag"])) showWishRoleChooseLayer();
        })
        .onCode(kCannotWish, [this](LLJson answer) { forgetPair(answer); });
}

void LLActivity_7::showWishRoleChooseLayer() {
    const CardArray fours = player().getPackage()->cardArrayByStar(kWishStar, kCardTypeRole);
    // The present hero's id goes to the filter, or 0 when there is none.
    CardArray cards = LLCardPicker::filterCardsForWishTree(fours, wishHero_ ? wishHero_->getCardId() : 0);
    wisher_.open(std::move(cards));
}

// Both cards must be non-null: only the size of the pair is checked before they are used.
void LLActivity_7::finishSelectedCards(const CardArray& pair) {
    if (pair.size() != 2) return;
    wishHero_ = pair[0];
    target_ = pair[1];
    updateIconsVisible();
    // Saved in the form getDefaultCards reads: general 503 as target is stored as 50300.
    LLAccount::Instance()->saveWishCardId(wishHero_->getCardId(), target_->getCardId() * kPieceFactor);
}

void LLActivity_7::tarRoleIconOnTouched() {
    if (!target_) return;
    if (LLBaseCardData* card = cardOf(target_->getCardId())) screens().showCardDetail(card, nullptr);
}

void LLActivity_7::requestForWish(int tid) {
    server_.call("wish", {{"tid", tid}})
        .failureText(kNetworkFailureNarrow)
        .then([this](LLJson answer) {
            // Stored before the branch, because the wheel and the result both read it from the
            // field.
            reward_ = answer["reward"];
            if (player().getAnimationState() == kSwitchOn) {
                showWishAnimation();
            } else {
                receivePieceSuccess();
            }
        })
        .onCode(kCannotWish, [this](LLJson answer) { forgetPair(answer); });
}

// Shared by the list and the wish requests when the server answers kCannotWish. The page falls
// back to having no hero, and the server's own text tells why.
void LLActivity_7::forgetPair(const LLJson& answer) {
    wishHero_ = nullptr;
    target_ = nullptr;
    updateIconsVisible();
    LLAccount::Instance()->saveWishCardId(0, 0);
    LLTools::showAlertBar(answer["errorMsg"].toText());
}

void LLActivity_7::showWishAnimation() {
    // The hero appears as his fragment, the target as the general himself. Either may be null,
    // which createWithCards refuses.
    const CardArray cards{wishHero_ ? cardOf(wishHero_->getCardId() * kPieceFactor) : nullptr, target_};
    LLWishTreeAniLayer* wheel =
        LLWishTreeAniLayer::createWithCards(cards, rewardKind(reward_, target_ ? target_->getCardId() : 0));
    if (!wheel) {
        // Without the wheel's two cards the result shows at once: the wish is spent, and its fragments would go
        // unshown and its count unraised.
        receivePieceSuccess();
        return;
    }
    wheel->setAniCallBack(*this, [this] { receivePieceSuccess(); });
    // Added to the running scene rather than to the page, as the wheel is laid out for the whole
    // window.
    director().runningScene()->addChild(wheel);
}

void LLActivity_7::receivePieceSuccess() {
    // A cleared reward_ ends the call here, so one wish can't be counted or shown twice.
    if (reward_.isNull() || reward_.empty()) return;
    // Written while used_ still holds the old count: from 0 used, the slice gets 1 and used_ then
    // becomes 1, so a later reload agrees with the label.
    setMember(slice_, "times", used_ + 1);
    setNewJsonValue(slice_);
    // The fragments change what the player owns, so the next opening of the chooser fetches the
    // list again.
    player().setShouldReloadRoleCard(true);
    ++used_;
    showCount();
    if (LLBaseCardData* piece = cardOf(reward_["tid"].toInt())) {
        piece->setNum(reward_["num"].toInt());
        ui::showRewards(CardArray{piece});
    }
    reward_ = LLJson();
}

}  // namespace drel
