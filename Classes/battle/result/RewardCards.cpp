/*
 * Deals the backs one after another, then lets one card at a time turn. `ready_` is the lock: it
 * opens when the last card has been dealt, closes when a turn starts and opens again when that
 * turn ends with rewards left. Dealing and turning finish in the same method, which also tells the
 * owner when nothing is left to turn.
 */
#include "battle/result/RewardCards.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kCardsInARow = 4;
constexpr float kCardScale = 0.6f;
constexpr double kHalfTurn = 0.2;
constexpr std::string_view kCardBack = "cardback.png";

}  // namespace

RewardCards::RewardCards(std::vector<int> rewardIds, float counterY, std::function<void()> onAllTurned)
    : rewardIds_(std::move(rewardIds)), onAllTurned_(std::move(onAllTurned)) {
    ui::label("翻牌次数:", 36, palette::kTan).anchor(kLeft).atDesign(190, counterY).in(this);
    counter_ = ui::label("", 36).anchor(kLeft).atDesign(390, counterY).in(this);
    showCount();

    float topRow = 340;
    if (player().getVipLv() == 0) {
        ui::label("VIP1可以翻牌3次，累计充值6元即可获得VIP1", 20, palette::kTan).atDesign(320, counterY - 40).in(this);
        topRow -= 30;
    }
    for (int index = 0; index < kCardCount; ++index) {
        // Four cards to a row: index 6 is third in the second row, at x = 110 + 2 * 140 = 390 and
        // 160 below the top row.
        addCard(index, pointWithPlank(110 + index % kCardsInARow * 140, topRow - index / kCardsInARow * 160));
    }
}

void RewardCards::preparePictures(const std::vector<int>& rewardIds) {
    textureCache().prefetch({std::string(kCardBack)});
    for (const int id : rewardIds) {
        if (const LLBaseCardData* reward = makeCard(id)) LLCardIconSprite::preparePictures(*reward);
    }
}

void RewardCards::addCard(int index, Point position) {
    Node* card = ui::picture(kCardBack).scale(kCardScale).opacity(0).at(position).in(this);
    // The last card starts latest, after 0.7 seconds, and fades in for 0.6, so its end is the end
    // of the whole deal.
    const Action done = index == kCardCount - 1 ? call([this] { turnOverCardDone(); }) : Action();
    card->run(sequence(delay(0.1 * index), fadeIn(0.6), done));
    faceDown_.push_back(card);
}

void RewardCards::turnOverCardAt(Point world) {
    const auto found =
        std::ranges::find_if(faceDown_, [&](const Node* card) { return card->containsWorldPoint(world); });
    if (!ready_ || found == faceDown_.end()) return;
    Node* card = *found;
    // The card leaves the list before its node is removed, or later touches would search through a
    // dead pointer.
    faceDown_.erase(found);
    ready_ = false;
    // The callback stands before the removal because it reads the old card's position. Each half
    // takes 0.2 seconds.
    card->run(
        sequence(scaleTo(kHalfTurn, 0, kCardScale), call([this, card] { turnOverCallBack(*card); }), removeSelf()));
}

void RewardCards::turnOverCallBack(Node& card) {
    // The index is in range because a turn starts only while `flipsDone_` is below the number of
    // rewards.
    const LLBaseCardData* reward = makeCard(rewardIds_[flipsDone_++]);
    Node* face = ui::cardIcon(reward).scale(0, kCardScale).at(card.position()).in(this);
    face->run(sequence(scaleTo(kHalfTurn, kCardScale), call([this] { turnOverCardDone(); })));
    // Held under the 140 between the cards: seven characters, as an equipment fragment's name has, would run into the
    // neighbouring card's name.
    ui::label(reward->getCardName(), 20).fit(136).at(card.position() + Point{0, -70}).in(this);
}

void RewardCards::turnOverCardDone() {
    showCount();
    // With three rewards the third turn gives 3 < 3, so the lock stays shut and five cards remain
    // face down. With none, 0 < 0 ends it right after the deal.
    ready_ = flipsDone_ < rewardIds_.size();
    if (!ready_) onAllTurned_();
}

void RewardCards::showCount() { counter_->setText(strf("%d/%d", flipsDone_, rewardIds_.size())); }

}  // namespace drel
