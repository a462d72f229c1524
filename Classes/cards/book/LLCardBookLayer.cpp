/*
 * Lays out a header with a strip of category buttons above a table of card rows, and fills the
 * table for whichever category is tapped. A tap moves the highlight and calls reloadData, which
 * takes that category's cards from the catalogue, cuts them into slices and gives these to the
 * table; the table's callback then hands a slice to fillRow. A button is known only by its index,
 * which is looked up in CardBook::kCategories, so pictures and categories must keep the same
 * order. fillRow reads book_ without making it, so reloadData has to come first.
 */
#include "cards/book/LLCardBookLayer.h"

#include "cards/detail/LLBriefLayerFactory.h"
#include "core/data/LLXMLReader.h"
#include "engine/picture/TextureCache.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

// The size comes from kCategories, so a category added there without a picture here still compiles
// and leaves a null name at the end.
constexpr std::array<const char*, CardBook::kCategories.size()> kCategoryPictures{
    "book_shubtn.png", "book_weibtn.png", "book_wubtn.png",  "book_jinbtn.png", "book_qunbtn.png",
    "book_legbtn.png", "book_weabtn.png", "book_armbtn.png", "book_decbtn.png", "book_horbtn.png",
};

constexpr float kHeaderHeight = 140;
constexpr float kHeaderTop = 24;  // below the window's top, where the notices run
// 100, not 70: at 70 the hub's tab bar would hide the lowest row's names.
constexpr float kTableBottom = 100;
// 35 in, not 15: from 15 the first category (104 wide, from 20) would run 16 under the left arrow (36 wide).
constexpr Rect kStrip{35, 25, 570, 108};
// A button is 104 wide, so 10 stay free between neighbours.
constexpr float kCategoryPitch = 114;

constexpr int kPerRow = 4;
constexpr Size kRowSize{640, 190};
// The four icons of a row are centred at 72, 228, 384 and 540.
constexpr float kFirstEntryX = 72;
constexpr float kEntryPitch = 156;
constexpr float kEntryY = 110;
constexpr float kNameY = 20;
constexpr float kIconScale = 0.75f;
constexpr Color kNeverOwned{100, 100, 100};

// The centre of a button within the group: index 0 gives 57, index 9 gives 1083 of the 1140 that
// ten buttons take.
Point categoryPlace(int index) { return {kCategoryPitch / 2 + kCategoryPitch * static_cast<float>(index), 57}; }

}  // namespace

LLCardBookLayer::LLCardBookLayer(const LLJson& answer) : owned_(answer["content"]) {
    const Size window = winSize();
    LLTools::addLayerBg("common_campbg.png", this);

    auto* header = ui::panel("nav_playinfo_bg.png", {640, kHeaderHeight})
                       .anchor(kTop)
                       .at(window.width / 2, window.height - kHeaderTop)
                       .in(this);
    ui::picture("book_arrow.png").pin(kLeft, 0).in(header);
    ui::picture("book_arrow.png").flipX().pin(kRight, 0).in(header);

    auto* strip = ui::scrollView(kStrip, LLScrollViewDirection::horizontal).in(header);
    Node* buttons = ui::group({kCategoryPitch * CardBook::kCategories.size(), kStrip.height});
    for (int index = 0; const char* picture : kCategoryPictures) {
        // The handler copies the index, because the loop goes on counting after the button is
        // made.
        ui::pictureButton(picture, picture, [this, index] { iconBtnOnTouched(index); })
            .at(categoryPlace(index))
            .in(buttons);
        ++index;
    }
    // In the same group as the buttons, so that it scrolls along with them.
    highlight_ = ui::picture("act_icon_h.png").at(categoryPlace(0)).in(buttons);
    strip->setContentSize(buttons->size());
    strip->addChild(buttons);
    strip->scrollToStart();

    // The height comes to the window's less 264, which puts the table's top at the header's lower
    // edge: in a window 960 high it is 696, from 100 up to 796, and 960 - 24 - 140 is 796 too.
    const Rect area{(window.width - kRowSize.width) / 2 + 10, kTableBottom, kRowSize.width,
                    window.height - kHeaderHeight - 70 - kHeaderTop - (kTableBottom - 70)};
    table_ = ui::table<Slice>(area, kRowSize, [this](LLTableViewCell& row, const Slice& slice) {
                 fillRow(row, slice);
             }).in(this);
}

const CardBook& LLCardBookLayer::catalogue() {
    if (!book_)
        book_.emplace(LLCardDataFactory::Instance()->getAllCardInfo(), LLXMLReader::readValidCardTextId(), owned_);
    return *book_;
}

void LLCardBookLayer::onEnter() {
    Layer::onEnter();
    hub().showPlayerInfo(false);
    // Fills the table for the first time, and goes back to the first category whenever the screen
    // is entered again.
    iconBtnOnTouched(0);
}

void LLCardBookLayer::onExit() {
    hub().showPlayerInfo(true);
    textureCache().trim();
    Layer::onExit();
}

void LLCardBookLayer::iconBtnOnTouched(int index) {
    highlight_->setPosition(categoryPlace(index));
    reloadData(CardBook::kCategories[index]);
}

void LLCardBookLayer::reloadData(eCardSubType subType) {
    shown_ = subType;
    const CardArray& cards = catalogue().cardsOf(subType);
    std::vector<Slice> rows;
    for (size_t first = 0; first < cards.size(); first += kPerRow) {
        // The last slice takes what is left: 10 cards give rows of 4, 4 and 2. A category without
        // cards gives no rows.
        rows.emplace_back(cards.begin() + first, cards.begin() + std::min(first + kPerRow, cards.size()));
    }
    table_->show(std::move(rows));
}

void LLCardBookLayer::fillRow(LLTableViewCell& row, const Slice& slice) const {
    for (size_t index = 0; index < slice.size(); ++index) {
        LLBaseCardData* card = slice[index];
        const float x = kFirstEntryX + kEntryPitch * static_cast<float>(index);
        const Color tint = book_->owns(card->getCardId()) ? kWhite : kNeverOwned;
        // The handler keeps the id and not the card, and makes a new card for the details at each
        // tap.
        auto* button = ui::put(LLCellMenu::create(ui::cardIcon(card).color(tint), ui::cardIcon(card).color(tint),
                                                  [id = card->getCardId()] { showCardDetail(makeCard(id)); }))
                           .noZoom()
                           .with([](LLCellMenu& entry) {
                               entry.setSpriteScale(kIconScale);
                               entry.setPlaysSound(true);
                           })
                           .at(x, kEntryY)
                           .in(row);
        button->setTag(card->getCardId());
        // A name wider than the pitch would run into its neighbour's.
        ui::label(card->getCardName(), 24, palette::kCaption).fit(kEntryPitch - 6).at(x, kNameY).in(row);
    }
}

}  // namespace drel
