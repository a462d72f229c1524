#include "hub/intro/LLFunctionGuiderLayer.h"

#include <algorithm>
#include <cstdlib>

#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "hub/LLNavigationLayer.h"

namespace drel {
namespace {

constexpr Size kSize{560, 726};
constexpr float kFrameRoom = 116;  // inside "guide_btn_bg.png"

struct Destination {
    int goType;
    LLLayerType screen;
    int activityBefore = 0;  // that the activity centre opens on
    int activityAfter = 0;
};

constexpr Destination kDestinations[] = {
    {1, kLayerDungeons},
    {2, kLayerArena},
    {3, kLayerTemperEquip},
    {4, kLayerHuLaoGuan},
    {5, kLayerActivity, 0, 50500},
    {6, kLayerRoleNirvana},
    {7, kLayerBaZhen},
    {8, kLayerMine},
    {9, kLayerGodAnimal},
    {10, kLayerActivity, 50300},
    {11, kLayerAdventure},
    {12, kLayerZhanXianRen},
    {13, kLayerUnionHome},
};

// Where the pictures of a diagram of that many stand, as fractions of the dialog, and the arrows between them.
struct Place {
    float x, y;  // x as an offset from the middle in points, y as a fraction of the height
};
struct Arrow {
    float x, y;  // x as a fraction of the width, y of the height
    float rotation;
};
struct Diagram {
    std::vector<Place> pictures;
    std::vector<Arrow> arrows;
};

const Diagram kDiagrams[] = {
    {{{0, 0.55f}}, {}},
    {{{-120, 0.55f}, {120, 0.55f}}, {{0.5f, 0.55f, 0}}},
    {{{-120, 0.65f}, {120, 0.65f}, {0, 0.4f}}, {{0.5f, 0.65f, 0}, {0.65f, 0.5f, 130}}},
    {{{-120, 0.7f}, {120, 0.7f}, {120, 0.4f}, {-120, 0.4f}},
     {{0.5f, 0.7f, 0}, {0.5f + 120 / kSize.width, 0.55f, 90}, {0.5f, 0.4f, 180}}},
};

const Plist& introductions() {
    static const Plist file = Plist::load("funIntro.plist");
    return file;
}

}  // namespace

// The file's own levels are looked at, not every level below the player's, which the server may send absurdly high.
std::optional<int> LLFunctionGuiderLayer::levelToIntroduce(int playerLevel) {
    int highest = 0;
    for (const std::string& key : introductions().keys()) {
        const int level = key.starts_with("lv") ? leadingInt(std::string_view(key).substr(2)) : 0;
        if (level >= 1 && level <= playerLevel && key == strf("lv%d", level)) highest = std::max(highest, level);
    }
    if (highest == 0 || LLAccount::Instance()->getFunctionGuideInfo(std::to_string(highest))) return std::nullopt;
    return highest;
}

void LLFunctionGuiderLayer::showIfDue() {
    if (const std::optional<int> level = levelToIntroduce(player().getLevel())) create(*level)->show();
}

LLFunctionGuiderLayer::LLFunctionGuiderLayer(int level) : LLAlertLayerNew(kSize) {
    addCloseButton(50, 40);
    LLAccount::Instance()->setFunctionGuideInfo(std::to_string(level));
    logInfo("functiong guider lv = %d", level);

    const Plist& entry = introductions()[strf("lv%d", level)];
    auto* title = ui::label(entry["titleimage"].toText(), 40, palette::kCaption)
                      .outline(1.5)
                      .anchor(kTop)
                      .at(kSize.width / 2, kSize.height - 40)
                      .in(frame());
    ui::label(entry["steptxt"].toText(), 28, palette::kSand).fit(kSize.width - 60).below(title, 20);
    createGuiderInfo(entry["stepimage"]);

    const int goType = std::atoi(entry["gotype"].toText().c_str());
    auto* go = ui::button("前 往", 32, {156, 66}, [this, goType] { goBtnOnTouched(goType); })
                   .at(kSize.width / 2, 70)
                   .in(frame());
    // 90 high and 24 above the button, not 120 and 30: so high, the box reached 28 points into the lower frames.
    ui::label(entry["des"].toText(), 28, palette::kSand)
        .box(kSize.width - 80, 90)
        .anchor(kBottom)
        .at(kSize.width / 2, go->bounds().top() + 24)
        .in(frame());
}

void LLFunctionGuiderLayer::createGuiderInfo(const Plist& pictures) {
    const int count = static_cast<int>(pictures.size());
    if (!pictures.isArray() || count < 1 || count > std::ssize(kDiagrams)) return;
    const Diagram& diagram = kDiagrams[count - 1];
    for (int index = 0; index < count; ++index) {
        const Place& place = diagram.pictures[index];
        const Point at{kSize.width / 2 + place.x, kSize.height * place.y};
        ui::picture("guide_btn_bg.png").at(at).in(frame());
        const std::string& name = pictures[index].toText();
        auto shown = ui::optionalPicture(name).at(at).z(1);
        if (count == 3 && index == 2 && name == "bosszhan_icon.png") shown.scale(0.56);
        shown.fit(kFrameRoom, kFrameRoom).in(frame());
    }
    for (const Arrow& arrow : diagram.arrows) {
        ui::picture("greenarrow.png")
            .rotate(arrow.rotation)
            .at(kSize.width * arrow.x, kSize.height * arrow.y)
            .z(2)
            .in(frame());
    }
}

void LLFunctionGuiderLayer::goBtnOnTouched(int goType) {
    const auto found = std::ranges::find(kDestinations, goType, &Destination::goType);
    if (found == std::end(kDestinations)) return;
    if (found->activityBefore) screens().chooseActivity(found->activityBefore);
    hub().jumpToLayer(found->screen);
    if (found->activityAfter) screens().chooseActivity(found->activityAfter);
    close();
}

}  // namespace drel
