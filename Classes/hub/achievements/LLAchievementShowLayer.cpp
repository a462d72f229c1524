#include "hub/achievements/LLAchievementShowLayer.h"

#include "engine/draw/Particles.h"
#include "engine/scene/Scene.h"
#include "hub/HubState.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kPopupZ = 100;
constexpr const char* kMoraleIcon = "achieve_morale.png";

// One round of the frame, from its top left corner: the long sides take twice as long.
constexpr double kLongSide = 0.8;
constexpr double kShortSide = 0.4;

}  // namespace

LLAchievementShowLayer::LLAchievementShowLayer(const LLJson& achievement)
    : LLNotouchLayerColor(0, touch_priority::kBanner), achievement_(achievement) {
    auto* frame = ui::picture("achieve_show_bg.png").centered().z(10).in(this);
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
            if (Scene* scene = director().runningScene()) scene->addChild(create(rest[0]), kPopupZ);
        }
    }
    removeFromParent();
}

}  // namespace drel
