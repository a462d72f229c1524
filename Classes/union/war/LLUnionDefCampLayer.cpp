/*
 * Shows the stronghold's ten defence posts on a board and lets a player with the right to do so
 * put a member on one. A tap on a post stores its job id and asks for the generals; the answer
 * opens the chooser, which is given that job id and a weak reference to the board. Confirming
 * there sends the change, and its answer is handed back to the board, which builds all its posts
 * anew. The board's geometry is worked out at compile time from the table of posts. Each screen
 * withdraws its own server calls when it leaves the stage.
 */
#include "union/war/LLUnionDefCampLayer.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/time/Action.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"
#include "ui/list/RowPager.h"

namespace drel {
namespace {

constexpr float kIconScale = 0.32f;
constexpr Size kCell{620, 146};
constexpr float kCellGap = 10;
constexpr float kBottomBar = 90;

// The order is the job id's: row 0 is job 1 and row 9 is job 10. The places may be negative, as
// they count from kPostsOrigin and not from the board's corner.
constexpr LLUnionDefCampLayer::Post kPostTable[LLUnionDefCampLayer::kPosts] = {
    {"元帅", {48, 534}},    {"军师", {200, 430}}, {"副将", {-30, 431}}, {"监军", {42, 290}}, {"左先锋", {306, 320}},
    {"右先锋", {448, 270}}, {"都尉", {408, 44}},  {"都伯", {250, 180}}, {"什长", {82, 150}}, {"伍长", {20, 30}},
};

// What a post takes about its place: its icon, the post's name 42 above, and a holder's name 40 below and to the left
// (of six characters at most) with his power 20 under it.
constexpr Rect kAroundPost{-44, -70, 44 + 68, 70 + 53};
constexpr float kBoardMargin = 14;

// The posts' places reach past the picture's edges (the second in command stands left of it), so the board is drawn
// to hold all ten with a margin, and the places are taken from this origin inside it.
constexpr Rect postsExtent() {
    // The start is the box of a post at (0, 0). It sets the lower edge at -70, as the lowest
    // post's own box ends at -40.
    Rect extent = kAroundPost;
    for (const LLUnionDefCampLayer::Post& post : kPostTable) {
        const Rect box{post.place.x + kAroundPost.x, post.place.y + kAroundPost.y, kAroundPost.width,
                       kAroundPost.height};
        // Right and top are taken before x and y move, because they are reckoned from x and y. If
        // x went from -44 to -74 first, the right edge would slip 30 to the left with it.
        const float right = std::max(extent.right(), box.right());
        const float top = std::max(extent.top(), box.top());
        extent.x = std::min(extent.x, box.x);
        extent.y = std::min(extent.y, box.y);
        extent.width = right - extent.x;
        extent.height = top - extent.y;
    }
    return extent;
}
constexpr Rect kPostsExtent = postsExtent();
// The extent comes to x -74, y -70, width 590 and height 657, so the origin is (88, 84) and the
// board 618 by 685. The third post, at x -30, then stands at 58, and its box begins at 14, exactly
// the margin.
constexpr Point kPostsOrigin{kBoardMargin - kPostsExtent.x, kBoardMargin - kPostsExtent.y};
constexpr Size kBoard{kPostsExtent.width + 2 * kBoardMargin, kPostsExtent.height + 2 * kBoardMargin};

// The first element of the list that holds the post with a general, or null: an id of 0, none or below is no general.
LLJson holderOf(const LLJson& list, int jobId) {
    // An entry without a general does not end the search, so a later entry for the same job can
    // still supply the holder.
    for (LLJson post : list) {
        if (post["jobid"].toInt() == jobId && post["tid"].toInt() > 0) return post;
    }
    return {};
}

}  // namespace

const LLUnionDefCampLayer::Post* LLUnionDefCampLayer::post(int jobId) {
    return jobId >= 1 && jobId <= kPosts ? &kPostTable[jobId - 1] : nullptr;
}

// The right to change is read here only; an answer that rebuilds the posts later leaves it as it
// was.
LLUnionDefCampLayer::LLUnionDefCampLayer(const LLJson& answer) : mayChange_(answer["enable"].toInt() == 1) {
    const Size window = winSize();
    ui::TopBar* bar = ui::listScreen(
        *this, "防守", [this] { closeBtnOnTouched(); }, "common_bg7.png");
    tree_ = ui::panel("union_camptree.png", kBoard).at(window.width / 2, window.height / 2 - 60).in(this);
    // Where the board would reach under the top bar or the bottom bar, it stands between them, smaller if it must.
    const float top = bar->bounds().y;
    const float bottom = kBottomBar;
    // Never above 1, so a tall window does not enlarge the board. With the top bar's lower edge at
    // 700 there are 610 points for 685, a scale of 0.89; half the board is then 305, and centred
    // at 395 it fills 90 to 700.
    const float scale = std::min(1.0f, (top - bottom) / kBoard.height);
    tree_->setScale(scale);
    const float half = kBoard.height * scale / 2;
    if (tree_->y() + half > top || tree_->y() - half < bottom)
        tree_->setPosition({window.width / 2, (top + bottom) / 2});
    buildContentLayer(answer);
}

// The callbacks hold a bare pointer to this layer, so calls still out are withdrawn before it
// goes.
void LLUnionDefCampLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

// Runs for the first answer and again after each change, so the old posts are cleared first. The
// board itself keeps its position and scale. The id is taken anew as well, and the next request
// for generals uses it.
void LLUnionDefCampLayer::buildContentLayer(const LLJson& answer) {
    tree_->removeAllChildren();
    posts_ = answer["list"];
    id_ = answer["id"].toInt();
    for (int job = 1; job <= kPosts; ++job) {
        const Point place = kPostsOrigin + kPostTable[job - 1].place;
        const LLJson holder = holderOf(posts_, job);
        LLCellMenu* icon = nullptr;
        if (!holder.isNull()) {
            // The factory may have no card for the id, hence the check before the round is set.
            LLBaseCardData* card = makeCard(holder["tid"].toInt());
            if (card) card->setRound(holder["round"].toInt());
            icon = ui::nodeButton(ui::cardIcon(card).scale(kIconScale), [this, job] { iconBtnOnTouched(job); })
                       .tag(job)
                       .at(place)
                       .in(tree_);
            ui::label(holder["jobname"].toText(), 18).at(place.x, place.y + 42).in(tree_);
            Label* name = ui::label(holder["rname"].toText(), 18, palette::kValue)
                              .anchor(kLeft)
                              .at(place.x - 40, place.y - 40)
                              .in(tree_);
            // The line begins at x - 44 and is centred at y - 60. kAroundPost relies on this with
            // its left edge of -44 and lower edge of -70, so the two have to change together.
            ui::label(strf("战斗力:%d", holder["battle"].toInt()), 16, palette::kGreen)
                .anchor(kLeft)
                .at(name->x() - 4, name->y() - 20)
                .in(tree_);
        } else {
            icon = ui::nodeButton(ui::picture("default_icon.png").scale(kIconScale),
                                  [this, job] { iconBtnOnTouched(job); })
                       .tag(job)
                       .at(place)
                       .in(tree_);
            // An empty post takes its name from the table, a held one from the answer.
            ui::label(kPostTable[job - 1].name, 18).at(place.x, place.y + 42).in(tree_);
            if (mayChange_) {
                ui::label("+", 40, palette::kGreen).run(LLTools::createLabelJumpAction()).at(place).in(tree_);
            }
        }
        icon->setEnabled(mayChange_);
    }
}

void LLUnionDefCampLayer::iconBtnOnTouched(int jobId) {
    if (!mayChange_) return;
    // Kept in a member because the chooser that needs it is made only when the answer has come.
    tappedJob_ = jobId;
    requestForPlayers();
}

void LLUnionDefCampLayer::requestForPlayers() {
    server_.call("strongholdgenerallist", {{"id", id_}}).then([this](LLJson answer) {
        LLUnionDefCampChooseLayer* chooser = LLUnionDefCampChooseLayer::create(answer);
        if (!chooser) return;
        // Both are set before the chooser is shown: with a job id of 0 its confirm button would
        // just close it, and without a target the board would not be rebuilt.
        chooser->setJobId(tappedJob_);
        chooser->setTargetLayer(this);
        hub().pushLayer(chooser);
    });
}

// The answer to a change is read like the one that opened the screen, so it has to bring the full
// list and the id, not just the changed post.
void LLUnionDefCampLayer::changeTroopSuccess(const LLJson& answer) { buildContentLayer(answer); }

void LLUnionDefCampLayer::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMap); }

// The chooser.

LLUnionDefCampChooseLayer::LLUnionDefCampChooseLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "防守", {}, "common_bg7.png");
    // Confirm is also the way out without a change, as it closes the screen when nothing is
    // chosen.
    ui::button("确 认", 30, {130, 60}, [this] { confirmBtnOnTouched(); }).pin(kRight, 20).in(bar);
    const Size window = winSize();
    // Rows are made from members_ by index when the pager asks for them, so the list and the count
    // given to refresh have to agree.
    pager_ = ui::rowPager(
                 {{0, 90}, {window.width, window.height - 320}},
                 [this](int index) { return createCell(members_[index]); }, ui::afterEach(kCellGap))
                 .in(this);
    pager_->showRestingRowsClearOfCorner();
    reload(answer);
}

void LLUnionDefCampChooseLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

void LLUnionDefCampChooseLayer::reload(const LLJson& answer) {
    // The list is replaced before the refresh, which makes cells from it. The choice is left
    // alone, so a general chosen earlier is still chosen after a reload.
    members_ = answer["list"];
    id_ = answer["id"].toInt();
    pager_->refresh(static_cast<int>(members_.size()));
}

Node* LLUnionDefCampChooseLayer::createCell(const LLJson& member) {
    Node* cell = ui::group(kCell).get();
    NinePatch* frame = ui::panel("common_frame5.png", kCell).at(kCell.width / 2, kCell.height / 2).in(cell);
    const float divider = kCell.height / 2;
    ui::picture("common_cellline.png").at(kCell.width / 2, divider).in(frame);
    // Starting at 20 and held to 210, a long name ends at 230, 10 short of the job name at 240.
    ui::label(member["name"].toText(), 28, palette::kValue).fit(210).anchor(kBottomLeft).at(20, divider + 14).in(frame);
    ui::label(member["jobname"].toText(), 28, palette::kValue).anchor(kBottomLeft).at(240, divider + 14).in(frame);
    Sprite* level = ui::picture("lv.png").scale(0.96).anchor(kBottomLeft).at(350, divider + 14).in(frame);
    ui::label(strf("%d", member["lv"].toInt()), 28, palette::kValue)
        .anchor(kBottomLeft)
        .at(level->bounds().right(), divider + 14)
        .in(frame);
    Label* power = ui::label("战斗力:", 28, palette::kGreen).anchor(kLeft).at(20, divider - 36).in(frame);
    ui::label(strf("%d", member["battle"].toInt()), 28, palette::kValue).anchor(kLeft).after(power, 20);

    const int rid = member["rid"].toInt();
    // 160 wide, not 130: after the mark, 20 in and 48 wide, "选 中" would run past a 130-point face's right end.
    LLCellMenuChoose* box = ui::checkBox("选 中", 28, {160, 60}, [this, rid](bool) { selectedBtnOnTouched(rid); })
                                .tag(rid)
                                .anchor(kRight)
                                .at(kCell.width - 20, divider - 36)
                                .in(frame);
    // A member with role id 0 is never shown checked, since 0 in chosen_ means that there is no
    // choice.
    box->setSelected(rid != 0 && rid == chosen_);
    // Held weakly, because the pager owns the cells and a box may be gone by the next tap.
    boxes_.emplace_back(box);
    ui::button("阵 容", 28, {120, 60}, [this, rid] { checkCampBtnOnTouched(rid); }).anchor(kRight).before(box, 10);
    if (const std::string post = member["jname"].toText(); !post.empty()) {
        // Its bottom 10 above the divider, not its middle: a 24-point line there would be crossed by the divider.
        ui::label(strf("位于%s", post), 24, palette::kGreen)
            .anchor(kLeft)
            .at(kCell.width - 120, divider + 10 + 12)
            .in(frame);
    }
    return cell;
}

void LLUnionDefCampChooseLayer::selectedBtnOnTouched(int rid) {
    // The box's own state is ignored; chosen_ decides. With 7 chosen, a tap on 7 gives 0 and a tap
    // on 9 gives 9, and the loop below then sets all boxes to match, which unchecks the former
    // one.
    chosen_ = chosen_ == rid ? 0 : rid;
    // Boxes that no longer exist are dropped first, as the loop uses each reference without
    // testing it.
    std::erase_if(boxes_, [](const WeakRef<LLCellMenuChoose>& box) { return !box.get(); });
    for (const WeakRef<LLCellMenuChoose>& box : boxes_)
        box.get()->setSelected(chosen_ != 0 && box.get()->tag() == chosen_);
}

void LLUnionDefCampChooseLayer::confirmBtnOnTouched() {
    if (chosen_ != 0 && jobId_ != 0) return requestChange();
    hub().popLayer();
}

void LLUnionDefCampChooseLayer::requestChange() {
    server_
        .call("strongholdchangegeneral", {{"id", id_}, {"jobid", jobId_}, {"generalid", chosen_}})

        .then([this](LLJson answer) {
            // The board may be gone by now, in which case only the chooser closes. It closes here
            // and not at the tap, so it stays open until the change is answered.
            if (LLUnionDefCampLayer* target = target_.get()) target->changeTroopSuccess(answer);
            hub().popLayer();
        });
}

void LLUnionDefCampChooseLayer::checkCampBtnOnTouched(int rid) { requestCheckCamp(rid); }

// The lookup goes out on this screen's own server_, the one that onExit withdraws.
void LLUnionDefCampChooseLayer::requestCheckCamp(int rid) { screens().lookUpFormation(server_, rid); }

}  // namespace drel
