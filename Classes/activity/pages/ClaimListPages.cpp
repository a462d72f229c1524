/*
 * Builds three reward pages on one table: gold for levels, the sign-in and the daily gold.
 * reload() splits the slice into records and hands them to showRows(), the table calls the page's
 * buildRow() for a row, and a button there sends the claim. After a success the page marks the
 * reward in its own copy of the data, stores that copy and shows the rows again, so the screen
 * follows without another fetch. The first two pages open at the first row still to be claimed,
 * the third at the top.
 */
#include "activity/pages/ClaimListPages.h"

#include <algorithm>

#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "hub/HubState.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

constexpr const char* kLostConnection = "大哥，网络不给力啊";
// Icons stand 85 apart from x 140, so the fourth is at 395. A fifth at 480 would run into the sign
// button, centred at 505.
constexpr int kMostRewardsADay = 4;
constexpr int kLastSign = 29;          // the count before the thirtieth sign
constexpr float kParchmentInset = 18;  // the sign-in's description keeps clear of the parchment's edges

std::vector<LLJson> elementsOf(const LLJson& array) { return array.elements(); }

// The claim button of a row, with its claimed mark in the same place.
void claimButton(Node& row, Point at, int state, TapHandler onTap, LLScrollView* list) {
    // Shown in any state but claimed, and open to taps just when claimable; otherwise its grey
    // picture stands there.
    auto* button = ui::pictureButton("act_get_btn.png", std::move(onTap))
                       .visible(state != kRowClaimed)
                       .enabled(state == kRowClaimable)
                       .at(at)
                       .in(row);
    button->setDisabledImage(ui::picture("act_get_btn.png").grey());
    button->setTargetScrollView(list);
    ui::picture("getreward_pic.png").visible(state == kRowClaimed).at(at).in(row);
}

}  // namespace

std::string dayRewardCaption(const std::string& name, int count) {
    if (count < 10000) return strf("%s\nx%d", name, count);
    // The division drops the rest: 9999 stays "x9999", while 10000 and 15999 both read "x1万".
    return strf("%s\nx%d万", name, count / 10000);
}

void LLClaimListPage::makeTable(Node* parent, Rect area, Size rowSize) {
    // Stored because showRows() turns rows into an offset with it and LLActivity_3 fits its
    // sentence to its width.
    rowSize_ = rowSize;
    table_ = ui::table<LLJson>(area, rowSize, [this](LLTableViewCell& row, const LLJson& record) {
                 buildRow(row, record);
             }).in(parent);
    table_->showRestingRowsClearOfCorner();
}

void LLClaimListPage::showRows(std::vector<LLJson> rows, int rowsAbove) {
    table_->show(std::move(rows));
    // Read after show(), as the limits depend on the number of rows.
    const Point least = table_->minContainerOffset();
    const Point most = table_->maxContainerOffset();
    // The list's top is at least.y, and each row to skip adds a row's height. With limits of -860
    // and 0 and rows of 124, three rows above give -488, while nine would give 256 and are held at
    // 0. In a list shorter than its area the lower limit can exceed the upper, and std::clamp
    // needs them in order, hence min and max.
    const float y = std::clamp(least.y + rowSize_.height * static_cast<float>(rowsAbove), std::min(least.y, most.y),
                               std::max(least.y, most.y));
    table_->setContentOffset({table_->startX(), y});
}

// Gold for levels.

bool LLActivity_3::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    auto* background = ui::picture("act50100_bg.png").at(pageCentre()).in(this);
    ui::label("10", 24, palette::kBrown).at(230, 596).in(background);
    makeTable(background, {{30, 160}, {270, 380}}, {270, 124});
    return true;
}

void LLActivity_3::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    if (slice.isNull() || slice.empty()) return;
    // requestReward() looks up its row here, so the indices given to the buttons must match this
    // copy.
    rows_ = slice_;
    int claimed = 0;
    for (LLJson row : slice) {
        // Stops at the first row not claimed: claimed, claimed, open, claimed counts 2, and the
        // table opens at the third row.
        if (row["state"].toInt() != kRowClaimed) break;
        ++claimed;
    }
    showRows(elementsOf(slice), claimed);
}

void LLActivity_3::buildRow(LLTableViewCell& row, const LLJson& record) {
    // The sentence closes up around its numbers, which the game's font would otherwise overlap.
    ui::row({ui::label("玩家升到", 22), ui::label(strf("%d", record["target"].toInt()), 20, palette::kValue),
             ui::label("级, 送", 22), ui::label(strf("%d", record["reward"].toInt()), 20, palette::kValue),
             ui::label("元宝", 22)},
            4)
        .fit(rowSize_.width - 4)
        .at(0, 94)
        .in(row);
    claimButton(
        row, {135, 40}, record["state"].toInt(), [this, index = row.getIdx()] { requestReward(index); }, table_);
}

void LLActivity_3::requestReward(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // The success callback takes no argument, so the row is remembered here for it.
    claiming_ = row;
    claim(LLJson(rows_)[row]["eid"].toInt(), kLostConnection).then([this] {
        const int gold = LLJson(rows_)[claiming_]["reward"].toInt();
        if (Json::Value* row = objectAt(rows_, claiming_)) (*row)["state"] = kRowClaimed;
        // Must come before reload(), which copies slice_ back over rows_ and would otherwise undo
        // the mark.
        slice_ = rows_;
        setNewJsonValue(slice_);
        LLTools::showAlertBar(strf("恭喜大哥,得到 %d 元宝", gold));
        reload();
    });
}

// The sign-in.

bool LLActivity_4::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    auto* background = ui::picture("act50200_bg.png").at(pageCentre()).in(this);
    const float middle = background->width() / 2;
    counter_ = ui::label("0", 60, palette::kBrown).at(430, 706).in(background);
    auto* description = ui::label(LLTools::getUItextForKey("act_50200_des"), 24, palette::kBrown)
                            .box(580 - 2 * kParchmentInset, 100)
                            .anchor(kTopLeft)
                            .at(middle - 290 + kParchmentInset, 706 - 120)
                            .in(background);
    // The table takes the same share of each window: 440 points of 960, about 521 of 1136.
    const float height = winSize().height * 440 / 960;
    // The description hangs from its top edge and is 100 high, so the table begins right at its
    // foot.
    const float top = description->y() - 100;
    makeTable(background, {{middle - 290, top - height}, {580, height}}, {580, 190});
    return true;
}

void LLActivity_4::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    if (slice.isNull() || slice.empty()) return;
    eid_ = slice["eid"].toInt();
    const int times = slice["times"].toInt();
    counter_->setText(strf("%d", times));
    std::vector<LLJson> days = elementsOf(slice["reward"]);
    // Returns early, so that neither currentDay() nor the scrolling has to deal with a list of no
    // days.
    if (days.empty()) {
        table_->show({});
        return;
    }
    const int day = currentDay(times, static_cast<int>(days.size()));
    showRows(std::move(days), day);
}

void LLActivity_4::buildRow(LLTableViewCell& row, const LLJson& record) {
    const LLJson slice = view();
    const int days = slice["reward"].size();
    // The record holds just the day's rewards. Whether the day is signed comes from the whole
    // slice: with current at 3, rows 0 to 2 are signed, row 3 can be signed if "state" is 1, and
    // later rows stay grey.
    const int current = currentDay(slice["times"].toInt(), days);
    const int day = row.getIdx();

    auto* frame = ui::panel("touming_frame.png", {580, 170}).centered().in(row);
    auto* tab = ui::picture("touming_bg.png").pin(kTopLeft, 0).in(frame);
    ui::label(strf("第%d天", day + 1), 22, palette::kValue).fit(tab->width() - 8).centered().in(tab);
    int place = 0;
    // A pair is a card's id and its count.
    for (LLJson pair : record) {
        if (place == kMostRewardsADay) break;
        const float x = 140 + 85 * static_cast<float>(place++);
        RefPtr<LLBaseCardData> card = LLCardDataFactory::Instance()->getCardData(pair[0].toInt(), 1, 0, 0);
        // At 0.42, not 0.5: four half-size icons would run into each other and the fourth into the sign button.
        ui::cardIcon(card).scale(0.42).at(x, 104).in(frame);
        // A card that isn't found leaves the name empty, but the count is still shown.
        ui::label(dayRewardCaption(card ? card->getCardName() : "", pair[1].toInt()), 20, palette::kValue)
            .box(90, 0, HAlign::center)
            .at(x, 34)
            .in(frame);
    }
    const bool signed_ = day < current;
    const Point spot{frame->width() - 10 - 65, frame->height() / 2 - 10};
    auto* button = ui::pictureButton("active_signbtn.png", [this, day] { requestForSign(day); })
                       .visible(!signed_)
                       .enabled(day == current && slice["state"].toInt() == 1)
                       .tag(day)
                       .at(spot)
                       .in(frame);
    button->setDisabledImage(ui::picture("active_signbtn.png").grey());
    button->setTargetScrollView(table_);
    ui::picture("getreward_pic.png").visible(signed_).at(spot).in(frame);
}

// The day isn't needed: the claim goes by the sign-in's own id, and buildRow() enables no button
// but the current day's.
void LLActivity_4::requestForSign(int) {
    claim(eid_, kNetworkFailureNarrow).then([this](LLJson answer) {
        LLTools::showAlertBar("奖励已发送，请查收");
        if (answer.isNull() || answer.empty()) return;
        cardsMayHaveChanged();
        // The counter on the screen is the truth for the next sign.
        const int signs = leadingInt(counter_->text());
        counter_->setText(strf("%d", signs + 1));
        // signs is the count before this sign: at 29 the thirtieth has just been made, and the
        // page is given up instead of reloaded.
        if (signs >= kLastSign) {
            removeJsonValue();
            shouldRefresh();
            return;
        }
        setMember(slice_, "times", signs + 1);
        // With times one higher and state 0, reload() moves on to the next day but leaves its
        // button grey.
        setMember(slice_, "state", 0);
        setNewJsonValue(slice_);
        reload();
    });
}

// The daily gold.

bool LLActivity_11::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    ui::picture("act_bg.png").at(pageCentre()).in(this);
    // Up to the centre's bar: window height - 254 high, the top row would run 18 points under the bar.
    const float height = pageTop() - 90;
    makeTable(this, {pointWithPlank(20, 90), {600, height}}, {600, 150});
    return true;
}

void LLActivity_11::reload() {
    LLActivity::reload();
    showRows(elementsOf(view()), 0);
}

void LLActivity_11::buildRow(LLTableViewCell& row, const LLJson& record) {
    auto* ground = ui::panel("act_c9_bg1.png", {600, 140}).anchor(kBottomLeft).at(0, 0).in(row);
    auto* icon = ui::picture("s_210010.png").scale(0.56).anchor(kBottomLeft).at(20, 20).in(ground);
    // The default picture stays when the record names one that the game doesn't have.
    if (pictureExists(record["icon"].toText())) icon->setPicture(record["icon"].toText());
    // Reckons with an icon 200 points square before scaling: its middle is at 76 and the text
    // starts at 148, whatever picture is set.
    const float middle = 20 + 0.56f * 100;
    const float textX = 20 + 0.56f * 200 + 16;
    ui::label(record["name"].toText(), 24, palette::kSand).anchor(kLeft).at(textX, middle + 30).in(ground);
    ui::label(record["reward"].toText(), 24, palette::kSand).anchor(kLeft).at(textX, middle - 30).in(ground);

    const int state = record["state"].toInt();
    const int eid = record["eid"].toInt();
    const Point spot{600 - 20 - 65, middle};
    // Takes the record's id, not the row's index, since requestReward() finds the row by id. A row
    // neither claimable nor claimed shows no button at all.
    auto* get = ui::pictureButton("act_get_btn.png", [this, eid] { requestReward(eid); })
                    .visible(state == kRowClaimable)
                    .at(spot)
                    .in(ground);
    get->setTargetScrollView(table_);
    auto* claimed =
        ui::pictureButton("act_geted_btn.png", [] {}).visible(state == kRowClaimed).enabled(false).at(spot).in(ground);
    // The disabled picture is the normal one, so the claimed mark keeps its colours though it
    // takes no taps.
    claimed->setDisabledImage(ui::picture("act_geted_btn.png"));
    ui::label(record["des"].toText(), 20, palette::kValue).fit(240).anchor(kRight).at(spot.x - 75, middle).in(ground);
}

void LLActivity_11::requestReward(int eid) {
    claiming_ = eid;
    claim(eid, kLostConnection).then([this] {
        bool anyOpen = false;
        for (int index = 0; index < static_cast<int>(slice_.size()); ++index) {
            Json::Value* row = objectAt(slice_, index);
            if (!row) continue;
            if (LLJson(*row)["eid"].toInt() == claiming_) (*row)["state"] = kRowClaimed;
            // Tested after the mark above, so the row just claimed no longer counts. Rows that
            // can't be claimed yet do count as open.
            anyOpen = anyOpen || LLJson(*row)["state"].toInt() != kRowClaimed;
        }
        cardsMayHaveChanged();
        setNewJsonValue(slice_);
        showRows(elementsOf(view()), 0);
        // Tells the hub whether a row is still unclaimed; it turns false with the last one.
        hubState().setCanDailyreward(anyOpen);
    });
}

}  // namespace drel
