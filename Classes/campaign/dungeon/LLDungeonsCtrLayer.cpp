/*
 * Shows the dungeon activities as a strip of icons above a row of pages, both built from the same
 * list, so an activity's index ties its icon, page and guide step together. The list comes from
 * dungeonState() or, when that is marked stale, from the server, and either way runs through
 * reload, which rebuilds everything. A one-second tick then refreshes the selected page and asks
 * for a new list when needed. On a first visit a mask leads the player through certain icons,
 * alternating between runGuide and iconBtnOnTouched.
 */
#include "campaign/dungeon/LLDungeonsCtrLayer.h"

#include <algorithm>

#include "campaign/dungeon/DungeonState.h"
#include "campaign/dungeon/LLTimeTaskLayer.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "engine/time/Scheduler.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Frames.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr const char* kTick = "tick";
constexpr Size kBar{650, 145};
constexpr float kBarBelowWindowTop = 119;
constexpr float kStripInset = 40;
constexpr float kPagesBelowBar = 81;
constexpr float kPagesFromBottom = 90;
constexpr float kGuideHole = 112;
constexpr float kGuideTalkBelowTop = 480;
constexpr int kHighlightTag = 1000;

// A type listed here needs two texts, "timetask_guide_40000" and "timetask_guide_40000_1" for the
// first: one before its icon is tapped, one after.
constexpr int kGuidedTypes[] = {40000, 40010, 40020};

struct IconLook {
    std::string picture;
    float scale;
};

IconLook iconFor(int type) {
    switch (type) {
        case 42000: return {"bosszhan_icon.png", 0.56f};
        case 43000: return {"zhanxianren_icon.png", 0.56f};
        default: return {"timetask_icon.png", 1};
    }
}

// A type sent as text is not guided, even if its digits match.
bool isGuided(const LLJson& type) {
    return type.isNumber() && std::ranges::find(kGuidedTypes, type.toInt()) != std::end(kGuidedTypes);
}

}  // namespace

LLDungeonsCtrLayer::LLDungeonsCtrLayer() {
    LLTools::addLayerBg("common_listbg.png", this);
    const Size window = winSize();
    bar_ = ui::panel("common_topbar.png", kBar)
               .anchor(kTop)
               .at(window.width / 2, window.height - kBarBelowWindowTop)
               .z(1)
               .in(this);
    icons_ = ui::put(LLScrollView::create({kBar.width - kStripInset, kBar.height}))
                 .anchor(kCenter)
                 .centered()
                 .in(bar_.get());
    icons_->setDirection(LLScrollViewDirection::horizontal);

    // In a window 960 high the bar ends at 960 - 119 - 145 = 696, which makes the pages 696 - 81 =
    // 615 high.
    const float barBottom = window.height - kBarBelowWindowTop - kBar.height;
    pages_ = ui::put(LLScrollView::create({640, barBottom - kPagesBelowBar}))
                 .at((window.width - 640) / 2, kPagesFromBottom)
                 .in(this);
    pages_->setDirection(LLScrollViewDirection::horizontal);
    // Pages change only through the icons. Nothing is clipped, but the pages stand a whole window
    // width apart, so in a window at least 640 wide the neighbours lie off the screen.
    pages_->setTouchEnabled(false);
    pages_->setClipsToView(false);
    guiding_ = LLAccount::Instance()->getShouldGuideTimeTask();
}

void LLDungeonsCtrLayer::onEnter() {
    Layer::onEnter();
    // The guide below needs the list to be in the store by now: this branch's answer arrives
    // later, and runGuide ends the guide at once when it finds no points.
    if (dungeonState().getShouldRequestDungone()) {
        requestDungeonsList();
    } else {
        reloadActivitys(dungeonState().getDungeonsValue());
    }
    if (!guiding_ || mask_) return;
    // The player must not scroll the strip during the guide, as the mask's opening is computed for
    // the offset that runGuide sets.
    icons_->setTouchEnabled(false);
    mask_ = LLGuiderMaskLayer::create();
    mask_->setUpSideDown(true);
    mask_->setTouchCallFunc(*this, [this] { runGuide(); });
    mask_->show();
    // Saved as the guide starts, not when it ends. This screen goes by its own guiding_ from here
    // on.
    LLAccount::Instance()->saveShouldGuideTimeTask(false);
    runGuide();
}

void LLDungeonsCtrLayer::onExit() {
    scheduler().cancel(*this, kTick);
    // guiding_ and guideStep_ are kept, so an unfinished guide gets a new mask in the next
    // onEnter.
    if (mask_) mask_->removeFromParent();
    mask_ = nullptr;
    Layer::onExit();
}

void LLDungeonsCtrLayer::reloadActivitys(const LLJson& answer) {
    if (answer.isNull() || answer.empty()) return;
    reload(answer["task"]);
}

void LLDungeonsCtrLayer::reload(const LLJson& activities) {
    // The kept index may come from a longer list: 5 with three activities becomes 2. An empty list
    // gives 0.
    selected_ = std::clamp(dungeonState().getDungeonsIdx(), 0, std::max(activities.size() - 1, 0));
    icons_->getContainer()->removeAllChildren();
    pages_->getContainer()->removeAllChildren();
    // The old highlight and icons were children of the strip just emptied, so they are dropped
    // before anything can use them.
    highlight_ = nullptr;
    iconButtons_.clear();
    loadActivityContents(activities);
    loadActivityIcons(activities);
    // Must follow loadActivityIcons, whose icon positions it reads.
    collectGuidePoints(activities);
    scheduler().every(*this, kTick, 1, [this] { updateCacheData(); });
}

void LLDungeonsCtrLayer::loadActivityContents(const LLJson& activities) {
    const float step = winSize().width;
    int index = 0;
    for (LLJson activity : activities) {
        // An activity without content gets no page, but the index still advances; otherwise later
        // pages would no longer match their icons.
        if (!activity["content"].empty()) {
            LLTimeTaskLayer* page = LLTimeTaskLayer::create();
            page->setType(activity["type"].toInt());
            page->setTag(index);
            page->setDesc(activity["desc"].toText());
            page->setSize(pages_->getViewSize());
            page->loadData(activity["content"]);
            ui::put(page).at(step * static_cast<float>(index), 0).in(pages_.get());
        }
        ++index;
    }
    pages_->setContentSize({step * static_cast<float>(activities.size()), pages_->getViewSize().height});
    // Keeps the selection across a reload: index 2 in a window 640 wide gives an offset of -1280.
    pages_->setContentOffset({-step * static_cast<float>(selected_), 0});
}

void LLDungeonsCtrLayer::loadActivityIcons(const LLJson& activities) {
    const float middle = icons_->getViewSize().height / 2 - 5;
    float x = 0;
    int index = 0;
    for (LLJson activity : activities) {
        const IconLook look = iconFor(activity["type"].toInt());
        LLCellMenu* icon = ui::pictureButton(look.picture, [this, index] { iconBtnOnTouched(index); })
                               .scale(look.scale)
                               .tag(index)
                               .in(icons_.get());
        // Icons are packed by their scaled width, so a picture 200 wide at 0.56 takes up 112.
        const float width = icon->width() * look.scale;
        icon->setPosition({x + width / 2, middle});
        // The brown title stands on a light plate. Wider than its 96 points, it would run off it into the next
        // title's, 112 apart; the game's longest are 72.
        Node* plate = ui::picture("timetask_title_bg.png").at(icon->x(), middle - 32).z(1).in(icons_.get());
        ui::label(activity["title"].toText(), 18, palette::kBrown).fit(plate->width() - 8).centered().in(plate);
        iconButtons_.push_back(icon);
        x += width;
        ++index;
    }
    icons_->setContentSize({x, icons_->getViewSize().height});
    // False only for an empty list, which leaves highlight_ null.
    if (selected_ < std::ssize(iconButtons_)) {
        highlight_ = ui::picture("act_icon_h.png")
                         .at(iconButtons_[selected_]->position())
                         .tag(kHighlightTag)
                         .z(2)
                         .in(icons_.get());
    }
}

// The steps restart from the new list, at the step that was reached. An icon past the strip's right edge is
// scrolled into sight when its step comes, and its point moves left with it.
void LLDungeonsCtrLayer::collectGuidePoints(const LLJson& activities) {
    guidePoints_.clear();
    guideScrolls_.clear();
    guideTexts_.clear();
    if (!guiding_) return;
    int index = 0;
    for (LLJson activity : activities) {
        if (isGuided(activity["type"]) && index < std::ssize(iconButtons_)) {
            const Node& icon = *iconButtons_[index];
            // How far the icon's right edge passes the strip, 610 wide. With its centre at 650 and
            // a scaled width of 112 the edge is at 706, so the strip scrolls by 96 and the centre
            // ends up at 554.
            const float overflow =
                std::max(icon.x() + icon.width() * icon.scaleX() / 2 - icons_->getViewSize().width, 0.0f);
            // The icon's place in the content equals its place in the view only while the strip is
            // unscrolled; taking off the overflow accounts for the scroll to come.
            const Point centre = icons_->toWorld(icon.position());
            guidePoints_.push_back({centre.x - overflow, centre.y});
            guideScrolls_.push_back(overflow);
            const int type = activity["type"].toInt();
            guideTexts_.push_back(LLTools::getUItextForKey(strf("timetask_guide_%d", type)));
            guideTexts_.push_back(LLTools::getUItextForKey(strf("timetask_guide_%d_1", type)));
        }
        ++index;
    }
}

void LLDungeonsCtrLayer::iconBtnOnTouched(int index) {
    if (index < 0 || index >= std::ssize(iconButtons_)) return;
    selected_ = index;
    pages_->setContentOffset({-winSize().width * static_cast<float>(index), 0});
    if (highlight_) highlight_->setPosition(iconButtons_[index]->position());
    dungeonState().setDungeonsIdx(index);
    if (!mask_ || guideStep_ < 1) return;
    // runGuide has already moved guideStep_ on, so the step on show is guideStep_ - 1. Its second
    // text is at an odd index: 1 for the first step, 3 for the next.
    const std::size_t text = static_cast<std::size_t>(guideStep_ - 1) * 2 + 1;
    if (text < guideTexts_.size()) mask_->setStringForGuide(guideTexts_[text]);
    mask_->setFingerVisible(false);
    // From now on a tap anywhere on the mask calls runGuide for the next step.
    mask_->setAllTouchEnable(true);
}

void LLDungeonsCtrLayer::updateCacheData() {
    LLDungeonsLayer* page = nullptr;
    for (Node* child : pages_->getContainer()->children()) {
        if (child->tag() == selected_) page = dynamic_cast<LLDungeonsLayer*>(child);
    }
    // No page matches when the selected activity has no content; the tick then does nothing, not
    // even for a stale list.
    if (!page) return;
    // refresh() stands first so that the page is brought up to date even when the list is stale
    // anyway.
    if (page->refresh() || dungeonState().getShouldRequestDungone()) requestDungeonsList();
}

// Sent on every second that finds a countdown at 0, also while an earlier one is still out.
void LLDungeonsCtrLayer::requestDungeonsList() {
    server_.call("specialtask").needs({"task"}).then([this](LLJson answer) {
        dungeonState().setDungeonsValue(answer);
        // Without this the tick would ask again every second.
        dungeonState().setShouldRequestDungone(false);
        reloadActivitys(answer);
    });
}

void LLDungeonsCtrLayer::runGuide() {
    if (!mask_) return;
    // Reached after the last step, or when the list holds no guided type.
    if (guidePoints_.empty() || guideStep_ >= std::ssize(guidePoints_)) return endGuide();
    const Point centre = guidePoints_[guideStep_];
    icons_->setContentOffset({-guideScrolls_[guideStep_], 0});
    mask_->setFingerVisible(true);
    // Only a square of 112 around the icon lets touches through, so the player has to tap that
    // icon to go on.
    mask_->setAllTouchEnable(false);
    mask_->setCanTouchRect({centre.x - kGuideHole / 2, centre.y - kGuideHole / 2, kGuideHole, kGuideHole});
    mask_->adjustTalkLayerPos({winSize().width / 2, winSize().height - kGuideTalkBelowTop});
    mask_->setStringForGuide(guideTexts_[static_cast<std::size_t>(guideStep_) * 2]);
    ++guideStep_;
}

// With guiding_ false later reloads collect no points, and with mask_ null the icons merely switch
// pages. The strip can be scrolled by hand again.
void LLDungeonsCtrLayer::endGuide() {
    guiding_ = false;
    if (mask_) mask_->removeFromParent();
    mask_ = nullptr;
    guidePoints_.clear();
    guideScrolls_.clear();
    guideTexts_.clear();
    icons_->setTouchEnabled(true);
}

}  // namespace drel
