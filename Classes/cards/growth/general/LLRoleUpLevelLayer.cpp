/*
 * Lets the player sacrifice generals to another one and shows beforehand what the level-up brings.
 * target_ and offerings_ hold the choice; loadData turns them into preview_ and redraws both
 * groups. The numbers on screen, the silver check and the result written after the server's answer
 * all come from that one preview, so it must be renewed whenever the choice changes. Offerings
 * arrive from the picker by notice or from the quick selection. The handlers of a choice only
 * store it and leave the drawing to loadData.
 */
#include "cards/growth/general/LLRoleUpLevelLayer.h"

#include "cards/choose/CardArrays.h"
#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/growth/GrowthParts.h"
#include "cards/growth/general/LLCardUseChooseLayer.h"
#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

constexpr float kIconScale = 0.65f;
// The silver row lies one gap below the level row, and the two stat rows follow one and two gaps
// below the silver.
constexpr float kRowGap = 40;

// The six slots around the target, from the top and clockwise, for a slot picture of that size.
std::array<Point, growth::kMostOfferings> slotOffsets(Size cell) {
    const float w = cell.width;
    const float h = cell.height;
    // For a cell of 100 x 100 this gives (0, 125), (125, 65), (125, -65), (0, -125), (-125, -65)
    // and (-125, 65). The index is also the place in offerings_.
    return {{{0, h + 25},
             {w + 25, h / 2 + 15},
             {w + 25, -h / 2 - 15},
             {0, -h - 25},
             {-w - 25, -h / 2 - 15},
             {-w - 25, h / 2 + 15}}};
}

// Needs a player who has a package, as the pointer is not tested.
LLPackage& bag() { return *player().getPackage(); }

}  // namespace

LLRoleUpLevelLayer* LLRoleUpLevelLayer::create(LLBaseCardData* general) {
    return drel::create<LLRoleUpLevelLayer>(general ? general->as<LLRoleCardData>() : nullptr);
}

// Builds the parts that last and draws no general yet. The two groups are emptied on each draw,
// while chooseTarget_ hangs on the screen itself and is just hidden, so its position can still
// serve as the centre of the slots.
LLRoleUpLevelLayer::LLRoleUpLevelLayer(LLRoleCardData* general) : target_(general) {
    growth::frame(*this, "武将升级", growth::kCloseAtEnd);
    iconLayer_ = ui::group().in(this);
    infoLayer_ = ui::group().in(this);
    chooseTarget_ = ui::put(drel::create<growth::GrowthFace>(growth::GrowthFace::Kind::general,
                                                             growth::GrowthFace::ChooseLook{.text = "选择升级武将",
                                                                                            .fontSize = 30,
                                                                                            .color = palette::kGreen,
                                                                                            .box = {112, 112},
                                                                                            .jumps = true,
                                                                                            .cell = "item_cell2.png"},
                                                             [this] { chooseBtnOnTouched(); }))
                        .at(winSize().width / 2, winSize().height * 0.57f)
                        .in(this);
    // A notice carries package ids as text. cardsOfNotice looks up the bag's cards for them, so
    // the handlers get the same kind of list as from a chooser.
    notices().observe(*this, kNoticeOfferingsChosen,
                      [this](const Notice& notice) { receivedBeDiedRolesNoticefication(cardsOfNotice(notice)); });
    notices().observe(*this, kNoticeReplaceRoleToUpLevel,
                      [this](const Notice& notice) { receivedRoleReplacedNoticefication(cardsOfNotice(notice)); });
}

// A choice received meanwhile has only been stored, so the draw on entering is what brings it to
// the screen.
void LLRoleUpLevelLayer::onEnter() {
    loadData();
    hub().showPlayerInfo(true);
}

// The preview is renewed before the return for a missing target, so that no numbers of an earlier
// general are left in it. addPreview relies on this order.
void LLRoleUpLevelLayer::loadData() {
    iconLayer_->removeAllChildren();
    infoLayer_->removeAllChildren();
    chooseTarget_->setVisible(!target_);
    // This face never shows a general; with a target it is hidden and addIcons draws the card in
    // its place.
    chooseTarget_->show(nullptr);
    preview_ = growth::previewLevelUp(target_, offerings_);
    if (!target_) return;
    addIcons(chooseTarget_->position());
    addPreview();
}

void LLRoleUpLevelLayer::addIcons(Point centre) {
    ui::cardButton(target_, kIconScale, [this] { chooseBtnOnTouched(); }).silent().at(centre).in(iconLayer_);
    // Made only to measure the slot picture; it is not added to the screen.
    const Sprite* cell = ui::picture("item_cell2.png");
    const auto offsets = slotOffsets(cell->size());
    for (int slot = 0; slot < growth::kMostOfferings; ++slot) {
        const Point place = centre + offsets[slot];
        // Offerings fill the slots from the top: with two of them, slots 0 and 1 show cards and
        // slots 2 to 5 a plus. A tap on either kind opens the same picker.
        if (slot < std::ssize(offerings_)) {
            ui::cardButton(offerings_[slot], kIconScale, [this] { chooseBeDiedRoleBtnOnTouched(); })
                .silent()
                .at(place)
                .in(iconLayer_);
            continue;
        }
        ui::pictureButton("item_cell2.png", [this] { chooseBeDiedRoleBtnOnTouched(); })
            .silent()
            .tag(slot)
            .at(place)
            .in(iconLayer_);
        ui::label("+", 60, palette::kGreen).at(place).run(LLTools::createLabelJumpAction()).in(iconLayer_);
    }
}

void LLRoleUpLevelLayer::addPreview() {
    const float bottom = winSize().height * 0.33f;
    const Attributes<int> now = target_->attributes();
    const Attributes<int>& after = preview_.attributes;

    auto* level = growth::changeRow("lv.png", target_->getLevel(), preview_.level, 26, palette::kValue, palette::kValue)
                      .anchor(kBottomLeft)
                      .atDesign(90, bottom)
                      .in(infoLayer_);

    const Label* caption =
        ui::label("经验:", 26, palette::kCaption).anchor(kBottomLeft).atDesign(320, bottom).in(infoLayer_);
    auto* frame = ui::panel("info_frame.png", {160, 20}).after(caption, 10);
    auto* expBar = ui::progressBar("playerexp_pgr_bar.png").centered().in(frame);
    // 5 points short of the frame on each side: scaled to its full width the bar covers the frame's border.
    expBar->setScale(150 / std::max(expBar->width(), 1.0f), 14 / std::max(expBar->height(), 1.0f));
    std::string expText = "--/--";
    expBar->setPercentage(100);
    // At the highest level the bar stays full with dashes as text, and the division is skipped.
    // Otherwise 30 of 120 gives 25 percent; the float factor comes first so that the division is
    // not an integer one.
    if (!preview_.reachesMaxLevel()) {
        expBar->setPercentage(100.0f * preview_.expAfter / preview_.expOfLevel);
        expText = strf("%d/%d", preview_.expAfter, preview_.expOfLevel);
    }
    ui::label(expText, 20).fit(150).centered().in(frame);

    const float silverY = level->y() - kRowGap;
    const Label* silver =
        ui::label("银币消耗:", 26, palette::kCaption).anchor(kBottomLeft).atDesign(90, silverY).in(infoLayer_);
    // Taken in 64 bits so that it can fall below zero: 100 silver with a cost of 250 shows -150 in
    // red.
    const std::int64_t left = std::int64_t{player().getCopper()} - preview_.silverCost;
    growth::changeRow("", player().getCopper(), left, 26, palette::kValue, left < 0 ? palette::kRed : palette::kValue)
        .after(silver, 20);

    struct Stat {
        const char* icon;
        int before;
        int after;
        float x;
        float y;
    };
    // Two columns at x 90 and 350: attack and defence in the upper row, hit points and speed in
    // the lower.
    const Stat stats[] = {{"atk_icon.png", now.atk, after.atk, 90, silverY - kRowGap},
                          {"def_icon.png", now.def, after.def, 350, silverY - kRowGap},
                          {"hp_icon.png", now.hp, after.hp, 90, silverY - 2 * kRowGap},
                          {"speed_icon.png", now.speed, after.speed, 350, silverY - 2 * kRowGap}};
    for (const Stat& stat : stats) {
        growth::changeRow(stat.icon, stat.before, stat.after, 26)
            .anchor(kBottomLeft)
            .atDesign(stat.x, stat.y)
            .in(infoLayer_);
    }

    const float buttonsY = winSize().height * 0.15f;
    ui::button("自动添加", 30, {160, 60}, [this] { smartChooseBeDiedBtnOnTouched(); })
        .atDesign(180, buttonsY)
        .in(infoLayer_);
    ui::button("升 级", 30, {160, 60}, [this] { confirmBtnOnTouched(); }).atDesign(460, buttonsY).in(infoLayer_);
}

// An empty choice keeps the present target. The offerings are left as they are, which is why
// showReplaceTargetRoleLayer does not list them.
void LLRoleUpLevelLayer::receivedRoleReplacedNoticefication(const CardArray& chosen) {
    if (chosen.empty()) return;
    if (auto* general = chosen.back()->as<LLRoleCardData>()) target_ = general;
}

// The new list replaces the old one whole, so an empty one clears the slots.
void LLRoleUpLevelLayer::receivedBeDiedRolesNoticefication(const CardArray& chosen) { offerings_ = chosen; }

// Shows the reason for a refusal itself. It is asked before the bag is fetched, so a refusal costs
// no fetch.
bool LLRoleUpLevelLayer::mayChooseOfferings() const {
    if (!target_) {
        LLTools::showAlertBar("大哥,请先选择要升级的武将");
        return false;
    }
    if (target_->getLevel() >= target_->getMaxLevel()) {
        LLTools::showAlertBar("大哥,已强化到当前武将最高等级");
        return false;
    }
    return true;
}

// Does not ask mayChooseOfferings, so a general at the highest level can still be exchanged for
// another.
void LLRoleUpLevelLayer::chooseBtnOnTouched() {
    LLTools::playButtonEffect();
    bag().getRolePackageDataFromService(*this, [this] { showReplaceTargetRoleLayer(); });
}

// Plays the sound here because the slot buttons are made silent.
void LLRoleUpLevelLayer::chooseBeDiedRoleBtnOnTouched() {
    LLTools::playButtonEffect();
    if (mayChooseOfferings()) bag().getRolePackageDataFromService(*this, [this] { showChooseBediedRoleLayer(); });
}

void LLRoleUpLevelLayer::smartChooseBeDiedBtnOnTouched() {
    if (mayChooseOfferings()) bag().getRolePackageDataFromService(*this, [this] { smartChooseBediedRoles(); });
}

void LLRoleUpLevelLayer::showReplaceTargetRoleLayer() {
    CardArray candidates = bag().cardArrayByType(kCardTypeRole);
    LLCardPicker::filterNirvanaNamesake(candidates);
    LLCardPicker::filterDaocaoren(candidates);
    LLCardPicker::filterFushang(candidates);
    // Neither the offerings nor the present target are listed, so a card picked here is not at the
    // same time among the sacrifices.
    removeCards(candidates, offerings_);
    removeCards(candidates, {target_.get()});
    auto* chooser = LLBaseReplaceChooseLayer::create(LLPackage::bringCardInCampToFront(candidates), "选择武将");
    chooser->setEmptyWord(LLTools::getUItextForKey("genghuanwujiang_empty_words"));
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) { receivedRoleReplacedNoticefication(chosen); });
    hub().pushLayer(chooser);
}

// The target is tested again because this runs after the fetch and not at the tap itself.
void LLRoleUpLevelLayer::showChooseBediedRoleLayer() {
    if (!target_) return LLTools::showAlertBar("请选择升级武将");
    LLCardUseChooseLayer* picker = LLCardUseChooseLayer::create();
    picker->setTargetRoleCard(target_);
    // The cap comes from the last preview, so it fits the target only if loadData has run since
    // the target was set.
    picker->setExpToMaxRoleLv(preview_.expToMaxLevel);
    picker->setBeDiedCards(offerings_);
    hub().pushLayer(picker);
}

// The pool holds generals that are not in use, and the player's silver is passed on to bound the
// selection. An empty pool ends in a toast and keeps the present offerings.
void LLRoleUpLevelLayer::smartChooseBediedRoles() {
    if (!target_) return LLTools::showAlertBar("大哥,请先选择要升级的武将");
    const CardArray pool = growth::quickSelectPool(*target_, bag().unEquipCardsByType(kCardTypeRole));
    if (pool.empty()) return LLTools::showAlertBar("大哥,暂无稻草人或一二星武将");
    CardArray chosen = growth::quickSelect(*target_, pool, player().getCopper());
    // Compares without regard to order: with equal sizes, each present offering must be found in
    // the new list. A, B against B, A counts as the same, and nothing is redrawn.
    const bool same = chosen.size() == offerings_.size() &&
                      std::ranges::all_of(offerings_, [&](const auto& card) { return holdsCard(chosen, card); });
    if (same) return;
    offerings_ = std::move(chosen);
    loadData();
}

void LLRoleUpLevelLayer::confirmBtnOnTouched() {
    if (!target_) return LLTools::showAlertBar("大哥,请先选择要升级的武将");
    if (target_->getLevel() >= target_->getMaxLevel()) return LLTools::showAlertBar("已强化到武将最高等级");
    if (offerings_.empty()) return LLTools::showAlertBar("大哥,请先选择献祭武将");
    const int silver = player().getCopper();
    // The test for zero or less must come first: cast to unsigned, -1 would become 4294967295 and
    // cover any cost. It also refuses a player without silver when the cost is 0.
    if (silver <= 0 || static_cast<unsigned>(silver) < preview_.silverCost)
        return LLTools::showAlertBar("大哥,银币不足");
    requestForRoleUpLv();
}

void LLRoleUpLevelLayer::requestForRoleUpLv() {
    // The offerings and the preview are captured by value, so the answer is settled with the ones
    // that were sent, even if others have been picked since.
    server_.call("cardgrade", {{"target", target_->getIdInPackage()}, {"cards", joinPackageIds(offerings_)}})
        .then([this, used = offerings_, preview = preview_] { upRoleCardLevel(used, preview); });
}

// The server takes the same steps, so the card is given the preview that was shown.
void LLRoleUpLevelLayer::upRoleCardLevel(const CardArray& used, growth::LevelUpPreview preview) {
    // The experience is replaced, not added, as expAfter counts within the level reached: level 10
    // with 4 levels gained and 30 left over becomes level 14 with 30.
    target_->setExp(static_cast<int>(preview.expAfter));
    target_->setLevel(plus(target_->getLevel(), preview.levelsGained));
    for (const LLBaseCardData* card : used) bag().removeCard(card->getIdInPackage());
    // Cleared before loadData, which would otherwise draw the spent cards and count them in the
    // next preview.
    offerings_.clear();
    player().setShouldReloadRoleCard(true);
    loadData();
}

}  // namespace drel
