#include "union/war/LLUninoWarStronghold.h"

#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kButton{120, 56};
constexpr float kButtonsY = 180;
constexpr float kButtonXs[] = {89.6f, 243.2f, 396.8f, 550.4f};  // 14, 38, 62 and 86 per cent of the design

}  // namespace

LLUninoWarStronghold::LLUninoWarStronghold(const LLJson& stronghold) : id_(stronghold["id"].toInt()) {
    const Size window = winSize();
    ui::TopBar* bar = ui::listScreen(
        *this, "我方据点", [this] { closeBtnOnTouched(); }, "common_bg9.png");
    // The map's lettering on a plate 20 points wider than itself, 20 points in from the bar's left end.
    Sprite* lettering = ui::picture("union_bigmap_font.png").get();
    const Size plate{lettering->width() + 20, ui::picture("common_btnbg1_n.png").get()->height()};
    LLCellMenu* bigMap =
        LLCellMenu::create(ui::panel("common_btnbg1_n.png", plate).get(), ui::panel("common_btnbg1_h.png", plate).get(),
                           [this] { bigMapBtnOnTouched(); });
    bigMap->setFontSprite(lettering);
    bigMap->setPlaysSound(true);
    ui::put(bigMap).at(20 + plate.width / 2, bar->height() / 2 + 2).in(bar);

    // The protection line loses a second a tick, shows 00:00:00 for one, and then goes; the background is not
    // credited.
    if (const int seconds = stronghold["time"].toInt(); seconds > 0) {
        caption_ = ui::label("保护时间:", 28, palette::kGreen).anchor(kLeft).atDesign(20, window.height - 280).in(this);
        protection_ = ui::label(ui::clockText(seconds), 28, palette::kValue).anchor(kLeft).after(caption_);
        countdown_.count(
            seconds, {.end = ui::Ticking::End::afterZero},
            [this](int left) { protection_->setText(ui::clockText(left)); },
            [this] {
                caption_->setVisible(false);
                protection_->setVisible(false);
            });
    }

    const std::pair<const char*, void (LLUninoWarStronghold::*)()> buttons[] = {
        {"防 守", &LLUninoWarStronghold::defenseBtnOnTouched},
        {"守 军", &LLUninoWarStronghold::defReforceBtnOnTouched},
        {"动 态", &LLUninoWarStronghold::dynamicBtnOnTouched},
        {"仓 库", &LLUninoWarStronghold::storageBtnOnTouched},
    };
    // The row rises just clear of the chat button where that rests below its first button.
    auto* row = ui::cornerRow(ui::CornerRow::Way::rise).in(this);
    for (int k = 0; k < 4; ++k) {
        const auto handler = buttons[k].second;
        ui::button(buttons[k].first, 30, kButton, [this, handler] { (this->*handler)(); })
            .atDesign(kButtonXs[k], kButtonsY)
            .in(row);
    }
}

void LLUninoWarStronghold::bigMapBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMapSimple); }
void LLUninoWarStronghold::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }
void LLUninoWarStronghold::defenseBtnOnTouched() { hub().jumpToLayer(kLayerUnionDefCamp, id_); }
void LLUninoWarStronghold::defReforceBtnOnTouched() { hub().jumpToLayer(kLayerUnionDefReforce, id_); }
void LLUninoWarStronghold::dynamicBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleDynamic); }
void LLUninoWarStronghold::storageBtnOnTouched() { hub().jumpToLayer(kLayerUnionWarehouse); }

}  // namespace drel
