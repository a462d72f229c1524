/*
 * Builds the war map and the event log, each from one server answer that its constructor reads
 * once. The map first looks through the whole list for a town of the player's own, because that
 * decides the layout, and then places the towns by their position in the list. Neither screen
 * sends a request itself: a tap asks the hub to jump to another layer, and the town's id goes
 * along where a stronghold is opened.
 */
#include "union/war/LLUnionBattleMap.h"

#include "engine/base/Random.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/effect/AnimationHelper.h"
#include "ui/effect/Countdown.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Point kTownPlaces[LLUnionBattleMap::kFixedTowns] = {{128, 198}, {496, 198}, {330, 300}, {196, 426},
                                                              {460, 504}, {316, 648}, {88, 780},  {334, 870},
                                                              {490, 996}, {160, 1020}};
constexpr float kMapBottom = 90;
constexpr float kNameSize = 20;
constexpr Size kBottomButton{120, 56};
constexpr float kButtonsY = 150;
constexpr float kButtonGap = 6;  // between the row of buttons and the map above it

}  // namespace

// An index past the table, or below 0, gets a new random point at each call: x from 100 to 619 and
// y from 130 to 1129. Index 9 is always (160, 1020), while index 10 lands elsewhere each time the
// map is built.
Point LLUnionBattleMap::townPlace(int index) {
    if (index >= 0 && index < kFixedTowns) return kTownPlaces[index];
    const std::uint32_t across = randomBits();
    const std::uint32_t down = randomBits();
    return {100.0f + static_cast<float>(across % 520), 130.0f + static_cast<float>(down % 1000)};
}

LLUnionBattleMap::LLUnionBattleMap(const LLJson& answer) {
    const Size window = winSize();
    ui::TopBar* bar = ui::topBar(*this, "势力争战", [this] { closeBtnOnTouched(); });
    bar->addRuleButton([this] { ruleBtnOnTouched(); }, kLeft, 15);

    bool holdsOne = false;
    // This pass has to come before the view is made, since both the lift and the row of buttons
    // depend on it.
    for (LLJson town : answer["list"]) holdsOne = holdsOne || town["ismy"].toInt() == 1;
    // Under the row of buttons the towns would hide behind them, so where the row is shown the map starts above it.
    const float lift = holdsOne ? 0 : kButtonsY + kBottomButton.height / 2 + kButtonGap - kMapBottom;
    // With the row shown the lift is 150 + 28 + 6 - 90 = 94, so the view begins at 184 instead of
    // 90. The same 94 comes off its height, which keeps the top edge at the window's height less
    // 210 either way.
    map_ =
        ui::scrollView({(window.width - kDesignWidth) / 2, kMapBottom + lift, kDesignWidth, window.height - 300 - lift})
            .z(-1)
            .in(this);
    map_->setBounceable(false);
    // Beside the view, where the window is wider than the map, the land goes on dimmed.
    ui::picture("union_war_bg.png").anchor(kBottom).at(window.width / 2, kMapBottom).z(-2).in(this);
    Sprite* picture = ui::picture("common_bg6.png").anchor(kBottomLeft).at(0, 0).in(map_);
    // The picture lies at the view's origin and gives the content its size, so a town's place is a
    // point on the picture, counted from its bottom left corner.
    map_->setContentSize(picture->size());
    map_->scrollToStart();

    int index = 0;
    // The place follows the order of the list and not the town's id: the first ten entries get the
    // fixed places, whichever towns they are.
    for (LLJson town : answer["list"]) addTown(town, index++);

    // A union that holds a stronghold reaches the log and the depot from there.
    if (!holdsOne) {
        const float middle = window.width / 2;
        auto* row = ui::cornerRow(ui::CornerRow::Way::shift).in(this);
        ui::button("动 态", 30, kBottomButton, [this] { dynamicBtnOnTouched(); }).at(middle, kButtonsY).in(row);
        ui::button("援 军", 30, kBottomButton, [this] { reinforcementsBtnOnTouched(); })
            .at(middle - 200, kButtonsY)
            .in(row);
        ui::button("仓 库", 30, kBottomButton, [this] { storageBtnOnTouched(); }).at(middle + 200, kButtonsY).in(row);
    }
}

void LLUnionBattleMap::addTown(const LLJson& town, int index) {
    const int id = town["id"].toInt();
    const Point place = townPlace(index);
    LLCellMenu* button =
        ui::pictureButton("union_warcity.png", [this, id] { strongholdBtnOnTouched(id); }).tag(id).at(place).in(map_);
    button->setTargetScrollView(map_);
    const float halfWidth = button->width() / 2;

    // Starts 14 points inside the button's right edge, so that the banner overlaps the town's
    // picture instead of standing apart from it.
    auto* banner = ui::picture("union_warcity_nf.png").anchor(kLeft).at(place.x + halfWidth - 14, place.y).in(map_);
    // The box is only as wide as the font size, so a name in full-width characters breaks after
    // each one and runs downwards.
    ui::label(town["name"].toText(), kNameSize, palette::kValue)
        .box(kNameSize, banner->height() + 40, HAlign::center, VAlign::center)
        .centered()
        .in(banner);

    // Shown while the town is protected, a second off a tick, and gone for good on the tick that brings it to 0; the
    // background is not credited.
    const int seconds = town["time"].toInt();
    // The outline keeps the green readable on the light map.
    auto* time = ui::label(ui::clockText(std::max(seconds, 0)), 20, palette::kGreen)
                     .outline(2)
                     .anchor(kTop)
                     .at(place.x, place.y - button->height() / 2)
                     .visible(seconds >= 1)
                     .in(map_);
    // A town without protection keeps its label, hidden and with the time clamped to 00:00:00, and
    // no countdown is started for it.
    if (seconds >= 1) {
        ui::countdown(*time, seconds, {}, ui::clockText, [time] { time->setVisible(false); });
    }

    if (town["beAttack"].toInt() == 1) {
        ui::picture("task_battle_sword1.png")
            .run(repeatForever(AnimationHelper::createAnimate("task_battle_sword", 1, 4, 0.1)))
            .z(1)
            .at(place)
            .in(map_);
    }
}

void LLUnionBattleMap::strongholdBtnOnTouched(int id) { hub().jumpToLayer(kLayerUnionStronghold, id); }
void LLUnionBattleMap::ruleBtnOnTouched() { hub().jumpToLayer(kLayerUnionWarRule); }
void LLUnionBattleMap::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }
void LLUnionBattleMap::dynamicBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleDynamic); }
void LLUnionBattleMap::reinforcementsBtnOnTouched() { hub().jumpToLayer(kLayerUnionAttackReforce); }
void LLUnionBattleMap::storageBtnOnTouched() { hub().jumpToLayer(kLayerUnionWarehouse); }

// The event log.

LLUnionBattleDynamic::LLUnionBattleDynamic(const LLJson& answer) {
    const Size window = winSize();
    ui::listScreen(
        *this, "势力动态", [this] { closeBtnOnTouched(); }, "common_bg9.png");
    const Size frameSize{620, window.height - 330};
    NinePatch* frame = ui::panel("common_frame3.png", frameSize).anchor(kBottom).at(window.width / 2, 90).in(this);
    const Size view{frameSize.width - 40, frameSize.height - 80};

    // The entries are built without a parent and collected first; the stack below then takes them
    // in the order of the list.
    std::vector<Node*> entries;
    for (LLJson entry : answer["list"]) {
        const float width = view.width - 20;
        // The dark outline lifts the red of a loss off the brown board.
        Label* message =
            ui::label(entry["msg"].toText(), 28, entry["type"].toInt() == 0 ? palette::kGreen : palette::kRed)
                .outline(2)
                .box(width)
                .anchor(kTopLeft)
                .get();
        Label* time = ui::label(entry["time"].toText(), 28, palette::kValue).anchor(kTopLeft).get();
        // The message wraps at the given width, so its height is known only once the label is
        // made, and each holder is as high as its own two texts.
        const float height = message->height() + time->height();
        Node* holder = ui::group({width, height}).anchor(kCenter).get();
        // Both labels hang from their top left corner. With a message 70 high and a time 30 high
        // the holder is 100 high: the message fills 100 down to 30 and the time 30 down to 0.
        ui::put(message).at(0, height).in(holder);
        ui::put(time).at(0, time->height()).in(holder);
        entries.push_back(holder);
    }
    // The view is 580 wide in a frame of 620, which leaves 20 on either side.
    ui::scrollStack({(frameSize.width - view.width) / 2, 40, view.width, view.height}, entries, ui::afterEach(20))
        .in(frame);
}

void LLUnionBattleDynamic::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMap); }

}  // namespace drel
