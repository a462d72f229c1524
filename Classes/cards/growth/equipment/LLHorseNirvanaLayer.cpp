/*
 * Raises a horse by one stage in exchange for a material and silver. The player picks target_,
 * then material_, in layers pushed over this one, and their callbacks only store the choice.
 * Drawing is left to loadData, which runs on entering and after a success and rebuilds content_
 * from the fields. Another horse or a finished stage clears the material and the server's price,
 * because both belong to one horse at one stage.
 */
#include "cards/growth/equipment/LLHorseNirvanaLayer.h"

#include <algorithm>

#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/growth/GrowthParts.h"
#include "cards/growth/equipment/EquipGrowth.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/card/LLCardSprite.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

// Limits the list of horses to cultivate; a horse handed to create isn't held to it.
constexpr int kLowestStar = 3;
// At full size the price beside the face would be cut by the edge of a window 640 wide. Without a card there is no
// price, and the button that asks for one keeps its 300 x 400.
constexpr float kFaceScale = 0.82f;

LLPackage& bag() { return *player().getPackage(); }

// Null is simply no horse, so callers needn't test for it first.
bool isHorse(const LLBaseCardData* card) { return card && card->getCardSubType() == kCardSubTypeHorse; }

}  // namespace

// A card that isn't a horse is treated like none, and the screen then opens with the prompt to
// choose one.
LLHorseNirvanaLayer* LLHorseNirvanaLayer::create(LLBaseCardData* horse) {
    auto* equip = isHorse(horse) ? horse->as<LLEquipCardData>() : nullptr;
    return drel::create<LLHorseNirvanaLayer>(equip);
}

LLHorseNirvanaLayer::LLHorseNirvanaLayer(LLEquipCardData* horse) : target_(horse) {
    LLTools::addCardGround(*this);
    growth::frame(*this, "坐骑培养", growth::kCloseAtEnd, "");
    // Holds what loadData redraws. The ground and the frame stay outside it, so clearing it leaves
    // them alone.
    content_ = ui::group().in(this);
}

int LLHorseNirvanaLayer::price() const { return target_ ? growth::horsePrice(*target_, price_) : 0; }

void LLHorseNirvanaLayer::loadData() {
    // Everything is built again from the fields, so a call may be repeated without doubling any
    // node.
    content_->removeAllChildren();
    auto* face = ui::put(drel::create<growth::GrowthFace>(growth::GrowthFace::Kind::equipment,
                                                          growth::GrowthFace::ChooseLook{"选择进阶坐骑", 40},
                                                          [this] { chooseTargetHorseBtnOnTouched(); }))
                     .scale(target_ ? kFaceScale : 1)
                     .at(winSize().width / 2, winSize().height * 0.56f)
                     .in(content_);
    face->show(target_);
    // Without a horse only the face with its prompt is shown; everything below reads the target.
    if (!target_) return;

    // The face's size has to be scaled by hand here. A face of 300 x 400 starts the pips 123 - 35
    // = 88 left of its centre and 164 + 20 = 184 below it.
    const Point pipStart =
        face->position() + Point(-face->width() * kFaceScale / 2 + 35, -face->height() * kFaceScale / 2 - 20);
    // One pip for each possible stage: a shown round of 4 gives four green ones and six grey.
    for (int pip = 0; pip < growth::kHighestHorseRound; ++pip) {
        auto* sprite = ui::picture(pip < target_->getShowRound() ? "role_greenpro.png" : "role_graypro.png")
                           .anchor(kLeft)
                           .in(content_);
        sprite->setPosition(pipStart + Point(pip * sprite->width(), 0));
    }

    const growth::HorseStage next = growth::horseAfterStage(*target_);
    // 30 %, not 27: at 640 x 960 the dodge row at 27 % runs into "培 养", which has moved up over the hint.
    const float rowsY = winSize().height * 0.3f;
    growth::changeRow("speed_icon.png", target_->getSpeed(), next.speed, 24)
        .anchor(kLeft)
        .at(face->x() - 90, rowsY)
        .in(content_);
    growth::changeRow(target_->getAttrPicName2(), target_->getDodge(), next.dodge, 24)
        .anchor(kLeft)
        .at(face->x() - 90, rowsY - 40)
        .in(content_);

    // At the last stage the price, the slot and the button are left out, so no further cultivation
    // can be started from the screen.
    if (target_->getRound() >= growth::kHighestHorseRound) {
        ui::label("已达最高阶", 24, palette::kHint).at(winSize().width / 2, winSize().height * 0.16f).in(content_);
        return;
    }
    addCultivation(*face);
}

// Needs a target below the last stage; loadData returns before this call otherwise.
void LLHorseNirvanaLayer::addCultivation(const Node& face) {
    growth::addSilverPrice(face, price(), palette::kCaption);
    growth::addOfferingSlot(face, material_, false, materialLabel(), 24, palette::kGreen,
                            [this] { chooseBeDieHorseBtnOnTouched(); });
    ui::button("培 养", 30, {140, 60}, [this] { jinjieBtnOnTouched(); })
        // 20.5 %, not 18.8: at 640 x 960 the button at 18.8 % meets the hint's first line, moved up below.
        .at(winSize().width / 2, winSize().height * 0.205f)
        .in(content_);
    ui::label("可使用1张同名坐骑或者培养丹进行培养\n培养丹可在战役中的塞外马场中获得", 24, palette::kGreen)
        .box(520, 0, HAlign::center)
        // 13.5 %, not 13: at 640 x 960 the hint's second line at 13 % is cut by the hub's bottom bar.
        .at(face.x(), winSize().height * 0.135f)
        .in(content_);
}

std::string LLHorseNirvanaLayer::materialLabel() const {
    if (!material_) return "";
    // The number is what the server named in its answer, the same that successJinjie takes off,
    // not how many pills the player holds.
    if (material_->getCardType() == kCardTypeItem) return strf("%s X%d", material_->getCardName(), pillCount_);
    // A horse at stage 0 is written without "+0": "name Lv20", but "name+3 Lv20" at stage 3.
    if (material_->getRound() > 0) {
        return strf("%s+%d Lv%d", material_->getCardName(), material_->getRound(), material_->getLevel());
    }
    return strf("%s Lv%d", material_->getCardName(), material_->getLevel());
}

void LLHorseNirvanaLayer::chooseTargetHorseBtnOnTouched() {
    LLTools::playButtonEffect();
    // The list is opened from the callback, once the equipment has been fetched.
    bag().getEquipPackageDataFromService(*this, [this] { chooseTargetHorse(); });
}

void LLHorseNirvanaLayer::chooseTargetHorse() {
    CardArray horses = LLCardPicker::pick(bag().cardArrayBySubType(kCardSubTypeHorse),
                                          [](const LLBaseCardData& horse) { return horse.getStar() >= kLowestStar; });
    auto* chooser = LLBaseReplaceChooseLayer::create(LLPackage::bringCardInCampToFront(horses), "选择坐骑");
    chooser->setEmptyWord(LLTools::getUItextForKey("genghuanwujiang_empty_words"));
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) { receivedHorseReplaced(chosen); });
    hub().pushLayer(chooser);
}

void LLHorseNirvanaLayer::receivedHorseReplaced(const CardArray& chosen) {
    auto* horse = chosen.empty() ? nullptr : chosen.front()->as<LLEquipCardData>();
    // Closing without a choice, or choosing the same horse, keeps the material and the price.
    if (!horse || horse == target_) return;
    target_ = horse;
    // The material was offered for the previous horse and the price was its own, so neither may be
    // carried over.
    material_ = nullptr;
    price_ = -1;
}

// Asked anew at each touch, since the materials depend on the horse and its stage.
void LLHorseNirvanaLayer::chooseBeDieHorseBtnOnTouched() {
    LLTools::playButtonEffect();
    if (!target_) return;
    server_.call("mountchoice", {{"target", target_->getIdInPackage()}}).then([this](LLJson answer) {
        getHorses(answer);
    });
}

void LLHorseNirvanaLayer::getHorses(const LLJson& answer) {
    pillCount_ = std::max(answer["num"].toInt(), 0);
    const CardArray materials = growth::horseMaterials(answer);
    // Returns before the price is taken, so an answer without materials leaves the earlier price
    // in place.
    if (materials.empty()) return LLTools::showAlertBar("大哥，培养材料不足！");
    loadChooseLayer(materials, answer);
}

void LLHorseNirvanaLayer::loadChooseLayer(const CardArray& cards, const LLJson& answer) {
    auto* chooser = LLBaseReplaceChooseLayer::create(cards, "选择同名卡", answer);
    chooser->setEmptyWord(LLTools::getUItextForKey("genghuanwujiang_empty_words"));
    chooser->setConfirmCallFunc(*this, [this](const CardArray& chosen) { receivedBedieHorseReplaced(chosen); });
    // A negative figure becomes 0, because below zero would mean that the server has named no
    // price.
    price_ = std::max(answer["silver"].toInt(), 0);
    hub().pushLayer(chooser);
}

void LLHorseNirvanaLayer::receivedBedieHorseReplaced(const CardArray& chosen) {
    // An empty choice keeps the material that was chosen before.
    if (!chosen.empty() && chosen.front() != material_) material_ = chosen.front();
}

void LLHorseNirvanaLayer::jinjieBtnOnTouched() {
    if (!target_) return LLTools::showAlertBar("大哥,请先选择坐骑");
    if (!material_) return LLTools::showAlertBar("大哥,请先选择祭品或培养丹");
    const bool isOblation = isHorse(material_);
    // Compared by package id and not by pointer: horseMaterials makes new card objects, so the
    // same horse could be here twice as two objects. Pills are exempt, as their ids are numbered
    // apart.
    if (isOblation && material_->getIdInPackage() == target_->getIdInPackage()) {
        return LLTools::showAlertBar("大哥,出错啦");
    }
    // Having exactly the price is enough.
    if (player().getCopper() < price()) return LLTools::showAlertBar("大哥,银币不足");
    // The material and the pill count are captured by value, so the answer settles what was sent
    // even if the fields have changed by then. The RefPtr also keeps the card alive until that
    // moment.
    server_.call("mountadvanced", {{"target", target_->getIdInPackage()}})
        .with({isOblation ? "oblation" : "item", material_->getIdInPackage()})
        // A success without the new stage is a failure: taken as 0, it would strip the horse of its stages.
        .needs({"round"})
        .then([this, used = material_, pills = pillCount_](LLJson answer) { successJinjie(answer, used, pills); });
}

void LLHorseNirvanaLayer::successJinjie(const LLJson& answer, RefPtr<LLBaseCardData> used, int pills) {
    // Kept within 0 and 10, the range that the pips and the preview work with.
    target_->setRound(std::clamp(answer["round"].toInt(), 0, growth::kHighestHorseRound));
    target_->setRoundPercent(static_cast<float>(answer["roundrate"].toDouble()));
    if (isHorse(used)) {
        // Removed by id, since the material is an object made from the answer and not the bag's
        // own.
        bag().removeCard(used->getIdInPackage());
    } else if (used) {
        // A pill is an item, which the bag keeps apart from the cards: removing its package id from the bag would
        // remove the card that has the same number. A used-up pill leaves with the next item list.
        used->setNum(std::max(used->getNum() - pills, 0));
        player().setShouldReloadItems(true);
    }
    // Used up, and the price was for the stage just reached; with -1 the next one comes from the
    // formula until the server names it.
    material_ = nullptr;
    price_ = -1;
    player().setShouldReloadEquipCard(true);
    // No layer is entered here, so the redraw has to be asked for.
    loadData();
}

}  // namespace drel
