/*
 * Adds pictures and labels to the caller's stage and leaves all timing to the action sequences
 * that these nodes run. The opening's pictures remove themselves at the end of theirs, while the
 * verdict's dark layer, word and light, like the morale display, stay until the stage's owner
 * clears them. `done` is called from inside such a sequence, so it depends on the node that runs
 * it staying on the stage.
 */
#include "battle/effects/BattleBanners.h"

#include <cmath>

#include "battle/LLBattleManager.h"
#include "core/host/SoundHelper.h"
#include "core/tools/Sounds.h"
#include "engine/draw/ColorLayer.h"
#include "engine/picture/TextureCache.h"
#include "engine/text/Label.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr std::string_view kAxe = "ax.png";
constexpr std::string_view kShield = "shield.png";
constexpr std::string_view kPike = "pike.png";
constexpr std::string_view kFightWord = "fightworld.png";

Action slideIn(Point distance, double wait = 0) {
    // After its wait, a picture travels for 0.5 seconds and rests for 0.75, so it is gone 1.25
    // seconds later.
    return sequence(delay(wait), ease(Ease::backInOut, moveBy(0.5, distance)), delay(0.75), removeSelf());
}

constexpr float kOutline = 2;
constexpr float kNameMargin = 2;     // from the window's left edge, for a name that has to move there
constexpr Size kPlatePadding{5, 4};  // the plate's edge beyond its text's box on each side

// A name that would reach into the grid moves to the window's edge and, if it is still too long for the room there,
// takes a smaller size that keeps it on one line.
void fitName(Label& name, float gridLeft) {
    if (name.bounds().right() + kOutline <= gridLeft) return;
    name.setPosition({kNameMargin + kOutline + kPlatePadding.width, name.position().y});
    // With gridLeft at 150 this leaves 150 - 2 - 4 - 10 = 134, since outline and plate need their
    // space on both sides. A name 268 wide at size 32 then gets size 16.
    const float room = gridLeft - kNameMargin - 2 * kOutline - 2 * kPlatePadding.width;
    const float oneLine = name.bounds().width;
    if (oneLine > room) name.setFontSize(std::floor(name.fontSize() * room / oneLine));
}

void showSideMorale(Node& stage, float y, int morale, bool movesFirst, const std::string& name, float gridLeft) {
    const Node* icon = ui::picture("moraleicon.png").scale(0.6).at(40, y).in(stage);
    const Node* value = ui::label(morale, 30).outline(kOutline).anchor(kLeft).at(60, y).in(stage);
    if (movesFirst) ui::label("先手", 26).outline(kOutline).anchor(kTop).at(80, value->bounds().y).in(stage);
    if (name.empty()) return;
    Label* label = ui::label(name, 32)
                       .outline(kOutline)
                       .anchor(kBottomLeft)
                       .at(icon->bounds().x, icon->bounds().top() + 4)
                       .z(20)
                       .in(stage);
    // The plate copies the label's box once, so the name must have its final place and size before
    // the plate is made.
    fitName(*label, gridLeft);
    putPlateUnder(*label, stage);
}

}  // namespace

void putPlateUnder(const Label& text, Node& stage, std::string_view plate) {
    const Rect box = text.bounds();
    ui::panel(plate, {box.width + 2 * kPlatePadding.width, box.height + 2 * kPlatePadding.height})
        .at(box.center())
        .z(text.z() - 1)
        .in(stage);
}

void prepareBattleOpening() {
    textureCache().prefetch({std::string(kAxe), std::string(kShield), std::string(kPike), std::string(kFightWord)});
}

void playBattleOpening(Node& stage, std::function<void()> done) {
    ui::picture(kAxe).flipX().at(kLeft, -130, 0).z(100).run(slideIn({500, 0})).in(stage);
    ui::picture(kAxe).at(kRight, 130, 0).z(100).run(slideIn({-500, 0})).in(stage);
    ui::picture(kShield).at(kTop, 0, 80).z(103).run(slideIn({0, -600})).in(stage);
    // Starts 0.3 seconds after the others and so outlasts them, going at 1.55 seconds.
    ui::picture(kPike).at(kTop, 0, 150).z(101).run(slideIn({0, -660}, 0.3)).in(stage);

    const Action burst = spawn(scaleTo(0.25, 10), fadeOut(0.25));
    Node* word = ui::picture(kFightWord).opacity(0).centered(0, -40).z(104).in(stage);
    // The word is full at 1 second and bursts until 1.25, when the axes and the shield go as well.
    // `done` comes at that moment, with the pike still on the stage for another 0.3 seconds.
    word->run(sequence(delay(0.6), fadeIn(0.4), burst, call(std::move(done)), removeSelf()));
}

void playBattleVerdict(Node& stage, bool won, std::function<void()> done) {
    SoundHelper::stopBGM();
    LLTools::playSoundEffect(won ? "bs_win.mp3" : "bs_lose.mp3");
    stage.addChild(ColorLayer::create(kBlack, 90), won ? 300 : 0);

    // The light comes once the word has landed, decoded meanwhile.
    const std::string_view lightPicture = won ? "winlight.png" : "loselight.png";
    textureCache().prefetch({std::string(lightPicture)});
    // Holds the stage by reference, which works because the word that runs it is a child of that
    // stage. The view may be kept too, as it points at a literal.
    const auto showLight = [&stage, lightPicture, done = std::move(done)] {
        Node* light = ui::picture(lightPicture).at(kTop, 0, -310).z(400).in(stage);
        light->run(sequence(rotateBy(2, 120), call(done)));
    };
    Node* word = ui::picture(won ? "win.png" : "lose.png").scale(0.25).at(kTop, 0, -310).z(500).in(stage);
    // The light comes after 0.4 seconds, below the word (400 against 500), and `done` two seconds
    // after that.
    word->run(sequence(scaleTo(0.2, 1.25f), scaleTo(0.1, 0.9f), scaleTo(0.1, 1), call(showLight)));
}

void showMorale(Node& stage, const LLBattleManager& battle, float gridLeft) {
    const int own = battle.getPlayerMorale();
    const int enemy = battle.getEnemyMorale();
    // At equal morale neither comparison holds, and no side gets the mark of the first move.
    showSideMorale(stage, 50, own, own > enemy, battle.getPlayerName(), gridLeft);
    showSideMorale(stage, stage.height() - 110, enemy, enemy > own, battle.getEnemyName(), gridLeft);
}

}  // namespace drel
