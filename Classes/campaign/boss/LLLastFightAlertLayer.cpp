/*
 * Lays out the result of a boss fight from one server answer. The constructor draws the frame and
 * headline, has addKillToTopValue flatten the answer's three groups into one vector of marked
 * rows, and hands that to a table whose callback fills a row through buildRow. The marks decide
 * what stands at the left: a picture for the killer or a lucky player, else the place. The row's
 * button leads back to requestForCamp with the "rid" of that entry.
 */
#include "campaign/boss/LLLastFightAlertLayer.h"

#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "ui/layout/Frames.h"
#include "ui/list/Lists.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr Size kPanel{550, 130};
constexpr float kMarkX = 20;
constexpr float kNameX = kMarkX + 90;

// Heights in the row, 140 high, of what stands on the panel centred in it.
constexpr float kRowHeight = LLLastFightAlertLayer::kRowSize.height;
// Turns a height in the row into one on the panel, whose lower edge lies (140 - 130) / 2 = 5 above
// the row's: 35 becomes 30, and the row's middle, 70, becomes 65, the panel's middle. x is
// measured from the panel's left edge already.
constexpr Point onPanel(float x, float rowY) { return {x, rowY - (kRowHeight - kPanel.height) / 2}; }

// The killer's and the lucky players' marks, or the place, stand left of the name; the damage is below it.
const ui::PlayerRowLook kRowLook{
    .ground = {.picture = "common_titlebg_opaque.png", .size = kPanel},
    // 0.8 wide: the 560-point line at its full width would stick out of the 550-point panel on both sides.
    .separator = {.shown = true, .scale = {0.8f, 1}},
    .nameText = {20, palette::kValue, {220, 0}},
    .name = ui::spotAt(kLeft, {}, onPanel(kNameX, kRowHeight * 0.65f)),
    .levelIconScale = 0.7f,
    .levelIcon = ui::spotAt(kLeft, {}, onPanel(kNameX + 240, kRowHeight * 0.65f)),
    .levelText = {18},
    .figures = {{{.caption = "伤害血量：",
                  .captionText = {20},
                  .at = ui::spotAt(kLeft, {}, onPanel(kNameX, 35)),
                  .valueText = {18},
                  .gap = 20}}},
    .button = {.at = ui::spotAt(kRight, {1, 0}, onPanel(-10, kRowHeight * 0.48f))},
};

void buildRow(LLTableViewCell& row, const LLJson& entry, TapHandler onCheck) {
    const Size size = LLLastFightAlertLayer::kRowSize;
    Node* panel = ui::playerRow(row, kRowLook,
                                {.name = entry["username"].toText(),
                                 .level = entry["rolelv"].toText(),
                                 .figures = {entry["damage"].toText()}},
                                {"阵 容", {130, 60}, std::move(onCheck)})
                      .ground;
    const float markY = onPanel(0, size.height / 2).y;
    if (entry["isKiller"].toBool()) {
        ui::picture("lastfight_finalkill.png").anchor(kLeft).at(kMarkX, markY).in(panel);
    } else if (entry["isLucky"].toBool()) {
        ui::picture("bosszhan_luckyers.png").anchor(kLeft).at(kMarkX, markY).in(panel);
    } else {
        // The number goes into the row, not the panel, so x is 20 + (590 - 550) / 2 = 40 there,
        // level with the pictures at 20 on the panel.
        ui::put(LLTools::standarNumberWordSprite(entry["rank"].toInt()))
            .anchor(kLeft)
            .at(kMarkX + (size.width - kPanel.width) / 2, size.height / 2)
            .in(row);
    }
}

}  // namespace

std::vector<LLJson> LLLastFightAlertLayer::addKillToTopValue(const LLJson& answer) {
    std::vector<LLJson> rows;
    // Both flags are written to every row because buildRow chooses by them; "rank" is added to
    // ranking rows only, whose branch reads it.
    const auto mark = [](const LLJson& row, bool killer, bool lucky) {
        return row.with("isKiller", killer).with("isLucky", lucky);
    };
    if (!answer["kill"].empty()) rows.push_back(mark(answer["kill"], true, false));
    int place = 0;
    // Places count from 1 within "top", so the killer's row above does not shift them. A player
    // found in several groups gets a row for each.
    for (LLJson row : answer["top"]) rows.push_back(mark(row, false, false).with("rank", ++place));
    for (LLJson row : answer["lucky"]) rows.push_back(mark(row, false, true));
    return rows;
}

LLLastFightAlertLayer::LLLastFightAlertLayer(const LLJson& answer, const std::string& bossName)
    : LLAlertLayerNew({620, 795}) {
    NinePatch* box = frame();
    const Size size = box->size();
    ui::picture("title_lastfight.png").anchor(kTop).at(size.width / 2, size.height - 25).in(box);
    addCloseButton(50, 40);
    ui::picture("common_cellline.png").at(size.width / 2, size.height - 77).in(box);
    // Without a kill the headline is left out, while the ranking and the lucky players are still
    // listed.
    if (const LLJson kill = answer["kill"]; !kill.empty()) {
        ui::label(strf("%d级%s，经过%d分钟被%s击杀", answer["bosslv"].toInt(), bossName.c_str(),
                       answer["killtime"].toInt(), kill["username"].toText().c_str()),
                  22, palette::kValue)
            .fit(580)
            .at(size.width / 2, size.height - 105)
            .in(box);
    }
    NinePatch* list = ui::panel("common_blackframe.png", {590, 660}).anchor(kBottom).at(size.width / 2, 10).in(box);
    auto* table = ui::table<LLJson>({{0, 20}, {590, 620}}, kRowSize, [this](LLTableViewCell& row, const LLJson& entry) {
                      // Copied out, since the tap comes after this call and its reference to the
                      // entry have ended.
                      const int rid = entry["rid"].toInt();
                      buildRow(row, entry, [this, rid] { requestForCamp(rid); });
                  }).in(list);
    table->show(addKillToTopValue(answer));
}

void LLLastFightAlertLayer::requestForCamp(int rid) { screens().lookUpFormation(server_, rid); }

}  // namespace drel
