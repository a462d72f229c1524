/*
 * Fills one window-sized node with a bracket, afresh at each build. build stores the metrics and
 * the geometry first, then lays the grey paths, the icons with their names and the lit paths; the
 * icon and name helpers take their sizes from those stored metrics. Since build also clears the
 * main and bet layers, a screen adds its match buttons and the champion's icon after it.
 */
#include "pvp/tournament/BracketView.h"

#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/layout/ReservedCorner.h"

namespace drel::tournament {
namespace {

constexpr float kLineWidth = 3;
constexpr Color kPathColor{166, 166, 166};
constexpr Color kLitColor{25, 240, 255};
constexpr float kMatchFontSize = 32;
constexpr float kEdge = 4;  // between a name and what it must keep clear of

float widthOf(const Node& node) { return node.size().width; }

}  // namespace

BracketView::BracketView(PlayerTap onPlayer) : onPlayer_(std::move(onPlayer)) {
    setSize(winSize());
    lines_ = ui::put(Lines::create()).in(this);
    main_ = ui::group(winSize()).in(this);
    bets_ = ui::group(winSize()).in(this);
}

std::vector<Progress> BracketView::build(const Bracket& bracket, const BracketMetrics& metrics) {
    metrics_ = metrics;
    geometry_ = bracketGeometry(metrics, size(), liftClearOf(metrics, size(), ui::reservedCorner()));
    lines_->clear();
    main_->removeAllChildren();
    bets_->removeAllChildren();
    for (const Path& path : geometry_.paths) lines_->addPath(path, kLineWidth, kPathColor);

    // Without a quarter-final the loop below draws nothing, so all eight slots get their empty
    // icon here.
    if (bracket.quarters.empty()) {
        for (Point slot : geometry_.slots) emptyIcon(slot);
    }
    for (std::size_t index = 0; index < bracket.quarters.size(); ++index) {
        // A slot's names keep clear of the window's edge and of the quarter-final's button beside them.
        const float button = geometry_.quarterButtons[index].x;
        const bool isLeft = index < 2;
        // For example, in a window 640 wide, hegemony buttons at x = 189 leave the left names the
        // span from 4 to 189 - 52 - 4 = 133.
        const float left = isLeft ? kEdge : button + kMatchButton.width / 2 + kEdge;
        const float right = isLeft ? button - kMatchButton.width / 2 - kEdge : size().width - kEdge;
        for (int side = 0; side < 2; ++side) {
            const Contestant& player = bracket.quarters[index].players[side];
            const Point slot = geometry_.slots[2 * index + side];
            if (!player.isPresent()) {
                emptyIcon(slot);
                continue;
            }
            // The icon is made without names, because playerIcon would let them spread over the
            // whole window instead of this narrower span.
            addNames(player, *playerIcon(player, slot, false), left, right);
        }
    }
    // Asks decided() and not winningPlayer(), so the centre also stays free for a champion whose
    // winner id names neither player.
    if (!bracket.final || !bracket.final->decided()) emptyIcon(geometry_.centre);

    // Progress is lit only when all eight slots are drawn; otherwise the lines of the previous build stay lit.
    std::vector<Progress> progress = progressOf(bracket);
    if (progress.size() == kSlotCount) lit_ = progressLines(geometry_, progress);
    for (const std::vector<Point>& line : lit_) lines_->addPath(line, kLineWidth, kLitColor);
    return progress;
}

LLCellMenu* BracketView::playerIcon(const Contestant& player, Point at, bool named) {
    LLBaseCardData* card = makeCard(player.tid);
    card->setRound(player.cardRound);
    auto icon = ui::cardIcon(card);
    // Scales from the picture's own width, so one 125 wide is drawn at 0.8 to become 100; a width
    // of 0 would be a division by zero and keeps scale 1.
    icon.scale(widthOf(*icon.get()) > 0 ? metrics_.iconWidth / widthOf(*icon.get()) : 1);
    // The handler holds its own copy of the player, as the bracket given to build may be gone by
    // the time of the tap.
    auto* button = ui::nodeButton(icon, [this, player] { onPlayer_(player); }).at(at).tag(player.rid).in(main_.get());
    if (named) addNames(player, *button, 0, size().width);
    return button;
}

LLCellMenu* BracketView::emptyIcon(Point at) {
    auto picture = ui::picture("common_defaulticon2.png");
    picture.scale(widthOf(*picture.get()) > 0 ? metrics_.emptyIconWidth / widthOf(*picture.get()) : 1);
    return ui::nodeButton(picture, {}).at(at).enabled(false).in(main_.get());
}

LLCellMenu* BracketView::matchButton(Node* layer, std::string_view title, int id, Point at,
                                     std::function<void(int id)> onTap) {
    return ui::button(title, kMatchFontSize, kMatchButton, [onTap = std::move(onTap), id] { onTap(id); })
        .at(at)
        .tag(id)
        .in(layer);
}

void BracketView::addNames(const Contestant& player, const LLCellMenu& icon, float left, float right) {
    const Rect box = icon.bounds();
    const Point foot{box.x + box.width / 2, box.y};
    if (!metrics_.showsServer) {
        fitBetween(*ui::label(player.name, 20, palette::kValue).anchor(kTop).at(foot).in(main_.get()), left, right);
        return;
    }
    auto* name = ui::label(player.name, 18, kWhite).anchor(kTop).at(foot.x, foot.y + 5).in(main_.get());
    fitBetween(*name, left, right);
    // Hangs from the name's bottom as fitted, so it moves up when a long name has been shrunk.
    auto* server =
        ui::label(player.serverName, 18, palette::kValue).anchor(kTop).at(foot.x, name->bounds().y).in(main_.get());
    fitBetween(*server, left, right);
}

// Shrinks first and shifts second, since only a label no wider than the room can be brought inside
// by moving. Between 4 and 133 a label 150 wide is scaled by 129 / 150 = 0.86. The scale is set
// outright, so the label must come in at scale 1. Without room it is left alone.
void BracketView::fitBetween(Label& label, float left, float right) const {
    const float room = right - left;
    if (room <= 0) return;
    const float width = label.bounds().width;
    if (width > room) label.setScale(room / width);
    const Rect box = label.bounds();
    float shift = 0;
    if (box.right() > right) shift = right - box.right();
    // Tested with the first shift counted in, so the left edge has the last word.
    if (box.x + shift < left) shift = left - box.x;
    label.setPosition(label.position() + Point{shift, 0});
}

}  // namespace drel::tournament
