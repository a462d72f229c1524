/*
 * Shows the enemy of a running attack and the time left for it, and sends the player's fights. Two
 * things lead on from here: the answer to a fight, and the end of the countdown, whose request is
 * held back while a fight is out. Both a won fight and the end of the time ask for the war's
 * state, and routeAfterAttack picks the next screen from that answer. Any other fight answer opens
 * the battle scene instead.
 */
#include "union/war/LLUnionWarAttackLayer.h"

#include <algorithm>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/Arithmetic.h"
#include "core/player/LLGameManager.h"
#include "core/tools/Texts.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/layout/TopBar.h"
#include "union/war/WarTexts.h"

namespace drel {
namespace {

constexpr std::string_view kPlaceholder = "common_unknow.png";

// The enemy's large picture; an id of 0 or none is never asked of the card factory.
Sprite* enemyPicture(const LLJson& id) {
    const int tid = id.toInt();
    if (tid <= 0) return ui::picture(kPlaceholder).scale(2).get();
    const LLBaseCardData* card = makeCard(tid);
    // Without a card the name passed on is empty, and the placeholder stands in.
    return ui::optionalPicture(card ? card->getBigPicName() : std::string(), kPlaceholder).get();
}

// Whole per cent of the hit points left; full when the maximum is 0.
float hpPercent(std::int64_t hp, std::int64_t maxHp) {
    // Also keeps the division below from having 0 as its divisor.
    if (maxHp == 0) return 100;
    // The product is taken in double, so large hit points times 100 cannot overflow 64 bits. The
    // fraction is cut, not rounded: 299 of 300 gives 99, and 1 of 300 gives 0. Hit points above
    // the maximum give 100, negative ones 0.
    return static_cast<float>(
        std::clamp(truncated<int>(static_cast<double>(hp) * 100 / static_cast<double>(maxHp)), 0, 100));
}

}  // namespace

// The order decides where an answer has several parts: an own stronghold comes before a running
// attack, and that before the map. The first two screens get just their part of the answer, the
// map gets all of it. An answer with none of them gives no turn.
std::optional<WarTurn> routeAfterAttack(const LLJson& answer) {
    if (const LLJson own = answer["mystronghold"]; !own.isNull()) return WarTurn{kLayerUnionStronghold, own};
    if (const LLJson attack = answer["myattackinfo"]; !attack.isNull()) return WarTurn{kLayerUnionWarAttack, attack};
    if (!answer["list"].empty()) return WarTurn{kLayerUnionBattleMap, answer};
    return std::nullopt;
}

LLUnionWarAttackLayer::LLUnionWarAttackLayer(const LLJson& attack)
    : id_(attack["id"].toInt()), secondsLeft_(std::max(attack["time"].toInt(), 0)) {
    const Size window = winSize();
    // Gaps are drawn for a window 960 high, so at 1200 they grow by 1.25. This holds down to the
    // hit point bar; the lines under it keep fixed gaps. Each item is placed from the one above
    // it, so the order of the blocks matters.
    const float scale = window.height / 960;
    ui::TopBar* bar = ui::listScreen(
        *this, "进 攻", [this] { closeBtnOnTouched(); }, "common_bg5.png");

    Label* enemy =
        ui::label(strf("%s %s", attack["ejname"].toText(), attack["epname"].toText()), 27.5, palette::kValue).in(this);
    enemy->setPosition({window.width / 2, bar->y() - (enemy->height() / 2 + 15 + bar->height() / 2) * scale});

    Label* caption = ui::label("战斗力：", 18.5, palette::kGreen).anchor(kRight).in(this);
    caption->setPosition(
        {window.width / 2 + 10, enemy->y() - (enemy->height() / 2 + caption->height() / 2 + 10) * scale});
    ui::label(attack["ebattle"].toText(), 18.5).anchor(kLeft).at(caption->position()).in(this);

    Sprite* picture = ui::put(enemyPicture(attack["etid"])).in(this);
    // The placeholder may be drawn at twice its size, so the height is multiplied by the scale
    // before the items below are placed.
    const float pictureHeight = picture->height() * picture->scaleY();
    picture->setPosition({window.width / 2, caption->y() - (pictureHeight / 2 + 20) * scale});

    Sprite* barGround = ui::picture("union_war_hpbg.png").in(this);
    barGround->setPosition(
        {picture->x() + 30, picture->y() - (pictureHeight / 2 + barGround->height() / 2 + 3) * scale});
    const std::int64_t hp = attack["eHp"].toInt64();
    const std::int64_t maxHp = attack["eMaxHp"].toInt64();
    ProgressBar* fill = ui::progressBar("union_war_hppgt.png", hpPercent(hp, maxHp)).centered().in(barGround);
    // Stretched in height only, to match the ground: a fill 20 high on a ground of 30 gets 1.5.
    // The lower limit of 1 avoids dividing by 0 if the fill has no height.
    fill->setScale(1, barGround->height() / std::max(fill->height(), 1.0f));
    // The casts make the arguments fit %lld, as int64_t is not long long on every platform.
    ui::label(strf("%lld/%lld", static_cast<long long>(hp), static_cast<long long>(maxHp)), 20, palette::kValue)
        .centered()
        .in(barGround);
    Label* hpCaption = ui::label("血量", 27.5, palette::kRed).in(this);
    hpCaption->setPosition({barGround->x() - (barGround->width() / 2 + hpCaption->width() / 2 + 25), barGround->y()});

    Label* help = ui::label("我方援军：", 22.5, palette::kValue).in(this);
    help->setPosition({barGround->x() - (barGround->width() / 2 - 25),
                       barGround->y() - (barGround->height() / 2 + help->height() / 2 + 20)});
    Label* count = ui::label(attack["reforceNum"].toText(), 22.5)
                       .anchor(kLeft)
                       .at(help->x() + help->width() / 2 + 5, help->y())
                       .in(this);
    ui::label("攻击+" + war::bonusText(attack["atkattr"]), 22.5).anchor(kLeft).at(count->x() + 75, help->y()).in(this);
    ui::label("血量+" + war::bonusText(attack["hpattr"]), 22.5)
        .anchor(kLeft)
        .at(count->x() + 75 + 135, help->y())
        .in(this);

    Label* left = ui::label("进攻倒计时：", 22.5, palette::kValue).anchor(kLeft).in(this);
    left->setPosition(
        {(window.width - kDesignWidth) / 2 + 200, help->y() - (help->height() / 2 + left->height() / 2 + 10)});
    time_ = ui::label(LLTools::formateFoodRegainDate(secondsLeft_), 22.5, palette::kGreen).anchor(kLeft).after(left);

    ui::button("进 攻", 30, {141, 60}, [this] { attackBtnOnTouched(); })
        .at(window.width / 2, window.height * 150 / 960)
        .in(this);
}

// The countdown runs while the screen is on stage, from the seconds that were left when it went: a second off a step,
// never below 0, and the step that leaves 0 asks for the war's state, also where the attack came with none left. The
// background is not credited. A fight that is out when the time is up goes first: the state's answer replaces this
// screen, which would drop the answer of a fight that the server has already paid and fought.
void LLUnionWarAttackLayer::onEnter() {
    Layer::onEnter();
    // Once the time has run out, coming back on stage starts no second countdown and so no second
    // request from it.
    if (timedOut_) return;
    countdown_.count(
        secondsLeft_, {.end = ui::Ticking::End::atZero},
        [this](int left) {
            // Saved at each step, so that a screen that leaves the stage and returns counts on
            // from here and not from the answer's first value.
            secondsLeft_ = left;
            time_->setText(LLTools::formateFoodRegainDate(left));
        },
        [this] {
            timedOut_ = true;
            held_.reload([this] { requestForTimeout(); });
        });
}

void LLUnionWarAttackLayer::onExit() {
    // The seconds left stay in secondsLeft_ for the next onEnter.
    countdown_.stop();
    server_.withdraw();
    Layer::onExit();
}

void LLUnionWarAttackLayer::attackBtnOnTouched() { requestForAttack(); }

void LLUnionWarAttackLayer::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

void LLUnionWarAttackLayer::requestForAttack() {
    // Going through held_ counts the fight as out from the moment it is sent, which is what makes
    // a reload that falls due meanwhile wait.
    held_.order(server_.call("strongholdfight", {{"id", id_}}).paying()).then([this](LLJson answer) {
        if (answer["iswin"].toInt() == 1) return requestForTimeout();
        // If no battle can be made from the answer, the player stays on this screen.
        if (LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypeUnionWar, kSceneInitUnionWar)) {
            LLGameManager::replaceScene(LLBattleScene::create(battle));
        }
    });
}

void LLUnionWarAttackLayer::requestForTimeout() {
    server_.call("strongholdmap").then([this](LLJson answer) { timeoutRequestComplete(answer); });
}

void LLUnionWarAttackLayer::timeoutRequestComplete(const LLJson& answer) {
    // Without a turn the screen stays as it is. Otherwise the next one is opened with the answer
    // already in hand.
    if (const std::optional<WarTurn> turn = routeAfterAttack(answer)) hub().openWithAnswer(turn->type, turn->answer);
}

}  // namespace drel
