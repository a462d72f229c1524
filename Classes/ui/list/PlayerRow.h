// The row of a player in a list: his name and level above, his strength and last login below, and one button.
#pragma once

#include <string>

#include "ui/button/Buttons.h"

namespace drel::ui {

struct PlayerLine {
    std::string name;
    std::string level;
    std::string power;      // the combat power
    std::string lastLogin;  // as the server words it
};

struct PlayerRow {
    Sprite* background = nullptr;  // "common_cellbg.png", centred in the row
    Label* name = nullptr;
    Label* level = nullptr;  // for what a list adds after it, such as a title
    LLCellMenu* button = nullptr;
};

// The button gives up its press when the list scrolls. The title may be empty for a row without one. The separator
// between the two lines is that far right of the middle.
PlayerRow playerRow(Node& row, const PlayerLine& line, std::string_view buttonTitle, Size buttonSize, TapHandler onTap,
                    float separatorOffset = 0);

}  // namespace drel::ui
