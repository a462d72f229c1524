/*
 * Plays one fight on the screen, from the march to the verdict. The constructor gives the rules
 * the fighters inside the roles and sets the roles off their places; onEnter starts the march, and
 * after it come the opening, fight_.begin() and a timer that feeds frame time to the fight. From
 * then on the fight drives the screen through the listener calls. Both the fight's end and a jump
 * lead to showBattleResult, which shows a replay's result or plays the verdict and then sends the
 * report.
 */
#include "battle/LLBattleLayer.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/SpeedButton.h"
#include "battle/effects/BattleBanners.h"
#include "core/host/SoundHelper.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/draw/TileMap.h"
#include "engine/io/Files.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kControlsZ = 500;
constexpr float kControlsY = 40;
constexpr float kEnemyBackRowBelowTop = 70;
constexpr float kFirstColumn = 175;  // the middle of the grids' left places, on the 640-wide plank

// The side points at the fighters inside the roles and copies none, so what the rules change is
// what the roles' bars read. The roles must outlive the fight, which manager_, declared before
// fight_, sees to.
battle::Side sideOf(const BattleRoles& roles, int morale) {
    battle::Side side;
    side.morale = morale;
    for (LLBattleRole* role : roles) side.fighters.push_back(&role->fighter());
    return side;
}

// With a set of numbers from the answer the fight draws on those; a null set leaves it to chance
// on the device.
battle::Chance chanceOf(const LLJson& sequence) {
    return sequence.isNull() ? battle::Chance(randomBits) : battle::Chance(sequence.toInts());
}

// The enemy's grid is the player's, turned by half a circle. A role that is off the grid stands in its middle.
Point placeOf(const LLBattleRole& role) {
    const int location = battle::isOnGrid(role.getLocation()) ? role.getLocation() : 5;
    // Own slots count from the top left, the enemy's from the other end, so an enemy at location 1
    // takes the last slot.
    const int slot = role.getIsEnemy() ? battle::kGridPlaces - location : location - 1;
    const float topRow = role.getIsEnemy() ? winSize().height - kEnemyBackRowBelowTop : 390;
    const Size pitch = LLBattleRole::kCellSize;
    // The slot is split in whole numbers before the pitch multiplies it. An own role at location 5
    // has slot 4, so column 1 and row 1: x is 175 + 145 = 320, the middle of the plank, and y is
    // 390 - 150 = 240.
    return pointWithPlank(kFirstColumn + slot % 3 * pitch.width, topRow - slot / 3 * pitch.height);
}

}  // namespace

LLBattleLayer* LLBattleLayer::create(LLBattleManager* manager) {
    return manager ? drel::create<LLBattleLayer>(*manager) : nullptr;
}

// LLBaseLayer is the first base, so the stage that FightShow receives is already a built node.
LLBattleLayer::LLBattleLayer(LLBattleManager& manager)
    : FightShow(*this, manager),
      manager_(&manager),
      fight_(sideOf(manager.getPlayerArray(), manager.getPlayerMorale()),
             sideOf(manager.getEnemyArray(), manager.getEnemyMorale()), chanceOf(manager.getRandomSet())),
      report_(*this, manager) {
    Node* speedTip = ui::picture("speeduptip.png").scale(0).centered().z(kControlsZ).in(this);
    speedButton_ = ui::put(drel::create<SpeedButton>(speedTip)).at(width() - 80, kControlsY).z(kControlsZ).in(this);
    setSwallowsTouches(false);
    setTouchEnabled(true);

    initBattleMap(manager.getBattleArea());
    SoundHelper::stopBGM();
    LLTools::playMusic("bgm_2.mp3");
    for (LLBattleRole* role : roles()) placeRole(*role);
}

std::string LLBattleLayer::mapFile(eBattleArea area) {
    const std::string file = strf("battleArea_%d.tmx", area);
    return files::find(file).empty() ? "battleArea_1.tmx" : file;
}

void LLBattleLayer::initBattleMap(eBattleArea area) {
    TileMap* map = TileMap::create(mapFile(area));
    // mapFile has already replaced a map that is missing; this second fallback serves one that is
    // found but yields no map.
    ui::put(map ? map : TileMap::create("battleArea_1.tmx")).anchor(kCenter).centered().in(this);
}

void LLBattleLayer::placeRole(LLBattleRole& role) {
    addChild(&role);
    role.initDisplayFrame();
    role.setOriginalPos(placeOf(role));
    // An own role waits 480 below its home and an enemy 480 above. enterBattlefield moves it by
    // the same distance the other way, so the two must change together.
    role.setPosition(role.getOriginalPos() - Point{0, LLBattleRole::kMarchDistance * role.facing()});
}

void LLBattleLayer::onEnter() {
    LLBaseLayer::onEnter();
    fight_.setListener(this);
    battleReadly();
}

void LLBattleLayer::onExit() {
    fight_.setListener(nullptr);
    // The scale belongs to the scheduler and not to this layer, so leaving in mid-fight has to put
    // it back.
    scheduler().setTimeScale(1);
    LLBaseLayer::onExit();
}

void LLBattleLayer::battleReadly() {
    for (LLBattleRole* role : roles()) role->enterBattlefield();
    prepareBattleOpening();  // decoded while the roles march in
    after(LLBattleRole::kMarchTime, [this] { playBattleOpening(*this, [this] { battleReadlyAnimationDone(); }); });
}

void LLBattleLayer::battleReadlyAnimationDone() {
    // Only a fight whose result is known beforehand gets the button, since battleJump takes the
    // result from the manager.
    if (isCanJumpBattle()) {
        skipButton_ =
            ui::button("跳过战斗", 30, {136, 60}, [this] { battleJump(); }).at(width() / 2, kControlsY).z(20).in(this);
    }
    fight_.begin();
    everyFrame("fight", [this](double seconds) { fight_.advance(seconds); });
}

void LLBattleLayer::fightStarted() {
    if (player().shouldRunGuider() && isCampaignFight(manager_->getBattleType()) &&
        manager_->getReceivedValue()["taskid"].toInt() == kTutorialStage)
        guider();
    // The left edge of the grid's first column: 175 less half of 145 is 102.5 on the plank.
    showMorale(*this, *manager_, pointWithPlank(kFirstColumn, 0).x - LLBattleRole::kCellSize.width / 2);
    for (LLBattleRole* role : roles()) role->showProcessBar();
    // The stored speed applies only from here, so the march and the opening run at the usual pace.
    scheduler().setTimeScale(speedButton_->speed());
}

void LLBattleLayer::guider() {
    const auto& makeMask = battleLink().makeGuideMask;
    // Without a mask the fight must not be held, as nothing would then ask the player for the
    // press that releases it.
    if (!makeMask) return;
    guideMask_ = makeMask("点击加速按钮可以加快战斗速度", {width() - 140, 0, 140, 120}, {width() / 2, 400});
    addChild(guideMask_, 1);
    fight_.setHeld(true);
}

void LLBattleLayer::guiderFinish() {
    removeChild(guideMask_);
    fight_.setHeld(false);
}

bool LLBattleLayer::onTouchBegan(const Touch& touch) {
    // A fight held for the guide has to count as running here, because this press is what lets it
    // go on. guiderFinish follows every such press, guided or not.
    if (getIsBattle() && speedButton_->containsWorldPoint(touch.location)) {
        guiderFinish();
        speedButton_->press();
        scheduler().setTimeScale(speedButton_->speed());
    }
    return true;
}

// Also once the fight is over: a tip opened in its last moment would otherwise stay over the verdict.
void LLBattleLayer::onTouchEnded(const Touch&) { speedButton_->release(); }

void LLBattleLayer::clockMoved() {
    if (!clockLabel_) {
        // On a light plate, which the darker battlefields can't swallow, sized once by the widest time it shows.
        clockLabel_ = ui::label("00:00", 30, kBlack).at(width() - 60, 100).z(1).in(this);
        putPlateUnder(*clockLabel_, *this, "battle_clock_plate.png");
    }
    // Minutes and seconds, two digits each: 75 seconds left read "01:15".
    clockLabel_->setText(strf("%.2d:%.2d", fight_.secondsLeft() / 60, fight_.secondsLeft() % 60));
}

void LLBattleLayer::fightEnded(bool won) {
    for (LLBattleRole* role : roles()) role->hideProcessBar();
    speedButton_->storeSpeed();
    showBattleResult(won);
}

bool LLBattleLayer::isCanJumpBattle() const {
    return manager_->getBattleType() == kBattleTypeReplay || answerDecides();
}

bool LLBattleLayer::answerDecides() const {
    const auto& reports = battleLink().reports;
    const auto found = reports.find(manager_->getBattleType());
    return found != reports.end() && found->second.answerDecides;
}

void LLBattleLayer::battleJump() {
    fight_.skip();
    // The skip changes the fighters without playing the hits, so the bars are brought up to date
    // in one go.
    for (LLBattleRole* role : roles()) role->refreshHpProcessBar();
    showBattleResult(manager_->getIsWin());
}

void LLBattleLayer::showBattleResult(bool won) {
    scheduler().setTimeScale(1);
    clearWords();
    if (skipButton_) skipButton_->setVisible(false);
    // A replay ends here, with neither a verdict nor a report.
    if (manager_->getBattleType() == kBattleTypeReplay) {
        if (const auto& showReplayResult = battleLink().showReplayResult) showReplayResult(*manager_);
        return;
    }
    // Where the answer decides, its result overrides the one played out, in the verdict and in the
    // report alike.
    if (answerDecides()) won = manager_->getIsWin();
    playBattleVerdict(*this, won, [this, won] { report_.send(won); });
}

}  // namespace drel
