#include "campaign/trial/LLBazhenRankLayer.h"

#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "hub/Screens.h"
#include "ui/layout/Line.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

void buildRow(LLTableViewCell& row, const LLJson& entry, TapHandler onCheck) {
    const Size size = LLBazhenRankLayer::kRowSize;
    ui::panel("common_cellbg.png", size).centered().in(row);
    ui::picture("common_cellline.png").centered().in(row);
    Label* rank = ui::label(entry["rank"].toText(), 30, palette::kValue).in(row);
    // Clear of the frame's corner ornaments.
    rank->setPosition({rank->width() / 2 + 40, size.height / 2});
    Label* name = ui::label(entry["username"].toText(), 24, palette::kValue)
                      .anchor(kLeft)
                      .fit(170)
                      .at(rank->x() + rank->width() / 2 + 10, size.height * 0.7f)
                      .in(row);
    Sprite* lv = ui::picture("lv.png").at(size.width / 2 - 30, name->y()).in(row);
    ui::label(entry["rolelv"].toText(), 24, palette::kValue).anchor(kLeft).after(lv, 4);
    Label* levels = ui::label("关数:", 24, palette::kValue).anchor(kLeft).at(name->x(), size.height * 0.3f).in(row);
    ui::label(entry["level"].toText(), 24, palette::kValue).anchor(kLeft).after(levels, 10);
    Sprite* star = ui::picture("star.png").anchor(kLeft).at(lv->x() - lv->width() / 2, levels->y()).in(row);
    ui::label(entry["totalstar"].toText(), 24, palette::kValue).anchor(kLeft).after(star, 5);
    ui::button("阵 容", 32, {120, 60}, std::move(onCheck)).pin(kRight, 20, 0).in(row);
}

}  // namespace

std::string LLBazhenRankLayer::rankText(const LLJson& rank) { return rank.toInt() == 0 ? "未进榜" : rank.toText(); }

LLBazhenRankLayer::LLBazhenRankLayer(const LLJson& answer) : LLAlertLayerNew({620, 840}) {
    NinePatch* box = frame();
    const Size size = box->size();
    Sprite* title = ui::picture("bazhen_paihangtitle.png").anchor(kTop).at(size.width / 2, size.height - 20).in(box);
    addCloseButton(30 + 20, size.height - title->y() + title->height() / 2);
    NinePatch* note = ui::panel("common_blackframe.png", {540, 100})
                          .anchor(kTop)
                          .at(size.width / 2, title->y() - title->height() - 40)
                          .in(box);
    ui::label(LLTools::getUItextForKey("bazhen_paihang"), 24, palette::kValue)
        .box(520, 80, HAlign::left, VAlign::center)
        .anchor(kTopLeft)
        .at(10, 90)
        .in(note);
    Sprite* plate = ui::picture("nameinputtext_bg.png")
                        .anchor(kTopLeft)
                        .at(note->x() - note->width() / 2, note->y() - note->height() - 10)
                        .in(box);
    Label* caption = ui::label("您的排名:", 26).anchor(kLeft).at(10, plate->height() / 2).in(plate);
    ui::label(rankText(answer["rank"]), 24, palette::kValue).anchor(kLeft).after(caption, 5);

    const float tableHeight = plate->y() - plate->height() - 20;
    auto* table = ui::table<LLJson>({{20, 10}, {size.width - 40, tableHeight}}, kRowSize,
                                    [this](LLTableViewCell& row, const LLJson& entry) {
                                        const int rid = entry["rid"].toInt();
                                        buildRow(row, entry, [this, rid] { requestCheckCamp(rid); });
                                    })
                      .in(box);
    table->show(answer["top"].elements());
}

void LLBazhenRankLayer::requestCheckCamp(int rid) { screens().lookUpFormation(server_, rid); }

}  // namespace drel
