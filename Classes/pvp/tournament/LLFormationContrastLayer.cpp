#include "pvp/tournament/LLFormationContrastLayer.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "ui/card/CardViews.h"

namespace drel {
namespace {

constexpr Size kFrame{620, 745};
constexpr Size kRow{255, 90};
constexpr float kColumnPitch = 270;
constexpr int kSeatsPerColumn = LLBaseCamp::kUnitCount;

}  // namespace

LLFormationContrastLayer::LLFormationContrastLayer(const LLJson& answer)
    : LLAlertLayerNew(kFrame, {winSize().width / 2, winSize().height * 0.55f}) {
    NinePatch* panel = frame();
    const float w = kFrame.width;
    const float h = kFrame.height;
    auto* title = ui::picture("throne_formationcontrast.png").anchor(kTop).at(w / 2, h - 20).in(panel);
    addCloseButton(50, 45);
    const float lineScale = 560 / std::max(ui::picture("common_cellline.png").get()->size().width, 1.0f);
    ui::picture("common_cellline.png").scale(lineScale, 1).anchor(kTop).at(w / 2, title->bounds().y - 5).in(panel);
    ui::picture("common_cellline.png").scale(lineScale, 1).at(w / 2, 35).in(panel);
    // The upright lines end at the upper divider: at 620 and 630 long they would cross it by 4 points, the middle one
    // into the title, which stands 64 high.
    const float lineTop = title->bounds().y - 5;
    for (float x : {40.f, w - 40}) {
        ui::panel("common_cellline1.png", {2, std::max(lineTop - 40, 1.0f)}).anchor(kBottom).at(x, 40).in(panel);
    }
    ui::panel("common_cellline1.png", {2, std::max(lineTop - 35, 1.0f)}).anchor(kBottom).at(w / 2, 35).in(panel);

    for (int column = 0; column < 2; ++column) {
        const LLJson record = answer["troopdata"][column];
        RefPtr<LLBaseCamp> formation = drel::create<LLBaseCamp>();
        if (!formation->initWithJsonValue(record)) continue;
        formations_[column] = formation;
        showQuizResult(record["username"].toText(), record["rolelv"].toInt(), record["capacity"].toInt(), *formation,
                       column);
    }
}

void LLFormationContrastLayer::showQuizResult(const std::string& name, int level, int power,
                                              const LLBaseCamp& formation, int column) {
    NinePatch* panel = frame();
    const float left = kColumnPitch * static_cast<float>(column);
    const float h = kFrame.height;
    // Ten W's, the widest name, are 194 wide at 22 points and would run 44 points into "lv.png" at 210: past 145 a
    // name shrinks.
    auto* nameLabel = ui::label(name, 22, palette::kValue).anchor(kTopLeft).at(left + 60, h - 85).fit(145).in(panel);
    auto* lv = ui::picture("lv.png").anchor(kTopLeft).at(left + 210, h - 85).in(panel);
    ui::label(level, 30, palette::kValue).anchor(kTopLeft).at(lv->bounds().right(), h - 80).in(panel);
    auto* caption =
        ui::label("战斗力:", 22, palette::kValue).anchor(kTopLeft).at(left + 60, nameLabel->bounds().y - 3).in(panel);
    ui::label(power, 22, palette::kValue).anchor(kLeft).after(caption, 5);

    // The rows are the seats that hold a general, each tagged by its seat: counted from seat 0, a formation with an
    // empty seat among the first would build a row of no general and look up the wrong seat.
    int row = 0;
    for (int seat = 0; seat < LLBaseCamp::kUnitCount; ++seat) {
        if (formation.roleAtIndex(seat)) showCardInfo(formation, column, row++, seat);
    }
}

void LLFormationContrastLayer::showCardInfo(const LLBaseCamp& formation, int column, int row, int seat) {
    LLRoleCardData* general = formation.roleAtIndex(seat);
    auto* panel = ui::panel("common_titlebg_opaque.png", kRow)
                      .anchor(kTopLeft)
                      .at(kColumnPitch * static_cast<float>(column) + 50, kFrame.height - (row * 95 + 140))
                      .in(frame());
    auto* icon = ui::cardIcon(general).scale(0.4f).in(panel);
    icon->setPosition({5 + icon->bounds().width / 2, kRow.height / 2});
    auto* name =
        ui::label(general->getCardName(), 18, palette::kValue).anchor(kTopLeft).at(95, kRow.height - 8).in(panel);
    if (general->getShowRound() > 0) ui::label(strf("+%d", general->getShowRound()), 18, palette::kValue).after(name);
    auto* lv = ui::label("LV:", 18, palette::kValue).anchor(kBottomLeft).at(95, 15).in(panel);
    ui::label(general->getLevel(), 18, palette::kValue).after(lv, 5);
    const int tag = column * kSeatsPerColumn + seat;
    ui::button("查 看", 23, {90, 50}, [this, tag] { lookCallback(tag); }).at(200, 30).tag(tag).in(panel);
}

void LLFormationContrastLayer::lookCallback(int tag) {
    LLBaseCamp* formation = formations_.at(tag / kSeatsPerColumn);
    if (formation) screens().showFormation(formation, tag % kSeatsPerColumn);
}

}  // namespace drel
