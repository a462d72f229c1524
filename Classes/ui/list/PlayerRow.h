// The row of a player in a list: a ground, his place, his name and level, up to two figures below them, and one
// button. Each list gives its look as data; `playerRow` with a button title is the social and union lists' look.
#pragma once

#include <array>
#include <string>

#include "ui/button/Buttons.h"

namespace drel::ui {

// The parts of a row, in the order they are made; a spot may stand beside any part made before it.
enum class RowPart {
    ground,
    separator,
    placeFrame,
    place,
    name,
    levelIcon,
    level,
    caption,
    value,
    secondCaption,
    secondValue,
    button,
    kCount
};

// Where a part's anchor goes. On each axis, a fraction of the bounds of an earlier part (the ground's own size by
// default), from their lower left corner, plus an offset.
struct Spot {
    Point anchor = kLeft;
    Point fraction{};
    Point offset{};
    RowPart fromX = RowPart::ground;
    RowPart fromY = RowPart::ground;
    // That point of the part goes there, and it keeps its own anchor, about which a button zooms when pressed.
    bool keepsAnchor = false;
};

// Anchored at a point of the ground.
constexpr Spot spotAt(Point anchor, Point fraction, Point offset = {}) { return {anchor, fraction, offset}; }
// Its own edge or corner that far inside the ground's, as `pin` puts it.
constexpr Spot spotPinned(Point side, float margin) {
    return {side, side, {margin * (1 - 2 * side.x), margin * (1 - 2 * side.y)}, RowPart::ground, RowPart::ground, true};
}
// Its left edge `gap` points after the part's right edge, their middles level.
constexpr Spot spotAfter(RowPart part, float gap) { return {kLeft, {1, 0.5f}, {gap, 0}, part, part}; }

struct TextLook {
    float size = 24;
    Color color = palette::kValue;
    Size fit{};  // shrinks into it; a side of 0 is free
};

// The ground: a picture at its own size, or stretched to `size`. Without a picture the row itself is the ground.
struct GroundLook {
    const char* picture = nullptr;
    Size size{};
    Spot at = spotAt(kCenter, {0.5f, 0.5f});  // in the row
};

// The separator: its centre at the spot, scaled, or stretched across to `width`.
struct SeparatorLook {
    bool shown = false;
    Spot at = spotAt(kCenter, {0.5f, 0.5f});
    Point scale{1, 1};
    float width = 0;
};

// The player's place: a number, the words around it, and a frame behind both, each left out where not named.
struct PlaceLook {
    bool shown = false;
    TextLook number;
    Spot at;                      // of the number and the words
    const char* words = nullptr;  // centred on the number, such as "第              名"
    TextLook wordsText;
    const char* frame = nullptr;  // a picture stretched to `frameSize`, or with `frameHeight` scaled to it
    Size frameSize{};
    float frameHeight = 0;
    Spot frameAt;
    bool inRow = false;  // the place stands above the ground, in the row
};

// A figure below the name: a caption, a text or the name of a picture, and the value after it.
struct FigureLook {
    const char* caption = nullptr;  // none: no figure
    bool pictureCaption = false;
    TextLook captionText;
    Spot at;
    TextLook valueText;
    float gap = 0;  // from the caption to the value
};

struct ButtonLook {
    float fontSize = 32;
    Spot at = spotAt(kRight, {1, 0.5f});
    int priority = 0;  // 0 keeps the button's own
};

struct PlayerRowLook {
    GroundLook ground;
    SeparatorLook separator;
    PlaceLook place;
    TextLook nameText;
    Spot name;
    float levelIconScale = 1;
    const char* levelCaption = nullptr;  // a caption in place of "lv.png", in the level's look
    Spot levelIcon = spotAfter(RowPart::name, 30);
    TextLook levelText;
    Spot level = spotAfter(RowPart::levelIcon, 4);
    std::array<FigureLook, 2> figures;
    ButtonLook button;
};

// What one row shows.
struct PlayerRowTexts {
    std::string place;
    std::string name;
    std::string level;
    std::array<std::string, 2> figures;
};

// The row's button; without a title there is none. It gives up its press when the list scrolls.
struct RowButton {
    std::string_view title;
    Size size;
    TapHandler onTap;
};

struct PlayerRow {
    Node* ground = nullptr;
    Label* name = nullptr;
    Label* level = nullptr;  // for what a list adds after it, such as a title
    LLCellMenu* button = nullptr;
};

PlayerRow playerRow(Node& row, const PlayerRowLook& look, const PlayerRowTexts& texts, RowButton button = {});

struct PlayerLine {
    std::string name;
    std::string level;
    std::string power;      // the combat power
    std::string lastLogin;  // as the server words it
};

// The name and level above, the combat power and the last login below, on "common_cellbg.png" centred in the row.
// The separator between the two lines is that far right of the middle.
PlayerRow playerRow(Node& row, const PlayerLine& line, std::string_view buttonTitle, Size buttonSize, TapHandler onTap,
                    float separatorOffset = 0);

}  // namespace drel::ui
