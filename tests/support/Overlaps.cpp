/*
 * Finds texts and controls that overlap each other, are cut by the window's edge or lie under the
 * hub's bar or chat button, and compares them with lists of known meetings. `Survey` first walks
 * the scene in drawing order, noting what is shown and which pictures could hide it, and only then
 * looks for meetings, because a cover may be drawn later than the thing it hides.
 * `unlistedMeetings` reports both ways: a meeting that no list has, and a listed one that is gone.
 * The lists are shared by the whole process and must be filled before they are compared.
 */
#include "tests/support/Overlaps.h"

#include <algorithm>
#include <optional>

#include "engine/base/Format.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NinePatch.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "hub/LLNavigationLayer.h"
#include "hub/navigation/LLChatFloatButton.h"
#include "hub/navigation/TabBar.h"
#include "ui/button/LLMenuItem.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

// Two things meet when they share more than this, across and up: a touch of the edges, the room of a digit's em square
// below its baseline or a picture's soft rim is not an overlap.
constexpr float kDepth = 2.5f;

// A panel that covers a thing hides it, and a dimmer as dark as this over the window hides what lies under a dialog.
constexpr int kHidingDimmer = 60;

// A picture over this share of the window is a dialog's panel or a backdrop, which hides what it covers.
constexpr float kPanelShare = 0.12f;

struct Listed {
    Meeting meeting;
    bool expected;
};

std::vector<Listed>& lists() {
    // Made on the first call, so it is ready even when another file's static initializer adds to
    // it.
    static std::vector<Listed> listed;
    return listed;
}

bool add(std::vector<Meeting> meetings, bool expected) {
    for (Meeting& meeting : meetings) lists().push_back({std::move(meeting), expected});
    // The constant result lets a call stand as the initializer of a variable at namespace scope.
    return true;
}

// A thing as drawn: one line of a label, or a control.
struct Shown {
    const Node* node = nullptr;
    std::string name;
    Rect rect;  // in window points, inside every clip above it
    bool isLabel = false;
    bool underScreen = false;  // drawn under the hub's bars and its chat button
    int order = 0;             // in drawing order
};

// A picture that hides what was drawn before it, where it covers it.
struct Cover {
    const Node* node;
    Rect rect;
    int order;
};

bool isAncestor(const Node* ancestor, const Node* node) {
    // Starts at the node itself, so a node counts as its own ancestor.
    for (const Node* up = node; up; up = up->parent()) {
        if (up == ancestor) return true;
    }
    return false;
}

std::string oneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

// A control's first text, or else its first picture.
std::string nameOf(const Node& node) {
    std::string picture;
    // A `std::function`, because the lambda calls itself. A hidden node ends the search below it,
    // and the first picture met is kept aside while the search for a text goes on.
    const std::function<std::string(const Node&)> firstText = [&](const Node& under) -> std::string {
        if (!under.isVisible()) return {};
        if (!under.shownText().empty()) return oneLine(under.shownText());
        if (picture.empty() && !under.shownPicture().empty()) picture = under.shownPicture();
        for (const Node* child : under.children()) {
            if (std::string text = firstText(*child); !text.empty()) return text;
        }
        return {};
    };
    const std::string text = firstText(node);
    return text.empty() ? picture : text;
}

bool isControl(const Node& node) {
    return dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const ControlButton*>(&node) ||
           dynamic_cast<const LLMenuItem*>(&node);
}

// With the tolerance of a meeting.
bool within(const Rect& inner, const Rect& outer) {
    // With an outer left edge at 10, an inner one at 7.5 still counts as within, and one at 7
    // doesn't.
    return inner.x >= outer.x - kDepth && inner.right() <= outer.right() + kDepth && inner.y >= outer.y - kDepth &&
           inner.top() <= outer.top() + kDepth;
}

// Without a clip the whole rectangle shows; no value means that nothing of it does.
std::optional<Rect> clipped(const Rect& rect, const std::optional<Rect>& clip) {
    const Rect shown = clip ? rect.intersection(*clip) : rect;
    if (shown.isEmpty()) return std::nullopt;
    return shown;
}

// Walks the scene as it is drawn.
class Survey {
public:
    explicit Survey(Size window) : window_({}, window) {}

    // Follows the drawing order: children with a negative z, the node itself, then the other
    // children. This needs the children sorted by z. The clip is kept in window coordinates and
    // narrows on the way down.
    void walk(const Node& node, const Placement& parent, std::optional<Rect> clip, bool underScreen) {
        // A toast passes over the screen for a moment, and is meant to.
        if (!node.isVisible() || dynamic_cast<const LLAlertBar*>(&node)) return;
        // Before the hub's children are visited, so that its bar and chat button are already known
        // when the walk reaches them and can be left out.
        if (const auto* hub = dynamic_cast<const LLNavigationLayer*>(&node)) noteHub(*hub);
        if (std::ranges::count(hubParts_, &node) > 0) return;  // the bar and the chat button stand over every screen
        underScreen = underScreen || (screens_ && &node == screens_);
        const Placement own = node.placeIn(parent);
        const Placement passed = node.placeChildrenIn(parent);
        if (const std::optional<Rect> ownClip = node.clipRect()) {
            const Rect inWorld = own.toWorld.bounds(*ownClip);
            clip = clip ? clip->intersection(inWorld) : inWorld;
        }
        auto child = node.children().begin();
        for (; child != node.children().end() && (*child)->z() < 0; ++child) walk(**child, passed, clip, underScreen);
        // A node that is fully transparent isn't noted, but its children are still walked with the
        // placement passed to them.
        if (own.alpha > 0) note(node, own, clip, underScreen);
        for (; child != node.children().end(); ++child) walk(**child, passed, clip, underScreen);
    }

    std::vector<FoundMeeting> meetings() const {
        std::vector<FoundMeeting> found;
        std::vector<const Shown*> seen;
        for (const Shown& thing : shown_) {
            if (!hidden(thing)) seen.push_back(&thing);
        }
        for (const Shown* thing : seen) addCuts(*thing, found);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // Pairs run forward through the drawing order, so the first of two is never drawn
            // after the second, as `parted` expects.
            for (std::size_t j = i + 1; j < seen.size(); ++j) addOverlap(*seen[i], *seen[j], found);
        }
        return found;
    }

private:
    void noteHub(const LLNavigationLayer& hub) {
        // The parent of the current screen marks the branch that lies under the bars. Without a
        // current screen nothing is marked, and the checks against the bars are skipped.
        if (const Node* screen = hub.currentLayer()) screens_ = screen->parent();
        for (const Node* child : hub.children()) {
            if (const auto* bar = dynamic_cast<const TabBar*>(child); bar && bar->isVisible()) {
                bottomBar_ = Rect(0, 0, window_.width, bar->barTop());
                hubParts_.push_back(child);
            }
            if (const auto* chat = dynamic_cast<const LLChatFloatButton*>(child); chat && chat->isVisible()) {
                // A chat button that has faded out claims no corner, but is still kept out of the
                // walk.
                if (chat->opacity() > 0) chatCorner_ = hub.chatButtonCorner();
                hubParts_.push_back(child);
            }
        }
    }

    void note(const Node& node, const Placement& own, const std::optional<Rect>& clip, bool underScreen) {
        // Counted once for a node, so all lines of a label share one place in the order.
        const int order = order_++;
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            // Measured by the runs of letters and not by the label's box, whose empty space beside
            // a short line could meet things that the text doesn't.
            for (const Rect& line : label->letterRuns()) {
                if (const auto rect = clipped(own.toWorld.bounds(line), clip)) {
                    shown_.push_back({&node, oneLine(label->shownText()), *rect, true, underScreen, order});
                }
            }
        } else if (isControl(node)) {
            if (const auto rect = clipped(own.toWorld.bounds({{}, node.size()}), clip)) {
                shown_.push_back({&node, nameOf(node), *rect, false, underScreen, order});
            }
        } else if (const auto rect = clipped(own.toWorld.bounds({{}, node.size()}), clip); rect && hides(node, *rect)) {
            covers_.push_back({&node, *rect, order});
        }
    }

    bool hides(const Node& node, const Rect& rect) const {
        if (dynamic_cast<const ColorLayer*>(&node)) return node.opacity() >= kHidingDimmer;
        const bool picture = dynamic_cast<const NinePatch*>(&node) || dynamic_cast<const Sprite*>(&node);
        // In a window of 320 x 480 the limit is 18432 square points: a picture of 200 x 100 counts
        // as a panel, one of 150 x 100 doesn't.
        return picture && rect.width * rect.height >= kPanelShare * window_.width * window_.height;
    }

    // Under a panel or a dimmer drawn after it.
    bool hidden(const Shown& thing) const {
        return std::ranges::any_of(covers_, [&](const Cover& cover) {
            // A child with a negative z is drawn before its parent, and the ancestor test keeps
            // that parent from counting as its cover.
            return cover.order > thing.order && !isAncestor(cover.node, thing.node) && within(thing.rect, cover.rect);
        });
    }

    // Where the two share, the later stands on a panel that hides the earlier: a dialog's frame over a screen.
    bool parted(const Shown& earlier, const Shown& later) const {
        // The cover needs to fill only the shared part. `hidden` doesn't catch this case, since
        // the earlier thing may still stick out from under the frame.
        const Rect shared = earlier.rect.intersection(later.rect);
        return std::ranges::any_of(covers_, [&](const Cover& cover) {
            return cover.order > earlier.order && cover.order < later.order && !isAncestor(cover.node, earlier.node) &&
                   within(shared, cover.rect);
        });
    }

    static bool meet(const Rect& a, const Rect& b) {
        const Rect shared = a.intersection(b);
        // Both directions must exceed the depth: a shared strip of 2 x 20 is no meeting, a patch
        // of 3 x 3 is one.
        return shared.width > kDepth && shared.height > kDepth;
    }

    void addCuts(const Shown& thing, std::vector<FoundMeeting>& found) const {
        const Rect& rect = thing.rect;
        const Rect inside = rect.intersection(window_);
        // A thing wholly outside the window isn't cut. One of width 100 that starts at -4 shows
        // 96, less than 97.5, and is reported; one that starts at -2 shows 98 and passes.
        if (!inside.isEmpty() && (inside.width < rect.width - kDepth || inside.height < rect.height - kDepth)) {
            found.push_back({thing.name, rect, kWindowEdge, window_, true});
        }
        if (!thing.underScreen) return;
        if (bottomBar_ && meet(rect, *bottomBar_)) found.push_back({thing.name, rect, kBottomBar, *bottomBar_, true});
        if (chatCorner_ && meet(rect, *chatCorner_))
            found.push_back({thing.name, rect, kChatCorner, *chatCorner_, true});
    }

    void addOverlap(const Shown& a, const Shown& b, std::vector<FoundMeeting>& found) const {
        // Two lines of the same label never meet, nor do two controls: one of the pair has to be a
        // text.
        if (a.node == b.node || (!a.isLabel && !b.isLabel) || !meet(a.rect, b.rect) || parted(a, b)) return;
        if (!a.isLabel || !b.isLabel) {
            const Shown& label = a.isLabel ? a : b;
            const Shown& control = a.isLabel ? b : a;
            // A control's own text lies under it, or is put on it by its screen.
            if (isAncestor(control.node, label.node)) return;
            if (within(label.rect, control.rect)) return;
        }
        // A label with several lines can meet the same thing more than once. A pair with the same
        // names at nearly the same places is reported once.
        const bool repeated = std::ranges::any_of(found, [&](const FoundMeeting& meeting) {
            return !meeting.cut && meeting.first == a.name && meeting.second == b.name &&
                   meet(meeting.firstRect, a.rect) && meet(meeting.secondRect, b.rect);
        });
        if (!repeated) found.push_back({a.name, a.rect, b.name, b.rect});
    }

    Rect window_;
    const Node* screens_ = nullptr;
    std::vector<const Node*> hubParts_;
    std::optional<Rect> bottomBar_;
    std::optional<Rect> chatCorner_;
    std::vector<Shown> shown_;
    std::vector<Cover> covers_;
    int order_ = 0;
};

// A listed name is a prefix, so "Lv" also stands for "Lv12", and a text that ends in a changing
// number needs one entry.
bool names(const std::string& listed, const std::string& name) { return name.starts_with(listed); }

// An entry without sizes holds for every window. The two names of an overlap may come in either
// order, as the drawing order decides which is first; in a cut the second is the edge and stays
// second.
bool lists(const Meeting& meeting, const std::string& screen, Size window, const FoundMeeting& found) {
    if (meeting.screen != screen) return false;
    if (!meeting.sizes.empty() && std::ranges::count(meeting.sizes, window) == 0) return false;
    return (names(meeting.first, found.first) && names(meeting.second, found.second)) ||
           (!found.cut && names(meeting.first, found.second) && names(meeting.second, found.first));
}

std::string sizeName(Size size) { return strf("%.0fx%.0f", size.width, size.height); }

}  // namespace

bool expectMeetings(std::vector<Meeting> meetings) { return add(std::move(meetings), true); }

bool meetingsStillOpen(std::vector<Meeting> meetings) { return add(std::move(meetings), false); }

std::string FoundMeeting::describe() const {
    const auto place = [](const Rect& rect) {
        return strf("(%.0f, %.0f) %.0f x %.0f", rect.x, rect.y, rect.width, rect.height);
    };
    // The second name is put in quotes for an overlap, where it comes from the screen; for a cut
    // it names an edge or a bar.
    return strf("\"%s\" at %s %s %s at %s", first, place(firstRect), cut ? "is cut by" : "overlaps",
                cut ? second : "\"" + second + "\"", place(secondRect));
}

std::vector<FoundMeeting> meetingsIn(const Scene& scene, Size window) {
    Survey survey(window);
    survey.walk(scene, {}, std::nullopt, false);
    return survey.meetings();
}

std::vector<std::string> unlistedMeetings(const std::string& screen, Size window,
                                          const std::vector<FoundMeeting>& found) {
    std::vector<std::string> faults;
    std::vector<bool> used(lists().size(), false);
    for (const FoundMeeting& meeting : found) {
        bool listed = false;
        for (std::size_t i = 0; i < lists().size(); ++i) {
            // The loop goes on after a match, so that every entry that fits is marked as used and
            // none is reported as out of date below.
            if (drel::lists(lists()[i].meeting, screen, window, meeting)) used[i] = listed = true;
        }
        if (!listed) {
            faults.push_back(strf("at %s, %s. Clear it, or list it beside the screen's tour steps", sizeName(window),
                                  meeting.describe()));
        }
    }
    for (std::size_t i = 0; i < lists().size(); ++i) {
        const Meeting& meeting = lists()[i].meeting;
        // Entries for another screen or window size had no chance to be met in this call, so they
        // aren't reported as gone.
        const bool here =
            meeting.screen == screen && (meeting.sizes.empty() || std::ranges::count(meeting.sizes, window) > 0);
        if (here && !used[i]) {
            faults.push_back(strf("at %s, \"%s\" and \"%s\" no longer meet: take them off the %s list",
                                  sizeName(window), meeting.first, meeting.second,
                                  lists()[i].expected ? "expected" : "open"));
        }
    }
    return faults;
}

}  // namespace drel
