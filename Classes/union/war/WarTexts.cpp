/*
 * Turns prices and bonuses into short texts and builds the hiring offer's cell, which words its
 * price through priceText.
 */
#include "union/war/WarTexts.h"

#include "core/Arithmetic.h"
#include "engine/base/Format.h"
#include "ui/button/Buttons.h"

namespace drel::war {

std::string priceText(int price) {
    constexpr int kTenThousand = 10000;
    if (price <= kTenThousand) return strf("%d", price);
    // Whole multiples are taken out first to avoid a needless ".0": 20000 gives "2万". The rest is
    // rounded to one decimal, so 12345 gives "1.2万" and 19999 gives "2.0万".
    if (price % kTenThousand == 0) return strf("%d万", price / kTenThousand);
    return strf("%.1f万", price / static_cast<double>(kTenThousand));
}

std::string bonusText(const LLJson& fraction) { return strf("%d%%", wholePercent(fraction.toDouble())); }

Node* recruitOffer(const LLJson& offer, std::function<void(const LLJson& type)> onRecruit) {
    const LLJson type = offer["type"];
    // The type is captured by value, since the button outlives this call.
    LLCellMenu* recruit =
        ui::button("招 募", 30, {115, 55}, [onRecruit, type] { onRecruit(type); }).tag(type.toInt()).get();
    const Size button = recruit->size();
    Node* cell = ui::group().get();

    Sprite* icon = ui::picture(offer["usetype"].toInt() == 1 ? "gold_icon.png" : "copper_icon.png").get();
    ui::put(icon).at(icon->width() / 2 + 20, icon->height() / 2).in(cell);
    ui::label(priceText(offer["usenum"].toInt()), 20, palette::kGreen)
        .anchor(kLeft)
        .at(icon->x() + icon->width() / 2, icon->y())
        .in(cell);
    ui::put(recruit).at(button.width / 2, button.height / 2 + 35).in(cell);
    const Size plate{140, 45};
    NinePatch* info = ui::panel("union_recruit_info_bg.png", plate)
                          .at(recruit->x(), recruit->y() + button.height / 2 + plate.height / 2 + 20)
                          .in(cell);
    ui::label(strf("招募+%d", offer["add"].toInt()), 22, palette::kValue).centered().in(info);
    // The plate is the topmost part, so its upper edge gives the height. For a button 55 high, the
    // plate's centre is at 132.5 and the cell is 155 high.
    cell->setSize({button.width, info->y() + plate.height / 2});
    return cell;
}

}  // namespace drel::war
