/*
 * Runs the fight screen of a boss event. The first answer sets the player's own figures, and a
 * poll then renews the boss's health, the log and the ranking, while a one-second step counts down
 * the revival and switches the buttons. Attacking and reviving both lead into a battle scene that
 * replaces this one. Timers run while the screen is entered, until the boss's death or a device
 * conflict ends them for good; a death also fetches the final ranking and goes back.
 */
#include "campaign/boss/LLBossFightLayer.h"

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "campaign/boss/BossStates.h"
#include "campaign/boss/LLLastFightAlertLayer.h"
#include "core/net/ServerCodes.h"
#include "core/player/FeatureState.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr double kPollSeconds = 5;
constexpr double kStepSeconds = 1;
constexpr double kAttackerSeconds = 2;
constexpr Size kBottomFrame{640, 320};
constexpr float kBottomFrameY = 90;
constexpr float kPanelHeight = 560;  // of its picture
// At 210, 180, 170 and 120 the summary, the revive row, the buttons and the prices would overlap one another; they
// stand in that order from the bottom frame up, which covers the panel's lowest 10 points.
constexpr float kSummaryY = 165;
constexpr float kReviveY = 131;
constexpr float kButtonsY = 78;
constexpr float kPricesY = 28;
constexpr Size kRankRow{520, 30};
constexpr Size kSummaryPlate{420, 34};
constexpr float kSummaryWidth = 400;  // on its plate
constexpr int kRevivePrice = 5;
constexpr int kNirvanaPrice = 20;

// Offsets from the top are designed for a window 960 high and grow or shrink with it.
float heightScale() { return winSize().height / 960; }

Label* green(const ui::Text& text, float size = 24) { return ui::label(text, size, palette::kGreen); }
Label* yellow(const ui::Text& text, float size = 24) { return ui::label(text, size, palette::kValue); }

const LLRoleCardData* firstGeneral() {
    const LLCamp* formation = player().getCamp();
    return formation ? formation->roleAtIndex(0) : nullptr;
}

// The keys an answer needs before updateWorldInfo will touch the screen.
bool holdsTheInfo(const LLJson& answer) {
    for (const char* key : {"top", "log", "bosshp", "totalhp"}) {
        if (!answer.has(key)) return false;
    }
    return true;
}

}  // namespace

LLBossFightLayer::LLBossFightLayer(const BossEvent& event, const LLJson& answer) : event_(event) {
    if (*event.pageBackground) LLTools::addLayerBg(event.pageBackground, this);
    // The order matters: the bottom frame's feed needs the boss, the first answer needs the feed,
    // ranking and health bar, and the last call shows the state at once instead of a second later.
    buildPanel();
    buildBottomFrame();
    initWorldbossinfo(answer);
    updateAttackerState();
}

void LLBossFightLayer::buildPanel() {
    const Size window = winSize();
    const float scale = heightScale();
    // Down to the bottom frame, on a window taller than the picture: as high as it, the panel would leave a bare band
    // above the frame, 63 points at 640x1136.
    const float bottomFrameTop = kBottomFrameY + kBottomFrame.height;
    // At 960 both values are 560. At 1136 the scaled picture gives about 663 and the space down to
    // the frame 736, so the panel takes 736.
    Node* panel = bossPanel(event_, {640, std::max(kPanelHeight * scale, window.height - bottomFrameTop + 10)});
    panel_ = ui::put(panel).anchor(kTopLeft).at((window.width - 640) / 2, window.height).z(1).in(this);
    const Size size = panel->size();

    boss_ = ui::picture(event_.bossPicture).scale(event_.restingScale).in(panel);
    boss_->setPosition({size.width / 2, size.height - (boss_->height() / 2 + 70) * scale});
    // On a window too low for the boss above the rows under it (960 high), it shrinks about its top to end above the
    // summary, which it would otherwise cover.
    const float bossTop = boss_->y() + boss_->height() * event_.restingScale / 2;
    // The summary's plate ends at 165 + 17, and 4 points of air make 186. A boss 400 high with its
    // top at 490 has 304 points of room.
    const float room = bossTop - (kSummaryY + kSummaryPlate.height / 2 + 4);
    if (boss_->height() > 0 && room < boss_->height() * event_.restingScale) {
        // In that example the scale becomes 0.76 and the centre 338, so the boss still starts at
        // 490 and ends at 186.
        boss_->setScale(room / boss_->height());
        boss_->setY(bossTop - room / 2);
    }

    // Kept apart from the row because updateAttackerState rewrites both figures at each step.
    attackCount_ = yellow("0");
    damageLabel_ = yellow("0");
    summary_ = ui::panel("touming_frame.png", kSummaryPlate).at(boss_->x(), kSummaryY).in(panel);
    summaryLine_ = ui::row({green("已进攻"), attackCount_.get(), green("次,总伤害"), ui::space(10), damageLabel_.get()})
                       .anchor(kCenter)
                       .centered()
                       .in(summary_.get());
    countdownLabel_ = yellow("60");
    reviveRow_ = ui::panel("touming_frame.png", {200, 32}).at(boss_->x(), kReviveY).in(panel);
    ui::row({countdownLabel_.get(), green("秒后复活")}).anchor(kCenter).centered().in(reviveRow_.get());

    // This button and the revive button flank the attack button, but they show while reviving and
    // the attack button when ready, so the two sets take turns.
    nirvana_ = ui::button("浴血重生", 32, {182, 67}, [this] { nirvanaBtnOnTouched(); })
                   .at(size.width * 0.3f, kButtonsY)
                   .in(panel);
    attack_ =
        ui::button("攻 击", 32, {144, 67}, [this] { attackBtnOnTouched(); }).at(size.width * 0.5f, kButtonsY).in(panel);
    reviveButton_ = ui::button("复     活", 32, {182, 67}, [this] { rebornBtnOnTouched(); })
                        .at(size.width * 0.7f, kButtonsY)
                        .in(panel);
    nirvanaPrice_ = ui::row({ui::picture("gold_icon.png"), yellow(kNirvanaPrice), ui::space(10),
                             ui::picture("atk_icon.png"), yellow("120%")},
                            4)
                        .anchor(kCenter)
                        .at(size.width * 0.3f, kPricesY)
                        .in(panel);
    revivePrice_ = ui::row({ui::picture("gold_icon.png"), yellow(kRevivePrice)}, 4)
                       .anchor(kCenter)
                       .at(size.width * 0.7f, kPricesY)
                       .in(panel);

    // Hangs from the window rather than the panel, so the panel's height has no effect on it.
    Sprite* hpBack =
        ui::picture("xuezhan_hpbg.png").anchor(kTop).at(window.width / 2, window.height - 14).z(1).in(this);
    hpBar_ = ui::progressBar("xuezhan_hppgt.png", 100).in(hpBack);
    hpBar_->setPosition({hpBack->width() / 2, hpBar_->height() / 2 + 3});
    ui::picture("xuezhan_hp_subscript.png").flipX().anchor(kBottomRight).at(0, 0).in(hpBack);
    ui::picture("xuezhan_hp_subscript.png").anchor(kBottomRight).at(hpBack->width(), 0).in(hpBack);
}

void LLBossFightLayer::buildBottomFrame() {
    // Its z of 2 puts it over the panel's 1, hiding the 10 points by which the panel reaches
    // beneath it.
    NinePatch* frame = ui::panel("common_frame3.png", kBottomFrame)
                           .anchor(kBottom)
                           .at(winSize().width / 2, kBottomFrameY)
                           .z(2)
                           .in(this);
    NinePatch* logFrame =
        ui::panel("common_blackframe.png", {580, 120}).anchor(kBottom).at(kBottomFrame.width / 2, 185).in(frame);
    Sprite* title = ui::picture("xuezhan_histitle.png").in(logFrame);
    title->setPosition({title->width() / 2 + 30, logFrame->height() / 2});
    LLScrollView* area = LLScrollView::create({435, 70});
    // The ticker moves its own lines, so the player must not drag them.
    area->setTouchEnabled(false);
    ui::put(area).at(125, title->y() - title->height() / 2).in(logFrame);
    // Comes after the boss has been scaled and moved, since the feed copies its place and scale
    // once.
    feed_ = std::make_unique<BossFeed>(event_, *area, *boss_);

    NinePatch* rankFrame =
        ui::panel("common_blackframe.png", {580, 160}).anchor(kBottom).at(kBottomFrame.width / 2, 18).in(frame);
    Sprite* rankTitle = ui::picture("xuezhan_ranktitle.png").in(rankFrame);
    rankTitle->setPosition({290, rankFrame->height() - rankTitle->height() / 2 - 10});
    // Clear of the chat button's corner.
    ranking_ = ui::table<Row>({{40, 10}, {520, 100}}, kRankRow, [this](LLTableViewCell& row, const Row& entry) {
                   const float size = event_.rankFontSize;
                   ui::label(row.getIdx() + 1, size, palette::kValue).anchor(kLeft).at(0, 15).in(row);
                   // One width for all rows, so the names start in a column whatever the rank.
                   const float nameX = ui::label("10", size).get()->width() + 6;  // after a rank of two digits
                   ui::label(entry["username"].toText(), size, palette::kValue)
                       .anchor(kLeft)
                       .fit(event_.rankLevelX - nameX - 10)
                       .at(nameX, 15)
                       .in(row);
                   ui::label(strf("LV  %d", entry["rolelv"].toInt()), size, palette::kGreen)
                       .anchor(kLeft)
                       .at(event_.rankLevelX, 15)
                       .in(row);
                   // Anchored on the right, so damages of different lengths end in line.
                   ui::label(std::to_string(event_.damageOf(entry["damage"])), size, palette::kGreen)
                       .anchor(kRight)
                       .at(kRankRow.width, 15)
                       .in(row);
               }).in(rankFrame);
}

void LLBossFightLayer::initWorldbossinfo(const LLJson& answer) {
    if (answer.isNull()) return;
    // Set before state_, which is derived from it here and in updateWorldInfo. The polls do not
    // bring a new value; from here on updateAttackerState alone counts it down.
    revive_ = reviveSeconds(answer["nexttime"]);
    // The larger of 0 and the value, compared as unsigned numbers, is the value itself; the world boss's total is
    // compared signed.
    damage_ = event_.damageOf(answer["damage"]);
    if (event_.wideDamage) damage_ = std::max<std::int64_t>(0, damage_);
    attacks_ = answer["attacknum"].toInt();
    state_ = revive_ > 0 ? State::reviving : State::ready;
    updateWorldInfo(answer);
}

void LLBossFightLayer::updateWorldInfo(const LLJson& answer) {
    // An incomplete answer is dropped whole, so health, log and ranking stay from the same answer.
    if (answer.isNull() || !holdsTheInfo(answer)) return;
    fullHp_ = answer["totalhp"].toInt64();
    hp_ = answer["bosshp"].toInt64();
    state_ = revive_ > 0 ? State::reviving : State::ready;
    // Kept in the login state rather than the layer, so the next poll and the next opening of this
    // screen send it too.
    loginState<BossStates>().feedDateline = answer["lastdateline"].toInt();
    // Goes before startTicker, or the first line would be the placeholder even when the log has
    // entries.
    feed_->addLogs(answer["log"]);
    feed_->startTicker();
    updateRankList(answer["top"]);
    updateBossHp();
}

void LLBossFightLayer::updateRankList(const LLJson& top) {
    if (top.isNull()) return;
    // The table is shown once and refreshed afterwards; a null ranking returns earlier and so does
    // not use up that first time.
    if (std::exchange(rankingShown_, true)) return ranking_->refresh(top.elements());
    ranking_->show(top.elements());
}

void LLBossFightLayer::updateBossHp() {
    // Keeps a total of 0 from being divided by; the bar then stays as it was.
    if (fullHp_ <= 0) return;
    // Converted before the division, as whole numbers would give 0 for any partly drained boss:
    // 750 of 1000 makes 75.
    hpBar_->setPercentage(static_cast<float>(static_cast<double>(hp_) / static_cast<double>(fullHp_) * 100));
}

float LLBossFightLayer::bossHpPercentage() const { return hpBar_->percentage(); }

void LLBossFightLayer::updateAttackerState() {
    // Taken before the count below can change the state, so a whole step is drawn for one state.
    // With revive_ at 1 this step still shows the revive row at 0, and the next one brings the
    // attack button.
    const bool ready = state_ == State::ready;
    if (ready) {
        revive_ = 0;
    } else if (--revive_ <= 0) {
        state_ = State::ready;  // shown at the next step
    }
    summary_->setVisible(true);
    attack_->setVisible(ready);
    for (Node* node : std::initializer_list<Node*>{reviveRow_.get(), reviveButton_.get(), nirvana_.get(),
                                                   nirvanaPrice_.get(), revivePrice_.get()}) {
        node->setVisible(!ready);
    }
    if (!ready) countdownLabel_->setText(strf("%d", revive_));
    damageLabel_->setText(std::to_string(damage_));
    attackCount_->setText(strf("%d", attacks_));
    // Comes after both texts are set, because longer figures widen the row.
    fitWithin(*summaryLine_, kSummaryWidth);
}

void LLBossFightLayer::onEnter() {
    Layer::onEnter();
    // Entering again restarts the timers that onExit stopped, but not after endTimers.
    if (!timersEnded_) {
        every("poll", kPollSeconds, [this] { requestForWorldbossinfo(); });
        every("step", kStepSeconds, [this] { updateAttackerState(); });
        every("attackers", kAttackerSeconds, [this] { feed_->updateOtherAttackerState(); });
    }
    hub().showPlayerInfo(false);
}

void LLBossFightLayer::onExit() {
    stopTimers();
    Layer::onExit();
    hub().showPlayerInfo(true);
}

void LLBossFightLayer::stopTimers() {
    for (const char* timer : {"poll", "step", "attackers"}) cancelTimer(timer);
}

void LLBossFightLayer::endTimers() {
    // Remembered, since stopping alone would let the next onEnter start them again.
    timersEnded_ = true;
    stopTimers();
}

// The requests.

// Every request of the screen but the ranking's: a refusal of 1001 or 1003 tells of the boss's end, and 2001 of
// another device, after which the screen asks nothing more.
ServerCall LLBossFightLayer::watched(ServerCall call) {
    return std::move(call)
        .onCodes({kCodeRefused, kCodeBossDead},
                 [this](LLJson answer) {
                     LLTools::showAlertBar(answer["errorMsg"].toText());
                     bossDied();
                 })
        .onRefusal([this](LLJson answer) {
            // Other refusals leave the polling on, so the screen recovers with a later answer.
            if (answer["code"].toInt() == kCodeDeviceConflict) endTimers();
        });
}

ServerCall LLBossFightLayer::act(Json::Value request) {
    // Actions go through action_ and polls through poll_, so the two kinds of request have
    // separate senders.
    ServerCall call = action_.send(std::move(request));
    if (*event_.fightFailure) call.failureText(event_.fightFailure);
    return call;
}

void LLBossFightLayer::requestForWorldbossinfo() {
    // Runs every 5 seconds unasked, so it neither blocks the screen nor announces a failure; the
    // next poll makes up for a lost one.
    watched(poll_.call(event_.infoAction, {{"lastdateline", loginState<BossStates>().feedDateline}})
                .privately()
                .withoutWaiting()
                .withoutFailureToast())
        .then([this](LLJson answer) { updateWorldInfo(answer); });
}

void LLBossFightLayer::requestForAttackBoss() {
    const LLRoleCardData* general = firstGeneral();
    // Without a leading general there is no tid to send, and the touch has no effect.
    if (!general) return;
    Json::Value request = jsonObject({{"action", event_.attackAction}, {"tid", general->getCardId()}});
    // Sent for some events alone, at the plain strength of 1; a revival always sends its damage.
    if (event_.attackReportsDamage) request["damage"] = formationDamage(*player().getCamp(), 1);
    watched(act(std::move(request))).needs({"roledata", "enemydata"}).paying().then([this](LLJson answer) {
        successToAttackBoss(answer);
    });
}

// The stronger attack holds for this revive only, paid for or not.
void LLBossFightLayer::requestForReborn(int type) {
    const LLRoleCardData* general = firstGeneral();
    if (!general) return;
    // Type 2 is the stronger, dearer revival and type 1 the plain one.
    const float multiplier = type == 2 ? kNirvanaMultiplier : 1;
    watched(act(jsonObject({{"action", event_.reviveAction},
                            {"type", type},
                            {"damage", formationDamage(*player().getCamp(), multiplier)},
                            {"tid", general->getCardId()}})))
        .needs({"roledata", "enemydata"})
        .paying()
        .then([this](LLJson answer) { successToAttackBoss(answer); });
}

void LLBossFightLayer::successToAttackBoss(const LLJson& answer) {
    // This layer goes away with its scene. The battle takes along the event's battle type, and
    // linkBossBattles files its reports by such types.
    LLGameManager::replaceScene(
        LLBattleScene::create(LLBattleManager::create(answer, event_.battleType, event_.homeType)));
}

// Whichever answer tells of the death first, the ranking is asked for once, and the screen goes back either way.
void LLBossFightLayer::bossDied() {
    if (std::exchange(bossDead_, true)) return;
    // The polls end before the ranking is asked for, so no later answer changes the screen
    // meanwhile.
    endTimers();
    requestForTopList();
}

void LLBossFightLayer::requestForTopList() {
    // Not wrapped in watched, because a refusal here has to lead back and bossDied would return at
    // once. The handler shows the message itself, so the usual toast is turned off to avoid a
    // second one.
    act(jsonObject({{"action", event_.killTopAction}}))
        .withoutRefusalToast()
        .onRefusal([](LLJson answer) {
            LLTools::showAlertBar(answer["errorMsg"].toText());
            hub().jumpBack();
        })
        .then([this](LLJson answer) {
            LLLastFightAlertLayer::create(answer, event_.displayName)->show();
            hub().jumpBack();
        });
}

// The buttons.

void LLBossFightLayer::attackBtnOnTouched() {
    // Tests the state itself, since the buttons follow it only at the next step.
    if (state_ != State::ready) return LLTools::showAlertBar("大哥,复活后才可再次攻击");
    requestForAttackBoss();
}

void LLBossFightLayer::rebornBtnOnTouched() {
    // Refused here before anything is sent; exactly 5 gold is enough.
    if (player().getGold() < kRevivePrice) return LLTools::showAlertBar("大哥,元宝不足");
    requestForReborn(1);
}

void LLBossFightLayer::nirvanaBtnOnTouched() {
    if (player().getGold() < kNirvanaPrice) return LLTools::showAlertBar("大哥,元宝不足");
    requestForReborn(2);
}

}  // namespace drel
