/*
 * Lets the player tick the generals to offer up and sends the choice back as a notice. On entry
 * the general bag is used as it is or fetched first; loadData then builds the rows and the ticks,
 * mayChoose guards each further tick, and confirming posts the package ids and closes the picker.
 * The target, the cards handed in and the cap are read in loadData, so they must be set before the
 * layer enters. The prices and choices come from the growth functions, while cardsOfNotice serves
 * the receivers of such notices.
 */
#include "cards/growth/general/LLCardUseChooseLayer.h"

#include "cards/growth/general/GeneralGrowth.h"
#include "core/LLJson.h"
#include "core/data/UiText.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// While the guide runs, the player sees only the rows that it points at.
constexpr int kGuidedRows = 2;
constexpr int kConnectSeconds = 5;

}  // namespace

// Reads package ids separated by commas, in their order. From "12,7,40" with no card 7 in the bag
// come cards 12 and 40. Empty text gives no cards, and a comma at the end adds none.
CardArray cardsOfNotice(const Notice& notice) {
    CardArray cards;
    const LLPackage* bag = player().getPackage();
    if (!bag) return cards;
    std::string_view rest = notice.text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (LLBaseCardData* card = bag->cardByPid(leadingInt(rest.substr(0, comma)))) cards.push_back(card);
        rest = comma == rest.npos ? std::string_view() : rest.substr(comma + 1);
    }
    return cards;
}

LLCardMixCell::LLCardMixCell(LLBaseCardData* card, int offered) : LLCardChooseCellRole(card) {
    const Sprite* exp = ui::picture("exp.png").scale(0.88).at(width() * 0.5f + 54, 50).in(this);
    ui::label(offered, 22, palette::kValue).after(exp, 0);
}

LLCardUseChooseLayer::LLCardUseChooseLayer() {
    ui::TopBar* bar = ui::listScreen(*this, "选择武将");
    bar->title()->setFontSize(34);
    ui::button("确 定", 32, {146, 66}, [this] { confirmBtnOnTouched(); }).pin(kRight, 10).tag(200).z(1).in(bar);
    addTable(ui::cardListArea());
}

// The bag is fetched if the player's data is marked as out of date; otherwise the rows are built
// at once.
void LLCardUseChooseLayer::onEnter() { player().getShouldReloadRoleCard() ? requestRoleCardList() : loadData(); }

// Its own ask for the general bag: it waits 5 seconds to connect, and the shared request keeps that. A lost answer
// leaves the picker without rows, except in the guide, which asks again until the bag comes.
void LLCardUseChooseLayer::requestRoleCardList() {
    server_.call("bag", {{"type", kCardTypeRole}})
        .connectTimeout(kConnectSeconds)
        .then([this](LLJson answer) {
            // The rows are built only if initRoleCards accepts the answer.
            if (LLGameManager::initRoleCards(answer["bag"])) loadData();
        })
        .onFailure([this] {
            if (player().shouldRunGuider()) requestRoleCardList();
        });
}

void LLCardUseChooseLayer::onExit() { textureCache().trim(); }

unsigned LLCardUseChooseLayer::offeredExp() const { return growth::offeredExp(selection_); }

// Without a target there is no price to work out, so the cost is 0.
unsigned LLCardUseChooseLayer::silverCost() const {
    return target_ ? growth::silverForOfferings(static_cast<int>(selection_.size()), *target_) : 0;
}

void LLCardUseChooseLayer::loadData() {
    // The candidates must be ready before the selection, which is drawn from them.
    candidates_ = growth::pickerCandidates(player().getPackage()->unEquipCardsByType(kCardTypeRole), target_);
    selection_ = growth::pickerPreselection(target_, candidates_, handedIn_, player().getCopper(), cap_,
                                            player().shouldRunGuider());
    showTalkLayerWhenEmpty("selxianjicard_empty_words");
    showFromTop();
}

LLCardChooseCellNew* LLCardUseChooseLayer::makeRow(LLBaseCardData* card) {
    const auto* role = card->as<LLRoleCardData>();
    // A card that isn't a general shows 0 experience.
    return drel::create<LLCardMixCell>(card, role ? role->offerExp() : 0);
}

// This limits the rows alone; the preselection has already been made from the full list. As
// scarecrows come first among the candidates, they are the first to fill the two rows.
CardArray LLCardUseChooseLayer::shownCards() const {
    if (!player().shouldRunGuider() || std::ssize(candidates_) <= kGuidedRows) return candidates_;
    return CardArray(candidates_.begin(), candidates_.begin() + kGuidedRows);
}

bool LLCardUseChooseLayer::mayChoose(const LLCardChooseCellNew&) {
    if (std::ssize(selection_) >= growth::kMostOfferings) {
        LLTools::showAlertBar(strf("只能选择%d个武将", growth::kMostOfferings));
        return false;
    }
    // Looks at what is already chosen, not at the new card. With a cap of 100 and 80 chosen, a
    // card worth 50 may still be added; at 130 the next is refused.
    if (offeredExp() >= cap_) {
        LLTools::showAlertBar("当前所选经验已达等级上限");
        return false;
    }
    // The price is for the selection with the new card in it, so the player can't tick more than
    // the silver covers.
    const int count = static_cast<int>(selection_.size()) + 1;
    if (target_ &&
        growth::silverForOfferings(count, *target_) > static_cast<unsigned>(std::max(player().getCopper(), 0))) {
        LLTools::showAlertBar("银币不足");
        return false;
    }
    return true;
}

void LLCardUseChooseLayer::confirmBtnOnTouched() {
    // Special cards need a second consent. The refusing button carries no action, so nothing is
    // handed back.
    if (!LLCardPicker::containSpecialCardWhenXianji(selection_)) return handBack();
    ui::messageBox(*this, ui::kKindReminder, LLTools::getUItextForKey("xianji_warning"),
                   {{"不 要"}, {"要", [this] { handBack(); }}});
}

void LLCardUseChooseLayer::handBack() {
    // Posted before the pop, while this layer and its selection are still there to be read.
    notices().post(kNoticeOfferingsChosen, {joinPackageIds(selection_)});
    hub().popLayer();
}

}  // namespace drel
