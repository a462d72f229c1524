/*
 * Turns the log of a match into a dialog with one row per battle, whose button asks for that
 * battle's replay. The base dialog does the layout from a Look, which holds the measures that
 * differ between the two uses; the derived constructors convert their answer into lines, choose
 * the Look and add a heading. The answer is read during construction, and a later tap needs only
 * the battle's id, the init type and the group id.
 */
#include "pvp/tournament/LLBattleReplayLayer.h"

#include <cmath>

#include "engine/base/Format.h"
#include "pvp/tournament/Replays.h"

namespace drel {
namespace tournament {

struct ReplayDialog::Look {
    Size frame;
    float heightFraction;  // of the frame's centre
    float separatorFromTop;
    float rowsFromTop;
    // Held by reference, so the row look must outlive the Look.
    const MatchRowLook& row;
};

namespace {

constexpr float kRowPitch = 100;

const ReplayDialog::Look kThroneLook{{620, 665}, 0.6f, 95, 120, kThroneReplayRow};
const ReplayDialog::Look kHegemonyLook{{620, 720}, 0.55f, 75, 190, kHegemonyReplayRow};

Point centreAt(float heightFraction) { return {winSize().width / 2, winSize().height * heightFraction}; }

}  // namespace

ReplayDialog::ReplayDialog(const Look& look, const std::vector<ReplayLine>& lines,
                           const std::optional<ReplayScore>& score, eGameSceneInitType initType)
    : LLAlertLayerNew(look.frame, centreAt(look.heightFraction)), initType_(initType) {
    NinePatch* panel = frame();
    const Size size = look.frame;
    addCloseButton(50, 40);
    ui::picture("common_cellline.png").at(size.width / 2, size.height - look.separatorFromTop).in(panel);
    // The board fills the gap the hegemony's look leaves between its separator, 75 below the top,
    // and its first row at 190: 85 high around 130, it spans 87.5 to 172.5. The throne passes no
    // score and starts its rows at 120.
    if (score) {
        auto* board = ui::panel("common_blackframe.png", {510, 85}).at(size.width / 2, size.height - 130).in(panel);
        ui::label(score->first, 30, palette::kValue).anchor(kLeft).at(50, 42.5f).in(board);
        ui::label(strf("%d:%d", score->firstWins, score->secondWins), 30, palette::kValue).centered().in(board);
        ui::label(score->second, 30, palette::kValue).anchor(kRight).at(510 - 50, 42.5f).in(board);
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ReplayLine& line = lines[index];
        // Rows hang by their top edges, 100 apart: in the hegemony's frame at 720 - 190 = 530,
        // then 430 and 330.
        const float top = std::trunc(size.height - look.rowsFromTop - kRowPitch * static_cast<float>(index));
        matchRow(look.row, line.first, line.second, line.winner, line.id, [this](int id) { showBattle(id); })
            .anchor(kTop)
            .at(size.width / 2, top)
            .in(panel);
    }
}

// The group id is read at the tap, so setGroupId still takes effect after construction; until it
// is called the id is 0.
void ReplayDialog::showBattle(int battleId) { askReview(server_, initType_, battleId, groupId_); }

namespace {

std::vector<ReplayLine> throneLines(const LLJson& answer) {
    std::vector<ReplayLine> lines;
    // Each record names its own two sides here, while the hegemony's answer names them once,
    // outside its list.
    for (LLJson record : answer["log"]) {
        lines.push_back({record["username"].toText(), record["rivalusername"].toText(), record["winner"].toText(),
                         record["id"].toInt()});
    }
    return lines;
}

// Every battle of a hegemony match is between the same two.
std::vector<ReplayLine> hegemonyLines(const LLJson& answer) {
    std::vector<ReplayLine> lines;
    for (LLJson record : answer["list"]) {
        lines.push_back(
            {answer["p1"].toText(), answer["p2"].toText(), record["winner"].toText(), record["id"].toInt()});
    }
    return lines;
}

ReplayScore scoreOf(const LLJson& answer) {
    // Filled by position: goal1 must stay in step with p1, and goal2 with p2, or the board would
    // show the score the wrong way round.
    return {answer["p1"].toText(), answer["p2"].toText(), answer["goal1"].toInt(), answer["goal2"].toInt()};
}

}  // namespace
}  // namespace tournament

LLBattleReplayLayer::LLBattleReplayLayer(const LLJson& answer)
    : ReplayDialog(tournament::kThroneLook, tournament::throneLines(answer), std::nullopt, kSceneInitThrone) {
    ui::picture("throne_battlereplay.png").anchor(kTop).at(kTop, 0, -25).in(frame());
}

LLHegemonyReplayLayer::LLHegemonyReplayLayer(const LLJson& answer, eGameSceneInitType initType)
    : ReplayDialog(tournament::kHegemonyLook, tournament::hegemonyLines(answer), tournament::scoreOf(answer),
                   initType) {
    addTitle("战斗回放", 36, palette::kCaption);
}

}  // namespace drel
