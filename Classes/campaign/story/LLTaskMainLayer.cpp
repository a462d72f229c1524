/*
 * Lists the chapters of one campaign, newest on top, and opens the one tapped. A tap stores the
 * chapter's id and requests its stages; when they arrive, the visible ones are taken from the task
 * manager and a stage screen takes this list's place. The way back goes through makeChapterList,
 * which builds a new list from the current data. The normal and elite lists share this code and
 * differ in what their CampaignKind says.
 */
#include "campaign/story/LLTaskMainLayer.h"

#include "campaign/story/LLSubTaskLayer.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kRowSize{620, 115};
constexpr float kRowGap = 5;
constexpr float kListFromBottom = ui::kAboveBottomBar;  // at 90 the bottom bar hid the last row's lowest 10 points
constexpr float kNameFromLeft = 140;
constexpr float kFirstStarFromRight = 160;

// One round lasts 1.3 seconds, and it starts with the fade in.
Action blinking() { return repeatForever(sequence(fadeIn(0.8), fadeOut(0.5))); }

// Perfect chapters show whether their reward waits; the newest shows that it is new.
void addMark(Node& row, const Chapter& chapter, bool isNewest) {
    // Tested before isNewest, so a newest chapter that is already perfect shows its reward or
    // perfect mark and not the new one.
    if (chapter.stars == kFullStars) {
        const bool claimable = chapter.reward.state == ChapterReward::kClaimable;
        auto mark = ui::picture(claimable ? "task_mark_reward.png" : "task_mark_perfect.png").pin(kTopLeft);
        if (claimable) mark.run(blinking());
        mark.in(row);
    } else if (isNewest) {
        ui::picture("task_mark_new.png").pin(kTopLeft).run(blinking()).in(row);
    }
}

// Gives the first star's left edge.
float addStars(Node& row, int earned) {
    // These are centres, not edges. In a row 620 wide the first star stands at 460; if it is 44
    // wide, the next stands at 460 + 22 + 16 = 498, and the edge given back is 438.
    float x = row.width() - kFirstStarFromRight;
    float firstLeft = x;
    for (int star = 0; star < kFullStars; ++star) {
        Sprite* picture =
            ui::picture(star < earned ? "task_star_h.png" : "task_star_n.png").at(x, row.height() / 2).in(row);
        if (star == 0) firstLeft = picture->bounds().x;
        x += picture->width() / 2 + 16;
    }
    return firstLeft;
}

}  // namespace

// Without a next screen or a parent nothing changes, so a failed create keeps the player where
// they are. The removal may destroy `screen`, so a caller that is a method of it has to hold a
// reference.
void replaceScreen(Node& screen, Node* next) {
    Node* parent = screen.parent();
    if (!next || !parent) return;
    parent->addChild(next);
    screen.removeFromParent();
}

LLTaskMainCell::LLTaskMainCell(const CampaignKind& kind, const Chapter& chapter, bool isNewest, TapHandler onTap) {
    setSize(kRowSize);
    button_ = ui::nodeButton(ui::panel(kind.rowFrame, kRowSize), std::move(onTap))
                  .noZoom()
                  .tag(chapter.id)
                  .centered()
                  .in(this);
    // A chapter that the game has a banner for shows it inside the frame, under the name and the stars.
    ui::optionalPicture(strf("task_chapter_%d.png", chapter.id)).centered().in(this);
    addMark(*this, chapter, isNewest);
    // The stars come before the name because their left edge sets how wide the name may be.
    const float firstStar = addStars(*this, chapter.stars);
    // Wider than the 298 points up to the first star, a name would run into it; the game's longest are 128.
    ui::label(chapter.name, 32, palette::kValue)
        .anchor(kLeft)
        .fit(firstStar - kNameFromLeft)
        .at(kNameFromLeft, height() / 2)
        .in(this);
}

ChapterList::ChapterList(const CampaignKind& kind, const Chapters& chapters) : kind_(kind) {
    LLTools::addLayerBg("common_bg2.png", this);
    ui::TopBar* bar = ui::topBar(*this, kind.title);
    if (kind.type == kTaskTypeNormal) {
        ui::pictureButton("task_elitebtn.png", [this] { switchBtnOnTouched(); }).pin(kLeft, 20).in(bar);
    } else {
        ui::captionButton(ui::picture("task_normal_font.png"), "common_btnbg1_n.png", "common_btnbg1_h.png",
                          [this] { switchBtnOnTouched(); })
            .pin(kLeft, 12)
            .in(bar);
    }

    const float barBottom = bar->y() - bar->height() / 2;
    const Rect area{{0, kListFromBottom}, {winSize().width, barBottom - kListFromBottom}};
    LLScrollView* view = ui::scrollView(area).in(this);
    view->showRestingRowsClearOfCorner();
    // Scrolling is locked only for a kind that the guide holds, and only while the guide runs.
    view->setTouchEnabled(!(kind.heldByGuide && player().shouldRunGuider()));

    std::vector<Node*> rows;
    // The chapters come oldest first, so walking them backwards puts the last at the top and makes
    // it the newest. The handler copies the id, as `chapters` belongs to the caller and need not
    // outlive the constructor.
    for (auto chapter = chapters.rbegin(); chapter != chapters.rend(); ++chapter) {
        const bool isNewest = chapter == chapters.rbegin();
        rows.push_back(
            drel::create<LLTaskMainCell>(kind, *chapter, isNewest, [this, id = chapter->id] { cellBtnOnTouched(id); }));
    }
    ui::stackFromTop(*view, rows, ui::beforeEach(kRowGap));
}

void ChapterList::cellBtnOnTouched(int chapterId) {
    // Kept here because the callback for the answer carries no chapter id.
    selectedChapter_ = chapterId;
    taskManager().requestForSubTasks(chapterId, kind_.type, {*this, [this] { successGetDetailTasks(); }});
}

void ChapterList::successGetDetailTasks() {
    if (selectedChapter_ == 0) return;
    const Chapter chapter = (taskManager().*kind_.visibleStages)(selectedChapter_);
    // kind_ is still read after the replacement, which may have released the last other reference
    // to this list.
    const RefPtr<ChapterList> keep(this);
    replaceScreen(*this, LLSubTaskLayer::create(chapter, kind_.type));
    // Comes after the replacement, so that the guide finds the stage screen in place.
    if (kind_.type == kTaskTypeNormal) guide().runGuider();
}

void ChapterList::switchBtnOnTouched() { hub().jumpToLayer(kind_.otherChapterList); }

LLTaskMainLayer* LLTaskMainLayer::create(const Chapters& chapters) { return drel::create<LLTaskMainLayer>(chapters); }

LLTaskEliteLayer* LLTaskEliteLayer::create(const Chapters& chapters) {
    return drel::create<LLTaskEliteLayer>(chapters);
}

// Reads the visible chapters at the time of the call, so a list built after a fight or a claim
// shows the task manager's current state. Any type other than elite gets the normal list.
ChapterList* makeChapterList(const CampaignKind& kind) {
    const Chapters chapters = (taskManager().*kind.visibleChapters)();
    if (kind.type == kTaskTypeElite) return LLTaskEliteLayer::create(chapters);
    return LLTaskMainLayer::create(chapters);
}

}  // namespace drel
