/*
 * Shows how a battle ended as two columns of heroes, and offers to play it again or to leave. The
 * constructor copies what it needs out of the battle manager, so a later tap works from this
 * layer's own ids. Playing again asks for the battle by its id and, on the answer, replaces the
 * children of the running scene with a new battle layer. Both ways out depend on the init type
 * taken from the battle, which also passes to the new one, so a result layer built from that has
 * the same routes.
 */
#include "pvp/tournament/LLFailWinLayer.h"

#include "battle/LLBattleLayer.h"
#include "battle/LLBattleRole.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/card/LLCardDataFactory.h"
#include "pvp/tournament/Replays.h"
#include "ui/card/CardViews.h"

namespace drel {
namespace {

constexpr Size kPanel{620, 800};
constexpr Size kHeroRow{255, 90};
constexpr Size kButton{115, 60};
constexpr float kButtonFontSize = 30;

}  // namespace

LLFailWinLayer* LLFailWinLayer::create(LLBattleManager* battle) {
    // The constructor takes a reference, so null is turned away before it is dereferenced.
    return battle ? drel::create<LLFailWinLayer>(*battle) : nullptr;
}

LLFailWinLayer::LLFailWinLayer(const LLBattleManager& battle)
    : LLAlertLayerNew(kPanel, {winSize().width / 2, winSize().height * 0.55f}),
      initType_(battle.getGameSceneInitType()),
      replayId_(battle.getReceivedValue()["battleid"].toInt()),
      groupId_(battle.context()["group"].toInt()) {
    // Everything is read now: the battle goes with its layer, which may be removed before this.
    const Side players = sideOf(battle.getPlayerName(), battle.getPlayerArray());
    const Side enemies = sideOf(battle.getEnemyName(), battle.getEnemyArray());
    const bool playersWon = battle.getIsWin();

    NinePatch* panel = frame();
    const float w = kPanel.width;
    const float h = kPanel.height;
    auto* title = ui::picture("throne_failwin.png").anchor(kTop).at(w / 2, h - 20).in(panel);
    // Stretches the line to 560 points whatever the picture's own width: one 280 wide is scaled by
    // 2. The floor of 1 keeps a picture without a width from dividing by zero.
    const float lineScale = 560 / std::max(ui::picture("common_cellline.png").get()->size().width, 1.0f);
    ui::picture("common_cellline.png").scale(lineScale, 1).anchor(kTop).at(w / 2, title->bounds().y - 5).in(panel);
    ui::picture("common_cellline.png").scale(lineScale, 1).at(w / 2, 95).in(panel);
    // Uprights at 40, 310 and 580: the two outer edges and the border between the columns.
    for (float x : {40.f, w / 2, w - 40}) {
        ui::panel("common_cellline1.png", {2, 610}).anchor(kBottom).at(x, 100).in(panel);
    }
    showSide(playersWon ? enemies : players, 0);
    showSide(playersWon ? players : enemies, 1);

    ui::button("重 播", kButtonFontSize, kButton, [this] { replayCallback(); }).at(165, 53).tag(replayId_).in(panel);
    // Silent because closeBtnOnTouched plays the button's sound itself; otherwise one tap would
    // sound twice.
    ui::button("返 回", kButtonFontSize, kButton, [this] { closeBtnOnTouched(); }).silent().at(w - 165, 53).in(panel);
}

LLFailWinLayer::Side LLFailWinLayer::sideOf(std::string name, const BattleRoles& roles) {
    Side side{std::move(name), {}};
    for (const RefPtr<LLBattleRole>& role : roles) {
        // Plain values and not the role pointers, so that the rows don't depend on the battle's
        // roles staying alive.
        side.heroes.push_back({role->getTid(), role->getRebornRound(), role->getIsAlife()});
    }
    return side;
}

// The column is 0 for the left or 1 for the right, which puts the rows' left edges at 50 and 320.
// Rows are 90 high and 95 apart, so 5 points stay free between them.
void LLFailWinLayer::showSide(const Side& side, int column) {
    NinePatch* panel = frame();
    const float h = kPanel.height;
    // A long name shrinks: wider, it would cross its column's lines.
    ui::label(side.name, 22, palette::kValue).anchor(kTop).at(170 + 290 * column, h - 85).fit(250).in(panel);
    for (std::size_t k = 0; k < side.heroes.size(); ++k) {
        const Hero& hero = side.heroes[k];
        auto* row = ui::panel("common_titlebg_opaque.png", kHeroRow)
                        .anchor(kTopLeft)
                        .at(50 + 270 * column, h - 120 - 95 * static_cast<float>(k))
                        .in(panel);
        LLBaseCardData* card = makeCard(hero.tid);
        // The card is made from its id alone; the round this hero fought with has to be set before
        // the icon and the "+N" are made from the card.
        card->setRound(hero.round);
        auto* icon = ui::cardIcon(card).scale(0.4f).in(row);
        // Placed only after scaling, since half of the icon's width in the row is what keeps its
        // left edge 5 points inside.
        icon->setPosition({5 + icon->bounds().width / 2, kHeroRow.height / 2});
        if (!hero.alive) ui::label("阵亡", 22, palette::kRed).anchor(kTopRight).at(kHeroRow.width - 10, 85).in(row);
        // A long card name shrinks: wider, it and its "+N" would run out of the row.
        auto* name = ui::label(card->getCardName(), 19, palette::kValue)
                         .anchor(kLeft)
                         .at(90, kHeroRow.height / 2)
                         .fit(110)
                         .in(row);
        if (card->getShowRound() > 0) ui::label(strf("+%d", card->getShowRound()), 19, palette::kValue).after(name);
    }
}

void LLFailWinLayer::replayCallback() {
    const tournament::ReplayRoute* route = tournament::replayRoute(initType_);
    // For an init type without a replay route the button does nothing.
    if (!route) return;
    tournament::reviewCall(server_, *route, replayId_).then([this](LLJson answer) { playAgain(answer); });
}

void LLFailWinLayer::playAgain(const LLJson& answer) {
    LLBattleManager* battle = LLBattleManager::create(answer, kBattleTypeReplay, initType_);
    Scene* scene = director().runningScene();
    // Nothing has been removed yet, so an answer that gives no battle leaves this screen up with
    // both of its buttons.
    if (!battle || !scene) return;
    // The route can't be null here: replayCallback, the only caller, has already found one for the
    // same init type. The group goes into the context because the next result layer reads its
    // group id from there.
    if (tournament::replayRoute(initType_)->keepsGroup) battle->setContext(jsonObject({{"group", groupId_}}));
    // The battle scene stays, with the sheets of this same battle; the old battle and this overlay go.
    RefPtr<LLBattleLayer> layer = LLBattleLayer::create(battle);
    // This may destroy the present layer, so no member may be used from here on; the new layer is
    // held by the local RefPtr until the scene has it.
    scene->removeAllChildren();
    scene->addChild(layer);
}

void LLFailWinLayer::closeBtnOnTouched() {
    LLTools::playButtonEffect();
    tournament::askReturn(server_, initType_, groupId_);
}

}  // namespace drel
