#include "ui/list/PlayerRow.h"

#include "ui/layout/Line.h"

namespace drel::ui {
namespace {

constexpr float kNameSize = 25;
constexpr float kDetailSize = 22;

}  // namespace

PlayerRow playerRow(Node& row, const PlayerLine& line, std::string_view buttonTitle, Size buttonSize, TapHandler onTap,
                    float separatorOffset) {
    PlayerRow made;
    made.background = picture("common_cellbg.png").centered().in(&row);
    Sprite* background = made.background;
    const Size size = background->size();
    picture("common_cellline.png").scale(0.7).at(size.width / 2 + separatorOffset, size.height / 2).in(background);

    made.name =
        label(line.name, kNameSize, palette::kValue).fit(200).anchor(kLeft).at(25, size.height * 0.7).in(background);
    auto* level = picture("lv.png").anchor(kLeft).after(made.name, 30);
    made.level = label(line.level, kNameSize, palette::kValue).anchor(kLeft).after(level, 4);

    auto* power = ui::row({label("战斗力:", kDetailSize, palette::kSky), label(line.power, kDetailSize)}, 2)
                      .anchor(kLeft)
                      .at(25, size.height * 0.3)
                      .in(background);
    ui::row({label("最后上线时间:", kDetailSize, palette::kSky), label(line.lastLogin, kDetailSize)}, 2)
        .anchor(kLeft)
        .after(power, 18);

    if (!buttonTitle.empty()) {
        made.button = button(buttonTitle, 32, buttonSize, std::move(onTap)).pin(kRight, 15).in(background);
    }
    return made;
}

}  // namespace drel::ui
