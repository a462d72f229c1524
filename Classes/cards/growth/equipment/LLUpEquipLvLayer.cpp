/*
 * Runs the levelling screen for one piece of equipment. The constructor builds every part once,
 * and reloadData then repaints them from three shared values: the target, whether a result is
 * shown and how many levels the last answer brought. A piece comes in through setTargetEquip, the
 * chooser or a notice. A button press goes through mayLevelUp, then to the server, and the answer
 * raises the piece's level and repaints. The hammer animation at the end is a layer of its own
 * that shares no state with the screen.
 */
#include "cards/growth/equipment/LLUpEquipLvLayer.h"

#include <algorithm>

#include "cards/choose/CardArrays.h"
#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/growth/GrowthParts.h"
#include "cards/growth/equipment/EquipGrowth.h"
#include "cards/growth/general/LLCardUseChooseLayer.h"
#include "core/Arithmetic.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/Toast.h"
#include "ui/effect/AnimationHelper.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// A piece can be raised to three times the player's level.
constexpr int kLevelsPerPlayerLevel = 3;

LLPackage& bag() { return *player().getPackage(); }

// Negative stars and levels count as 0. The price shown and the check in mayLevelUp both come from
// here, so they agree.
int costOf(const LLEquipCardData& equip) {
    return static_cast<int>(
        LLTools::copperOfEquipCardUpLevel(std::max(equip.getStar(), 0), std::max(equip.getLevel(), 0)));
}

}  // namespace

LLUpEquipLvLayer::LLUpEquipLvLayer() {
    const ui::TopBar* bar = growth::frame(*this, "装备升级", growth::kCloseLower);
    const float height = winSize().height;
    // Each thing hangs under the one above: half of each height and the gap, grown with the window's height.
    const float stretch = height / 960;
    // Works on centres, with y growing upwards. At 960 high, a thing 80 high centred at 900, a gap
    // of 20 and a thing 100 high below give 900 - (40 + 50 + 20) = 790; at 1136 high the same 110
    // grows to about 130 and gives about 770.
    const auto under = [stretch](float aboveY, float aboveHeight, float ownHeight, float gap) {
        return aboveY - (aboveHeight / 2 + ownHeight / 2 + gap) * stretch;
    };

    face_ = ui::put(drel::create<growth::GrowthFace>(growth::GrowthFace::Kind::equipment,
                                                     growth::GrowthFace::ChooseLook{"选择升级装备", 40},
                                                     [this] { chooseBtnOnTouched(); }))
                .in(this);
    facePlace_ = {winSize().width / 2, under(bar->y(), bar->height(), face_->height(), 20)};
    face_->setPosition(facePlace_);

    result_ = ui::panel("common_titlebg_transparent.png", {256, height * 0.4f})
                  .at(pointWithPlank(kDesignWidth * 0.75f, facePlace_.y))
                  .hidden()
                  .in(this);
    ui::picture("equip_uplv_title.png").atFraction(0.5, 0.9).in(result_);
    levelUpPicture_ = ui::picture("normal_uplv.png").atFraction(0.5, 0.68).in(result_);
    // The rows have a group of their own, so that reloadResultWindow can clear them and leave the
    // title and the picture in place.
    resultRows_ = ui::group(result_->size()).in(result_);

    constexpr Size kCostSize{576, 70};
    const float costY = under(facePlace_.y, face_->height(), kCostSize.height, 25);
    cost_ = ui::put(drel::create<growth::CostPanel>(growth::CostPanel::Layout{.size = kCostSize,
                                                                              .heldX = 50,
                                                                              .neededFraction = 0.54f,
                                                                              .iconGap = 0,
                                                                              .valueGap = 10,
                                                                              .neededIcon = false,
                                                                              .redWhenShort = true},
                                                    "升级消耗:"))
                .atDesign(320, costY)
                .in(this);
    // Both buttons share this group and are hidden together while no piece is chosen; the hint
    // stays outside it and remains visible.
    buttons_ = ui::group(winSize()).in(this);
    LLCellMenu* fast = ui::button("一键升级", [this] {
                           if (mayLevelUp()) requestForEquipUpLv("fastequipgrade");
                       }).in(buttons_);
    Label* hint = ui::label("征战“塞外马场”可以赢得大量银币", 22, palette::kSand).in(this);
    // This first value is provisional: the hint's height is worked out from it and may then push
    // it up again, so the positions are set after both are known.
    float buttonsY = under(costY, kCostSize.height, fast->height(), 25);
    // Below 1136 high the hint would reach under the hub's bottom bar; it stands just clear of it.
    const float hintY =
        std::max(under(buttonsY, fast->height(), hint->height(), 20), ui::kAboveBottomBar + hint->height() / 2);
    // At 960 high the hint, kept clear of the bottom bar, would reach into the buttons; they rise just clear of it.
    buttonsY = std::max(buttonsY, hintY + hint->height() / 2 + fast->height() / 2);
    hint->setPosition(pointWithPlank(320, hintY));
    fast->setPosition(winSize().width / 4, buttonsY);
    ui::button("升 级",
               [this] {
                   if (mayLevelUp()) requestForEquipUpLv("equipgrade");
               })
        .at(winSize().width * 3 / 4, buttonsY)
        .in(buttons_);

    // A notice carries package ids; cardsOfNotice turns them into cards, and from there the path
    // is the same as for the chooser's answer.
    notices().observe(*this, kNoticeReplaceEquipUpLevel,
                      [this](const Notice& notice) { receivedReplaceEquipNoticefication(cardsOfNotice(notice)); });
}

void LLUpEquipLvLayer::onExit() { textureCache().trim(); }

// Null is allowed and hides the price, the buttons and the result. The result state is kept as it
// is here; choosing a different piece through receivedReplaceEquipNoticefication resets it.
void LLUpEquipLvLayer::setTargetEquip(LLEquipCardData* equip) {
    target_ = equip;
    reloadData();
}

void LLUpEquipLvLayer::receivedReplaceEquipNoticefication(const CardArray& chosen) {
    // The last card counts if there are several. An empty choice, or a card that isn't equipment,
    // leaves the screen unchanged.
    auto* equip = chosen.empty() ? nullptr : chosen.back()->as<LLEquipCardData>();
    if (!equip) return;
    // Pieces are compared by package id, not by pointer. Choosing the same piece again keeps its
    // result on show, while the pointer below is still replaced.
    if (target_ && target_->getIdInPackage() != equip->getIdInPackage()) {
        resultShown_ = false;
        levelsGained_ = 1;
    }
    target_ = equip;
    reloadData();
}

void LLUpEquipLvLayer::chooseBtnOnTouched() {
    LLTools::playButtonEffect();
    // The chooser opens from the callback, so its list is taken from the bag after the equipment
    // has been fetched.
    bag().getEquipPackageDataFromService(*this, [this] { showReplaceEquipLayer(); });
}

void LLUpEquipLvLayer::showReplaceEquipLayer() {
    // Horses are filed under equipment but can't be levelled here, so they are taken out of the
    // list.
    CardArray pieces = bag().cardArrayByType(kCardTypeEquip);
    removeCards(pieces, bag().cardArrayBySubType(kCardSubTypeHorse));
    auto* chooser = LLBaseReplaceChooseLayer::create(std::move(pieces), "选择装备");
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) { receivedReplaceEquipNoticefication(chosen); });
    hub().pushLayer(chooser);
}

// The target is checked first because the later checks dereference it. With the player at level 20
// the limit is 60: a piece at 59 may go on, one at 60 may not. Silver equal to the price is
// enough, and the same single price is asked before the fast action as well.
bool LLUpEquipLvLayer::mayLevelUp() const {
    if (!target_) {
        LLTools::showAlertBar("请先选择装备");
        return false;
    }
    if (target_->getLevel() >= times(kLevelsPerPlayerLevel, player().getLevel())) {
        LLTools::showAlertBar("已强化到最高等级");
        return false;
    }
    if (player().getCopper() < costOf(*target_)) {
        LLTools::showAlertBar("没有更多的银币了");
        return false;
    }
    return true;
}

// Dereferences the target, so mayLevelUp must have passed first. The two actions differ in name
// alone; their answers are handled alike.
void LLUpEquipLvLayer::requestForEquipUpLv(const char* action) {
    server_.call(action, {{"cid", target_->getIdInPackage()}}).then([this](LLJson answer) { upEquipLevel(answer); });
}

void LLUpEquipLvLayer::upEquipLevel(const LLJson& answer) {
    // The answer's lv is the number of levels gained, not the new level: a piece at 12 with an
    // answer of 3 ends at 15. A negative number counts as 0.
    levelsGained_ = std::max(answer["lv"].toInt(), 0);
    target_->setLevel(plus(target_->getLevel(), levelsGained_));
    resultShown_ = true;
    reloadData();
}

// Callers set the target, the result flag and the levels gained before this, as each step below
// reads them.
void LLUpEquipLvLayer::reloadData() {
    changeCardShowState();
    changeButtonState();
    reloadUseInfoWindow();
    reloadResultWindow();
}

void LLUpEquipLvLayer::changeCardShowState() {
    face_->show(target_, player().getCamp());
    // With a result on show the face moves left to 0.3 of the design width, since the result panel
    // stands at 0.75; otherwise it returns to its usual place.
    const bool aside = target_ && resultShown_;
    face_->setPosition(aside ? Point(pointWithPlank(kDesignWidth * 0.3f, 0).x, facePlace_.y) : facePlace_);
}

void LLUpEquipLvLayer::changeButtonState() { buttons_->setVisible(target_ != nullptr); }

void LLUpEquipLvLayer::reloadUseInfoWindow() {
    cost_->setVisible(target_ != nullptr);
    // Called again after a level-up, this shows the price at the new level.
    if (target_) cost_->show("copper.png", player().getCopper(), costOf(*target_));
}

void LLUpEquipLvLayer::reloadResultWindow() {
    result_->setVisible(target_ && resultShown_);
    // Past this line the target is known to be set, and the rows may dereference it.
    if (!result_->isVisible()) return;
    levelUpPicture_->setPicture(levelsGained_ < 2 ? "normal_uplv.png" : "special_uplv.png");
    const growth::EquipLevelResult shown = growth::equipLevelResult(*target_, levelsGained_);
    // An empty icon keeps the last one shown, which starts as the attack icon.
    if (!shown.icon.empty()) shownIcon_ = shown.icon;

    // Without this the rows of earlier results would pile up under the new ones.
    resultRows_->removeAllChildren();
    const float rowY = result_->height() * 0.4f;
    const growth::ArrowChange look{50, 1, 150, 0.5, 24, palette::kSand, palette::kSand};
    // In a window 960 high the panel is 384 high, so the level row stands at 153.6 and the
    // attribute row at 93.6.
    growth::addArrowChange(*resultRows_, look, "lv.png", shown.oldLevel, shown.newLevel, rowY);
    growth::addArrowChange(*resultRows_, look, shownIcon_, shown.before, shown.after, rowY - 60);
}

// The steps are chained by callbacks: the hammer's frames end in hummerAnimationDone, and the
// words' frames end in animationEnd, which removes the layer.
LLUpEquipLvAniLayer::LLUpEquipLvAniLayer(int kind) : LLNotouchLayerColor(255), kind_(kind) {
    hammer_ = ui::picture("hammer_1.png").scale(2).at(pointFromSceenPercent(0.5, 0.5)).in(this);
    hammer_->run(
        sequence(AnimationHelper::createAnimate("hammer_", 1, 4, 0.1), call([this] { hummerAnimationDone(); })));
}

void LLUpEquipLvAniLayer::hummerAnimationDone() {
    LLTools::playSoundEffect("bs_51.mp3");
    hammer_->removeFromParent();
    // One prefix names both the first picture and the frames that follow, so the two can't be
    // mixed.
    const char* prefix = kind_ == 1 ? "normallevelup_" : "critlevelup_";
    Sprite* words = ui::picture(std::string(prefix) + "1.png").scale(2).at(pointFromSceenPercent(0.5, 0.6)).in(this);
    words->run(sequence(AnimationHelper::createAnimate(prefix, 1, 6, 0.1), call([this] { animationEnd(); })));
}

}  // namespace drel
