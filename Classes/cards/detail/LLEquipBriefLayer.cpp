/*
 * Shows a piece of equipment or a horse beside its description, with buttons fitted to its kind
 * and stars. Replacing first fetches the equipment data, then pushes the chooser for the wearer's
 * seat; the improving buttons jump to their own screens. Both paths end by closing the popup.
 */
#include "cards/detail/LLEquipBriefLayer.h"

#include "cards/formation/SeatReplacement.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLFightCardData.h"
#include "model/card/LLPackage.h"
#include "ui/card/LLCardSprite.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr int kFewestStarsToAdvance = 3;
constexpr Size kButtonSize{156, 66};

}  // namespace

LLEquipBriefLayer::LLEquipBriefLayer(LLBaseCardData& card) : LLBaseBriefLayer(card, {620, 600}) {
    addCloseButton();
    ui::put(LLEquipSpriteCard::create()).atFraction(0.3, 0.54).in(frame())->reload(&card);
    descriptionBox({250, 400}, palette::kHint).atFraction(0.76, 0.54).in(frame());

    // One group holds the buttons so that hiddenFuncBtn() can hide them together. It has to exist
    // before addFunctionButtons() fills it.
    functionButtons_ = ui::group(frame()->size()).anchor(kBottomLeft).at(0, 0).in(frame());
    addFunctionButtons();
}

// Each button keeps its place when "更 换" is left out for a piece worn in no seat.
void LLEquipBriefLayer::addFunctionButtons() {
    const bool isHorse = card().getCardSubType() == kCardSubTypeHorse;
    const bool advances = card().getStar() >= kFewestStarsToAdvance;
    const auto add = [this](std::string_view title, float x, TapHandler onTap) {
        ui::button(title, 32, kButtonSize, std::move(onTap)).atFraction(x, 0.12).in(functionButtons_);
    };

    // A horse under 3 stars has no other button, so this one takes the middle at 0.5. Equipment of
    // 3 or more stars has three, at 0.2, 0.5 and 0.8. The remaining cases have two, at 0.3 and
    // 0.7.
    const float replaceX = !advances && isHorse ? 0.5f : advances && !isHorse ? 0.2f : 0.3f;
    if (card().isInCamp()) add("更 换", replaceX, [this] { replaceBtnOnTouched(); });
    if (isHorse && advances) add("培 养", 0.7f, [this] { leaveFor(kLayerHorseNirvana); });
    if (!isHorse) add("升 级", advances ? 0.5f : 0.7f, [this] { leaveFor(kLayerEquipUpLevel); });
    if (!isHorse && advances) add("淬 炼", 0.8f, [this] { leaveFor(kLayerTemperEquip); });
}

void LLEquipBriefLayer::hiddenFuncBtn() { functionButtons_->setVisible(false); }

void LLEquipBriefLayer::replaceBtnOnTouched() {
    ui::prepareListScreen();  // the chooser's, while the equipment is out
    player().getPackage()->getEquipPackageDataFromService(*this, [this] { showReplaceLayer(); });
}

void LLEquipBriefLayer::showReplaceLayer() {
    const auto* equip = card().as<LLFightCardData>();
    // Checked again because the data arrives later than the tap. A piece that is worn no longer
    // opens no chooser, and the popup closes all the same.
    if (equip && equip->isInCamp()) {
        hub().pushLayer(LLReplaceCampEquipLayer::create(equip->getCardSubType(), equip->getCampIdx()));
    }
    close();
}

void LLEquipBriefLayer::leaveFor(LLLayerType screen) {
    // The card is handed over before close(), which could release this popup and its reference to
    // the card.
    if (card().getCardType() == kCardTypeEquip) hub().jumpToLayer(screen, &card());
    close();
}

}  // namespace drel
