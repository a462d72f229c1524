/*
 * Turns a "luggage" object into cards, shows them as rows, and carries out the use of one.
 * initItemData makes the cards, loadData orders them and hands them to the table, and makeRow
 * gives each row its two handlers. A use goes from useBtnClicked through requestUseItem to
 * useItemSuccess, which reports the result and loads the bag that came with the answer. The layer
 * keeps no list besides the table's records, so counts are looked up in what was last shown.
 */
#include "cards/bag/LLItemListLayer.h"

#include <algorithm>

#include "cards/bag/ItemUse.h"
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/detail/LLGiftBriefLayer.h"
#include "cards/detail/LLSkillBriefLayer.h"
#include "cards/rows/EmptyHint.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Lookups.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLGiftCardData.h"
#include "ui/card/CardViews.h"
#include "ui/card/DrawResults.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr float kIconScale = 0.68f;
constexpr float kIconLeft = 10;
constexpr float kSeparatorHeight = 0.55f;  // of the row
constexpr Size kUseButtonSize{116, 64};
constexpr float kUseButtonFontSize = 30;

// In the row: where the guide's hole lies over the first row (260 points below the window's top, 80 from the right),
// the row's top standing at the top bar's foot, 220 below the window's top.
constexpr Point kUseButtonPlace{560, 120};

// One row: icon, name above the separator, description below it, count over the icon's corner, and
// a use button for usable entries. All but the button are laid out in the background picture; the
// button is placed in the row itself, as kUseButtonPlace is measured there.
class LLItemCell : public LLTableViewCell {
public:
    LLItemCell(LLBaseCardData& entry, TapHandler onIcon, TapHandler onUse) {
        setSize(kCardRowSize);
        Sprite* background = ui::picture("common_cellbg.png").centered().in(this);
        const float separatorY = background->height() * kSeparatorHeight;
        const Sprite* separator =
            ui::picture("common_cellline.png").at(background->width() / 2, separatorY).in(background);
        const float separatorHalf = separator->height() / 2;

        // Called twice below, so that the button gets two separate pictures. Holding entry by
        // reference is enough here, for both calls are made before the constructor ends.
        const auto iconPicture = [&entry] { return ui::optionalPicture(entry.getIconName(), "default_icon.png"); };
        LLCellMenu* icon = ui::put(LLCellMenu::create(iconPicture(), iconPicture(), std::move(onIcon)))
                               .noZoom()
                               .with([](LLCellMenu& button) {
                                   button.setSpriteScale(kIconScale);
                                   button.setPlaysSound(true);
                               })
                               .pin(kLeft, kIconLeft)
                               .in(background);
        // The icon's right edge, from which the name, the count and the description are all
        // placed.
        const float textLeft = icon->x() + icon->width() / 2;
        const float textWidth = background->width() - icon->width() - 40;
        const bool usable = entry.getCanUse();

        // A usable entry's name must stop 10 short of the button, whose left edge is at 560 - 58 =
        // 502: with textLeft at 150 it may take 342. Without a button it has the whole text width.
        ui::label(entry.getCardName(), 32, kWhite)
            .fit(usable ? kUseButtonPlace.x - kUseButtonSize.width / 2 - textLeft - 10 : textWidth)
            .anchor(kBottomLeft)
            .at(textLeft, separatorY + separatorHalf)
            .in(background);
        // Ending 14 in from the icon's right edge: starting there, a count of two digits would run into the text.
        ui::label(entry.getNum(), 24, palette::kValue)
            .outline()
            .anchor(kBottomRight)
            .at(textLeft - 14, 22)
            .in(background);
        ui::label(entry.getDesc(), 22, palette::kCaption)
            .box(textWidth, 70)
            .fit(textWidth, 70)
            .anchor(kTopLeft)
            .at(textLeft, separatorY - separatorHalf)
            .in(background);

        // An entry that can't be used gets no button, and its onUse is dropped unused.
        if (!usable) return;
        ui::button("使用", kUseButtonFontSize, kUseButtonSize, std::move(onUse)).at(kUseButtonPlace).in(this);
    }
};

}  // namespace

LLItemListLayer::LLItemListLayer() {
    ui::listScreen(*this, "道具列表");
    table_ = ui::cardTable(ui::cardListArea(), [this](LLBaseCardData* entry) { return makeRow(entry); }).in(this);
    // While the guide runs, the list takes no touches of its own, so that the first row can't be
    // scrolled from under the guide's hole. This is read once, when the layer is built.
    table_->setTouchEnabled(!player().shouldRunGuider());
}

// The handlers given to server_ capture this layer, so its requests are withdrawn when it leaves
// the screen.
void LLItemListLayer::onExit() {
    textureCache().trim();
    server_.withdraw();
    Layer::onExit();
}

void LLItemListLayer::reload(const LLJson& luggage) { loadData(initItemData(luggage), true); }

// Packs come before items, an order that bagOrder keeps within the usable and the unusable
// entries. A pack that can't be created is left out.
CardArray LLItemListLayer::initItemData(const LLJson& luggage) {
    CardArray entries;
    for (LLJson spree : luggage["spree"]) {
        if (auto* pack = drel::create<LLGiftCardData>(spree)) entries.push_back(pack);
    }
    for (LLJson item : luggage["item"]) {
        if (item["tid"].toInt() <= 0) continue;  // no item at all
        LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(item["tid"].toInt(), 1, 0, 0);
        // "tid" says which item it is, "lid" which entry of the bag; the request to use it sends
        // the latter.
        card->setIdInPackage(item["lid"].toInt());
        // A negative count is shown as 0.
        card->setNum(std::max(0, item["num"].toInt()));
        entries.push_back(card);
    }
    return entries;
}

// Both ways of showing go through here, so the usable entries come first in each. fromTop is for a
// newly opened bag; a reload passes false to keep the place the player has scrolled to.
void LLItemListLayer::loadData(CardArray entries, bool fromTop) {
    ui::showEmptyHint(*this, entries.empty(), LLTools::getUItextForKey("baoguo_empty_words"));
    fromTop ? table_->show(bagOrder(std::move(entries))) : table_->refresh(bagOrder(std::move(entries)));
}

// Each handler holds a reference of its own to the entry, which must still exist at the tap,
// whatever has become of the list it came from.
Node* LLItemListLayer::makeRow(LLBaseCardData* entry) {
    return drel::create<LLItemCell>(
        *entry, [this, entry = RefPtr(entry)] { iconBtnOnTouched(entry); },
        [this, entry = RefPtr(entry)] { useBtnClicked(entry); });
}

void LLItemListLayer::requestCards() {
    server_.call("luggage").then([this](LLJson answer) { loadData(initItemData(answer["luggage"]), false); });
}

// Searches backwards through the order shown and doesn't add up: two entries of one id with counts
// 3 and 5, in that order, give 5.
int LLItemListLayer::getNumOfItemById(int cardId) const {
    const auto& entries = table_->records();
    const auto last = std::ranges::find(entries.rbegin(), entries.rend(), cardId, &LLBaseCardData::getCardId);
    return last == entries.rend() ? 0 : (*last)->getNum();
}

void LLItemListLayer::iconBtnOnTouched(LLBaseCardData* entry) {
    if (entry->getCardType() == kCardTypeGift) return showGiftDetail(entry);
    if (entry->getCardType() != kCardTypeItem) return;
    if (LLBaseBriefLayer* popup = LLItemBriefLayer::create(entry)) popup->show();
}

// Some items need another one to open them, and 0 means that none is needed. If the bag shows none
// of the other, a toast names it and no request is sent.
void LLItemListLayer::useBtnClicked(LLBaseCardData* entry) {
    const int related = LLTools::getRelatedItemId(entry->getCardId());
    if (related != 0 && getNumOfItemById(related) == 0) {
        const std::string name = LLCardDataFactory::Instance()->getCardData(related, 1, 0, 0)->getCardName();
        return LLTools::showAlertBar(strf("大哥，需要“%s”才能开启", name));
    }
    requestUseItem(entry);
}

// The handler keeps the used card alive until the answer comes, since the report depends on its id
// and type and the list may have been replaced by then.
void LLItemListLayer::requestUseItem(LLBaseCardData* entry) {
    server_.call("useprops", {{"lid", entry->getIdInPackage()}}).then([this, used = RefPtr(entry)](LLJson answer) {
        useItemSuccess(*used, answer);
    });
}

void LLItemListLayer::useItemSuccess(const LLBaseCardData& used, const LLJson& answer) {
    guide().clearMaskLayer();
    const CardArray obtained = ui::rewardCards(answer["cards"]);
    const UseReport report = reportOfUse(used, obtained);
    // obtained.front() needs no check for drawnCard: reportOfUse returns that kind only when
    // exactly one card was obtained.
    switch (report.kind) {
        case UseReport::toast: LLTools::showAlertBar(report.text); break;
        case UseReport::rewardList: ui::showRewards(obtained); break;
        case UseReport::drawnCard: LLBuyCardRetLayer::create(obtained.front(), false)->show(); break;
        case UseReport::nothing: break;
    }

    // Set after every use, whatever it gave, so that the equipment and general lists don't go on
    // showing cards from before it.
    player().setShouldReloadEquipCard(true);
    player().setShouldReloadRoleCard(true);
    loadData(initItemData(answer["luggage"]), false);
}

}  // namespace drel
