#include "pvp/ranking/LLTopRankingLayer.h"

#include <cmath>

#include "core/player/LLPlayerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "pvp/ranking/KeptRankings.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr BoardLook kLooks[] = {
    {.type = "battle",
     .tab = "ranktop_battlefont.png",
     .ownCaption = "我的战斗力:",
     .ownKey = "battle",
     .detailCaption = "战斗力:",
     .detailKey = "battle"},
    {.type = "rolelv", .tab = "ranktop_lvfont.png", .ownCaption = "我的等级:", .ownKey = nullptr, .compact = true},
    {.type = "exploit",
     .tab = "ranktop_junxianfont.png",
     .ownCaption = "我的军衔:",
     .ownKey = "lvname",
     .detailCaption = "军衔:",
     .detailKey = "lvname",
     .sideCaption = "声望:",
     .sideKey = "exploit"},
};

// What a board number outside the table shows: the shared row without a second line.
constexpr BoardLook kPlainBoard{.type = "battle", .tab = "", .ownCaption = "", .ownKey = nullptr};

constexpr float kBarFromTop = 180;
constexpr float kBarHeight = 80;
constexpr Size kTitle{620, 120};
constexpr float kRowHeight = 170;
constexpr float kRowWidth = 516;  // leaves the pager's arrows room on either side
constexpr float kRowGap = 6;
constexpr float kLineY = 60;  // the separator's height in a row
// The separator ends 50 points left of the middle, under the button, and starts 20 points inside the row's edge.
constexpr float kLineFromMiddle = 50;
constexpr float kLineInset = 20;
constexpr float kCodeBottom = 100;
constexpr float kCodeScaleY = 1.4f;
constexpr float kArrowInset = 20;

Rect listRect() {
    const float top = winSize().height - kBarFromTop - kBarHeight / 2 - kTitle.height;
    return ui::listAreaUpTo(top);
}

// The rows' part of the list, above the page counter, which would otherwise cover the last row shown.
Rect pageRect() {
    static const float codeTop = kCodeBottom + ui::picture("info_frame.png").get()->height() * kCodeScaleY + 4;
    const Rect list = listRect();
    return {list.x, codeTop, list.width, std::max(list.top() - codeTop, 1.0f)};
}

bool isComplete(const LLJson& entry) {
    for (const char* key : {"rid", "rolelv", "username", "rank"}) {
        if (!entry.has(key)) return false;
    }
    return true;
}

// The place in a black banner along the row's top, the name and level on the separator, the board's figures below
// it. A row that lacks a member keeps the new row's texts and shows no figure.
ui::PlayerRowLook rowLook(const BoardLook& look, bool complete) {
    const float lineY = look.compact ? 50 : kLineY;
    const float nameY = look.compact ? lineY : lineY + 24;
    constexpr ui::TextLook kCaptionText{24, palette::kValue};
    ui::PlayerRowLook row{
        .separator = {.shown = !look.compact,
                      .at = ui::spotAt(kCenter, {0.5f, 0}, {-kLineFromMiddle, kLineY}),
                      .width = (kRowWidth / 2 - kLineFromMiddle - kLineInset) * 2},
        .place = {.shown = true,
                  .number = {28},
                  .at = {kCenter, {0.5f, 0.5f}, {}, ui::RowPart::placeFrame, ui::RowPart::placeFrame},
                  .words = "第              名",
                  .wordsText = {28},
                  .frame = "common_blackframe.png",
                  .frameSize = {kRowWidth - 20, 50},  // 610 would run past the narrowed row: 10 in from its ends
                  .frameAt = ui::spotAt(kTop, {0.5f, 1}, {0, -6})},
        .nameText = {28, palette::kValue, {160, 0}},
        .name = ui::spotAt(kLeft, {}, {50, nameY}),
        .levelIcon = ui::spotAt(kCenter, {0.5f, 0}, {0, nameY}),
        .levelText = {28},
        .level = ui::spotAfter(ui::RowPart::levelIcon, 6),
        .button = {.at = ui::spotAt(kRight, {1, 0}, {-20, look.compact ? nameY : lineY}), .priority = -1},
    };
    if (complete && look.detailCaption) {
        row.figures[0] = {.caption = look.detailCaption,
                          .captionText = kCaptionText,
                          .at = ui::spotAt(kLeft, {}, {50, 36}),
                          .valueText = {24, kWhite, {150, 0}},
                          .gap = 4};
    }
    if (complete && look.sideCaption) {
        row.figures[1] = {.caption = look.sideCaption,
                          .captionText = kCaptionText,
                          .at = {.offset = {0, 36}, .fromX = ui::RowPart::levelIcon},
                          .valueText = {24, kWhite, {120, 0}},
                          .gap = 4};
    }
    return row;
}

}  // namespace

const BoardLook& LLTopRankingLayer::lookOf(int board) {
    return board >= 0 && board < kBoards ? kLooks[board] : kPlainBoard;
}

bool LLTopRankingLayer::isFresh(const LLJson& kept, double now) {
    if (kept.isNull() || !kept.has("refreshtime")) return false;
    return std::trunc(now) - std::trunc(kept["refreshtime"].toDouble()) < kLifetime;
}

LLTopRankingLayer::LLTopRankingLayer() {
    ui::TopBar* bar = ui::listScreen(*this);
    std::vector<std::string> tabs;
    for (const BoardLook& look : kLooks) tabs.emplace_back(look.tab);
    // The first tab is 60 points wider than its picture, the others 20.
    const float face = ui::picture("common_btnbg1_h.png").get()->width();
    tabs_ =
        bar->addTabs(tabs, [this](int board) { menuItemOnTouced(board); }, 10, 10, {face + 60, face + 20, face + 20});
    tabs_->setSelectsOnTap(false);
    tabs_->setReportsEveryTap(true);
    tabs_->select(-1);
    createTitle({});
    pager_ = ui::rowPager(
                 pageRect(), [this](int index) { return createRow(answer_["list"][index]); }, ui::afterEach(kRowGap))
                 .in(this);
    pager_->setPagerLook([](LLPageScrollLayerWithCode& pager) {
        pager.setSlidesByWindowWidth(true);
        pager.setCodeAlwaysShown(true);
        pager.placeCode({.frameScaleX = 0.42f,
                         .frameScaleY = kCodeScaleY,
                         .frameBottom = kCodeBottom,
                         .arrowArea = listRect(),
                         .arrowInset = kArrowInset});
    });
    pager_->keepPagerWithoutRows();  // the arrows and the counter's frame stand before a board does
}

void LLTopRankingLayer::createTitle(const LLJson& answer) {
    if (title_) title_->removeFromParent();
    const Size window = winSize();
    title_ = ui::panel("common_frame3.png", kTitle)
                 .anchor(kTop)
                 .at(window.width / 2, window.height - kBarFromTop - kBarHeight / 2)
                 .in(this);
    if (answer.isNull()) return;

    ui::label("排行榜每隔1小时更新", 28, palette::kHint).anchor(kTopLeft).at(20, kTitle.height - 14).in(title_);
    const float lineY = 34;
    auto* place = ui::label("我的排名:", 30, palette::kHint).anchor(kLeft).at(20, lineY).in(title_);
    const int rank = answer["rank"].toInt();
    ui::label(rank > 0 ? rank : 0, 30, palette::kValue).after(place, 4);

    const BoardLook& look = lookOf(board_);
    // 20 right of the middle, not 60: from 60 a five-figure power at 30 points runs into the frame's right corner.
    auto* own =
        ui::label(look.ownCaption, 30, palette::kValue).anchor(kLeft).at(kTitle.width / 2 + 20, lineY).in(title_);
    const std::string value = look.ownKey ? answer[look.ownKey].toText() : std::to_string(player().getLevel());
    // It ends clear of the frame's right border.
    ui::label(value, 30, palette::kValue).fit(kTitle.width - own->bounds().right() - 4 - 24).after(own, 4);
}

void LLTopRankingLayer::reload(const LLJson& answer) {
    if (answer.isNull() || answer.empty()) return backToShownBoard();
    const LLJson rows = answer["list"];
    if (!rows.isArray() || rows.empty()) {
        LLTools::showAlertBar("暂无数据");
        return backToShownBoard();
    }

    tabs_->select(board_);
    keptRankings().set(board_, answer);
    answer_ = answer;
    shownBoard_ = board_;
    createTitle(answer);

    pager_->show(static_cast<int>(rows.size()));
}

// A refused, failed or empty answer leaves the board shown, whose rows the later pages go on drawing.
void LLTopRankingLayer::backToShownBoard() {
    if (shownBoard_ >= 0) board_ = shownBoard_;
}

Node* LLTopRankingLayer::createRow(const LLJson& entry) {
    const BoardLook& look = lookOf(shownBoard_);
    auto* row = ui::panel("common_cellbg.png", {kRowWidth, look.compact ? 150 : kRowHeight}).get();
    const int rid = entry["rid"].toInt();
    const ui::RowButton button{"阵 容", {116, 60}, [this, rid] { requestForCheckCamp(rid); }};
    if (!isComplete(entry)) {
        ui::playerRow(*row, rowLook(look, false), {.place = "0", .name = "无名小将", .level = "1"}, button);
        return row;
    }
    const auto figure = [&entry](const char* key) { return key ? entry[key].toText() : std::string(); };
    ui::playerRow(*row, rowLook(look, true),
                  {.place = strf("%d", entry["rank"].toInt()),
                   .name = entry["username"].toText(),
                   .level = strf("%d", entry["rolelv"].toInt()),
                   .figures = {figure(look.detailKey), figure(look.sideKey)}},
                  button);
    return row;
}

void LLTopRankingLayer::menuItemOnTouced(int board) {
    if (pager() && pager()->isSliding()) return;
    board_ = board;
    const LLJson kept = keptRankings().get(board);
    if (isFresh(kept, wallClock())) return reload(kept);
    requestForTop();
}

void LLTopRankingLayer::requestForTop() {
    server_.call("top", {{"type", lookOf(board_).type}})
        .otherwise([this] { backToShownBoard(); })
        .then([this](LLJson answer) { reload(answer); });
}

void LLTopRankingLayer::requestForCheckCamp(int rid) { screens().lookUpFormation(server_, rid); }

}  // namespace drel
