/*
 * Lists the guardian beasts with their level, experience and bonus, and leads from a row's button
 * to the feeding screen. The rows are built with placeholder texts and read the player's camp in
 * `reload`, which the layer calls on each of them when it is entered. A tap goes through the level
 * limit, then a request for the role package, whose callback pushes the feeding layer for the
 * beast remembered in `chosen_`.
 */
#include "cards/growth/beasts/LLGodAnimalLayer.h"

#include "cards/growth/beasts/LLGodAnimalUplvLayer.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

// Without a camp the rows show a default progress instead of failing.
LevelProgress progressOf(GodAnimal beast) {
    const LLCamp* camp = player().getCamp();
    return camp ? camp->getGodAnimal(beast) : LevelProgress{};
}

}  // namespace

LLGodAnimalLayerCell::LLGodAnimalLayerCell(const growth::BeastKind& kind, LLGodAnimalLayer& owner) : kind_(kind) {
    setPicture("common_cellbg.png");
    const Size size = this->size();
    ui::picture("common_cellline.png").scale(0.7).atFraction(0.42, 0.6).in(this);
    const Sprite* picture = ui::picture(kind.picture).scale(0.64).anchor(kLeft).at(9, size.height / 2).in(this);
    // `width` leaves the scale out, hence the 0.64: a picture 200 wide ends at 9 + 128, and the
    // text starts 5 further on, at 142.
    const float textX = 9 + picture->width() * 0.64f + 5;
    const Label* name = ui::label(kind.name, 27, palette::kValue).anchor(kLeft).at(textX, size.height - 40).in(this);

    auto* frame = ui::panel("info_frame.png", {150, 27}).at(size.width * 0.34f, 40).in(this);
    bar_ = ui::progressBar("playerexp_pgr_bar.png").centered().in(frame);
    // Stretches the bar to 142 by 19 whatever its picture's size, which leaves 4 on every side
    // within the 150 by 27 frame.
    bar_->setScale(142 / std::max(bar_->width(), 1.0f), 19 / std::max(bar_->height(), 1.0f));
    exp_ = ui::label("0 / 1", 20).centered().in(frame);

    const Sprite* icon = ui::picture(kind.icon).anchor(kLeft).at(frame->x() + frame->width() / 2 + 50, 44).in(this);
    bonus_ = ui::label("+0", 24, palette::kValue).after(icon, 10);
    const Sprite* lv = ui::picture("lv.png").anchor(kLeft).at(icon->x(), name->y()).in(this);
    level_ = ui::label("  0", 24, palette::kValue).after(lv, 2);

    // The kind is copied into the handler, but the layer is held by reference, so a row must not
    // outlive the layer that owns it.
    ui::button("升级", [&owner, kind = kind.kind] { owner.strongBtnOnTouched(kind); })
        .silent()
        .at(size.width - 100, size.height / 2)
        .in(this);
}

void LLGodAnimalLayerCell::reload() {
    const LevelProgress progress = progressOf(kind_.beast);
    const int need = LLTools::godAnimalUplvExp(progress.level);
    level_->setText(strf("  %d", progress.level));
    bonus_->setText(strf("+%d", growth::beastBonus(kind_.beast, progress.level)));
    exp_->setText(strf("%d / %d", progress.exp, need));
    // Experience beyond the need fills the bar to 100 and no further, while the text still shows
    // the real numbers. The need must be above 0, being both the upper bound and the divisor.
    bar_->setPercentage(100.0f * std::clamp(progress.exp, 0, need) / need);
}

LLGodAnimalLayer::LLGodAnimalLayer() {
    LLTools::addLayerBg("common_listbg.png", this);
    auto* header =
        ui::panel("common_titlebg_opaque.png", {649, 140}).at(winSize().width / 2, winSize().height - 205).in(this);
    auto* words = ui::panel("common_blackframe.png", {609, 100}).centered().in(header);
    ui::label(LLTools::getUItextForKey("godanimaldes"), 23, palette::kHint)
        .box(600, 80, HAlign::center, VAlign::top)
        .centered()
        .in(words);

    std::vector<Node*> nodes;
    for (const growth::BeastKind& kind : growth::kBeastKinds) {
        rows_.push_back(drel::create<LLGodAnimalLayerCell>(kind, *this));
        nodes.push_back(rows_.back());
    }
    // 0.65 of the window from 80 up, but no higher than the header, which it would reach by 19 at 960 high.
    constexpr float kBottom = 80;
    // At 960 high the header's lower edge is at 755 - 70 = 685, so the list gets 605 rather than
    // 624. At 1136 high the 0.65 share, about 738, is the smaller one and is used.
    const float height = std::min(0.65f * winSize().height, header->y() - header->height() / 2 - kBottom);
    // The four rows all show at rest, the last one's button too, clear of the chat button; they need no scrolling.
    ui::scrollStack({pointWithPlank(0, kBottom), {kDesignWidth, height}}, nodes, ui::between(2))
        .with([](LLScrollView& view) {
            view.showEveryRowClearOfCorner();
            view.setTouchEnabled(false);
        })
        .in(this);
}

void LLGodAnimalLayer::onEnter() {
    for (LLGodAnimalLayerCell* row : rows_) row->reload();
}

void LLGodAnimalLayer::strongBtnOnTouched(EGODANIMALTYPE kind) {
    LLTools::playButtonEffect();
    const growth::BeastKind* beast = growth::beastKind(kind);
    if (!beast) return;
    // Stored before the request, because `showUpLevelLayer` takes no argument and reads the beast
    // from here when the package data has come.
    chosen_ = kind;
    // At player level 20 a beast of 39 goes on to the feeding screen, while one of 40 gets only
    // the message and no request is made.
    if (!growth::beastMayGrow(progressOf(beast->beast).level, player().getLevel())) {
        return LLTools::showAlertBar("等级不能超过人物等级的两倍");
    }
    player().getPackage()->getRolePackageDataFromService(*this, [this] { showUpLevelLayer(); });
}

void LLGodAnimalLayer::showUpLevelLayer() {
    LLGodAnimalUplvLayer* feeding = LLGodAnimalUplvLayer::create(chosen_);
    if (!feeding) return;
    // The cards on offer are picked from the package at this point, after the request, and handed
    // over before the layer is pushed.
    feeding->setShowCardArray(
        LLCardPicker::pickupSourceCardsForGodAnimal(player().getPackage()->unEquipCardsByType(kCardTypeRole)));
    hub().pushLayer(feeding);
}

}  // namespace drel
