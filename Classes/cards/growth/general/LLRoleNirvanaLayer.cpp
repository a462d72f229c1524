/*
 * Draws the screen on which a general gains a round, either for silver and another general card or
 * for crowning items, and sends the matching request. loadData rebuilds all nodes under content_
 * from target_, offering_ and items_, so a change to one of these shows only after it has run.
 * growth::advanceMode decides whether the lower part holds a label, the item slots or the offering
 * slot. An answer is first written into the target, the bag and the item list, and then drawn.
 * Both choosers open from the callback of a bag fetch, because they list the bag's generals.
 */
#include "cards/growth/general/LLRoleNirvanaLayer.h"

#include <algorithm>

#include "cards/choose/CardArrays.h"
#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/growth/GrowthParts.h"
#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/Formulas.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardSprite.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

// Both ends belong to the range: setItems keeps 21057 and 21061 and skips 21056 and 21062.
constexpr int kFirstCrowningItem = 21057;
constexpr int kLastCrowningItem = 21061;
// The row has this length at any round: with a show round of 5 the first 5 pips are green and the
// other 7 gray.
constexpr int kPips = 12;
// At full size the price beside the face would be cut by the edge of a window 640 wide. Without a card there is no
// price, and the button that asks for one keeps its 300 x 400.
constexpr float kFaceScale = 0.82f;

// Needs a player who has a package, as the pointer is dereferenced without a test.
LLPackage& bag() { return *player().getPackage(); }

// The price is that of the round to be reached, not of the present one: a card at round 3 is
// priced with round 4.
unsigned advancePrice(const LLRoleCardData& target) {
    return LLTools::needCopperToJinjie(plus(target.getRound(), 1), target.getStar());
}

// Shared by the label of the highest round and the two action buttons, of which loadData draws one
// at most.
Point buttonPlace() { return {winSize().width / 2, winSize().height * 0.16f}; }

}  // namespace

// A null general is passed on as null, and the screen then shows just the face that asks for one.
LLRoleNirvanaLayer* LLRoleNirvanaLayer::create(LLBaseCardData* general, const LLJson& luggage) {
    return drel::create<LLRoleNirvanaLayer>(general ? general->as<LLRoleCardData>() : nullptr, luggage);
}

// The offering picked here may be null, and onEnter tries again after the fetch. content_ is kept
// apart from the frame because loadData empties it on each draw.
LLRoleNirvanaLayer::LLRoleNirvanaLayer(LLRoleCardData* general, const LLJson& luggage) : target_(general) {
    setItems(luggage);
    offering_ = smartChooseBedieRole();
    growth::frame(*this, "武将进阶", growth::kCloseAtEnd);
    content_ = ui::group().in(this);
}

// Appends to items_ without emptying it, so a second call with the same luggage would list each
// item twice.
void LLRoleNirvanaLayer::setItems(const LLJson& luggage) {
    for (LLJson record : luggage["item"]) {
        const int id = record["tid"].toInt();
        if (id < kFirstCrowningItem || id > kLastCrowningItem) continue;
        LLBaseCardData* item = makeCard(id);
        item->setIdInPackage(record["lid"].toInt());
        item->setNum(record["num"].toInt());
        items_.push_back(item);
    }
}

// A bag not yet fetched would offer no copy where the player holds one (a wrong red placeholder): it is fetched first.
void LLRoleNirvanaLayer::onEnter() {
    // Draws at once from what is already known; the callback draws again when the bag has come.
    loadData();
    bag().getRolePackageDataFromService(*this, [this] {
        // Fills in a missing offering only, so that a card the player has picked is not replaced.
        if (!offering_) offering_ = smartChooseBedieRole();
        loadData();
    });
}

// One entry must meet the need alone, since counts of several entries are not added up. For a need
// of 3, an entry of 3 passes and an entry of 2 does not.
bool LLRoleNirvanaLayer::isFitItem(const growth::ItemNeed& need) const {
    return std::ranges::any_of(
        items_, [&](const auto& item) { return item->getCardId() == need.itemId && item->getNum() >= need.count; });
}

// The face comes first because the pips, rows and slots take their places from its position and
// size. Without a target the method ends after the face.
void LLRoleNirvanaLayer::loadData() {
    content_->removeAllChildren();
    face_ = ui::put(drel::create<growth::GrowthFace>(growth::GrowthFace::Kind::general,
                                                     growth::GrowthFace::ChooseLook{"选择进阶武将", 40},
                                                     [this] { chooseTargetRoleBtnOnTouched(); }))
                .scale(target_ ? kFaceScale : 1)
                .at(winSize().width / 2, winSize().height * 0.56f)
                .in(content_);
    face_->show(target_);
    if (!target_) return;

    // The first pip starts 10 inside the face's left edge and 20 below its bottom. width() does
    // not include the scale, so it is multiplied in: a face 200 wide reaches 82 to the left of its
    // centre, and the pips start at 72.
    const Point pipStart =
        face_->position() + Point(-face_->width() * kFaceScale / 2 + 10, -face_->height() * kFaceScale / 2 - 20);
    for (int pip = 0; pip < kPips; ++pip) {
        auto* sprite = ui::picture(pip < target_->getShowRound() ? "role_greenpro.png" : "role_graypro.png")
                           .anchor(kLeft)
                           .in(content_);
        sprite->setPosition(pipStart + Point(pip * sprite->width(), 0));
    }
    addStatRows(*face_);

    switch (growth::advanceMode(*target_)) {
        // No button is made here, so a general at the highest round has no way to send a request.
        case growth::AdvanceMode::highest:
            ui::label("已达最高阶", 24, palette::kHint).at(buttonPlace()).in(content_);
            return;
        case growth::AdvanceMode::crown: return addCrowningItems(*face_);
        case growth::AdvanceMode::advance: return addAdvancement(*face_);
    }
}

// At the highest round too, with the percent of the round after it.
void LLRoleNirvanaLayer::addStatRows(const Node& face) {
    const int next = plus(target_->getRound(), 1);
    const Attributes<int> now = target_->attributes();
    // The level is the same on both sides, so the difference shown comes from the round and its
    // percent alone.
    const Attributes<int> after = target_->attributesAt(target_->getLevel(), next, LLTools::roleRoundPercent(next));
    const std::pair<const char*, std::pair<int, int>> rows[] = {{"atk_icon.png", {now.atk, after.atk}},
                                                                {"def_icon.png", {now.def, after.def}},
                                                                {"hp_icon.png", {now.hp, after.hp}}};
    float y = winSize().height * 0.28f + 16;
    for (const auto& [icon, values] : rows) {
        growth::changeRow(icon, values.first, values.second, 24, palette::kValue, palette::kGreen, 10)
            .anchor(kLeft)
            .at(face.x() - 110, y)
            .in(content_);
        y -= 40;
    }
}

void LLRoleNirvanaLayer::addCrowningItems(const Node& face) {
    // Crowning is paid in items, so a card picked earlier must not stay behind as the offering.
    offering_ = nullptr;
    const std::vector<growth::ItemNeed> needs = growth::crowningItems(target_->getStar(), target_->getRound());
    for (int index = 0; index < std::ssize(needs); ++index) {
        // Even indexes go left and odd ones right, the first two above and the rest below. An
        // index of 4 would land on the place of index 2.
        const int side = index % 2 == 0 ? -1 : 1;
        auto* arrow = ui::picture("arrow2.png").in(content_);
        arrow->setFlipX(side > 0);
        // Half of the scaled face plus half of the arrow makes the two touch: 164 and 40 wide give
        // a distance of 102.
        arrow->setPosition(face.x() + side * (face.width() * face.scaleX() + arrow->width()) / 2,
                           face.y() + (index < 2 ? 120 : -120));

        // This card is for display and carries the count needed; the counts held are in items_.
        LLBaseCardData* item = makeCard(needs[index].itemId);
        item->setNum(needs[index].count);
        auto* button = ui::cardButton(item, 0.6, [this, index] { showGoodsInfo(index); })
                           .tag(index)
                           .at(arrow->x() + side * (arrow->width() / 2 + 62), arrow->y())
                           .in(content_);
        // Red only marks the lack. The crowning button stays usable, and nirvanaLayerOnTouched
        // refuses the request.
        if (!isFitItem(needs[index])) button->setColor(palette::kRed);
        ui::label(strf("%sx%d", item->getCardName(), needs[index].count), 22, palette::kValue)
            .fit(130)
            .below(button, 4);
    }
    // Just the caption differs between the two tiers; both send the same request.
    ui::button(target_->canFengShen() ? "封 神" : "封 圣", 30, {140, 60}, [this] { nirvanaLayerOnTouched(); })
        .silent()
        .at(buttonPlace())
        .in(content_);
}

// The caption gives the offering's name, its round if that is not 0, and its level: round 2 at
// level 30 ends in "+2 Lv30", round 0 in " Lv30". Without an offering it names the star of the
// card that is wanted.
void LLRoleNirvanaLayer::addAdvancement(const Node& face) {
    growth::addSilverPrice(face, static_cast<int>(advancePrice(*target_)), palette::kValue);
    std::string label = strf("%d星转生卡", target_->getStar());
    const LLBaseCardData* shown = offering_;
    if (offering_) {
        label = offering_->getShowRound() != 0
                    ? strf("%s+%d Lv%d", offering_->getCardName(), offering_->getShowRound(), offering_->getLevel())
                    : strf("%s Lv%d", offering_->getCardName(), offering_->getLevel());
    } else {
        // A fresh card with the target's card id stands in as the picture. It is not in the bag
        // and never becomes offering_.
        shown = makeCard(target_->getCardId());
    }
    growth::addOfferingSlot(face, shown, !offering_, label, 20, palette::kCaption,
                            [this] { chooseBeDieRoleBtnOnTouched(); });
    ui::button("进 阶", 30, {140, 60}, [this] { jinjieBtnOnTouched(); }).silent().at(buttonPlace()).in(content_);
}

// Tests the package itself, because the constructor already comes through here. No target or no
// package gives an empty list.
CardArray LLRoleNirvanaLayer::chooseBedieRoles() const {
    const LLPackage* held = player().getPackage();
    if (!target_ || !held) return {};
    return growth::advanceOfferings(*target_, held->unEquipCardsByType(kCardTypeRole));
}

// Proposes the first card, so the order that growth::advanceOfferings returns decides which one is
// suggested.
LLRoleCardData* LLRoleNirvanaLayer::smartChooseBedieRole() const {
    const CardArray offerings = chooseBedieRoles();
    return offerings.empty() ? nullptr : offerings.front()->as<LLRoleCardData>();
}

void LLRoleNirvanaLayer::chooseTargetRoleBtnOnTouched() {
    LLTools::playButtonEffect();
    bag().getRolePackageDataFromService(*this, [this] { chooseTargetRole(); });
}

void LLRoleNirvanaLayer::chooseBeDieRoleBtnOnTouched() {
    LLTools::playButtonEffect();
    bag().getRolePackageDataFromService(*this, [this] { chooseBeDieRole(); });
}

// The filters narrow the local list in place. The present target is not taken out here;
// receivedRoleReplaced ignores it if it is picked again.
void LLRoleNirvanaLayer::chooseTargetRole() {
    CardArray candidates = bag().cardArrayByType(kCardTypeRole);
    LLCardPicker::filterNirvanaNamesake(candidates);
    LLCardPicker::filterDaocaoren(candidates);
    LLCardPicker::filterFushang(candidates);
    auto* chooser = LLBaseReplaceChooseLayer::create(LLPackage::bringCardInCampToFront(candidates), "选择武将");
    chooser->setEmptyWord(LLTools::getUItextForKey("genghuanwujiang_empty_words"));
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) { receivedRoleReplaced(chosen); });
    hub().pushLayer(chooser);
}

// With nothing to offer, a toast takes the place of an empty chooser.
void LLRoleNirvanaLayer::chooseBeDieRole() {
    const CardArray offerings = chooseBedieRoles();
    if (offerings.empty()) return LLTools::showAlertBar("大哥,背包中尚无同名武将卡");
    auto* chooser = LLBaseReplaceChooseLayer::create(offerings, "选择同名卡");
    chooser->setEmptyWord(LLTools::getUItextForKey("genghuanwujiang_empty_words"));
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) { receivedBedieRoleReplaced(chosen); });
    hub().pushLayer(chooser);
}

// The old offering was selected for the former target, so a new target needs a new one. An empty
// choice or the same general returns early and keeps the offering that was picked by hand.
void LLRoleNirvanaLayer::receivedRoleReplaced(const CardArray& chosen) {
    auto* general = chosen.empty() ? nullptr : chosen.front()->as<LLRoleCardData>();
    if (!general || general == target_) return;
    target_ = general;
    offering_ = smartChooseBedieRole();
}

void LLRoleNirvanaLayer::receivedBedieRoleReplaced(const CardArray& chosen) {
    if (auto* general = chosen.empty() ? nullptr : chosen.front()->as<LLRoleCardData>()) offering_ = general;
}

// Each check ends in a toast and sends nothing. The target and the offering must be there before
// the price and the package ids can be read.
void LLRoleNirvanaLayer::jinjieBtnOnTouched() {
    if (!target_) return LLTools::showAlertBar("大哥,请先选择武将");
    if (!offering_) return LLTools::showAlertBar("大哥,请先选择祭品");
    if (offering_ == target_) return LLTools::showAlertBar("大哥,出错啦");
    // The cast keeps the comparison signed. Against the unsigned price a negative amount of silver
    // would turn into a huge one and pass.
    if (player().getCopper() < static_cast<std::int64_t>(advancePrice(*target_))) {
        return LLTools::showAlertBar("大哥,银币不足");
    }
    LLTools::playButtonEffect();
    // Package ids are sent because copies of one general share the card id.
    server_.call("nirvana", {{"target", target_->getIdInPackage()}, {"oblation", offering_->getIdInPackage()}})
        .then([this](LLJson answer) { successJinjie(answer); });
}

// Checks the items and no silver, and sends the target alone; successNirvana takes the same needs
// out of items_.
void LLRoleNirvanaLayer::nirvanaLayerOnTouched() {
    if (!target_) return LLTools::showAlertBar("大哥,请先选择武将");
    if (offering_ && offering_ == target_) return LLTools::showAlertBar("大哥,出错啦");
    const std::vector<growth::ItemNeed> needs = growth::crowningItems(target_->getStar(), target_->getRound());
    if (!std::ranges::all_of(needs, [this](const auto& need) { return isFitItem(need); })) {
        return LLTools::showAlertBar("大哥,条件不足");
    }
    server_.call("cardcrowned", {{"target", target_->getIdInPackage()}}).then([this](LLJson answer) {
        successNirvana(answer);
    });
}

// The index is that of the tapped slot. The needs are worked out again from the target, so the
// index is checked against the new list.
void LLRoleNirvanaLayer::showGoodsInfo(int index) {
    if (!target_) return;
    const std::vector<growth::ItemNeed> needs = growth::crowningItems(target_->getStar(), target_->getRound());
    if (index >= 0 && index < std::ssize(needs)) showCardDetail(makeCard(needs[index].itemId));
}

// A field that the answer lacks leaves its present value. The round is held between 0 and
// kLastSacredRound, so -1 becomes 0.
void LLRoleNirvanaLayer::takeRound(const LLJson& answer) {
    const int round = answer.has("round") ? answer["round"].toInt() : target_->getRound();
    if (answer.has("roundrate")) target_->setRoundPercent(static_cast<float>(answer["roundrate"].toDouble()));
    target_->setRound(std::clamp(round, 0, LLRoleCardData::kLastSacredRound));
}

// The round is set and the spent card removed before the next offering is selected, since the
// selection reads both the target and the bag.
void LLRoleNirvanaLayer::successJinjie(const LLJson& answer) {
    takeRound(answer);
    if (offering_) bag().removeCard(offering_->getIdInPackage());
    offering_ = smartChooseBedieRole();
    player().setShouldReloadRoleCard(true);
    loadData();
}

void LLRoleNirvanaLayer::successNirvana(const LLJson& answer) {
    // Must run before takeRound, as the needs depend on the round and would otherwise be those of
    // the next one. An item held 5 times with a need of 3 is left with 2.
    for (const growth::ItemNeed& need : growth::crowningItems(target_->getStar(), target_->getRound())) {
        for (const auto& item : items_) {
            if (item->getCardId() == need.itemId) item->setNum(item->getNum() - need.count);
        }
    }
    // Used-up items go, so that heldItems lists just what is still there.
    std::erase_if(items_, [](const auto& item) { return item->getNum() <= 0; });
    takeRound(answer);
    offering_ = smartChooseBedieRole();
    player().setShouldReloadRoleCard(true);
    loadData();
}

}  // namespace drel
