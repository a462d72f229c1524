/*
 * Shows the arena ranking: the player's own standing in a header, and under it a table of rivals
 * whose rows offer a fight, a look at the rival's line-up, or a mark on the player's own place.
 * Entering the scene asks the server for "arena"; showArena fills the header from the answer and
 * then hands the rows to the table, which draws them through fillRow. Both halves meet in
 * ownRank_, which decides a row's button and so has to be set before the table is shown.
 */
#include "pvp/arena/LLRankingListLayer.h"

#include <algorithm>
#include <cstdlib>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/Arithmetic.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr Size kRowSize{620, 155};
constexpr Size kHeader{620, 160};
// Together with kBarFromTop this puts the header 120 + 180 = 300 under the window's top.
constexpr float kHeaderBelowBar = 120;
constexpr float kBarFromTop = 180;
constexpr float kLineWidth = 595;
// Room for either rank name. With the gaps and the 320 wide frame, the rank line takes 5 + 84 + 10
// + 320 + 10 + 84 = 513, which leaves 82 of kLineWidth for the caption.
constexpr float kRankNameRoom = 84;

// The place on a plank above the bar; on the bar the name, the level and the button or the player's own mark.
constexpr Size kBar{kRowSize.width, 85};
constexpr float kPlankHeight = 75;
const ui::PlayerRowLook kRowLook{
    .ground = {.picture = "common_titlebg_opaque.png", .size = kBar, .at = ui::spotAt(kBottomLeft, {})},
    .place = {.shown = true,
              .number = {28, palette::kValue, {160, 40}},
              .at = ui::spotAt(kCenter, {}, {288, kBar.height + kPlankHeight / 2}),
              .words = "第              名",
              .wordsText = {28},
              .frame = "plank.png",
              .frameHeight = kPlankHeight,
              .frameAt = ui::spotAt(kBottom, {}, {288, kBar.height}),
              .inRow = true},
    .nameText = {30, palette::kValue, {kBar.width * 0.37f, 0}},
    .name = ui::spotAt(kLeft, {0.06f, 0.5f}),
    .levelIcon = ui::spotAt(kCenter, {0.45f, 0.5f}),
    .levelText = {30},
    .level = ui::spotAt(kLeft, {0.49f, 0.5f}),
    .button = {.at = {.anchor = kCenter, .fraction = {0.85f, 0.5f}, .keepsAnchor = true}},
};

// Keeps the server's order and skips entries that are empty or no object.
std::vector<ArenaRival> rivalsOf(const LLJson& list) {
    std::vector<ArenaRival> rivals;
    for (LLJson row : list) {
        if (!row.isObject() || row.empty()) continue;
        // The values go in by position. Four of them are integers, so a swapped pair would still
        // compile and show wrong figures.
        rivals.push_back({row["username"].toText(), row["num"].toInt(), row["rolelv"].toInt(), row["viplv"].toInt(),
                          row["rid"].toInt()});
    }
    return rivals;
}

}  // namespace

// The order of the tests matters: the player's own row is found by id before any rank is compared,
// and the look-only rule comes before the two kinds that can be fought. A rival of equal rank but
// another id counts as a challenge.
ArenaRowKind arenaRowKind(const ArenaRival& rival, int ownRank, int ownRid) {
    if (rival.rid == ownRid) return ArenaRowKind::own;
    if (rival.rank <= LLRankingListLayer::kLookOnlyPlaces && ownRank >= LLRankingListLayer::kLookOnlyFrom) {
        return ArenaRowKind::lookOnly;
    }
    return rival.rank > ownRank ? ArenaRowKind::bully : ArenaRowKind::challenge;
}

Point arenaOffset(const std::vector<ArenaRival>& rows, int ownRid, float contentHeight, float viewHeight,
                  Point lowest) {
    const auto n = std::ssize(rows);
    if (n == 0) return lowest;
    const auto own = std::ranges::find(rows, ownRid, &ArenaRival::rid);
    // A player who isn't in the list is treated as its last row, so the view opens at the list's
    // end.
    const auto i = own == rows.end() ? n - 1 : own - rows.begin();
    // Offset 0 shows the list's end, and a negative one moves up from there. Leaving out two rows
    // keeps the own row and the one after it in view: with ten rows of 155 and the own row at
    // index 4, y is -155 * 4 = -620, and the own row stands second from the bottom. For the last
    // row y is +155, which the clamp brings back to 0.
    const float y = -(contentHeight / static_cast<float>(n)) * static_cast<float>(n - i - 2);
    if (contentHeight - y < viewHeight) return lowest;
    return {0, std::clamp(y, lowest.y, 0.0f)};
}

LLRankingListLayer::LLRankingListLayer() {
    const Size window = winSize();
    LLTools::addLayerBg("common_bg2.png", this);
    auto* header = ui::panel("common_blackframe.png", kHeader)
                       .at(window.width / 2, window.height - kBarFromTop - kHeaderBelowBar)
                       .in(this);
    // The text lines are centred in the header: 310 - 297.5 = 12.5 from its left edge.
    const float left = kHeader.width / 2 - kLineWidth / 2;
    const float middle = kHeader.height / 2;
    ui::label("排名奖励每天结算一次，排名越高，奖励越丰富", 27, palette::kValue)
        .box(kLineWidth, 70)
        .anchor(kLeft)
        .at(left, kHeader.height * 0.58f)
        .in(header);
    // This text is also the count of tries left, which chanllengeBtnClicked parses back, so it has
    // to start with the number. "00" reads as none until showArena sets it.
    times_ = ui::label("00", 28, palette::kValue).anchor(kRight).at(left + kLineWidth, middle).in(header);
    ui::label("斗阵次数:", 28, palette::kValue).before(times_, 5);
    exploit_ = ui::label("当前排名获得000点战功", 28, palette::kValue).anchor(kLeft).at(left, middle).in(header);

    const float rankY = kHeader.height * 0.25f;
    auto* caption = ui::label("军衔:", 28, palette::kValue).anchor(kLeft).at(left, rankY).in(header);
    rank_ = ui::label("五夫长", 28, palette::kValue).fit(kRankNameRoom).after(caption, 5);
    auto* frame = ui::panel("info_frame.png", {320, 28}).after(rank_, 10);
    const Size track = frame->size();
    bar_ = ui::progressBar("playerexp_pgr_bar.png").centered().in(frame);
    // Stretches the bar's picture to the frame, whatever the picture's own size.
    bar_->setScale(track.width / bar_->width(), track.height / bar_->height());
    progress_ = ui::label("0/0", 28, palette::kValue).fit(track.width - 8).centered().in(frame);
    nextRank_ = ui::label("十夫长", 28, palette::kValue).fit(kRankNameRoom).after(frame, 10);

    // The list reaches up to the header's lower edge, so the header has to be placed first.
    const float top = header->bounds().y;
    const Rect area = ui::listAreaUpTo(top, kRowSize.width);
    table_ = ui::table<ArenaRival>(area, kRowSize, [this](LLTableViewCell& row, const ArenaRival& rival) {
                 fillRow(row, rival);
             }).in(this);
}

void LLRankingListLayer::onEnter() {
    Layer::onEnter();
    after("arena", 0, [this] { requestForArena(); });
}

void LLRankingListLayer::onExit() {
    // The "arena" callback holds a bare pointer to this layer, so its requests are withdrawn on
    // leaving.
    server_.withdraw();
    Layer::onExit();
}

void LLRankingListLayer::requestForArena() {
    server_.call("arena").then([this](LLJson answer) { showArena(answer); });
}

// The two parts of the answer are independent: without "arenaData" the header and ownRank_ stay as
// they were, and without "list" the rows do.
void LLRankingListLayer::showArena(const LLJson& answer) {
    if (const LLJson standing = answer["arenaData"]; !standing.isNull()) {
        ownRank_ = standing["num"].toInt();
        times_->setText(strf("%d", standing["times"].toInt()));
        rank_->setText(standing["lvname"].toText());
        nextRank_->setText(standing["nextlv"].toText());
        exploit_->setText(standing["addexploit"].toText());
        const int done = standing["curexp"].toInt();
        const int needed = standing["nextexp"].toInt();
        progress_->setText(strf("%d/%d", done, needed));
        // Divided as doubles, since 30 of 120 would be 0 in integers instead of 25 percent. A need
        // of 0 gives an empty bar, and experience beyond the need stops at 100.
        const double share = needed == 0 ? 0 : static_cast<double>(done) / needed * 100;
        bar_->setPercentage(static_cast<float>(std::clamp(std::isfinite(share) ? share : 0, 0.0, 100.0)));
    }
    if (!answer.has("list")) return;
    table_->show(rivalsOf(answer["list"]));
    // Measured after show, because the height depends on the rows just handed over.
    const float content = table_->getContentSize().height;
    table_->setContentOffset(arenaOffset(table_->records(), static_cast<int>(player().getRoleId()), content,
                                         table_->getViewSize().height, table_->minContainerOffset()));
}

void LLRankingListLayer::fillRow(LLTableViewCell& row, const ArenaRival& rival) {
    // Copied so that the button callbacks hold the id itself and not a reference to the table's
    // record.
    const int rid = rival.rid;
    const ArenaRowKind kind = arenaRowKind(rival, ownRank_, static_cast<int>(player().getRoleId()));
    ui::RowButton button;
    if (kind == ArenaRowKind::lookOnly) {
        button = {"查看阵容", {170, 60}, [this, rid] { checkOthersCamp(rid); }};
    } else if (kind != ArenaRowKind::own) {
        const bool above = rival.rank < ownRank_;
        // Both titles lead to the same fight. From place 50, a rival at 60 reads "虐 他", while one
        // at 42 or also at 50 reads "挑 战".
        const char* title = above ? "挑 战" : rival.rank > ownRank_ ? "虐 他" : "挑 战";
        button = {title, {120, 60}, [this, rid] { chanllengeBtnClicked(rid); }};
    }
    Node* bar =
        ui::playerRow(row, kRowLook,
                      {.place = std::to_string(rival.rank), .name = rival.name, .level = std::to_string(rival.level)},
                      std::move(button))
            .ground;
    if (rival.vipLevel != 0) {
        // The level stands beside the mark rather than on it, whose word it would cover. The mark stands 30 left of the
        // plank's left end, where the level clears "第", and 5 under the row's top, clear of the row above.
        auto* vip = ui::picture("pvp_vip_mark.png").scale(0.45f).anchor(kTopLeft).at(288 - 190, 150).in(&row);
        ui::label(rival.vipLevel, 22, palette::kValue).outline().after(vip, 2);
    }
    // The own row got an empty button above, so the words take the button's spot at 0.85 of the
    // bar's width.
    if (kind == ArenaRowKind::own) {
        ui::picture("location_mark.png").atFraction(0.72f, 0.5f).in(bar);
        ui::label("我在这里", 24, palette::kValue).atFraction(0.85f, 0.5f).in(bar);
    }
}

// Checks the count on screen first, so a player without tries left gets the notice and no request
// is sent.
void LLRankingListLayer::chanllengeBtnClicked(int rid) {
    if (std::atoi(times_->text().c_str()) < 1) {
        return LLTools::showAlertBar("大哥，今日挑战次数已经用完，请明日再来");
    }
    // The callback captures the id alone and touches no member of the layer, which replaceScene
    // takes off the screen. If no battle can be made from the answer, the ranking stays.
    server_.call("fightuser", {{"prid", static_cast<unsigned>(rid)}}).then([rid](LLJson answer) {
        LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypePk, kSceneInitArena);
        if (!battle) return;
        battle->setContext(jsonObject({{"prid", rid}}));
        LLGameManager::replaceScene(LLBattleScene::create(battle));
    });
}

void LLRankingListLayer::checkOthersCamp(int roleId) { screens().lookUpFormation(server_, roleId); }

}  // namespace drel
