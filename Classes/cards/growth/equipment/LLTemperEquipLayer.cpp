/*
 * Tempers one piece of equipment with crystals and shows its gains before and after. A new piece,
 * crystals won by decomposing and a successful tempering all end in reload, which works out the
 * cost, redraws the face and the crystal counts, and lets switchWnd pick the panel. Two flags
 * steer that choice: rebuildDescription_ after a change of piece, resultShown_ after a success.
 * The crystals are counted in materials_ on this side, so each gain and payment must be entered
 * there.
 */
#include "cards/growth/equipment/LLTemperEquipLayer.h"

#include <algorithm>

#include "cards/choose/CardArrays.h"
#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/decompose/LLTemperEquipChooseLayer.h"
#include "cards/growth/GrowthParts.h"
#include "cards/growth/equipment/EquipGrowth.h"
#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kPanelSize{280, 400};

// Both ends belong to the range. It filters the luggage as well as what decomposing brings.
bool isCrystal(int cardId) { return cardId >= kRefineMaterialLow && cardId <= kRefineMaterialHigh; }

// The material's number is also the crystal's card id, which is why heldCount can look it up
// directly.
std::string crystalPicture(eRefineMaterialType material) { return strf("tempermaterial_%d.png", material); }

LLPackage& bag() { return *player().getPackage(); }

// Serves as the projection for the searches in materials_, which compare by card id.
int cardIdOf(const RefPtr<LLBaseCardData>& card) { return card->getCardId(); }

}  // namespace

// Null is allowed: the screen then opens with an empty panel and asks for a piece.
LLTemperEquipLayer* LLTemperEquipLayer::create(LLBaseCardData* equip, const LLJson& luggage) {
    return drel::create<LLTemperEquipLayer>(equip ? equip->as<LLEquipCardData>() : nullptr, luggage);
}

LLTemperEquipLayer::LLTemperEquipLayer(LLEquipCardData* equip, const LLJson& luggage) {
    growth::frame(*this, "装备淬炼", growth::kCloseLower)->title()->setFontSize(34);
    // Grows the spacing with the window: 1 at a height of 960, about 1.18 at 1136.
    const float stretch = winSize().height / 960;
    face_ = ui::put(drel::create<growth::GrowthFace>(
                        growth::GrowthFace::Kind::equipment,
                        growth::GrowthFace::ChooseLook{
                            .text = "选择淬炼装备", .fontSize = 30, .color = palette::kGreen, .cellSize = {300, 410}},
                        [this] { replaceBtnOnTouched(); }))
                .at(pointFromSceenPercent(0.27f, 0.55f))
                .in(this);

    // Half the button's height and 35, grown with the window's height, over the 90 at the foot.
    const float buttonsY = (LLCellMenu::kStandardSize.height / 2 + 35) * stretch + 90;
    ui::button("材料获取", [this] { getMaterialBtnOnTouched(); }).atDesign(140, buttonsY).in(this);
    ui::button("淬 炼", [this] { temperBtnOnTouched(); }).atDesign(500, buttonsY).in(this);
    crystals_ = ui::put(drel::create<growth::CostPanel>(
                            growth::CostPanel::Layout{
                                .size = {590, 70}, .heldX = 80, .neededFraction = 0.5f, .iconGap = 0, .valueGap = 5},
                            "升级需要"))
                    .atDesign(320, buttonsY + (35 + 35 + 20) * stretch)
                    .in(this);

    // These two come last and in this order. Setting the piece ends in reload, which counts the
    // crystals and needs the face and the cost panel to exist.
    setMaterialArray(luggage);
    setEquipToTemper(equip);
}

void LLTemperEquipLayer::setMaterialArray(const LLJson& luggage) {
    CardArray crystals;
    for (LLJson record : luggage["item"]) {
        const int id = record["tid"].toInt();
        // The luggage lists other items too, and only crystals count here.
        if (!isCrystal(id)) continue;
        LLBaseCardData* crystal = makeCard(id);
        crystal->setIdInPackage(record["lid"].toInt());
        crystal->setNum(record["num"].toInt());
        crystals.push_back(crystal);
    }
    // A luggage without crystals leaves the earlier list standing; otherwise the new list replaces
    // it whole.
    if (!crystals.empty()) materials_ = std::move(crystals);
}

// Setting the same piece again keeps the panel as it is. Another piece drops the result, which
// told of the one before.
void LLTemperEquipLayer::setEquipToTemper(LLEquipCardData* equip) {
    rebuildDescription_ = equip != target_;
    if (rebuildDescription_) resultShown_ = false;
    target_ = equip;
    reload();
}

// A crystal that isn't in the list counts as 0, and so does a negative number, so the result is
// never below zero.
int LLTemperEquipLayer::heldCount() const {
    const auto held = std::ranges::find(materials_, static_cast<int>(cost_.material), cardIdOf);
    return held == materials_.end() ? 0 : std::max((*held)->getNum(), 0);
}

void LLTemperEquipLayer::reload() {
    // Has to come first, as the picture and both counts below read cost_. Without a piece the
    // lowest crystal is shown with a need of 0.
    cost_ = target_ ? growth::temperCost(*target_) : RefineCost{kRefineMaterialLow, 0};
    face_->show(target_, player().getCamp());
    crystals_->show(crystalPicture(cost_.material), heldCount(), narrowed<int>(cost_.count));
    switchWnd();
}

// Puts the panel at three quarters of the design width, level with the face.
void LLTemperEquipLayer::switchWnd() {
    const Point place{pointWithPlank(kDesignWidth * 0.75f, 0).x, face_->y()};
    // The test for a missing panel covers the first call with no piece, when the flag is false
    // because null replaced null.
    if (rebuildDescription_ || !panel_) {
        if (panel_) panel_->removeFromParent();
        panel_ = ui::put(createTemperDescWnd()).at(place).in(this);
    }
    // As long as the flag stands, each reload builds the result again, for instance after crystals
    // were won. The block above has made sure that there is a panel to remove.
    if (resultShown_) {
        panel_->removeFromParent();
        panel_ = ui::put(createTemperResultWnd()).at(place).in(this);
    }
}

// Without a piece the bare panel is returned, which keeps the place filled.
Node* LLTemperEquipLayer::createTemperDescWnd() {
    NinePatch* panel = ui::panel("common_titlebg_transparent.png", kPanelSize);
    if (!target_) return panel;
    const int round = target_->getRound();
    const double rate = target_->getRoundPercent();

    const Label* title = ui::label("淬炼说明", 28, palette::kValue).anchor(kTop).at(kTop, 0, -40).in(panel);
    // Writes one line with both attributes and returns the main icon, so that the next heading can
    // be hung below it.
    const auto addGains = [&](const Node* above, int percent, int second, Color color) {
        const Sprite* main = ui::picture(target_->getAttrPicName()).anchor(kTopLeft).below(above, 10);
        ui::label(strf("＋%d%%", percent), 28, color).after(main, 6);
        // Half the width + 4, not + 20: from + 20 a gain of three digits reaches over the panel's right border.
        const Sprite* other = ui::picture(target_->getAttrPicName2())
                                  .anchor(kLeft)
                                  .at(kPanelSize.width / 2 + 4, main->bounds().center().y)
                                  .in(panel);
        ui::label(strf("＋%d", second), 28, color).after(other, 6);
        return main;
    };
    Label* now = ui::label("当前淬炼等级提升", 28, palette::kValue).anchor(kTopLeft).below(title, 30);
    // Only the height from below() is kept; the heading moves to the left margin.
    now->setPosition(20, now->y());
    // With a rate of 0.05 at round 3 this line says 15 %, and the one for the next round 20 %.
    const Node* gains = addGains(now, growth::temperPercent(rate, round), target_->getTemperAttr2(), palette::kValue);
    const Label* next = ui::label("下一淬炼等级提升", 28, palette::kValue).anchor(kTopLeft).below(gains, 10);
    addGains(next, growth::temperPercent(rate, plus(round, 1)), target_->getTemperAttr2AtRelv(plus(round, 1)),
             palette::kGreen);
    return panel;
}

// Sets the values saved by successTemper against those the piece has now, so it may be built only
// after both are in place.
Node* LLTemperEquipLayer::createTemperResultWnd() {
    NinePatch* panel = ui::panel("touming_frame.png", kPanelSize);
    if (!target_) return panel;
    const int round = target_->getRound();
    const double rate = target_->getRoundPercent();

    const Sprite* title = ui::picture("temperret_title.png").scale(0.8).atFraction(0.5, 0.86).in(panel);
    const auto addChange = [&](std::string_view icon, float iconScale, const ui::Text& before, const ui::Text& after,
                               float y) {
        const growth::ArrowChange look{
            60, iconScale, kPanelSize.width * 0.58f, 0.6, 24, palette::kCaption, palette::kSand};
        return growth::addArrowChange(*panel, look, icon, before, after, y);
    };
    const float top = title->bounds().y - 50 - 14;
    addChange("lv.png", 0.8, strf("%d", oldRound_), strf("%d", round), top);
    // The old total is a stored product, because the answer replaces the round as well as the
    // rate. From 0.05 x 3 to 0.05 x 4 it reads 15% to 20%.
    addChange(target_->getAttrPicName(), 1, strf("%.0f%%", oldRateTotal_ * 100.0), strf("%.0f%%", rate * 100 * round),
              top - 40);
    const Label* last = addChange(target_->getAttrPicName2(), 1, strf("%d", target_->getTemperAttr2AtRelv(oldRound_)),
                                  strf("%d", target_->getTemperAttr2()), top - 80);

    Label* next = ui::label("下一淬炼等级提升", 28, palette::kValue).at(kPanelSize.width / 2, 0).in(panel);
    // Done in a second step because the label's own height is needed: its top edge ends up 20
    // below the last row.
    next->setPosition(next->x(), last->bounds().y - 20 - next->height() / 2);
    const Sprite* main = ui::picture(target_->getAttrPicName()).anchor(kLeft).at(20, next->y() - 45).in(panel);
    // Counted from the round just reached: after a rise from 3 to 4 this is the gain at 5.
    ui::label(strf("＋ %d%%", growth::temperPercent(rate, plus(round, 1))), 28, palette::kGreen).after(main, 6);
    const Sprite* other = ui::picture(target_->getAttrPicName2()).anchor(kLeft).at(20, main->y() - 40).in(panel);
    ui::label(strf("＋ %d", target_->getTemperAttr2AtRelv(plus(round, 1))), 28, palette::kGreen).after(other, 6);
    return panel;
}

void LLTemperEquipLayer::replaceBtnOnTouched() {
    LLTools::playButtonEffect();
    bag().getEquipPackageDataFromService(*this, [this] { showReplaceEquipLayer(); });
}

void LLTemperEquipLayer::showReplaceEquipLayer() {
    CardArray pieces = LLCardPicker::pickupCardsTemperable();
    // The piece already on the screen isn't offered again.
    removeCards(pieces, {target_.get()});
    auto* chooser = LLBaseReplaceChooseLayer::create(std::move(pieces), "选择装备");
    chooser->setEmptyWord(LLTools::getUItextForKey("genghuanzhuangbei_empty_words"));
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) {
        // Closing without a choice leaves the present piece and its panel alone.
        if (auto* equip = chosen.empty() ? nullptr : chosen.front()->as<LLEquipCardData>()) setEquipToTemper(equip);
    });
    hub().pushLayer(chooser);
}

void LLTemperEquipLayer::getMaterialBtnOnTouched() {
    bag().getEquipPackageDataFromService(*this, [this] { showGetMaterialLayer(); });
}

void LLTemperEquipLayer::showGetMaterialLayer() {
    LLTemperEquipChooseLayer* chooser = LLTemperEquipChooseLayer::create(target_);
    chooser->setCallFunc(*this, [this](const CardArray& gained) { successSplitup(gained); });
    hub().pushLayer(chooser);
}

// Adds what decomposing brought to the local counts: 3 held and 2 gained make 5. A kind not held
// so far gets a new card with its number but no package id, which is enough, as the tempering
// request names only the piece.
void LLTemperEquipLayer::successSplitup(const CardArray& gained) {
    for (const LLBaseCardData* item : gained) {
        if (!isCrystal(item->getCardId())) continue;
        const auto held = std::ranges::find(materials_, item->getCardId(), cardIdOf);
        if (held == materials_.end()) {
            LLBaseCardData* crystal = makeCard(item->getCardId());
            crystal->setNum(item->getNum());
            materials_.push_back(crystal);
        } else {
            (*held)->setNum(plus((*held)->getNum(), item->getNum()));
        }
    }
    reload();
}

void LLTemperEquipLayer::temperBtnOnTouched() {
    // Comes before the count, since with no piece the need is 0 and the next test would let it
    // through.
    if (!target_) return LLTools::showAlertBar("请选择要淬炼的装备");
    // heldCount is never negative, so the cast can't turn a shortage into a huge number. Holding
    // exactly the need is enough.
    if (static_cast<unsigned>(heldCount()) < cost_.count) return LLTools::showAlertBar("淬炼材料不足");
    // A success without the new level is a failure: taken as 0, it would strip the piece of its tempering.
    server_.call("refineequip", {{"cid", target_->getIdInPackage()}})
        .needs({"lv"})
        .then([this, paid = cost_](LLJson answer) { successTemper(answer, paid); });
}

// The cost arrives as it was when the button was pressed, so that price is charged whatever cost_
// holds by now.
void LLTemperEquipLayer::successTemper(const LLJson& answer, RefineCost paid) {
    resultShown_ = true;
    // Keeps switchWnd from building a description that the result would replace at once.
    rebuildDescription_ = false;
    // The old total and round must be saved before the setters below overwrite them, or the result
    // would show no change.
    oldRateTotal_ = static_cast<float>(target_->getRound() * target_->getRoundPercent());
    oldRound_ = target_->getRound();
    target_->setRound(std::max(answer["lv"].toInt(), 0));
    target_->setRoundPercent(static_cast<float>(answer["rate"].toDouble()));
    // Taken off locally, never below 0: 7 held and 5 paid leave 2. A crystal that runs out stays
    // in the list with 0.
    for (const auto& crystal : materials_) {
        if (crystal->getCardId() == paid.material) {
            crystal->setNum(std::max(minus(crystal->getNum(), narrowed<int>(paid.count)), 0));
        }
    }
    // Works out the cost of the following round and brings up the result.
    reload();
}

}  // namespace drel
