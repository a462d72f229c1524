/*
 * Builds a player's row by adding one part after another to a ground and noting the bounds of each
 * part as it is placed. A later part's spot is worked out from those bounds, so the order of the
 * calls in playerRow() decides both what a spot may refer to and which part is drawn over which.
 * The first playerRow() follows whatever look it is given; the second only fills in one fixed look
 * and hands it on.
 */
#include "ui/list/PlayerRow.h"

namespace drel::ui {
namespace {

constexpr float kNameSize = 25;
// 22, not 24: at 24 a last login such as "01-15 05:30" runs under the "通 过" of an applicant's row.
constexpr float kDetailSize = 22;

// The bounds of the parts made so far, in the ground's space, where the spots are measured.
class Parts {
public:
    // The ground starts at zero, not at its position in the row, because spots are measured in its
    // own space.
    explicit Parts(Node& ground) : ground_(ground) { bounds_[index(RowPart::ground)] = {{}, ground.size()}; }

    // The two axes may come from different parts. For a spot 2 points after a caption at (25, 30)
    // of size 90 by 20, x is 25 + 90 + 2 = 117 and y is 30 + 10 = 40.
    Point pointOf(const Spot& spot) const {
        const Rect& x = bounds_[index(spot.fromX)];
        const Rect& y = bounds_[index(spot.fromY)];
        return {x.x + x.width * spot.fraction.x + spot.offset.x, y.y + y.height * spot.fraction.y + spot.offset.y};
    }

    // Adds the node with its anchor on the spot, in the ground or, for a part that stands above it, in the row.
    template <class T>
    T* add(RowPart part, T* node, const Spot& spot, bool inRow = false) {
        // A ground without a parent takes the part itself, and nothing is shifted.
        Node* row = inRow ? ground_.parent() : nullptr;
        // The row's space is the ground's, moved by where the ground stands.
        const Point shift = row ? ground_.bounds().origin() : Point{};
        (row ? *row : ground_).addChild(node);
        const Point target = pointOf(spot) + shift;
        if (spot.keepsAnchor) {
            const Rect shown = node->bounds();
            // Moves the node by the gap between the target and the chosen point of its bounds.
            // With bounds from (0, 10) of size 100 by 40 and a spot anchor of (1, 0.5), that point
            // is (100, 30); for a target of (385, 45) the node moves by (285, 15).
            node->setPosition(node->position() + target - (shown.origin() + shown.size().at(spot.anchor)));
        } else {
            node->setAnchor(spot.anchor);
            node->setPosition(target);
        }
        const Rect shown = node->bounds();
        // Read back after placing and moved into the ground's space, so that a part standing in
        // the row can still serve as a reference for parts in the ground.
        bounds_[index(part)] = {shown.origin() - shift, shown.size()};
        return node;
    }

    Label* addText(RowPart part, const std::string& text, const TextLook& look, const Spot& spot, bool inRow = false) {
        return add(part, label(text, look.size, look.color).fit(look.fit.width, look.fit.height).get(), spot, inRow);
    }

private:
    static std::size_t index(RowPart part) { return static_cast<std::size_t>(part); }

    Node& ground_;
    // A part that was left out keeps an empty rectangle at the ground's lower left corner, so a
    // spot measured from it ends up at that corner plus its offset.
    std::array<Rect, static_cast<std::size_t>(RowPart::kCount)> bounds_{};
};

// Returns the row itself when there is no picture, so callers can always add to the result. The
// temporary `Parts` measures the ground's spot in the row; playerRow() then starts a new one that
// measures in the ground.
Node* makeGround(Node& row, const GroundLook& look) {
    if (!look.picture) return &row;
    Node* ground = look.size.width > 0 ? static_cast<Node*>(panel(look.picture, look.size).get())
                                       : static_cast<Node*>(picture(look.picture).get());
    return Parts(row).add(RowPart::ground, ground, look.at);
}

// The frame comes before the separator and the texts after it, which they may cross.
void addPlaceFrame(Parts& parts, const PlaceLook& look) {
    if (!look.shown || !look.frame) return;
    if (look.frameHeight > 0) {
        Sprite* frame = picture(look.frame).get();
        // An 80 point picture with a `frameHeight` of 60 is scaled by 0.75 on both axes.
        frame->setScale(look.frameHeight / frame->height());
        parts.add(RowPart::placeFrame, frame, look.frameAt, look.inRow);
    } else {
        parts.add(RowPart::placeFrame, panel(look.frame, look.frameSize).get(), look.frameAt, look.inRow);
    }
}

void addPlace(Parts& parts, const PlaceLook& look, const std::string& number) {
    if (!look.shown) return;
    if (look.words) parts.addText(RowPart::place, look.words, look.wordsText, look.at, look.inRow);
    // Words and number share one part, and the number comes last, so a spot beside `place` is
    // measured from the number and not from the wider words.
    parts.addText(RowPart::place, number, look.number, look.at, look.inRow);
}

void addFigure(Parts& parts, const FigureLook& look, const std::string& value, RowPart caption) {
    // Without a caption the value is left out as well, and neither part gets bounds.
    if (!look.caption) return;
    if (look.pictureCaption) {
        parts.add(caption, picture(look.caption).get(), look.at);
    } else {
        parts.addText(caption, look.caption, look.captionText, look.at);
    }
    // The value is the enumerator right after its caption, so `caption` and `value`, and
    // `secondCaption` and `secondValue`, must stay neighbours in `RowPart`.
    const auto valuePart = static_cast<RowPart>(static_cast<int>(caption) + 1);
    parts.addText(valuePart, value, look.valueText, spotAfter(caption, look.gap));
}

}  // namespace

// The pointers returned are to nodes already added to the row. `ground` is the row itself when the
// look has no ground picture, and `button` is null when the title is empty.
PlayerRow playerRow(Node& row, const PlayerRowLook& look, const PlayerRowTexts& texts, RowButton button) {
    PlayerRow made;
    made.ground = makeGround(row, look.ground);
    Parts parts(*made.ground);
    addPlaceFrame(parts, look.place);
    if (look.separator.shown) {
        Sprite* line = picture("common_cellline.png").get();
        // A width replaces only the horizontal scale: 500 points from a 250 point picture give 2,
        // while the vertical scale still comes from the look.
        const float scaleX = look.separator.width > 0 ? look.separator.width / line->width() : look.separator.scale.x;
        line->setScale(scaleX, look.separator.scale.y);
        parts.add(RowPart::separator, line, look.separator.at);
    }
    addPlace(parts, look.place, texts.place);
    made.name = parts.addText(RowPart::name, texts.name, look.nameText, look.name);
    // Caption or icon, the result is noted as `levelIcon`, which the level stands beside by
    // default.
    if (look.levelCaption) {
        parts.addText(RowPart::levelIcon, look.levelCaption, look.levelText, look.levelIcon);
    } else {
        Sprite* icon = picture("lv.png").get();
        if (look.levelIconScale != 1) icon->setScale(look.levelIconScale);
        parts.add(RowPart::levelIcon, icon, look.levelIcon);
    }
    made.level = parts.addText(RowPart::level, texts.level, look.levelText, look.level);
    // The first figure has to be made first, as the second may stand after its value.
    addFigure(parts, look.figures[0], texts.figures[0], RowPart::caption);
    addFigure(parts, look.figures[1], texts.figures[1], RowPart::secondCaption);
    if (!button.title.empty()) {
        auto tapped = ui::button(button.title, look.button.fontSize, button.size, std::move(button.onTap));
        if (look.button.priority != 0) tapped.priority(look.button.priority);
        made.button = parts.add(RowPart::button, tapped.get(), look.button.at);
    }
    return made;
}

PlayerRow playerRow(Node& row, const PlayerLine& line, std::string_view buttonTitle, Size buttonSize, TapHandler onTap,
                    float separatorOffset) {
    const TextLook name{kNameSize};
    const TextLook detail{kDetailSize};
    // On a ground 100 points high the name is centred at 70 and the figures at 30. The name
    // shrinks into 200 points, while the level beside it is free to grow. The last login starts 18
    // points after the combat power, so a longer power pushes it to the right.
    const PlayerRowLook look{
        .ground = {.picture = "common_cellbg.png"},
        .separator = {.shown = true, .at = spotAt(kCenter, {0.5f, 0.5f}, {separatorOffset, 0}), .scale = {0.7f, 0.7f}},
        .nameText = {kNameSize, palette::kValue, {200, 0}},
        .name = spotAt(kLeft, {0, 0.7f}, {25, 0}),
        .levelText = name,
        .figures = {{{.caption = "战斗力:",
                      .captionText = detail,
                      .at = spotAt(kLeft, {0, 0.3f}, {25, 0}),
                      .valueText = detail,
                      .gap = 2},
                     {.caption = "最后上线时间:",
                      .captionText = detail,
                      .at = spotAfter(RowPart::value, 18),
                      .valueText = detail,
                      .gap = 2}}},
        .button = {.at = spotPinned(kRight, 15)},
    };
    return playerRow(row, look, {.name = line.name, .level = line.level, .figures = {line.power, line.lastLogin}},
                     {buttonTitle, buttonSize, std::move(onTap)});
}

}  // namespace drel::ui
