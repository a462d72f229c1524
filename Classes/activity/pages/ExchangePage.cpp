/*
 * Builds the exchange rows, lets the player fill their slots with cards, and trades a filled row
 * on the server. The page keeps needs_, haves_ and cells_ in step by row number, and a cell's tag
 * is that number, so a touch leads back to its row. A touched slot goes through the bag's data and
 * the card chooser to replaceCard(), which stores the card in haves_ and has the cell test itself
 * again. A successful exchange first takes the traded cards and items off the local holdings, then
 * rebuilds every row with reload().
 */
#include "activity/pages/ExchangePage.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLCardPicker.h"
#include "model/card/LLPackage.h"
#include "model/card/LLRandCardData.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kCellSize{600, 220};
constexpr float kIconScale = 0.5f;
constexpr int kSilverId = 21000;
constexpr int kGoldId = 21001;

// Holds the place of a card not yet chosen, so that a row's haves stay as long as its needs and
// one slot number serves both. isEmptySlot() knows it by the unknown type together with the count
// of 0.
LLBaseCardData* emptySlot() {
    auto* card = drel::create<LLRandCardData>();
    card->setCardType(kCardTypeUnknown);
    card->setNum(0);
    return card;
}

// The card that a rule asks for, or null for a rule of another type.
LLBaseCardData* needOf(const LLJson& rule) {
    // Type 1 asks for one particular card by its tid, type 2 for a hero and type 3 for a piece of
    // equipment of a given star.
    const int type = rule["type"].toInt();
    if (type == 1) {
        LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(rule["tid"].toInt(), 1, 0, 0);
        if (card) card->setNum(rule["num"].toInt());
        return card;
    }
    // reload() skips a null need and the slots close up: rules of types 1, 9 and 2 give slots 0
    // and 1.
    if (type != 2 && type != 3) return nullptr;
    auto* card = drel::create<LLRandCardData>();
    card->setCardType(type == 2 ? kCardTypeRandomRole : kCardTypeRandomEquip);
    card->setStar(rule["rand"].toInt());
    // A negative subtype becomes 0, which fits() takes as no demand on the subtype.
    card->setCardSubType(static_cast<eCardSubType>(std::max(rule["subtype"].toInt(), 0)));
    card->setLevel(rule["lv"].toInt());
    // A slot takes a single chosen card, so a need of this kind is always for one.
    card->setNum(1);
    return card;
}

bool isHeroNeed(const LLBaseCardData& need) {
    return need.getCardType() == kCardTypeRole || need.getCardType() == kCardTypeRandomRole;
}
bool isEquipNeed(const LLBaseCardData& need) {
    return need.getCardType() == kCardTypeEquip || need.getCardType() == kCardTypeRandomEquip;
}

}  // namespace

// The row.

bool LLActivity_2_Cell::isEmptySlot(const LLBaseCardData& card) {
    // Both tests are needed: an item that the player has none of also counts 0, but it has a known
    // type and must still show as 0/5.
    return card.getCardType() == kCardTypeUnknown && card.getNum() == 0;
}

// The level is a minimum but the star must match exactly: a need of level 10 and star 4 takes a
// card of level 12 and star 4, not one of star 5.
bool LLActivity_2_Cell::fits(const LLBaseCardData& need, const LLBaseCardData& have) {
    if (isEmptySlot(have)) return false;
    const bool enough =
        have.getLevel() >= need.getLevel() && have.getStar() == need.getStar() && have.getNum() >= need.getNum();
    // Whether the card is a hero or equipment is not compared here. showCanChooseCards() sees to
    // that by asking the bag for the right kind.
    if (need.getCardType() == kCardTypeRandomRole || need.getCardType() == kCardTypeRandomEquip) {
        return enough && (need.getCardSubType() == 0 || have.getCardSubType() == need.getCardSubType());
    }
    return enough && have.getCardId() == need.getCardId();
}

// loadData() must come after this, since it writes to the slots and labels made here. The counts
// are fixed at this point, so a row whose count changes has to be built anew.
bool LLActivity_2_Cell::init(const CardArray& needs, LLBaseCardData* reward, LLScrollView* list, LLActivity_2_new* page,
                             int eid, int times, int totalTimes) {
    page_ = page;
    needs_ = needs;
    eid_ = eid;
    times_ = times;
    totalTimes_ = totalTimes;
    // With 2 of 3 exchanges used the row is open (1), with 3 of 3 it is finished (0). A finished
    // row has its slot and exchange buttons disabled.
    state_ = times < totalTimes ? 1 : 0;
    setPicture("act_c9_bg1.png");
    setSize(kCellSize);
    ui::label(strf("兑换次数 (%d/%d)", times, totalTimes), 28, palette::kCaption)
        .anchor(kTopLeft)
        .at(20, kCellSize.height - 12)
        .in(this);

    const float iconSize = 200 * kIconScale;
    const float y = 112;
    float x = 20;
    for (int slot = 0; slot < static_cast<int>(needs.size()); ++slot) {
        // The handler runs long after this loop, so it captures its own reference to the need and
        // a copy of the slot number. The row number is read from tag() at the touch.
        RefPtr<LLBaseCardData> need = needs[slot];
        auto* icon =
            ui::cardButton(need, kIconScale, [this, need, slot] { page_->sourceBtnOnTouced(need, tag(), slot); })
                .enabled(state_ == 1)
                .tag(slot)
                .anchor(kLeft)
                .at(x, y)
                .in(this);
        icon->setTargetScrollView(list);
        // Slots stand 128 apart: past 110 a name shrinks, clear of the next slot's name.
        auto* name = ui::label(need->getCardName(), 20).fit(iconSize + 10).at(x + iconSize / 2, y - 64).in(this);
        // The 0 stands until loadData() finds something in the slot.
        auto* count = ui::label(strf("0/%d", need->getNum()), 20).at(x + iconSize / 2, y - 86).in(this);
        slots_.push_back({icon, name, count});
        // The last need is followed by the equals sign, the others by a plus, and the reward goes
        // where the next slot would have begun.
        const bool last = slot + 1 == static_cast<int>(needs.size());
        auto* sign =
            ui::picture(last ? "act_2_denghao.png" : "act_2_jiahao.png").anchor(kLeft).at(x + iconSize - 8, y).in(this);
        // Slot 0 at 20 puts its sign at 20 + 100 - 8 = 112. A sign 44 wide then puts slot 1 at 112
        // + 44 - 8 = 148, which is the step of 128.
        x = sign->x() + sign->width() - 8;
    }
    RefPtr<LLBaseCardData> shown = reward;
    ui::cardButton(reward, kIconScale, [this, shown] { page_->targetBtnOnTouched(shown); })
        .anchor(kLeft)
        .at(x, y)
        .in(this)
        ->setTargetScrollView(list);
    // The reward is null when the factory gives no card for its tid. The row then shows an empty
    // name and x0, and targetBtnOnTouched() ignores the touch.
    rewardName_ =
        ui::label(reward ? reward->getCardName() : "", 20).fit(iconSize + 10).at(x + iconSize / 2, y - 64).in(this);
    rewardCount_ = ui::label(strf("x%d", reward ? reward->getNum() : 0), 20).at(x + iconSize / 2, y - 86).in(this);
    // At the right edge, 14 points in: at the edge itself it would cover the row's gold border and its corner studs.
    exchange_ = ui::pictureButton("act_2_exchange.png", [this] { page_->exchangeBtnOnTouched(*this); })
                    .enabled(state_ == 1)
                    .tag(eid)
                    .pin(kRight, 14)
                    .in(this);
    exchange_->setDisabledImage(ui::picture("act_2_exchanged.png"));
    exchange_->setTargetScrollView(list);
    return true;
}

// Shows what has been supplied and works out anew whether the row can be exchanged. A finished row
// returns at once, so its fit_ stays false.
void LLActivity_2_Cell::loadData(const CardArray& haves) {
    if (state_ != 1) return;
    // A row without slots starts as unfit. Starting from true, the loop would have nothing to
    // object to and the row would count as ready.
    fit_ = !slots_.empty();
    for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot) {
        // A slot beyond the end of haves counts as unfilled and makes the row unfit.
        LLBaseCardData* have = slot < static_cast<int>(haves.size()) ? haves[slot].get() : nullptr;
        const bool slotFits = have && fits(*needs_[slot], *have);
        fit_ = fit_ && slotFits;
        // Something supplied is shown even if it falls short: 3 items for a need of 5 read 3/5 in
        // white, and the row stays unfit. An empty slot keeps the picture of the need.
        if (have && !isEmptySlot(*have)) {
            slots_[slot].icon->setNormalImage(ui::cardIcon(have).scale(kIconScale));
            slots_[slot].icon->setSelectedImage(ui::cardIcon(have).scale(kIconScale).color(palette::kPressed));
            slots_[slot].count->setText(strf("%d/%d", have->getNum(), needs_[slot]->getNum()));
        }
        const Color color = slotFits ? palette::kGreen : kWhite;
        slots_[slot].name->setColor(color);
        slots_[slot].count->setColor(color);
    }
    rewardName_->setColor(fit_ ? palette::kGreen : kWhite);
    rewardCount_->setColor(fit_ ? palette::kGreen : kWhite);
}

// The page.

int LLActivity_2_new::holding(int itemId) const {
    // These two are asked of the player each time, while other items come from items_, the page's
    // own list. An item missing there counts as 0.
    if (itemId == kSilverId) return player().getCopper();
    if (itemId == kGoldId) return player().getGold();
    for (LLJson item : LLJson(items_)) {
        if (item["tid"].toInt() == itemId) return item["num"].toInt();
    }
    return 0;
}

bool LLActivity_2_new::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    // The call names the base class because this class's own reload() fills list_, which does not
    // exist yet.
    LLActivity::reload();
    const LLJson slice = view();
    // The holdings are read here and not in reload(), so what successGetExchange() takes off them
    // survives the rebuilding of the rows.
    items_ = slice["luggage"]["item"].value();
    ui::picture("act_bg2.png").at(pageCentre()).in(this);
    const std::string description = slice["des"].toText();
    const std::string duration = slice["duration"].toText();
    auto* text =
        ui::column({ui::label(description, 28, palette::kSand).box(560).get(), ui::label(duration, 28).box(560).get()},
                   6)
            .get();
    // The panel is measured for both texts a size larger than they are drawn.
    const auto measured = [](const std::string& shown) { return ui::label(shown, 30).box(560).get()->height(); };
    auto* panel =
        ui::panel("act_c9_bg1.png", {600, measured(description) + measured(duration) + 20}).anchor(kTop).in(this);
    panel->setPosition({winSize().width / 2, pageTop()});
    ui::put(text).anchor(kTopLeft).at(20, panel->height() - 10).in(panel);
    panel_ = panel;
    // With both texts empty the panel is hidden, but its place and height still decide where the
    // list begins.
    panel->setVisible(!description.empty() || !duration.empty());
    // Up from the hub's bottom bar, 100 high, not from 90, where it would cover the lowest row's last 10 points.
    list_ = ui::scrollView(ui::listAreaUpTo(panel->y() - panel->height() - 10, 600)).in(this);
    list_->showRestingRowsClearOfCorner();
    return true;
}

// Rebuilds every row from the slice, which also empties the slots the player had filled in all
// rows. Without a content array it returns early and leaves the present rows standing.
void LLActivity_2_new::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    if (slice.isNull() || !slice["content"].isArray()) return;
    // The bag's data or a chosen card may arrive after the rows were rebuilt. With the touched row
    // back at -1, showCanChooseCards() and replaceCard() then do nothing.
    touchedRow_ = -1;
    touchedSlot_ = -1;
    touchedNeed_ = nullptr;
    clearVector();
    for (LLJson row : slice["content"]) {
        CardArray needs;
        CardArray haves;
        for (LLJson rule : row["rules"]) {
            RefPtr<LLBaseCardData> need = needOf(rule);
            if (!need) continue;
            needs.push_back(need);
            // Items need no choosing: the slot is filled from the holdings, up to the need. For a
            // need of 5, holding 3 gives 3 and holding 8 gives 5. The same number is taken off
            // after the exchange.
            if (need->getCardType() == kCardTypeItem) {
                LLBaseCardData* have = LLCardDataFactory::Instance()->getCardData(need->getCardId(), 1, 0, 0);
                have->setNum(std::min(need->getNum(), holding(need->getCardId())));
                haves.push_back(have);
            } else {
                haves.push_back(emptySlot());
            }
        }
        // A row is added even if none of its rules gave a need, so that row numbers still match
        // the places in the content array.
        needs_.push_back(std::move(needs));
        haves_.push_back(std::move(haves));
    }
    addCellsToTable();
}

// The three lists share their row numbers and must be emptied together.
void LLActivity_2_new::clearVector() {
    needs_.clear();
    haves_.clear();
    cells_.clear();
}

void LLActivity_2_new::addCellsToTable() {
    std::vector<Node*> rows;
    int index = 0;
    for (LLJson row : view()["content"]) {
        if (index >= static_cast<int>(needs_.size())) break;
        LLBaseCardData* reward = LLCardDataFactory::Instance()->getCardData(row["reward"]["tid"].toInt(), 1, 0, 0);
        if (reward) reward->setNum(row["reward"]["num"].toInt());
        auto* cell = drel::create<LLActivity_2_Cell>();
        // This tag comes back as the row in sourceBtnOnTouced() and exchangeBtnOnTouched(), so it
        // has to equal the index into haves_.
        cell->setTag(index);
        cell->init(needs_[index], reward, list_, this, row["eid"].toInt(), row["times"].toInt(),
                   row["totaltimes"].toInt());
        cell->loadData(haves_[index]);
        cells_.push_back(cell);
        rows.push_back(cell);
        ++index;
    }
    ui::stackFromTop(*list_, rows, ui::afterEach(20));
}

// Remembers the touched slot, because the chooser opens only once the bag's data has come. An item
// need matches neither branch: its slot is filled by reload().
void LLActivity_2_new::sourceBtnOnTouced(LLBaseCardData* need, int row, int slot) {
    touchedRow_ = row;
    touchedSlot_ = slot;
    touchedNeed_ = need;
    if (!need) return;
    LLPackage& bag = *player().getPackage();
    if (isHeroNeed(*need)) {
        bag.getRolePackageDataFromService(*this, [this] { showCanChooseCards(); });
    } else if (isEquipNeed(*need)) {
        bag.getEquipPackageDataFromService(*this, [this] { showCanChooseCards(); });
    }
}

void LLActivity_2_new::showCanChooseCards() {
    if (!touchedNeed_ || touchedRow_ < 0 || touchedRow_ >= static_cast<int>(haves_.size())) return;
    const LLBaseCardData& need = *touchedNeed_;
    const LLPackage& bag = *player().getPackage();
    CardArray cards;
    switch (need.getCardType()) {
        case kCardTypeRole:
        case kCardTypeEquip: cards = bag.unEquipCardByCardid(need.getCardId()); break;
        case kCardTypeRandomRole:
        case kCardTypeRandomEquip:
            // The random types occur only in needs, so they are turned into the plain type that
            // the bag is asked for.
            cards = bag.unEquipCardsBy(need.getCardType() == kCardTypeRandomRole ? kCardTypeRole : kCardTypeEquip,
                                       need.getCardSubType(), need.getStar());
            // Only these lists mix card ids. The cards for a particular need all share one id and
            // have no order to sort by.
            LLCardPicker::sortCardByCardId(cards, kSortedOrderDescending);
            break;
        default: return;
    }
    const CardArray& supplied = haves_[touchedRow_];
    // A card already in a slot of this row is left out, or one card could fill two slots. Other
    // rows are not looked at: they may hold the same card, since a successful exchange empties all
    // slots.
    std::erase_if(cards, [&](const RefPtr<LLBaseCardData>& card) {
        return !card || LLCardPicker::isDaocaoren(card) || LLCardPicker::isFushang(card) ||
               LLCardPicker::isNirvanaNamesake(card) || card->getLevel() < need.getLevel() ||
               std::ranges::any_of(supplied, [&](const RefPtr<LLBaseCardData>& have) {
                   return have && !LLActivity_2_Cell::isEmptySlot(*have) &&
                          have->getIdInPackage() == card->getIdInPackage();
               });
    });
    if (cards.empty()) {
        LLTools::showAlertBar("大哥,尚未拥有符合条件的卡牌");
        return;
    }
    screens().chooseCard(std::move(cards), isHeroNeed(need) ? "选择武将" : "选择装备", [this](LLBaseCardData* chosen) {
        if (chosen) replaceCard({chosen});
        return true;
    });
}

// Puts the first card of the selection into the touched slot and lets the cell test the row again,
// so colours and readiness follow at once.
void LLActivity_2_new::replaceCard(const CardArray& selection) {
    if (selection.empty() || touchedRow_ < 0 || touchedRow_ >= static_cast<int>(haves_.size())) return;
    CardArray& haves = haves_[touchedRow_];
    if (touchedSlot_ < 0 || touchedSlot_ >= static_cast<int>(haves.size())) return;
    haves[touchedSlot_] = selection.front();
    if (touchedRow_ < static_cast<int>(cells_.size())) cells_[touchedRow_]->loadData(haves);
}

void LLActivity_2_new::targetBtnOnTouched(LLBaseCardData* reward) {
    if (!reward) return;
    const eCardType type = reward->getCardType();
    if (type == kCardTypeRole || type == kCardTypeEquip || type == kCardTypeItem)
        screens().showCardDetail(reward, nullptr);
}

void LLActivity_2_new::exchangeBtnOnTouched(LLActivity_2_Cell& cell) {
    if (!cell.getIsFit()) {
        LLTools::showAlertBar("兑换条件未满足");
        return;
    }
    // The row is kept apart from touchedRow_, so touching another slot while the request is under
    // way does not change which row is settled.
    exchangingRow_ = cell.tag();
    requestForExchange(cell.getEid());
}

void LLActivity_2_new::requestForExchange(int eid) {
    if (exchangingRow_ < 0 || exchangingRow_ >= static_cast<int>(haves_.size())) return;
    std::string cids;
    for (const RefPtr<LLBaseCardData>& have : haves_[exchangingRow_]) {
        // Only heroes and equipment are sent by their ids: cards 12 and 40 beside an item give
        // "12,40". A row of items alone sends an empty text.
        const eCardType type = have->getCardType();
        if (type != kCardTypeRole && type != kCardTypeEquip) continue;
        if (!cids.empty()) cids += ",";
        cids += std::to_string(have->getIdInPackage());
    }
    server_.call("weekexchange", {{"eid", eid}, {"cids", cids}})
        .failureText(kNetworkFailureNarrowShort)
        .then([this](LLJson answer) { successGetExchange(answer); });
}

// Settles the exchange locally. The traded cards are read from haves_, so this must be finished
// before reload() replaces them.
void LLActivity_2_new::successGetExchange(const LLJson& answer) {
    if (!answer["card"].empty()) ui::showRewards(answer["card"]);
    cardsMayHaveChanged();
    const int row = exchangingRow_;
    if (row < 0 || row >= static_cast<int>(haves_.size())) return;
    LLPackage& bag = *player().getPackage();
    for (const RefPtr<LLBaseCardData>& have : haves_[row]) {
        const eCardType type = have->getCardType();
        if (type == kCardTypeRole || type == kCardTypeEquip) {
            bag.removeCard(have->getIdInPackage());
            continue;
        }
        // The count in haves_ was capped at the need, so it is exactly the price: 12 held with a
        // need of 5 leaves 7.
        for (int index = 0; index < static_cast<int>(items_.size()); ++index) {
            if (Json::Value* item = objectAt(items_, index);
                item && LLJson(*item)["tid"].toInt() == have->getCardId()) {
                (*item)["num"] = LLJson(*item)["num"].toInt() - have->getNum();
            }
        }
    }
    // The centre's list learns the row's count; the holdings left stay this page's own.
    if (slice_.isObject()) {
        // Raising 2 of 3 to 3 of 3 here makes the rebuilt row come up finished.
        if (Json::Value* record = objectAt(slice_["content"], row))
            (*record)["times"] = LLJson(*record)["times"].toInt() + 1;
    }
    setNewJsonValue(slice_);
    // Rebuilding lays the rows out again, so the scroll position is saved and put back for the
    // player to stay at the same row.
    const Point offset = list_->getContentOffset();
    reload();
    // The least offset is negative for a list taller than its view and can be positive for a
    // shorter one: -300 allows -300 to 0, 40 allows 0 to 40. Sorting the two bounds matters
    // because std::clamp requires the lower one first.
    const Point least = list_->minContainerOffset();
    list_->setContentOffset({list_->startX(), std::clamp(offset.y, std::min(least.y, 0.0f), std::max(least.y, 0.0f))});
}

}  // namespace drel
