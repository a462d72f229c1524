/*
 * Lets the player drag generals between the cells of a grid and sends the result to the server.
 * Each entry in cells_ pairs a fixed sprite with an occupant, and a drop swaps two occupants while
 * their icons slide after them. Entering the screen fills the cells from the camp; a drag then
 * runs from touch began through moved to ended or cancelled, and both endings meet in drop().
 * ready_ holds back confirmation while a drop settles. The camp's own positions are rewritten only
 * when the server's answer is handled.
 */
#include "cards/formation/LLTeamRankLayer.h"

#include <algorithm>

#include "cards/formation/LLCampListLayer.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "model/card/LLCamp.h"
#include "ui/card/CardViews.h"

namespace drel {
namespace {

constexpr int kColumns = 3;
constexpr float kCellPitch = 192;
constexpr Size kCellSquare{134, 134};
constexpr int kGuidedCell = 1;  // the top middle
constexpr int kButtonPriority = -129;

constexpr float kIconScale = 0.69f;
constexpr double kSlideSeconds = 0.2;

// An icon has one look at a time: at rest, shaking or lifted.
enum ActionTag { kShakeAction, kLiftAction, kRestAction, kSlideAction };

// Counts along the rows from the top left: index 5 is column 2 of row 1, so in a window 960 high
// it stands 384 right of the first column, at y 680 - 192 = 488.
Point centreOfCell(int index) {
    const float topRow = winSize().height * 680 / 960;
    return {posXFromPercent(0.2f) + kCellPitch * (index % kColumns), topRow - kCellPitch * (index / kColumns)};
}

void changeLook(Node& icon, ActionTag look, const Action& action) {
    // Touch moves ask for the same look again and again; without this test each request would
    // restart the animation. The slide has a tag outside the list below, so an icon can shake
    // while it slides.
    if (icon.isRunningAction(look)) return;
    for (ActionTag each : {kShakeAction, kLiftAction, kRestAction}) icon.stopAction(each);
    icon.run(action, look);
}

void shake(Node& icon) {
    const Action wobble = sequence(rotateTo(0.1, 4), rotateTo(0.1, -4));
    // All three parts last 0.2 seconds, the wobble as 0.1 each way, so the loop has no pause.
    // After the first round only the wobble still changes anything; the scale and fade are there
    // to undo a lift.
    changeLook(icon, kShakeAction, repeatForever(spawn(scaleTo(0.2, 0.67f), fadeTo(0.2, kOpaque), wobble)));
}

void lift(Node& icon) {
    changeLook(icon, kLiftAction, repeatForever(spawn(rotateTo(0.1, 0), scaleTo(0.2, 0.7f), fadeTo(0.2, 200))));
}

void rest(Node& icon) {
    changeLook(icon, kRestAction, rotateTo(0.1, 0));
    // The look just stopped may have left opacity and scale halfway, so both are set outright and
    // only the rotation eases back.
    icon.setOpacity(kOpaque);
    icon.setScale(kIconScale);
}

void slide(Node& icon, Point target) {
    icon.stopAction(kSlideAction);
    icon.run(moveTo(kSlideSeconds, target), kSlideAction);
}

void resize(Node& cell, double seconds, float scale) {
    // An unfinished scaling is stopped first, so that two never pull the same cell to different
    // sizes.
    cell.stopAllActions();
    cell.run(scaleTo(seconds, scale));
}

}  // namespace

LLTeamRankLayer::LLTeamRankLayer() {
    ui::picture("common_teamrankbg.png").pin(kBottom, 90).in(this);
    setTouchPriority(touch_priority::kButton);
    setTouchEnabled(true);

    // The strip gets no delegate here: a tap on a seat moves its highlight and leaves the grid
    // alone.
    auto* strip = LLCampListLayer::create(555);
    addChild(strip);
    strip->loadData(0);

    for (int index = 0; Cell & cell : cells_)
        cell.sprite = ui::picture("rank_cell.png").at(centreOfCell(index++)).in(this);

    constexpr Size kButton{120, 60};
    const float y = (kButton.height / 2 + 125) * winSize().height / 960;
    ui::button("返 回", 32, kButton, [] { hub().jumpBack(); }).priority(kButtonPriority).at(kBottom, -150, y).in(this);
    ui::button("确 定", 32, kButton, [this] { confirmBtnOnTouched(); })
        .priority(kButtonPriority)
        .at(kBottom, 150, y)
        .in(this);
}

void LLTeamRankLayer::onEnter() {
    hub().showPlayerInfo(false);
    // Entering again starts from the camp's positions, which drops moves that never reached it.
    reloadData();
}

void LLTeamRankLayer::onExit() {
    hub().showPlayerInfo(true);
    server_.withdraw();
}

void LLTeamRankLayer::reloadData() {
    // The cell is emptied first, while the temporary still holds the old icon for the removal.
    for (Cell& cell : cells_) removeChild(std::exchange(cell.occupant, {}).icon);
    ready_ = true;

    // A general without a position of his own takes the first cell that stays free.
    std::vector<LLRoleCardData*> unplaced;
    for (int seat = 0; seat < player().getCanFightCount(); ++seat) {
        LLRoleCardData* role = player().getCamp()->roleAtIndex(seat);
        if (!role) continue;
        const int position = role->getFightIdx();
        // Positions count from 1, so 5 means cells_[4], the middle of the grid. A general whose
        // position is out of range, or was taken by an earlier seat, waits for the second pass.
        if (position >= 1 && position <= std::ssize(cells_) && !cells_[position - 1].occupant.role) {
            standIn(cells_[position - 1], *role);
        } else {
            unplaced.push_back(role);
        }
    }
    // Runs after all the seats have been read, so that nobody takes a cell which a later seat's
    // general holds by position. It needs at least as many cells as open seats, since the search
    // result is used directly.
    for (LLRoleCardData* role : unplaced) {
        standIn(*std::ranges::find_if(cells_, [](const Cell& cell) { return !cell.occupant.role; }), *role);
    }
}

void LLTeamRankLayer::standIn(Cell& cell, LLRoleCardData& role) {
    cell.occupant = {&role, ui::cardIcon(&role).scale(kIconScale).at(cell.sprite->position()).in(this)};
}

LLTeamRankLayer::Cell* LLTeamRankLayer::cellAt(Point point) {
    for (Cell& cell : cells_) {
        // The square is built from a constant, so enlarging the sprite under a drag does not widen
        // its target. With 134 squares at a pitch of 192, gaps of 58 belong to no cell.
        if (Rect(cell.sprite->position() - kCellSquare.center(), kCellSquare).contains(point)) return &cell;
    }
    return nullptr;
}

LLTeamRankLayer::Cell* LLTeamRankLayer::cellOfIconAt(Point point) {
    for (Cell& cell : cells_) {
        if (cell.occupant.icon && cell.occupant.icon->bounds().contains(point)) return &cell;
    }
    return nullptr;
}

bool LLTeamRankLayer::onTouchBegan(const Touch& touch) {
    // While one finger drags, another takes nothing up: the first general would be left on no cell, and so missing
    // from "changebattle".
    if (drag_) return true;
    Cell* origin = cellOfIconAt(toLocal(touch.location));
    if (!origin) {
        // A touch beside the icons ends the shaking, but not while a dropped icon is still
        // settling.
        if (ready_) unactiveAllSpriteShake();
        return true;
    }

    activeAllSpriteShake();
    drag_ = {touch.id, origin};
    const RefPtr<Node> icon = origin->occupant.icon;
    // A general caught in mid-slide would otherwise keep moving to his cell against the finger.
    icon->stopAction(kSlideAction);
    // The shake begun above has to survive the removal, hence no cleanup.
    removeChild(icon, Cleanup::no);
    addChild(icon);  // in front of the others
    return true;
}

void LLTeamRankLayer::onTouchMoved(const Touch& touch) {
    if (!isDraggedBy(touch)) return;
    Node& icon = *drag_->origin->occupant.icon;
    lift(icon);
    icon.setPosition(toLocal(touch.location));

    const Cell* target = cellAt(icon.position());
    for (Cell& cell : cells_) resize(*cell.sprite, 0.1, &cell == target ? 1.2f : 1);
}

void LLTeamRankLayer::onTouchEnded(const Touch& touch) {
    // The icon's position decides, not the finger's, so a general tapped without a move drops back
    // into the cell he stands in.
    if (isDraggedBy(touch)) drop(cellAt(drag_->origin->occupant.icon->position()));
}

void LLTeamRankLayer::onTouchCancelled(const Touch& touch) {
    if (isDraggedBy(touch)) drop(nullptr);
}

// Without a target the general goes back. Whoever stands in the target changes places with him.
void LLTeamRankLayer::drop(Cell* target) {
    // Copied out because the reset below destroys the Drag that holds it.
    Cell* origin = drag_->origin;
    drag_.reset();
    if (!target) target = origin;
    // While the guide runs, every drop ends in the same cell, even a cancelled one.
    if (player().shouldRunGuider()) target = &cells_[kGuidedCell];

    // An empty target simply leaves the origin empty. If both are the same cell the swap changes
    // nothing, and the icon slides home.
    std::swap(origin->occupant, target->occupant);
    for (Cell* cell : {origin, target}) {
        if (cell->occupant.icon) slide(*cell->occupant.icon, cell->sprite->position());
    }
    for (Cell& cell : cells_) resize(*cell.sprite, kSlideSeconds, 1);

    // Set back by activeAllSpriteShake(), either when the slide is over or sooner, when another
    // icon is picked up.
    ready_ = false;
    after("settle", kSlideSeconds, [this] { activeAllSpriteShake(); });
    guide().runGuider();
}

void LLTeamRankLayer::activeAllSpriteShake() {
    ready_ = true;
    for (const Cell& cell : cells_) {
        if (cell.occupant.icon) shake(*cell.occupant.icon);
    }
}

void LLTeamRankLayer::unactiveAllSpriteShake() {
    for (const Cell& cell : cells_) {
        if (cell.occupant.icon) rest(*cell.occupant.icon);
    }
}

void LLTeamRankLayer::confirmBtnOnTouched() {
    // A tap during the slide after a drop is ignored and has to be repeated.
    if (!ready_) return;
    unactiveAllSpriteShake();
    requsetForTeamRank();
}

void LLTeamRankLayer::requsetForTeamRank() {
    Json::Value battle = jsonObject();
    for (int position = 1; const Cell& cell : cells_) {
        // Empty cells are left out of the request but still counted: a lone general in the top
        // middle is sent under "2".
        if (cell.occupant.role) battle[std::to_string(position)] = cell.occupant.role->getIdInPackage();
        ++position;
    }
    server_.call("changebattle", {{"battle", battle}}).then([this] {
        resetFightLoc();
        guide().runGuider();
    });
}

void LLTeamRankLayer::resetFightLoc() {
    LLCamp& camp = *player().getCamp();
    camp.clearPositions();
    // Unlike the request, this also passes the empty cells on, with a null role.
    for (int position = 1; const Cell& cell : cells_) camp.replaceCardFightIndex(position++, cell.occupant.role);
}

}  // namespace drel
