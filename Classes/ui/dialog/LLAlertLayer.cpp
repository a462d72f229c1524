/*
 * Assembles an ornamented dialog from pictures around one rectangle in window coordinates. Both
 * constructors end in the one that takes a rectangle, which makes the window-sized container
 * first, since the ground, panel, border and flowers all go into it. The taller variant builds on
 * the finished base and hangs its close button outside the panel.
 */
#include "ui/dialog/LLAlertLayer.h"

#include "core/tools/Sounds.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {
namespace {

constexpr int kBorderZ = 1;

// The point at the given fractions of the area, moved that far inwards from its edges.
Point inside(const Rect& area, Point side, float inset) {
    // The factor is 1 at side 0, 0 at 0.5 and -1 at 1. In an area of 580 x 460, the top right
    // corner with an inset of 12 gives (568, 448) from the area's origin.
    return area.origin() + area.size().at(side) + Point(1 - 2 * side.x, 1 - 2 * side.y) * inset;
}

// A picture without a length keeps its scale, which avoids a division by zero.
float stretch(float length, float pictureLength) { return pictureLength > 0 ? length / pictureLength : 1; }

}  // namespace

LLAlertLayer::LLAlertLayer(Size areaSize) : LLAlertLayer(Rect(winSize().center() - areaSize.center(), areaSize)) {}

LLAlertLayer::LLAlertLayer(Rect area) : LLNotouchLayerColor(LLAlertLayerNew::kLightDimming), area_(area) {
    container_ = ui::group(size()).in(this);
    Sprite* ground = ui::picture("bg.png").at(area.center()).in(container_);
    ground->setScale(stretch(area.width, ground->width()), stretch(area.height, ground->height()));
    addPanel();
    addBorder();
    addFlowers();
}

void LLAlertLayer::addPanel() {
    // Reaches 5 past the area on each side.
    ui::panel("recharge_bg1.png", {area_.width + 10, area_.height + 10}).at(area_.center()).in(container_);
}

void LLAlertLayer::addBorder() {
    for (Point side : {kLeft, kRight, kTop, kBottom}) {
        // The strip picture is upright, so its height is what gets stretched, even for the top and
        // bottom, where it is then turned: 580 long there and 460 at the sides, for the default
        // area.
        const bool upright = side.y == kCenter.y;
        Sprite* strip = ui::picture("border_slider.png").at(inside(area_, side, 0)).z(kBorderZ).in(container_);
        strip->setScale(1, stretch(upright ? area_.height : area_.width, strip->height()));
        strip->setRotation(upright ? 0 : -90);
    }

    const std::pair<Point, float> corners[] = {{kTopLeft, 0}, {kTopRight, 90}, {kBottomLeft, -90}, {kBottomRight, 180}};
    for (const auto& [corner, degrees] : corners) {
        ui::picture("border_corner.png").rotate(degrees).at(inside(area_, corner, 12)).z(kBorderZ).in(container_);
    }
}

void LLAlertLayer::addFlowers() {
    // The picture as drawn fits the bottom left. The upper ones are 0.6 as large and so sit closer
    // to their corner: 0.6 of 68 is about 40.
    for (Point corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        const bool upper = corner.y == 1;
        Sprite* flower = ui::picture("notice_texture.png").at(inside(area_, corner, upper ? 40 : 68)).in(container_);
        flower->setScale(upper ? 0.6 : 1);
        flower->setFlipX(corner.x == 1);
        flower->setFlipY(upper);
        flowers_.push_back(flower);
    }
}

void LLAlertLayer::setFlowerColor(Color color) {
    for (Node* flower : flowers_) flower->setColor(color);
}

void LLAlertLayer::closeBtnOnTouched() {
    LLTools::playButtonEffect();
    removeFromParent();
}

LLBigAlertLayer::LLBigAlertLayer() : LLAlertLayer(Size(550, 710)) {
    setOpacity(LLAlertLayerNew::kDarkDimming);
    setFlowerColor(kWhite);
    addPanel();
    // Silent because `closeBtnOnTouched` plays the sound itself.
    LLCellMenu* close = ui::pictureButton("notice_close_btn.png", [this] { closeBtnOnTouched(); }).silent().noZoom();
    close->getSelectedImage()->setColor(palette::kPressed);
    ui::put(close).anchor(kTop).at(inside(getAreaRect(), kBottom, 0)).in(this);
}

}  // namespace drel
