#include "cards/detail/LLEquipBriefLayer.h"

#include "cards/formation/SeatReplacement.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLFightCardData.h"
#include "model/card/LLPackage.h"
#include "ui/card/LLCardSprite.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr int kFewestStarsToAdvance = 3;
constexpr Size kButtonSize{156, 66};

Node* functionButton(std::string_view title, TapHandler onTap) {
    return ui::button(title, 32, kButtonSize, std::move(onTap));
}

}  // namespace

LLEquipBriefLayer::LLEquipBriefLayer(LLBaseCardData& card) : LLBaseBriefLayer(card, {620, 600}) {
    addCloseButton();
    ui::put(LLEquipSpriteCard::create()).atFraction(0.3, 0.54).in(frame())->reload(&card);
    descriptionBox({250, 400}, palette::kHint).atFraction(0.76, 0.54).in(frame());

    const std::vector<Node*> buttons = makeFunctionButtons();
    const float pitch = frame()->width() * (buttons.size() > 2 ? 0.3f : 0.4f);
    functionButtons_ = ui::row(buttons, pitch - kButtonSize.width).anchor(kCenter).atFraction(0.5, 0.12).in(frame());
}

std::vector<Node*> LLEquipBriefLayer::makeFunctionButtons() {
    const bool isHorse = card().getCardSubType() == kCardSubTypeHorse;
    const bool advances = card().getStar() >= kFewestStarsToAdvance;

    std::vector<Node*> buttons;
    if (card().isInCamp()) buttons.push_back(functionButton("更 换", [this] { replaceBtnOnTouched(); }));
    if (!isHorse) buttons.push_back(functionButton("升 级", [this] { leaveFor(kLayerEquipUpLevel); }));
    if (advances && !isHorse) buttons.push_back(functionButton("淬 炼", [this] { leaveFor(kLayerTemperEquip); }));
    if (advances && isHorse) buttons.push_back(functionButton("培 养", [this] { leaveFor(kLayerHorseNirvana); }));
    return buttons;
}

void LLEquipBriefLayer::hiddenFuncBtn() { functionButtons_->setVisible(false); }

void LLEquipBriefLayer::replaceBtnOnTouched() {
    player().getPackage()->getEquipPackageDataFromService(*this, [this] { showReplaceLayer(); });
}

void LLEquipBriefLayer::showReplaceLayer() {
    const auto* equip = card().as<LLFightCardData>();
    if (equip && equip->isInCamp()) {
        hub().pushLayer(LLReplaceCampEquipLayer::create(equip->getCardSubType(), equip->getCampIdx()));
    }
    close();
}

void LLEquipBriefLayer::leaveFor(LLLayerType screen) {
    if (card().getCardType() == kCardTypeEquip) hub().jumpToLayer(screen, &card());
    close();
}

}  // namespace drel
