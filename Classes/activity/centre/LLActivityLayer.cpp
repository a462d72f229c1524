/*
 * Shows the running activities as a strip of icons with the selected one's page below, and serves
 * those pages as their data source. The list from the server is the one store: pages copy slices
 * out of it and write them back by index. A new list, a switch or a page's refresh goes through
 * reload(), which rebuilds both strip and page, while a tap on an icon changes only the highlight
 * and the page. The list and the selection must be settled before a page is built, because the
 * page reads its slice while it is being created.
 */
#include "activity/centre/LLActivityLayer.h"

#include <algorithm>

#include "activity/centre/ActivityState.h"
#include "activity/pages/ActivityPages.h"
#include "activity/pages/ShakeCoolDown.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/ControlButtons.h"
#include "ui/layout/Layout.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr float kBarHeight = LLActivity::kTopOffset;
constexpr float kAboveBar = 24;
constexpr float kCellWidth = 120;
constexpr float kStripHeight = 132;
constexpr int kHighlightTag = 100;
constexpr int kShakePage = 50400;

}  // namespace

// Pages of these types keep members such as "state" or "times" beside "content", or read "content"
// by name, so their slice has to be the whole entry. Reading and writing both ask here; if they
// disagreed, an entry would be nested in its own "content" or replaced by it.
bool isWholeEntrySlice(int type) {
    constexpr int kWholeEntryTypes[] = {45000, 50700, 60000, 64000, 64300, 90000};
    return std::ranges::find(kWholeEntryTypes, type) != std::end(kWholeEntryTypes);
}

LLActivityLayer::LLActivityLayer() {
    const Size window = winSize();
    // Drawn above the content, which is added later and would otherwise cover the bar.
    topBar_ = ui::panel("nav_playinfo_bg.png").z(2).in(this);
    topBar_->setSize({topBar_->width(), kBarHeight});
    topBar_->setPosition({window.width / 2, window.height - kAboveBar - kBarHeight / 2});
    content_ = ui::group().in(this);
    notices().observe(*this, kNoticeSwitchActivity, [this](const Notice&) { switchActivity(); });
    // Kept in the layer, since the shared value is cleared as soon as the activity is found in an
    // answer.
    typeToOpen_ = activityState().getFUNCTION_GUIDER_EID();
}

void LLActivityLayer::onEnter() {
    // The hub's player info is hidden for as long as the centre is on stage; onExit() brings it
    // back.
    Layer::onEnter();
    hub().showPlayerInfo(false);
}

void LLActivityLayer::onExit() {
    hub().showPlayerInfo(true);
    Layer::onExit();
}

int LLActivityLayer::typeAt(unsigned index) const {
    // An index past the end gives 0, a type for which there is no page.
    return index < list_.size() ? LLJson(list_[index])["type"].toInt() : 0;
}

void LLActivityLayer::reloadActivitys(const LLJson& answer) {
    // An empty answer leaves the present list and page alone.
    if (answer.isNull() || answer.empty()) return;
    list_ = Json::Value(Json::arrayValue);
    for (LLJson entry : answer["event"]) {
        const int type = entry["type"].toInt();
        // The shake page's waiting time is taken from the list itself, so it is up to date even if
        // that page isn't opened. A negative time counts as 0.
        if (type == kShakePage) shakeCoolDown().setShakeCD(std::max(entry["content"]["time"].toInt(), 0));
        if (type == typeToOpen_) {
            // The entry isn't appended yet, so the size is the index it will get: with three
            // entries in the list it becomes number 3. If a type occurs twice, the later entry
            // wins.
            selected_ = list_.size();
            activityState().setFUNCTION_GUIDER_EID(0);
        }
        list_.append(entry.value());
    }
    reload();
}

void LLActivityLayer::reload() {
    const unsigned count = list_.isArray() ? list_.size() : 0;
    // The list may have shrunk since the selection was made: with 4 entries left, a selection of 6
    // becomes 3. The test for 0 keeps count - 1 from wrapping round.
    selected_ = count == 0 ? 0 : std::min(selected_, count - 1);
    if (count == 0) return;  // whatever strip and page show stay as they are
    buildStrip();
    const Point least = strip_->minContainerOffset();
    const Point most = strip_->maxContainerOffset();
    // Brings the selected icon to the strip's left edge, as far as the scroll limits allow: icon 3
    // asks for -360. The limits are sorted first because std::clamp needs its lower bound to be no
    // greater than its upper one, which a strip with few icons may not give.
    strip_->setContentOffset(
        {std::clamp(-kCellWidth * selected_, std::min(least.x, most.x), std::max(least.x, most.x)), least.y});
    // The cells are new and their highlights hidden, so 0 serves as the old position; hiding comes
    // before showing, which keeps this right when 0 is also the selected one.
    showIconHightlight(0, selected_);
    loadActivityContents();
}

void LLActivityLayer::buildStrip() {
    if (strip_) strip_->removeFromParent();
    const Size bar = topBar_->size();
    strip_ = LLScrollView::create({bar.width - 20, kStripHeight});
    strip_->setDirection(LLScrollViewDirection::horizontal);
    strip_->setPosition({10, (bar.height - kStripHeight) / 2 + 10});
    topBar_->addChild(strip_);
    for (unsigned position = 0; position < list_.size(); ++position) {
        const LLJson entry(list_[position]);
        // The tag is the position in the list, by which showIconHightlight() finds the cell again.
        Node* cell = ui::group({kCellWidth, kStripHeight}).tag(static_cast<int>(position)).in(strip_->getContainer());
        cell->setPosition({kCellWidth * position, 0});
        LLCellButton* icon = LLTools::standarCellBtnWithPic(strf("act_icon_%d.png", entry["type"].toInt()), true);
        icon->setScrollDirection(eCellScrollDirection::horizontal);
        icon->setTag(static_cast<int>(position));
        icon->onTap([this, position] { iconBtnOnTouched(static_cast<int>(position)); });
        ui::put(icon).centered().in(cell);
        // A long caption shrinks to its cell, rather than run under its neighbours'.
        ui::label(entry["eventname"].toText(), 22).fit(kCellWidth - 4).at(kBottomLeft, 60, 26).in(cell);
        ui::picture("act_icon_h2.png").centered(0.4, -4).tag(kHighlightTag).hidden().in(cell);
    }
    strip_->setContentSize({kCellWidth * list_.size(), kStripHeight});
}

void LLActivityLayer::showIconHightlight(unsigned old, unsigned now) {
    if (!strip_) return;
    Node* container = strip_->getContainer();
    if (Node* cell = container->childWithTag(static_cast<int>(old))) {
        if (Node* light = cell->childWithTag(kHighlightTag)) light->setVisible(false);
    }
    if (Node* cell = container->childWithTag(static_cast<int>(now))) {
        if (Node* light = cell->childWithTag(kHighlightTag)) light->setVisible(true);
    }
}

void LLActivityLayer::loadActivityContents() {
    // Built before the old page is removed, so a page that can't be made doesn't leave the content
    // empty.
    LLActivity* page = createActivityPage(this, typeAt(selected_), selected_);
    if (!page) return;
    content_->removeAllChildren();
    page->setTag(static_cast<int>(selected_));
    content_->addChild(page);
}

LLActivity* LLActivityLayer::page() const {
    // The pages' container is searched by type, so the result is null while no page is shown.
    for (Node* child : content_->children()) {
        if (auto* page = dynamic_cast<LLActivity*>(child)) return page;
    }
    return nullptr;
}

void LLActivityLayer::iconBtnOnTouched(int position) {
    LLTools::playButtonEffect();
    // A tap on the icon already selected keeps the page, with whatever state it has, instead of
    // building it anew.
    if (position < 0 || static_cast<unsigned>(position) == selected_) return;
    const unsigned old = selected_;
    selected_ = static_cast<unsigned>(position);
    showIconHightlight(old, selected_);
    loadActivityContents();
}

void LLActivityLayer::switchActivity() {
    if (!list_.isArray() || list_.empty()) return;
    const int wanted = activityState().getFUNCTION_GUIDER_EID();
    for (unsigned position = 0; position < list_.size(); ++position) {
        // The first entry of the wanted type is taken. If there is none, the selection stays and
        // the reload merely rebuilds what was shown.
        if (typeAt(position) == wanted) {
            selected_ = position;
            break;
        }
    }
    reload();
}

Json::Value LLActivityLayer::getJsonValue(int type, unsigned index) {
    if (!list_.isArray() || index >= list_.size()) return {};
    const Json::Value& entry = list_[index];
    if (isWholeEntrySlice(type)) return entry;
    // "content" is looked up only in an object; a damaged entry gives the page a null slice.
    return entry.isObject() ? entry.get("content", Json::Value()) : Json::Value();
}

void LLActivityLayer::setNewJsonValue(Json::Value& value, int type, unsigned index) {
    if (!list_.isArray() || index >= list_.size()) return;
    Json::Value& entry = list_[index];
    if (isWholeEntrySlice(type)) {
        entry = value;
    } else {
        // An entry that isn't an object is replaced by an empty one, so that "content" can be set
        // in it.
        if (!entry.isObject()) entry = Json::Value(Json::objectValue);
        entry["content"] = value;
    }
}

void LLActivityLayer::removeJsonValue(int, unsigned index) {
    if (!list_.isArray() || index >= list_.size()) return;
    // The later entries move down by one: with number 1 of four removed, the old number 2 answers
    // to index 1. The strip still shows the old order until the next reload().
    Json::Value rest(Json::arrayValue);
    for (unsigned position = 0; position < list_.size(); ++position) {
        if (position != index) rest.append(list_[position]);
    }
    list_ = rest;
    // A page whose entry has gone must not write its slice into the entry that its index now names; where the index
    // names none, the page stays.
    if (LLActivity* shown = page(); shown && shown->index() == index && index < list_.size()) shown->removeFromParent();
}

// The rebuild normally replaces the page that asked for it as well, so a page should have written
// its slice back before it calls this.
void LLActivityLayer::shouldRefresh(int, unsigned) { reload(); }

}  // namespace drel
