/*
 * Shows reward tiers as a scrolling list of rows and claims them, with a TierVariant deciding
 * header, texts and button behaviour for each of the three pages. reload() fills the header from
 * the slice and showRows() builds a new row for each entry of "content", sized by the kind of its
 * reward. A press goes from the row to the page's requestForReward(), which refuses it, opens the
 * price list or sends the claim. After a successful claim the page marks the entry in slice_ and
 * builds the rows again, so a row holds no state that has to outlive it.
 */
#include "activity/pages/TierPages.h"

#include <cmath>

#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kRowWidth = 580;
constexpr float kRowGap = 10;
constexpr float kIconScale = 0.475f;
// The places in one block, and so the most rewards a block shows; fill() drops the rest.
constexpr int kPlaces = 3;

// Pages keep a pointer to their variant, so these have to live as long as the program, as
// constants at namespace scope do.
constexpr TierVariant kRecharge{.header = TierVariant::Header::recharge,
                                .rewardIsList = false,
                                .rowCaptionIsTarget = false,
                                .notReachedRecharges = true,
                                .tintsPressedButton = true,
                                .countsRemainingTimes = true,
                                .keepsScrollAfterClaim = false,
                                .popupTitle = "获得物品详情",
                                .failureText = "大哥，网络不给力啊"};
constexpr TierVariant kSpending{.header = TierVariant::Header::spending,
                                .rewardIsList = false,
                                .rowCaptionIsTarget = false,
                                .notReachedRecharges = false,
                                .tintsPressedButton = true,
                                .countsRemainingTimes = false,
                                .keepsScrollAfterClaim = true,
                                .popupTitle = "领取物品详情",
                                .failureText = "大哥,你的网络不给力"};
constexpr TierVariant kDays{.header = TierVariant::Header::days,
                            .rewardIsList = true,
                            .rowCaptionIsTarget = true,
                            .notReachedRecharges = true,
                            .tintsPressedButton = false,
                            .countsRemainingTimes = true,
                            .keepsScrollAfterClaim = false,
                            .popupTitle = "获得物品详情",
                            .failureText = "大哥，网络不给力啊"};

// A button's face and its pressed copy.
void setFace(LLCellMenu& button, std::string_view picture, bool tinted, bool grey = false) {
    // Each face gets a picture of its own, because the pressed one may be tinted while the normal
    // one must not be.
    button.setNormalImage(ui::picture(picture).grey(grey));
    button.setSelectedImage(tinted ? ui::picture(picture).grey(grey).color(palette::kPressed).get()
                                   : ui::picture(picture).grey(grey).get());
}

}  // namespace

// The row.

LLActivity_9_Cell::Kind LLActivity_9_Cell::kindOf(const LLJson& reward, bool rewardIsList) {
    // With a list there are no "normal" and "choose" keys to look at. Otherwise an array under
    // "normal" alone gives icons, under "choose" alone a choice, and under both keys both. If one
    // key holds an array and the other is present but holds something else, no test matches and
    // the row is plain.
    if (rewardIsList) return Kind::icons;
    const bool normal = reward["normal"].isArray();
    const bool choose = reward["choose"].isArray();
    if (normal && !reward.has("choose")) return Kind::icons;
    if (choose && !reward.has("normal")) return Kind::choice;
    if (normal && choose) return Kind::both;
    return Kind::plain;
}

// The heights fit the layout in init(), where the lowest block starts 125 above the row's bottom
// in each kind that has one: 180 - 55 for icons, 210 - 55 - 30 for a choice, 360 - 55 - 150 - 30
// for both. A change here needs the same change there.
float LLActivity_9_Cell::heightOf(Kind kind) {
    switch (kind) {
        case Kind::plain:
        case Kind::icons: return 180;
        case Kind::choice: return 210;
        case Kind::both: return 360;
    }
    return 180;
}

// Makes the parts the kind calls for, once, and leaves them without content; reload() fills them
// later. The kind cannot change afterwards, so a row whose reward changes its shape needs a new
// cell.
bool LLActivity_9_Cell::init(LLActivity_9* page, LLScrollView* list, Kind kind) {
    page_ = page;
    list_ = list;
    kind_ = kind;
    setPicture("act_c9_bg1.png");
    const float height = heightOf(kind);
    setSize({kRowWidth, height});
    caption_ = ui::label("", 28, palette::kValue).anchor(kTopLeft).at(25, height - 15).in(this);
    button_ = ui::pictureButton("act_get_btn.png", [this] { rewardBtnOnTouched(); }).in(this);
    button_->setPosition({kRowWidth - button_->width() / 2 - 15, height / 2});
    button_->setTargetScrollView(list);
    // Lies exactly where the button is, since reload() shows one or the other and never both.
    claimed_ = ui::picture("act_geted_btn.png").at(button_->position()).hidden().in(this);

    float top = height - 55;
    if (kind == Kind::choice || kind == Kind::both) {
        offersChoice_ = true;
        auto* prompt =
            ui::label("你可以从这些奖励物品中任选一件:", 22, palette::kValue).anchor(kTopLeft).at(25, top).in(this);
        choices_ = addBlock(prompt->y() - 30, true);
        // Made only together with choices_, so code that has found choices_ not empty may use
        // selection_ without a check. It is raised to z 1 to lie over the icons.
        selection_ = ui::picture("act_15_ligthframe.png").scale(0.8).hidden().z(1).in(this);
        top -= 150;
    }
    if (kind == Kind::both) {
        ui::label("你还将得到:", 22, palette::kValue).anchor(kTopLeft).at(25, top).in(this);
        top -= 30;
    }
    if (kind == Kind::icons || kind == Kind::both) icons_ = addBlock(top, false);
    return true;
}

std::vector<LLActivity_9_Cell::Place> LLActivity_9_Cell::addBlock(float top, bool choices) {
    std::vector<Place> places;
    const float width = 200 * kIconScale;
    for (int place = 0; place < kPlaces; ++place) {
        // An icon is 200 * 0.475 = 95 wide and the pitch is 95 + 40 = 135, so the centres fall at
        // 67.5, 202.5 and 337.5.
        const float x = 25 + width * (place + 0.5f) + kIconSpacing * place - 5;
        const Point at{x, top - width / 2};
        Node* icon =
            choices ? static_cast<Node*>(
                          ui::cardButton(nullptr, kIconScale, [this, place] { itemTouched(place); }).at(at).in(this))
                    : static_cast<Node*>(ui::cardIcon(nullptr).scale(kIconScale).at(at).in(this));
        if (auto* button = dynamic_cast<LLCellMenu*>(icon)) button->setTargetScrollView(list_);
        // Hidden until fill() has a reward for the place.
        icon->setVisible(false);
        // A long name shrinks to the pitch of its place, clear of its neighbour's caption.
        Label* caption =
            ui::label("", 19, palette::kValue).fit(width + kIconSpacing - 4).at(x, at.y - width / 2 - 12).in(this);
        places.push_back({icon, caption});
    }
    return places;
}

void LLActivity_9_Cell::reload(const LLJson& row) {
    const TierVariant& variant = page_->variant();
    // A long caption shrinks to end short of the row's button.
    ui::setTextWithin(*caption_,
                      variant.rowCaptionIsTarget ? strf("充值满%d天", row["target"].toInt()) : row["desc"].toText(),
                      kRowWidth - 200);
    state_ = row["state"].toInt();
    eid_ = row["eid"].toInt();
    if (state_ == kRowNotReached) {
        // A tier not reached either invites the player to recharge or shows the claim button in
        // grey. The grey button still takes the press, and requestForReward() then returns without
        // doing anything.
        const bool recharges = variant.notReachedRecharges;
        setFace(*button_, recharges ? "rechargenow_btn.png" : "act_get_btn.png", variant.tintsPressedButton,
                !recharges);
    } else if (state_ == kRowClaimable) {
        setFace(*button_, "act_get_btn.png", variant.tintsPressedButton);
    }
    // A spending tier not yet reached takes the press without a sound.
    button_->setPlaysSound(state_ != kRowNotReached || variant.notReachedRecharges);
    button_->setVisible(state_ != kRowClaimed);
    claimed_->setVisible(state_ == kRowClaimed);

    const LLJson reward = row["reward"];
    if (!choices_.empty()) {
        fill(choices_, reward["choose"], true);
        // The choice can be changed only while the tier is claimable. The cast holds because
        // addBlock() makes card buttons for this block.
        for (const Place& place : choices_) static_cast<LLCellMenu*>(place.icon.get())->setEnabled(state_ == 1);
        // The frame needs a place picked earlier: chosen_ is -1 until the first touch, and no
        // position has been set for the frame before that.
        selection_->setVisible(state_ == kRowClaimable && chosen_ >= 0);
    }
    if (!icons_.empty()) fill(icons_, variant.rewardIsList ? reward : reward["normal"], false);
}

void LLActivity_9_Cell::fill(std::vector<Place>& places, const LLJson& rewards, bool choices) {
    // Emptied first, so that a shorter list of rewards leaves no icon or caption of the longer one
    // before it.
    for (const Place& place : places) {
        place.icon->setVisible(false);
        place.caption->setText("");
    }
    int index = 0;
    for (LLJson reward : rewards) {
        if (index == kPlaces) break;
        RefPtr<LLBaseCardData> card = LLCardDataFactory::Instance()->getCardData(reward["tid"].toInt(), 1, 0, 0);
        // A reward without card data is passed over and takes no place.
        if (!card) continue;
        Place& place = places[index];
        if (choices) {
            auto* button = static_cast<LLCellMenu*>(place.icon.get());
            // A choice is a button with two faces and needs both replaced, while a plain icon can
            // load the new card itself.
            button->setNormalImage(ui::cardIcon(card).scale(kIconScale));
            button->setSelectedImage(ui::cardIcon(card).scale(kIconScale).color(palette::kPressed));
            button->setTag(index);
        } else {
            static_cast<LLCardIconSprite*>(place.icon.get())->reload(card);
        }
        place.icon->setVisible(true);
        place.caption->setText(LLActivity_9::rewardCaption(card->getCardName(), reward["num"].toInt()));
        ++index;
    }
}

void LLActivity_9_Cell::itemTouched(int place) {
    // The test also covers rows without a choice, where choices_ is empty and selection_ is null.
    if (place < 0 || place >= static_cast<int>(choices_.size())) return;
    selection_->setPosition(choices_[place].icon->position());
    selection_->setVisible(true);
    chosen_ = place;
}

// The row decides nothing itself: it hands over its state and choice, and the page applies the
// rules in one place.
void LLActivity_9_Cell::rewardBtnOnTouched() { page_->requestForReward(eid_, chosen_, state_, offersChoice_); }

// The page.

LLActivity_9::LLActivity_9() : variant_(&kRecharge) {}
LLActivity_13::LLActivity_13() : LLActivity_9(kSpending) {}
LLActivity_16::LLActivity_16() : LLActivity_9(kDays) {}

std::string LLActivity_9::rewardCaption(const std::string& name, int count) {
    // Up to 9999 the count is written out. From there it is given in units of ten thousand: 20000
    // becomes "x2万" and 15000 becomes "x1.5万". One decimal is kept when the division is not even,
    // so 10001 reads "x1.0万".
    if (count <= 9999) return strf("%sx%d", name, count);
    const double tenThousands = count / 10000.0;
    if (tenThousands != std::floor(tenThousands)) return strf("%sx%.1f万", name, tenThousands);
    return strf("%sx%d万", name, count / 10000);
}

// Works on the page's stored data, not on a row on screen, so the change shows only when the rows
// are built again.
void LLActivity_9::markClaimed(Json::Value& row, bool countsRemainingTimes) {
    row["state"] = kRowClaimed;
    if (!countsRemainingTimes || !row.isMember("remaintimes")) return;
    const int left = LLJson(row["remaintimes"]).toInt();
    // With 3 times left the row goes to 2 and stays claimable. With 1 left it goes to 0 and counts
    // as not reached, which on the two pages that count times turns its button into the one that
    // opens the price list. Counts below 1 are held at 0.
    const int now = left >= 1 ? left - 1 : 0;
    row["remaintimes"] = now;
    row["state"] = now > 0 ? kRowClaimable : kRowNotReached;
}

bool LLActivity_9::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    buildHeader();
    return true;
}

// Lays the page out from the top down, each part placed under the one before it, so that the list
// gets the height that remains.
void LLActivity_9::buildHeader() {
    const bool spending = variant_->header == TierVariant::Header::spending;
    const float listWidth = spending ? 600 : kRowWidth;
    ui::picture(spending ? "act_bg2.png" : "act_bg.png").at(pageCentre()).in(this);
    const char* titlePicture = variant_->header == TierVariant::Header::recharge ? "act_9_title.png"
                               : spending                                        ? "act_13_title.png"
                                                                                 : "act_16_title.png";
    auto* title = ui::picture(titlePicture).in(this);
    title->setPosition({winSize().width / 2, pageTop() - title->height() / 2 + (spending ? -10 : 20)});

    // The header's brown texts are drawn in sand: they stand on dark frames here.
    Node* frame = nullptr;
    float listTop = 0;
    if (variant_->header == TierVariant::Header::recharge) {
        frame = ui::panel("touming_frame.png", {580, 100}).anchor(kTop).in(this);
        auto* picture = ui::picture("act60000_des.png").pin(kLeft, 10).in(frame);
        // As wide as the frame less 40 it would run out of the frame, beside the picture at the frame's left.
        // Sand, not the brown (82, 33, 0) of a light ground: brown can't be read on this dark frame.
        description_ = ui::label("", 24, palette::kSand)
                           .box(580 - picture->width() - 40, 90)
                           .anchor(kTopLeft)
                           .at(picture->width() + 26, 95)
                           .in(frame);
    } else {
        frame = ui::panel("act_c9_bg1.png", {listWidth, 120}).anchor(kTop).in(this);
        description_ =
            spending
                ? ui::label("", 28).box(listWidth - 40, 110, HAlign::center, VAlign::center).centered().in(frame)
                : ui::label("", 24, palette::kValue).box(listWidth - 40, 110).anchor(kTopLeft).at(20, 112).in(frame);
    }
    frame->setPosition({winSize().width / 2, title->y() - title->height() / 2 - 4});
    // The frame is anchored at its top, so its y less its height is its lower edge.
    listTop = frame->y() - frame->height();
    // The recharge page has no such line, so progress_ stays null there and reload() tests it
    // before use.
    if (variant_->header != TierVariant::Header::recharge) {
        listTop -= 6;
        // The spending line is sand, not the brown (82, 33, 0) of a light ground: brown can't be read on "act_bg2.png".
        auto line =
            spending
                ? ui::row({ui::label("已消费", 28, palette::kSand), ui::picture("gold.png"),
                           progress_ = ui::label("0", 28, palette::kSand).get()},
                          6)
                : ui::row({ui::label("活动期间，已经累计充值", 24, palette::kValue),
                           progress_ = ui::label("0", 24, palette::kValue).get(), ui::label("天", 24, palette::kValue)},
                          6);
        auto* placed = line.anchor(kTop).at(winSize().width / 2, listTop).in(this);
        listTop = placed->y() - placed->height() - 6;
    }
    list_ = ui::scrollView(ui::listAreaUpTo(listTop, listWidth)).in(this);
    list_->showRestingRowsClearOfCorner();
}

void LLActivity_9::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    // Without data the header and the rows already shown are left as they are.
    if (slice.isNull() || slice.empty()) return;
    description_->setText(slice["desc"].toText());
    if (progress_) {
        progress_->setText(variant_->header == TierVariant::Header::spending ? strf("%d", slice["amount"].toInt())
                                                                             : slice["days"].toText());
    }
    showRows(false);
}

void LLActivity_9::showRows(bool keepScroll) {
    // Read before the rows are replaced, since stacking the new ones may move the list.
    const Point offset = list_->getContentOffset();
    std::vector<Node*> rows;
    for (LLJson row : view()["content"]) rows.push_back(cellFactory(row));
    ui::stackFromTop(*list_, rows, ui::afterEach(kRowGap));
    if (keepScroll) {
        // The old offset may lie outside the new range, so it is held within it. With a least
        // offset of -400 the range is -400 to 0, and an old offset of -650 becomes -400. Rows
        // shorter than the list can give a positive least offset; min and max then keep the lower
        // bound below the upper one, which std::clamp requires.
        const Point least = list_->minContainerOffset();
        list_->setContentOffset(
            {list_->startX(), std::clamp(offset.y, std::min(least.y, 0.0f), std::max(least.y, 0.0f))});
    }
}

LLActivity_9_Cell* LLActivity_9::cellFactory(const LLJson& row) {
    auto* cell = drel::create<LLActivity_9_Cell>();
    // init() has to come before reload(), which writes to the labels, button and places it makes.
    // The kind is taken from the same entry that reload() then fills in.
    cell->init(this, list_, LLActivity_9_Cell::kindOf(row["reward"], variant_->rewardIsList));
    cell->reload(row);
    return cell;
}

void LLActivity_9::requestForReward(int eid, int chosenReward, int state, bool offersChoice) {
    // The checks run in order: a tier not reached opens the price list or does nothing, a claimed
    // one is ignored, and a choice row without a pick asks for one. Nothing is sent until all
    // three are passed.
    if (state == kRowNotReached) {
        if (variant_->notReachedRecharges) showRechargeAlert();
        return;
    }
    if (state != kRowClaimable) return;
    if (offersChoice && chosenReward < 0) {
        LLTools::showAlertBar("大哥,请选择一个奖励物品");
        return;
    }
    claiming_ = eid;
    // The chosen place goes along only for rows that offer a choice; for the others chosenReward
    // is still -1.
    claim(eid, variant_->failureText).withIf(offersChoice, {"rewardid", chosenReward}).then([this](LLJson answer) {
        if (slice_.isObject()) {
            Json::Value& rows = slice_["content"];
            for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
                Json::Value* row = objectAt(rows, index);
                // The entry is found by its id when the answer arrives, not by a position
                // remembered from the press.
                if (!row || LLJson(*row)["eid"].toInt() != claiming_) continue;
                markClaimed(*row, variant_->countsRemainingTimes);
                break;
            }
        }
        if (answer.has("card")) showRewardList(answer["card"], variant_->popupTitle);
        cardsMayHaveChanged();
        // The marked data has to be in place before showRows() builds the rows, or the claimed
        // tier would be drawn with its old state.
        setNewJsonValue(slice_);
        showRows(variant_->keepsScrollAfterClaim);
    });
}

void LLActivity_9::showRechargeAlert() { screens().showPriceList(); }

}  // namespace drel
