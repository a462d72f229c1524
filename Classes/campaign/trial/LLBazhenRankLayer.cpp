/*
 * Builds the ranking dialog from a single answer, downwards: title, note, the player's own place,
 * and a table in the height that is left. Each part is placed from the edges of the one above it,
 * so they must be created in this order. A tap on a row's button sends that player's rid through
 * requestCheckCamp to the hub's formation lookup, on the dialog's own server_.
 */
#include "campaign/trial/LLBazhenRankLayer.h"

#include "core/Arithmetic.h"
#include "core/data/UiText.h"
#include "hub/Screens.h"
#include "ui/list/Lists.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

// Its place 20 in, the name after it, and the levels cleared and the stars below.
const ui::PlayerRowLook kRowLook{
    .ground = {.picture = "common_cellbg.png", .size = LLBazhenRankLayer::kRowSize},
    .separator = {.shown = true},
    .place = {.shown = true, .number = {30}, .at = ui::spotAt(kLeft, {0, 0.5f}, {20, 0})},
    .nameText = {24, palette::kValue, {170, 0}},
    .name = {.anchor = kLeft, .fraction = {1, 0.7f}, .offset = {10, 0}, .fromX = ui::RowPart::place},
    .levelIcon = ui::spotAt(kCenter, {0.5f, 0.7f}, {-30, 0}),
    .figures = {{{.caption = "关数:",
                  .captionText = {24, palette::kCaption},
                  .at = {.fraction = {0, 0.3f}, .fromX = ui::RowPart::name},
                  .gap = 10},
                 {.caption = "star.png",
                  .pictureCaption = true,
                  .at = {.fraction = {0, 0.3f}, .fromX = ui::RowPart::levelIcon},
                  .gap = 5}}},
    .button = {.at = ui::spotPinned(kRight, 20)},
};

// The figures go by position and must keep the order of kRowLook.figures: levels cleared first,
// stars second. "rolelv" is the player's own level, while "level" is the number of levels cleared.
void buildRow(LLTableViewCell& row, const LLJson& entry, TapHandler onCheck) {
    ui::playerRow(row, kRowLook,
                  {.place = entry["rank"].toText(),
                   .name = entry["username"].toText(),
                   .level = entry["rolelv"].toText(),
                   .figures = {entry["level"].toText(), entry["totalstar"].toText()}},
                  {"阵 容", {120, 60}, std::move(onCheck)});
}

}  // namespace

std::string LLBazhenRankLayer::rankText(const LLJson& rank) { return rank.toInt() == 0 ? "未进榜" : rank.toText(); }

LLBazhenRankLayer::LLBazhenRankLayer(const LLJson& answer) : LLAlertLayerNew({620, 840}) {
    NinePatch* box = frame();
    const Size size = box->size();
    Sprite* title = ui::picture("bazhen_paihangtitle.png").anchor(kTop).at(size.width / 2, size.height - 20).in(box);
    // The title hangs by its top edge 20 below the frame's, so the second argument is the depth of
    // its middle: a title 60 high gives 20 + 30 = 50.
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
    // The note is anchored at the middle of its top edge, hence half its width to reach its left
    // side and its full height to reach its foot.
    Sprite* plate = ui::picture("nameinputtext_bg.png")
                        .anchor(kTopLeft)
                        .at(note->x() - note->width() / 2, note->y() - note->height() - 10)
                        .in(box);
    Label* caption = ui::label("您的排名:", 26).anchor(kLeft).at(10, plate->height() / 2).in(plate);
    ui::label(rankText(answer["rank"]), 24, palette::kValue).anchor(kLeft).after(caption, 5);

    // The table starts 10 above the frame's foot, so taking off 20 leaves 10 free on top as well:
    // with the plate's foot at 560 it is 540 high and ends at 550.
    const float tableHeight = plate->y() - plate->height() - 20;
    auto* table = ui::table<LLJson>({{20, 10}, {size.width - 40, tableHeight}}, kRowSize,
                                    [this](LLTableViewCell& row, const LLJson& entry) {
                                        // The tap comes after this call has returned, so its
                                        // handler keeps a copy of the number and not the reference
                                        // to entry.
                                        const int rid = entry["rid"].toInt();
                                        buildRow(row, entry, [this, rid] { requestCheckCamp(rid); });
                                    })
                      .in(box);
    table->show(answer["top"].elements());
}

void LLBazhenRankLayer::requestCheckCamp(int rid) { screens().lookUpFormation(server_, rid); }

}  // namespace drel
