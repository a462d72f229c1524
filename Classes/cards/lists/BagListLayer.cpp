/*
 * Lists the player's cards of one kind beside a tab with their pieces, and shows the card count
 * against the bag's capacity. Each tab first requests its data; showTab then marks the tab and
 * swaps the content when the data is there, so the old content stays until then. Both tabs share
 * cardCount_: reloadList sets it from the bag, and a card composed from pieces raises it.
 */
#include "cards/lists/BagListLayer.h"

#include "cards/lists/LLBreakPointLayer.h"
#include "cards/rows/CardTable.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLPackage.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {

BagListLayer::BagListLayer(const Kind& kind, std::string failureText) : kind_(kind), server_(std::move(failureText)) {
    ui::TopBar* bar = ui::listScreen(*this);
    tabs_ = bar->addTabs({std::string(kind.tabPicture), "piece_textpic.png"}, {});
    for (Tab tab : {kCardsTab, kPiecesTab}) tabs_->tab(tab)->setTarget([this, tab] { tabOnTouched(tab); });

    capacity_ = ui::label("0/0", 24, palette::kValue);
    ui::row({capacity_, ui::pictureButton("common_add.png", [this] { enlargeBtnOnTouched(); })}).after(tabs_, 20);
    container_ = ui::group(winSize()).in(this);
    // A larger bag changes the capacity alone, so the rows need no reload.
    prompts_.onBagEnlarged([this] { refreshCapacity(); });
}

// Asks for the cards even if the pieces were on show when the screen was left.
void BagListLayer::onEnter() {
    Layer::onEnter();
    requestCardList();
}

// server_ carries the piece request, whose answer would fill the container, so it is withdrawn on
// leaving.
void BagListLayer::onExit() {
    textureCache().trim();
    server_.withdraw();
    Layer::onExit();
}

void BagListLayer::tabOnTouched(Tab tab) {
    // A tap on the tab already open does nothing, unless this kind uses it as a reload.
    if (tab == tabs_->selectedIndex() && !kind_.selectedTabReloads) return;
    tab == kCardsTab ? requestCardList() : requestPieces();
}

void BagListLayer::requestCardList() {
    LLPackage* bag = player().getPackage();
    if (!bag) return;
    if (holdsGenerals()) {
        bag->getRolePackageDataFromService(*this, [this] { reloadList(); });
    } else {
        bag->getEquipPackageDataFromService(*this, [this] { reloadList(); });
    }
}

void BagListLayer::reloadList() {
    CardArray rows = inListOrder(player().getPackage()->cardArrayByType(kind_.type));
    // Counted before the header row goes in: 12 cards give 13 rows but a count of 12.
    cardCount_ = static_cast<int>(rows.size());
    refreshCapacity();

    // The header is the row without a card.
    if (!rows.empty()) rows.insert(rows.begin(), nullptr);
    ui::CardTable* table = ui::cardTable(
        ui::cardListArea(), [this](LLBaseCardData* card) { return card ? makeRow(card) : makeHeaderRow(); });
    table->show(std::move(rows));
    // The table takes no touches while the guide runs.
    table->setTouchEnabled(!player().shouldRunGuider());
    showTab(kCardsTab, table);
}

Node* BagListLayer::makeHeaderRow() {
    Node* row = ui::group(kCardRowSize);
    Sprite* background = ui::picture("common_cellbg.png").centered().in(row);
    Sprite* frame = ui::picture("common_blackframe.png").pin(kLeft, 20).in(background);
    ui::label(kind_.decomposeHint, 20, palette::kHint).box(frame->width() - 60).pin(kLeft, 20).in(frame);
    ui::button("分解", 36, {}, [this] { breakdownBtnOnTouched(); }).after(frame, 10);  // as large as its picture
    return row;
}

void BagListLayer::requestPieces() {
    server_.call("cardpiecelist", {{"type", kind_.type}})
        .then([this](LLJson answer) { successGetPieces(answer); })
        .onFailure([this] {
            // While the guide runs, a failed piece request leads back to the cards; otherwise the
            // present tab stays.
            if (player().shouldRunGuider()) requestCardList();
        });
}

void BagListLayer::successGetPieces(const LLJson& answer) {
    // Raises the count by one without fetching the bag again. A card of another type belongs to a
    // different list and is not counted.
    const auto countComposed = [this](LLBaseCardData* card) {
        if (card->getCardType() != kind_.type) return;
        ++cardCount_;
        refreshCapacity();
    };
    showTab(kPiecesTab, LLBreakPointLayer::create(answer, {*this, countComposed}));
}

// The container holds one content at a time, so the former list is removed before the new one goes
// in.
void BagListLayer::showTab(Tab tab, Node* content) {
    tabs_->select(tab);
    container_->removeAllChildren();
    container_->addChild(content);
}

void BagListLayer::refreshCapacity() {
    const LLPackage* bag = player().getPackage();
    const int capacity = holdsGenerals() ? bag->getRoleCapacity() : bag->getEquipCapacity();
    capacity_->setText(strf("%d / %d", cardCount_, capacity));
    // A full bag is not yet marked: 50 of 50 keeps the normal colour, 51 of 50 turns red.
    capacity_->setColor(cardCount_ > capacity ? palette::kRed : palette::kValue);
}

void BagListLayer::enlargeBtnOnTouched() {
    holdsGenerals() ? prompts_.showRoleBagEnlargeAlert() : prompts_.showEquipBagEnlargeAlert();
}

}  // namespace drel
