/*
 * Walks the running scene's node tree and lists its visible texts and pictures with their clipped
 * rectangles, then lets a `Thing` pick one of them by name. `findAll` filters a fresh walk, `find`
 * orders the matches and takes one, and `findAtRest` repeats `find` while the driver steps the
 * game. No result is kept between searches, so a `Thing` can be used again after the scene has
 * changed.
 */
#include "desktop/headless/Screen.h"

#include <json/json.h>

#include <algorithm>
#include <utility>

#include "desktop/headless/Driver.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"

namespace drel::desktop {
namespace {

void collectOwn(Node& node, const Placement& placement, const Rect& clip, std::vector<Shown>& found) {
    const std::string_view text = node.shownText();
    const std::string_view picture = text.empty() ? node.shownPicture() : "";
    if (placement.alpha <= 0 || (text.empty() && picture.empty())) return;
    const Rect rect = placement.toWorld.bounds({{}, node.size()}).intersection(clip);
    if (!rect.isEmpty()) found.push_back({&node, std::string(text), std::string(picture), rect});
}

// `clip` is a copy, so a node's own clip narrows it for that node and its descendants but not for
// its siblings. A fully transparent node is left out by `collectOwn`, yet its children are still
// visited.
void collect(Node& node, const Placement& parent, Rect clip, std::vector<Shown>& found) {
    if (!node.isVisible()) return;
    const Placement own = node.placeIn(parent);
    const Placement passed = node.placeChildrenIn(parent);
    if (const std::optional<Rect> ownClip = node.clipRect()) clip = clip.intersection(own.toWorld.bounds(*ownClip));
    auto child = node.children().begin();
    // Children must be sorted by z: those below zero are drawn behind their parent, and this loop
    // stops at the first that isn't.
    for (; child != node.children().end() && (*child)->z() < 0; ++child) collect(**child, passed, clip, found);
    collectOwn(node, own, clip, found);
    for (; child != node.children().end(); ++child) collect(**child, passed, clip, found);
}

std::string quoted(const std::string& text) {
    Json::StreamWriterBuilder style;
    style["emitUTF8"] = true;
    return Json::writeString(style, text);
}

// Rounding the heights puts things on one row despite small differences: centres at 300.2 and
// 299.8 both give -300, and then the left edge decides.
std::pair<long, float> readingOrder(const Shown& shown) { return {-std::lround(shown.rect.center().y), shown.rect.x}; }

}  // namespace

std::string Shown::describe() const {
    return strf(R"({"%s":%s,"x":%.1f,"y":%.1f,"width":%.1f,"height":%.1f})", text.empty() ? "picture" : "text",
                quoted(text + picture), rect.x, rect.y, rect.width, rect.height);
}

std::vector<Shown> everythingShown() {
    std::vector<Shown> found;
    if (Scene* scene = director().runningScene()) collect(*scene, {}, {{}, winSize()}, found);
    return found;
}

std::string describeScreen() {
    std::string lines;
    for (const Shown& shown : everythingShown()) lines += shown.describe() + '\n';
    return lines;
}

Thing Thing::exactly() const {
    Thing thing = *this;
    thing.exact_ = true;
    return thing;
}

Thing Thing::nth(int index) const {
    Thing thing = *this;
    thing.index_ = index;
    return thing;
}

Thing Thing::near(const Thing& landmark) const {
    Thing thing = *this;
    thing.landmark_ = {landmark};
    return thing;
}

bool Thing::matches(const Shown& shown) const {
    if (shown.text.empty()) return shown.picture == name_;
    return exact_ ? shown.text == name_ : shown.text.find(name_) != std::string::npos;
}

std::vector<Shown> Thing::findAll() const {
    std::vector<Shown> found = everythingShown();
    std::erase_if(found, [this](const Shown& shown) { return !matches(shown); });
    return found;
}

std::optional<Shown> Thing::find() const {
    std::vector<Shown> found = findAll();
    std::ranges::reverse(found);  // the topmost first, which also settles ties below
    if (!landmark_.empty()) {
        const std::optional<Shown> landmark = landmark_.front().find();
        if (!landmark) return std::nullopt;
        // A row is wide and low, so being level with the landmark counts for more than being close by.
        constexpr float kWeightOfHeight = 8;
        // A thing level with the landmark and 45 away beats one 10 across and 5 up: 45 against 10
        // + 8 * 5 = 50.
        std::ranges::stable_sort(found, {}, [&](const Shown& shown) {
            const Point way = shown.rect.center() - landmark->rect.center();
            return std::abs(way.x) + kWeightOfHeight * std::abs(way.y);
        });
    } else if (index_) {
        std::ranges::stable_sort(found, {}, readingOrder);
    }
    // With a landmark, the index counts from the nearest. A negative one turns into a huge
    // unsigned number and so finds nothing.
    const auto index = static_cast<std::size_t>(index_.value_or(0));
    if (index >= found.size()) return std::nullopt;
    return found[index];
}

std::optional<Shown> Thing::findAtRest(Driver& driver, double seconds) const {
    std::optional<Shown> shown;
    std::optional<Rect> before;
    driver.until(
        [&] {
            shown = find();
            // `before` starts empty, so coming to rest takes two checks in a row with the same
            // rectangle. A thing that doesn't show ends the wait at once.
            return !shown || std::exchange(before, shown->rect) == shown->rect;
        },
        seconds);
    return shown;
}

std::string Thing::describe() const {
    std::string words = (exact_ ? "exactly " : "") + quoted(name_);
    if (index_) words += strf(" number %d", *index_);
    if (!landmark_.empty()) words += " near " + landmark_.front().describe();
    return words;
}

}  // namespace drel::desktop
