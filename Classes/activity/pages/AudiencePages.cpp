/*
 * Shows two attendance pages: the emperor's audience, where five days in a row open a box, and the
 * month's calendar of daily rewards. Both follow one cycle: reload() copies the entry and draws
 * it, a tap claims a reward by its "eid", and the answer's handler edits the copy, writes it back
 * to the centre and reloads. Their types are whole-entry ones, which is why they reach into
 * "content" themselves. The handlers advance the states locally instead of fetching the list
 * again.
 */
#include "activity/pages/AudiencePages.h"

#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/text/AtlasLabel.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

// One name for each of the days that initDaysInfo() lays out, so the list has to grow with kDays.
constexpr const char* kDayNames[] = {"第一天", "第二天", "第三天", "第四天", "第五天"};
constexpr float kDotRise = 15;
constexpr float kCountClearance = 8;  // between a calendar tile's count and its left edge: the border and a little

constexpr float kEmperorWidth = 170;  // from the name's start to 20 short of the bar's right end

constexpr float kCalendarBottom = 90;
// Under the calendar's last row, which the hub's bar would otherwise cover by 10 where the view reaches down to it.
constexpr float kUnderLastRow = 10;

std::string lostConnection() { return LLTools::getUItextForKey("request_error_msg"); }

}  // namespace

// The emperor's audience.

bool LLActivity_17::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    const Size window = winSize();
    LLTools::addLayerBg(kBackground, this);
    auto* bar = ui::panel("common_titlebg_opaque.png", {280, 60}).in(this);
    bar->setPosition({window.width / 2, 0.4f * window.height});
    auto* caption = ui::label("皇帝:", 28, palette::kValue).anchor(kLeft).at(20, 30).in(bar);
    emperor_ = ui::label("虚位以待", 28, palette::kValue).anchor(kLeft).after(caption, 10);

    box_ = ui::pictureButton("act17_boxclose.png", [this] { boxCallback(); }).noZoom().in(this);
    // Beside the bar, with a gap of 20 between the bar's right end and the box.
    box_->setPosition({bar->x() + bar->width() / 2 + 20 + box_->width() / 2, bar->y() + 5});
    light_ = ui::picture("treasurechests_light.png").at(box_->position()).hidden().z(-1).in(this);
    // Turns without end even while hidden, so reload() has only to switch its visibility.
    light_->run(repeatForever(rotateBy(0.5, 10)));

    auto* panel = ui::panel("common_titlebg_opaque.png", {620, 145}).anchor(kTop).in(this);
    panel->setPosition({window.width / 2, bar->y() - bar->height() / 2 - 20});
    initDaysInfo(panel);

    // Starts disabled; reload() enables it only when the entry's state is 1.
    attend_ = ui::button("觐 见", 35, {155, 60}, [this] { visitAttendCallback(); }).enabled(false).in(this);
    // The panel hangs from its top edge, so its y less its height is its bottom; the button's top
    // stands 20 below that.
    attend_->setPosition({window.width / 2, panel->y() - panel->height() - 20 - attend_->height() / 2});
    return true;
}

void LLActivity_17::initDaysInfo(Node* panel) {
    const Size size = panel->size();
    for (int day = 0; day < kDays; ++day) {
        auto* name = ui::label(kDayNames[day], 28, palette::kCaption)
                         .anchor(kTopLeft)
                         .at(25 + 120.0f * day, size.height - 20)
                         .in(panel);
        auto* dot = ui::picture("act17_dot.png").in(panel);
        dot->setPosition({name->x() + name->width() / 2, name->y() - name->height() - 5 - dot->height() / 2});
        dots_.push_back(dot);
        // The resting place is recorded here, before reload() has raised a dot.
        dotPlaces_.push_back(dot->position());
    }
    ui::label("连续觐见5天可开启宝箱；若有中断，则重新开始累计", 20, palette::kValue)
        .fit(size.width - 20)
        .pin(kBottom, 10)
        .in(panel);
}

void LLActivity_17::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    // Without data the page keeps what init() drew: the placeholder name, a closed box and a
    // disabled button.
    if (slice.isNull() || slice.empty()) return;
    const LLJson content = slice["content"];
    const bool isEmperor = content["isempertor"].toBool();
    // Clamped because the count comes from the server and is raised locally after a visit; the row
    // has only kDays dots.
    const int days = std::clamp(content["day"].toInt(), 0, kDays);
    for (int day = 0; day < kDays; ++day) {
        // Placed from where they rest: the box's claim reloads without lowering them first, and moved from where
        // they stood they would rise a second 15 points, over their day's name.
        Sprite* dot = dots_[day];
        // The count is of days attended, so with 3 the dots 0, 1 and 2 rise and 3 and 4 rest.
        const bool attended = day < days;
        dot->setPosition(dotPlaces_[day] + Point(0, attended ? kDotRise : 0));
        if (!attended) continue;
        dot->setScale(2.0);
        dot->setPicture(isEmperor ? "act17_attend.png" : "act17_visited.png");
    }
    // A long name shrinks to end inside the bar, short of the box beside it.
    ui::setTextWithin(*emperor_, content["emperor"].toText(), kEmperorWidth);
    if (isEmperor) attend_->setText("上 朝");
    // Only ever enables: after a visit, successGetReward() has disabled the button and set the
    // state to 2, so it stays disabled through the reload.
    if (content["state"].toInt() == 1) attend_->setEnabled(true);
    const bool boxOpens = content["boxState"].toInt() == 1;
    // The pressed picture changes with the normal one, or an open box would look closed under the
    // finger.
    box_->setNormalImage(ui::picture(boxOpens ? "act17_boxopen.png" : "act17_boxclose.png"));
    box_->setSelectedImage(ui::picture(boxOpens ? "act17_boxopen.png" : "act17_boxclose.png").color(palette::kPressed));
    light_->setVisible(boxOpens);
}

void LLActivity_17::visitAttendCallback() {
    claim(view()["content"]["eid"].toInt(), lostConnection()).then([this](LLJson answer) { successGetReward(answer); });
}

void LLActivity_17::boxCallback() {
    // The box can be tapped in any state, but a request goes out only while it is ready to open.
    if (view()["content"]["boxState"].toInt() != 1) return;
    // The box has an "eid" of its own, apart from that of the daily visit.
    claim(view()["content"]["boxEid"].toInt(), lostConnection()).then([this](LLJson answer) {
        successGetBoxReward(answer);
    });
}

void LLActivity_17::successGetReward(const LLJson& answer) {
    LLTools::showAlertBar(answer["msg"].toText());
    attend_->setEnabled(false);
    // The check comes before slice_["content"] is changed; with a damaged slice the message still
    // shows, but nothing is written back.
    if (!slice_.isObject() || !slice_["content"].isObject()) return;
    Json::Value& content = slice_["content"];
    // Read before the count is raised, since the test for the box below needs the old value.
    const int day = LLJson(content)["day"].toInt();
    content["state"] = 2;
    content["day"] = day + 1;
    // On the fifth visit the old count is 4: it becomes 5 and a box still at 0 turns to 1, ready
    // to open. A box already claimed, at 2, is left alone.
    if (day == 4 && LLJson(content)["boxState"].toInt() == 0) content["boxState"] = 1;
    // Written back before the reload, which copies the slice from the centre again and would
    // otherwise lose these changes.
    setNewJsonValue(slice_);
    reload();
}

void LLActivity_17::successGetBoxReward(const LLJson& answer) {
    showRewardList(answer["cards"], "领取物品详情");
    // The box's cards would be missing from the bags, which fetch again only when these flags are raised.
    cardsMayHaveChanged();
    player().setShouldReloadItems(true);
    if (!slice_.isObject() || !slice_["content"].isObject()) return;
    // With 2 the reload shows the box closed and its light hidden, and boxCallback() sends no
    // further claim.
    slice_["content"]["boxState"] = 2;
    setNewJsonValue(slice_);
    reload();
}

// The month's calendar.

int LLActivity_18_Cell::kindOf(const LLJson& day) {
    switch (day["state"].toInt()) {
        case 0: return 1;
        case 1: return day["vipLv"].toInt() >= 1 ? 2 : 3;
        default: return 0;
    }
}

bool LLActivity_18_Cell::init(const LLJson& day, int index, LLScrollView* list, LLActivity_18* page) {
    // A plain pointer is enough: the tiles live in the page's own scroll view.
    page_ = page;
    index_ = index;
    cardId_ = day["tid"].toInt();
    kind_ = kindOf(day);
    constexpr const char* kGrounds[] = {"defaultCellBg.png", "defaultCellBg.png", "blueCellBg.png", "greenCellBg.png"};
    // Set before the size is read, since the tile's picture decides how large it is.
    setPicture(kGrounds[kind_]);
    const Size size = this->size();
    RefPtr<LLBaseCardData> card = LLCardDataFactory::Instance()->getCardData(cardId_, 1, 0, 0);
    auto* icon = ui::cardButton(card, 0.5, [this] { signBtnOnTouched(); }).tag(index).centered().in(this);
    // The icon is told of the list it lies in, so that a drag that starts on it can scroll the
    // calendar.
    icon->setTargetScrollView(list);
    if (const int level = day["vipLv"].toInt(); level >= 1) {
        auto* mark = ui::picture("pvp_vip_mark.png").scale(0.6).pin(kTopLeft, 2).in(this);
        ui::label(strf("%d", level), 30, palette::kValue).at(90, 40).in(mark);
    }
    // The colon directly follows '9' in ASCII, so in a strip of glyphs that starts at '0' it is
    // the eleventh, after the ten digits.
    auto* count = AtlasLabel::create(strf(":%d", day["num"].toInt()), "signGetNum.png", 21, 27, '0');
    // A long count shrinks to keep clear of the tile's left border.
    ui::put(count).anchor(kBottomRight).at(size.width - 2, 2).fit(size.width - 2 - kCountClearance).in(this);
    // A claimed day is shaded and ticked over its icon, which stays visible beneath.
    if (kind_ == 0) {
        auto* shadow = ui::picture("hadSignShadow.png").centered().in(this);
        ui::picture("hadSignTick.png").anchor(kBottomRight).at(shadow->width() - 2, 10).in(shadow);
    }
    return true;
}

void LLActivity_18_Cell::signBtnOnTouched() {
    switch (kind_) {
        case 0: LLTools::showAlertBar("大哥，你已经领取到签到奖励"); break;
        case 1:
            // The card is looked up again by its number, and nothing opens if it can't be found.
            if (RefPtr<LLBaseCardData> card = LLCardDataFactory::Instance()->getCardData(cardId_, 1, 0, 0)) {
                screens().showCardDetail(card, nullptr);
            }
            break;
        // Kinds 2 and 3 both claim; the level that a day asks for is compared only when the answer
        // arrives.
        default: page_->requestReward(index_);
    }
}

LLActivity_18_RuleLayer::LLActivity_18_RuleLayer()
    : LLAlertLayerNew({562, 550}, {winSize().width / 2, 0.55f * winSize().height}) {
    addCloseButton(50, 40);
    const Plist& rule = LLTools::getUItextObjForKey("sign30_rule");
    // 534 by 460, not 550 by 700: from 14 in and 70 under the top, that box would run past the dialog's right edge
    // and 220 points below its bottom.
    ui::label(rule.toText(), 28, palette::kValue).box(534, 460).anchor(kTopLeft).at(14, 550 - 70).in(frame());
}

bool LLActivity_18::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    const Size window = winSize();
    LLTools::addLayerBg("common_bg3.png", this);
    auto* bar = ui::picture("common_topbar.png").z(1).in(this);
    bar->setPosition({window.width / 2, window.height - 204});
    title_ = ui::label("X月签到奖励", 34, palette::kCaption).centered().in(bar);
    ui::captionButton(ui::picture("common_rule_textpic.png"), "common_btnbg1_n.png", "common_btnbg1_h.png",
                      [this] { ruleBtnOnTouched(); })
        .silent()
        .pin(kLeft, 10)
        .in(bar);
    // Hangs from the bar's lower edge and holds the line with the number of sign-ins.
    auto* panel = ui::panel("common_titlebg_opaque.png", {630, 106}).anchor(kTop).in(this);
    panel->setPosition({window.width / 2, bar->y() - bar->height() / 2});
    auto* frame = ui::panel("common_blackframe.png", {600, 84}).centered().in(panel);
    count_ = ui::label("", 26, palette::kHint).box(550, 74).anchor(kTopLeft).at(10, 62).in(frame);
    return true;
}

void LLActivity_18::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    if (slice.isNull() || slice.empty()) return;
    // One "eid" serves the whole calendar; requestReward() sends it whichever day was tapped.
    eid_ = slice["eid"].toInt();
    title_->setText(slice["title"].toText());
    count_->setText(strf("已经累计签到%d次", slice["times"].toInt()));
    createScrollView();
}

void LLActivity_18::createScrollView() {
    const Size window = winSize();
    // Created on the first reload and reused by later ones, which replace only the tiles.
    if (!calendar_) {
        // At 960 high the top is 606, which leaves the view 516 of height above its start at 90.
        const float top = window.height - 354;
        // From 90, where its rows are counted: from the hub's bar at 100 the fourth row would no longer show at rest
        // at 960 high.
        const Rect area{{(window.width - kDesignWidth) / 2, kCalendarBottom}, {kDesignWidth, top - kCalendarBottom}};
        calendar_ = ui::scrollView(area).with([](LLScrollView& view) { view.showRestingRowsClearOfCorner(); }).in(this);
    }
    calendar_->getContainer()->removeAllChildren();
    const std::vector<LLJson> days = view()["content"].elements();
    const int rows = rowsFor(static_cast<int>(days.size()));
    for (int day = 0; day < static_cast<int>(days.size()); ++day) {
        auto* cell = drel::create<LLActivity_18_Cell>();
        cell->init(days[day], day, calendar_, this);
        const int row = day / 5;
        const int column = day % 5;
        // Rows count from the top while y grows upwards, so the first row gets the greatest y.
        // With 31 days in 7 rows, day 0 stands at x 68, y 10 + 64.5 + 774 = 848.5, and day 30 in
        // the last row at y 74.5. The fifth column is at x 574.
        cell->setPosition({68 + 126.5f * column, kUnderLastRow + 64.5f + 129.0f * (rows - row - 1)});
        calendar_->addChild(cell);
        cell->setAnchor(kCenter);
    }
    // Seven rows make 903, and the 10 kept free under the last row bring it to 913; the tiles'
    // positions include the same 10.
    calendar_->setContentSize({640, 129.0f * rows + kUnderLastRow});
    calendar_->scrollToStart();
}

void LLActivity_18::requestReward(int day) {
    // The request doesn't name the day, so it is remembered here for the answer's handler, which
    // must know which tile to mark.
    claimedDay_ = day;
    claim(eid_, lostConnection()).then([this](LLJson answer) {
        // The inner `day` is the entry in the slice, not the parameter. It is null when the slice
        // is damaged or the index is outside the array, and then no tile is marked.
        Json::Value* day = slice_.isObject() ? objectAt(slice_["content"], claimedDay_) : nullptr;
        // The tile turns to claimed only if the level in the slice reaches the day's own: with 2
        // against 3 it keeps its state, with 3 against 3 it changes.
        if (day && LLJson(slice_)["vipLv"].toInt() >= LLJson(*day)["vipLv"].toInt()) (*day)["state"] = kRowClaimed;
        // Rewards are shown, and the card lists marked for fetching, only if the answer brings
        // any.
        if (answer.has("card")) {
            showRewardList(answer["card"], "获得物品详情");
            cardsMayHaveChanged();
        }
        setMember(slice_, "times", answer["times"].value());
        // The edited copy goes to the centre first, because reload() reads it back from there to
        // redraw the count and the tiles.
        setNewJsonValue(slice_);
        reload();
    });
}

void LLActivity_18::ruleBtnOnTouched() { drel::create<LLActivity_18_RuleLayer>()->show(); }

}  // namespace drel
