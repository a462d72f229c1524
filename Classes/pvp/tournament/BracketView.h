// The bracket on a tournament's screen: the grey paths and the lit ones under three layers, the players' icons and
// names in the main layer, the match buttons in the main layer or the bet layer as the screen decides.
#pragma once

#include <functional>
#include <string_view>

#include "engine/draw/Lines.h"
#include "pvp/tournament/Bracket.h"
#include "ui/button/Buttons.h"

namespace drel::tournament {

class BracketView : public Node {
public:
    using PlayerTap = std::function<void(const Contestant& player)>;

    explicit BracketView(PlayerTap onPlayer);

    // Empties everything and draws the bracket anew: paths, the slots' icons and names, the centre's empty icon unless
    // the final has a winner (the screen puts the champion there), and the lit paths. Gives what each player reached.
    std::vector<Progress> build(const Bracket& bracket, const BracketMetrics& metrics);

    const BracketGeometry& geometry() const { return geometry_; }
    const BracketMetrics& metrics() const { return metrics_; }

    // A player's icon at its point, as wide as the metrics say, which opens the comparison when tapped; with his names
    // under it unless the screen places them.
    LLCellMenu* playerIcon(const Contestant& player, Point at, bool named = true);

    // The disabled icon of a slot that nobody holds.
    LLCellMenu* emptyIcon(Point at);

    // A match's standard button of 104 x 56, tagged with the match.
    LLCellMenu* matchButton(Node* layer, std::string_view title, int id, Point at, std::function<void(int id)> onTap);

    Node* mainLayer() const { return main_; }
    Node* betLayer() const { return bets_; }

    // The paths that are lit, for tests.
    const std::vector<std::vector<Point>>& litPaths() const { return lit_; }

private:
    void addNames(const Contestant& player, const LLCellMenu& icon, float left, float right);
    void fitBetween(Label& label, float left, float right) const;

    PlayerTap onPlayer_;
    RefPtr<Lines> lines_;
    RefPtr<Node> main_;
    RefPtr<Node> bets_;
    BracketMetrics metrics_ = kThroneMetrics;
    BracketGeometry geometry_;
    std::vector<std::vector<Point>> lit_;
};

}  // namespace drel::tournament
