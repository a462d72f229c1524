#include "pvp/tournament/LLHegemonyWorthListLayer.h"

#include "core/Arithmetic.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/ReservedCorner.h"
#include "ui/layout/TopBar.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr int kMayBet = 1;
constexpr Size kRow{640, 150};
constexpr Size kPanel{620, 143};
constexpr float kNameBelowTop = 50;
constexpr float kTextLeft = 160;  // right of the contestant's general
// Six characters of 30 points are 180 wide, ten W's 264: past 170 a name shrinks, or its tag of a six-character server,
// 170 wide, would reach 10 points into "lv.png".
constexpr float kLongestName = 170;

// The general on the left, the name with his server and the level on the upper line, the worth 15 points under the
// name and the combat power 35 under the worth, middle to middle.
const ui::PlayerRowLook kRowLook{
    .ground = {.picture = "common_titlebg_opaque.png", .size = kPanel, .at = ui::spotAt(kCenter, {}, {320, 75})},
    .separator = {.shown = true, .at = ui::spotAt(kCenter, {}, {360, 85})},
    .nameText = {30, palette::kValue, {kLongestName, 0}},
    .name = ui::spotAt(kLeft, {0, 1}, {kTextLeft, -kNameBelowTop}),
    .levelIcon = ui::spotAt(kLeft, {1, 1}, {-110, -kNameBelowTop}),
    .levelText = {30},
    .level = ui::spotAfter(ui::RowPart::levelIcon, 0),
    .figures = {{{.caption = "身    价:",
                  .captionText = {25},
                  .at = {kLeft, {}, {kTextLeft, -15}, ui::RowPart::ground, ui::RowPart::name},
                  .valueText = {25},
                  .gap = 5},
                 {.caption = "战斗力:",
                  .captionText = {25},
                  .at = {kLeft, {0, 0.5f}, {kTextLeft, -35}, ui::RowPart::ground, ui::RowPart::caption},
                  .valueText = {25},
                  .gap = 5}}},
    .button = {.at = ui::spotAt(kCenter, {}, {kPanel.width - 75, 42})},
};

}  // namespace

LLHegemonyWorthListLayer::LLHegemonyWorthListLayer(const LLJson& answer)
    : bet_(answer["bet"].toInt()),
      state_(answer["state"].toInt()),
      type_(answer["type"].toInt()),
      seasonId_(answer["seasonid"].toInt()) {
    ui::TopBar* bar = ui::listScreen(
        *this, "身价排名", [] { hub().jumpBack(); }, "common_bg4.png");
    bar->setZ(1);
    const Size window = winSize();
    // At 150 the hint, 566 wide with a bet of six digits, would run 29 points over the chat button in its corner (10 to
    // 66 wide, its badge to 73): it shrinks into the width clear of both.
    const float chat = std::max(ui::reservedCorner().right() - pointWithPlank(0, 0).x + 24, 10.0f);
    ui::label(strf("只能选择一名大哥进行竞猜。竞猜金额为：银币%d", bet_), 23, palette::kHint)
        .at(window.width / 2, 150)
        .fit(kDesignWidth - 2 * chat)
        .in(this);
    const Rect area{(window.width - 640) / 2, 165, 640, std::max(window.height - 390, 1.0f)};
    table_ = ui::jsonTable(area, kRow, [this](LLTableViewCell& row, const LLJson& record) {
                 buildRow(row, record);
             }).in(this);
    table_->reloadToTop(answer["list"]);
}

void LLHegemonyWorthListLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

void LLHegemonyWorthListLayer::buildRow(LLTableViewCell& row, const LLJson& record) {
    LLBaseCardData* card = makeCard(record["tid"].toInt());
    card->setRound(record["round"].toInt());
    Node* icon = ui::cardIcon(card).scale(0.7f).anchor(kBottomLeft).get();
    ui::RowButton button;
    if (state_ == kMayBet) {
        button = {"竞 猜", {115, 60}, [this, rid = record["rid"].toInt(), service = record["service"].toInt()] {
                      requestForGamble(rid, service);
                  }};
    }
    const ui::PlayerRow made =
        ui::playerRow(row, kRowLook,
                      {.name = record["username"].toText(),
                       .level = strf("%d", record["rolelv"].toInt()),
                       .figures = {strf("%d", record["worth"].toInt()), strf("%d", record["capacity"].toInt())}},
                      std::move(button));
    ui::put(icon).at(5, 5).in(made.ground);
    ui::label(strf("(%s)", record["servicename"].toText()), 24, palette::kValue).anchor(kLeft).after(made.name, 10);
}

void LLHegemonyWorthListLayer::requestForGamble(int rid, int service) {
    server_.call("competegamble", {{"tarrid", rid}, {"tarservice", service}, {"seasonid", seasonId_}, {"type", type_}})
        .paying()
        .then([this, rid, service](LLJson answer) { successGamble(answer, rid, service); });
}

// The contestant's worth grows by the bet here at once, as the server's does; a namesake of another server doesn't.
void LLHegemonyWorthListLayer::successGamble(const LLJson& answer, int rid, int service) {
    LLTools::showAlertBar("大哥,恭喜已竞猜");
    state_ = answer["state"].toInt();
    for (LLJson& record : table_->records()) {
        if (record["rid"].toInt() != rid || record["service"].toInt() != service) continue;
        record = record.with("worth", plus(record["worth"].toInt(), bet_));
    }
    table_->refresh();
}

}  // namespace drel
