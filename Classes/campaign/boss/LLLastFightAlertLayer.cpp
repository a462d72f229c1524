#include "campaign/boss/LLLastFightAlertLayer.h"

#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "ui/layout/Frames.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kPanel{550, 130};
constexpr float kMarkX = 20;

void buildRow(LLTableViewCell& row, const LLJson& entry, TapHandler onCheck) {
    const Size size = LLLastFightAlertLayer::kRowSize;
    NinePatch* panel = ui::panel("common_titlebg_opaque.png", kPanel).centered().in(row);
    ui::picture("common_cellline.png").scale(0.8f, 1).centered().in(panel);
    const float markY = size.height / 2 - (size.height - kPanel.height) / 2;
    if (entry["isKiller"].toBool()) {
        ui::picture("lastfight_finalkill.png").anchor(kLeft).at(kMarkX, markY).in(panel);
    } else if (entry["isLucky"].toBool()) {
        ui::picture("bosszhan_luckyers.png").anchor(kLeft).at(kMarkX, markY).in(panel);
    } else {
        ui::put(LLTools::standarNumberWordSprite(entry["rank"].toInt()))
            .anchor(kLeft)
            .at(kMarkX + (size.width - kPanel.width) / 2, size.height / 2)
            .in(row);
    }
    const float nameX = kMarkX + 90;
    Label* name = ui::label(entry["username"].toText(), 20, palette::kValue)
                      .anchor(kLeft)
                      .fit(220)
                      .at(nameX, kPanel.height * 0.65f)
                      .in(panel);
    Sprite* lv = ui::picture("lv.png").scale(0.7f).anchor(kLeft).at(nameX + 240, name->y()).in(panel);
    ui::label(entry["rolelv"].toText(), 18, palette::kValue).anchor(kLeft).after(lv, 4);
    Label* caption = ui::label("伤害血量：", 20, palette::kValue).anchor(kLeft).at(nameX, 35).in(panel);
    ui::label(entry["damage"].toText(), 18, palette::kValue).anchor(kLeft).after(caption, 20);
    ui::button("阵 容", 32, {130, 60}, std::move(onCheck))
        .anchor(kRight)
        .at(kPanel.width - 10, kPanel.height * 0.48f)
        .in(panel);
}

}  // namespace

std::vector<LLJson> LLLastFightAlertLayer::addKillToTopValue(const LLJson& answer) {
    std::vector<LLJson> rows;
    const auto mark = [](const LLJson& row, bool killer, bool lucky) {
        return row.with("isKiller", killer).with("isLucky", lucky);
    };
    if (!answer["kill"].empty()) rows.push_back(mark(answer["kill"], true, false));
    int place = 0;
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
                      const int rid = entry["rid"].toInt();
                      buildRow(row, entry, [this, rid] { requestForCamp(rid); });
                  }).in(list);
    table->show(addKillToTopValue(answer));
}

void LLLastFightAlertLayer::requestForCamp(int rid) { screens().lookUpFormation(server_, rid); }

}  // namespace drel
