#include "hub/achievements/LLAchievementShowLayer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/Particles.h"
#include "engine/scene/Scene.h"
#include "hub/HubState.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kPopupZ = 100;
constexpr const char* kMoraleIcon = "achieve_morale.png";

// One round of the frame, from its top left corner: the long sides take twice as long.
constexpr double kLongSide = 0.8;
constexpr double kShortSide = 0.4;

// Where the frames of the dialogs on the stage will stand once they have popped in.
void addDialogFrames(const Node& node, std::vector<Rect>& frames) {
    for (const RefPtr<Node>& child : node.children()) {
        if (!child->isVisible()) continue;
        if (const auto* dialog = dynamic_cast<const LLAlertLayerNew*>(child.get()); dialog && dialog->frame()) {
            const NinePatch& frame = *dialog->frame();
            const Point centre = frame.toWorld({frame.width() / 2, frame.height() / 2});
            frames.push_back({{centre.x - frame.width() / 2, centre.y - frame.height() / 2}, frame.size()});
        }
        addDialogFrames(*child, frames);
    }
}

}  // namespace

LLAchievementShowLayer::LLAchievementShowLayer(const LLJson& achievement)
    : LLNotouchLayerColor(0, touch_priority::kBanner), achievement_(achievement) {
    auto* frame = ui::picture("achieve_show_bg.png").centered().z(10).in(this);
    frame_ = frame;
    const Size size = frame->size();
    auto* icon = ui::picture(kMoraleIcon).scale(0.66).at(size.width * 0.2f, size.height / 2).in(frame);
    ui::label("获得成就", 36, palette::kCaption).outline(1.5).at(size.width * 0.6f, size.height * 0.65f).in(frame);
    auto* name = ui::label(achievement["name"].toText(), 28, palette::kValue)
                     .anchor(kLeft)
                     .at(icon->bounds().right() + 30, size.height * 0.3f)
                     .in(frame);
    auto* lv = ui::picture("lv.png").after(name, 12);
    ui::label(achievement["lv"].toText(), 28, palette::kValue).after(lv, 4);
    ui::label(achievement["point"].toText(), 28, palette::kBrown).at(icon->x(), icon->y() + 10).in(frame);

    // The spark runs once around the frame, clockwise from the top left corner.
    const Rect edge = frame->bounds();
    const Point topLeft{edge.x, edge.top()};
    const Point topRight{edge.right(), edge.top()};
    const Point bottomRight{edge.right(), edge.y};
    const Point bottomLeft{edge.x, edge.y};
    ui::put(Particles::create("achieve_p.plist"))
        .at(topLeft)
        .z(11)
        .run(sequence(moveTo(kLongSide, topRight), moveTo(kShortSide, bottomRight), moveTo(kLongSide, bottomLeft),
                      moveTo(kShortSide, topLeft), call([this] { particleMoveDone(); })))
        .in(this);

    everyFrame("keep clear", [this](double) { keepClearOfDialogs(); });
}

// A dialog that opens with the achievement, such as the list of what a decomposition gave, would lie under the
// frame: the frame then moves, spark and all, into the wider strip of window above or below the dialogs, when
// that strip can hold it.
void LLAchievementShowLayer::keepClearOfDialogs() {
    const Scene* scene = director().runningScene();
    if (!scene) return;
    std::vector<Rect> frames;
    addDialogFrames(*scene, frames);
    const Rect own = frame_->worldBounds();
    std::optional<std::pair<float, float>> covered;  // from the lowest bottom to the highest top
    for (const Rect& dialog : frames) {
        if (dialog.intersection(own).isEmpty()) continue;
        covered = covered ? std::pair{std::min(covered->first, dialog.y), std::max(covered->second, dialog.top())}
                          : std::pair{dialog.y, dialog.top()};
    }
    if (!covered) return;
    const auto [bottom, top] = *covered;
    const float windowTop = winSize().height;
    if (std::max(windowTop - top, bottom) < own.height) return;
    const float middle = windowTop - top >= bottom ? (top + windowTop) / 2 : bottom / 2;
    setY(y() + middle - own.center().y);
}

void LLAchievementShowLayer::show() {
    Scene* scene = director().runningScene();
    if (!scene) return;
    for (const Node* child : scene->children()) {
        if (dynamic_cast<const LLAchievementShowLayer*>(child)) return;
    }
    scene->addChild(this, kPopupZ);
}

// The queue may have been replaced meanwhile; only the entry shown is taken off it.
void LLAchievementShowLayer::particleMoveDone() {
    const LLJson queue = hubState().getNewAchievement();
    if (queue.isArray() && !queue.empty() && queue[0] == achievement_) {
        Json::Value rest(Json::arrayValue);
        for (int index = 1; index < queue.size(); ++index) rest.append(queue[index].value());
        hubState().setNewAchievement(rest);
        if (!rest.empty()) {
            // Straight onto the scene at the default z-order, not through show().
            if (Scene* scene = director().runningScene()) scene->addChild(create(rest[0]));
        }
    }
    removeFromParent();
}

}  // namespace drel
