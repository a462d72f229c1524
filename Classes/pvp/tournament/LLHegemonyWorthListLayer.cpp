#include "pvp/tournament/LLHegemonyWorthListLayer.h"

#include "core/Arithmetic.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr int kMayBet = 1;
constexpr Size kRow{640, 150};
constexpr Size kPanel{620, 143};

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
    // Clear of the hub's chat button in its corner, and of the badge on it.
    const float chat = std::max(hub().chatButtonCorner().right() - pointWithPlank(0, 0).x + 24, 10.0f);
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
    auto* panel = ui::panel("throne_panel.png", kPanel).at(320, 75).in(row);
    ui::picture("common_cellline.png").at(360, 85).in(panel);
    LLBaseCardData* card = makeCard(record["tid"].toInt());
    card->setRound(record["round"].toInt());
    ui::cardIcon(card).scale(0.7f).anchor(kBottomLeft).at(5, 5).in(panel);

    const float nameY = kPanel.height - 50;
    auto* name = ui::label(record["username"].toText(), 30).anchor(kLeft).at(160, nameY).fit(170).in(panel);
    ui::label(strf("(%s)", record["servicename"].toText()), 24).anchor(kLeft).after(name, 10);
    auto* lv = ui::picture("lv.png").anchor(kLeft).at(kPanel.width - 110, nameY).in(panel);
    ui::label(record["rolelv"].toInt(), 30).anchor(kLeft).after(lv);

    auto* worth = ui::label("身    价:", 25, palette::kValue).anchor(kTopLeft).at(160, name->bounds().y - 6).in(panel);
    ui::label(strf("%d", record["worth"].toInt()), 25).anchor(kLeft).after(worth, 5);
    auto* power = ui::label("战斗力:", 25, palette::kValue).anchor(kTopLeft).at(160, worth->bounds().y - 4).in(panel);
    ui::label(strf("%d", record["capacity"].toInt()), 25).anchor(kLeft).after(power, 5);

    if (state_ != kMayBet) return;
    ui::button(
        "竞 猜", 32, {115, 60},
        [this, rid = record["rid"].toInt(), service = record["service"].toInt()] { requestForGamble(rid, service); })
        .at(kPanel.width - 75, 42)
        .in(panel);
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
