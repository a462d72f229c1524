#include "campaign/trial/LLBazhenFinfoLayer.h"

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "campaign/trial/LLBaZhenMgr.h"
#include "campaign/trial/LLBaZhenRewardLayer.h"
#include "campaign/trial/LLBazhenRankLayer.h"
#include "core/Arithmetic.h"
#include "core/player/LLGameManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Design.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr float kRowWidth = 630;
constexpr float kRowHeight = 60;
constexpr float kRankButtonY = 220;
constexpr Size kRankButton{120, 60};
constexpr int kShownEnemies = 3;
constexpr float kBonusPitch = 0.26f;  // of the bonus row's width, from one icon to the next

Label* caption(const ui::Text& text, float size = 24) { return ui::label(text, size, palette::kCaption); }
Label* value(const ui::Text& text, float size = 24) { return ui::label(text, size, palette::kValue); }

}  // namespace

const char* trialDifficulty(int stars) {
    switch (stars) {
        case 3: return "简单";
        case 6: return "普通";
        case 9: return "困难";
        default: return "";
    }
}

LLBazhenFinfoLayer::LLBazhenFinfoLayer(const LLJson& state) : BaZhenScreen(kNetworkFailure) {
    const LLJson progress = state["fightinfo"];
    level_ = progress["level"].toInt();
    const float centre = winSize().width / 2;
    const float lineY = barBottom() - 40;

    ui::button("规 则", 28, {135, 60}, [this] { ruleBtnOnTouched(); }).anchor(kLeft).atDesign(20, lineY).in(this);
    // Outlined, for they may stand on the moon of the background.
    Label* challengeCaption =
        ui::label("挑战次数:", 22, palette::kCaption).outline(2).anchor(kRight).atDesign(580, lineY).in(this);
    challenges_ =
        ui::label(progress["times"].toText(), 22, palette::kValue).outline(2).anchor(kLeft).after(challengeCaption, 10);

    NinePatch* progressRow = ui::panel("common_cellbg.png", {kRowWidth, kRowHeight})
                                 .anchor(kTop)
                                 .at(centre, challengeCaption->y() - challengeCaption->height() / 2 - 16)
                                 .in(this);
    ui::row({caption("第"), value(strf("%d", plus(level_, 1))), caption("关  累积"), ui::picture("star.png"),
             value(progress["totalstar"].toText()), caption("剩余"), ui::picture("star.png"),
             // "再过" stands 20 after the stars, the row's gap on each side of an empty space.
             value(progress["star"].toText()), ui::space(0), caption("再过"), value(progress["nextlevel"].toText()),
             caption("关结算")},
            10)
        // Shrinks only once the four numbers hold ten digits together, which would take the row past the panel's end.
        .fit(kRowWidth - 30)
        .at(20, kRowHeight / 2)
        .in(progressRow);

    const float rowLeft = centre - kRowWidth / 2;
    const float rankX = rowLeft + kRowWidth - 10 - kRankButton.width / 2;
    ui::button("排 行", 28, kRankButton, [this] { rankBtnOnTouched(); }).at(rankX, kRankButtonY).in(this);
    const float bonusWidth = kRowWidth - kRankButton.width - 20;
    NinePatch* bonusRow =
        ui::panel("common_cellbg.png", {bonusWidth, kRowHeight}).anchor(kLeft).at(rowLeft, kRankButtonY).in(this);
    ui::label("加成", 28, palette::kCaption).anchor(kLeft).at(15, kRowHeight / 2).in(bonusRow);
    const char* icons[] = {"atk_icon.png", "def_icon.png", "hp_icon.png"};
    const char* keys[] = {"atkbuff", "defbuff", "hpbuff"};
    // The defence icon in the middle of the row, the others as far to each side.
    for (int bonus = 0; bonus < 3; ++bonus) {
        Sprite* icon =
            ui::picture(icons[bonus]).at(bonusWidth * (0.5f + kBonusPitch * (bonus - 1)), kRowHeight / 2).in(bonusRow);
        ui::label(progress[keys[bonus]].toText() + "%", 26, palette::kValue).anchor(kLeft).after(icon, 6);
    }

    const float top = progressRow->y() - kRowHeight;
    const float bottom = kRankButtonY + kRowHeight / 2;
    const float rowHeight = (top - bottom - 20) / kShownEnemies;
    int index = 0;
    for (LLJson enemy : state["enemylist"]) {
        // A fourth would stand over the bonus row and the ranking button: at 960 high its middle is at 185, theirs 220.
        if (index == kShownEnemies) break;
        Node* cell = createEnemyCell(enemy["icon"].toInt(), enemy["star"].toInt(), index, {kRowWidth, rowHeight - 8});
        ui::put(cell).anchor(kCenter).at(centre, top - 10 - rowHeight * (static_cast<float>(index) + 0.5f)).in(this);
        ++index;
    }
}

Node* LLBazhenFinfoLayer::createEnemyCell(int iconCardId, int star, int index, Size size) {
    NinePatch* cell = ui::panel("common_cellbg.png", size).get();
    // An enemy without an icon shows the card factory's placeholder. 0.75 where the row has the room: at 960 high a row
    // is 141 points and the 150-point icon would cross it.
    ui::cardIcon(iconCardId)
        .scale(std::min(0.75f, (size.height - 10) / 200))
        .anchor(kLeft)
        .at(6, size.height / 2)
        .in(cell);
    ui::button("闯", 28, {120, 60}, [this, index] { fightBtnOnTouched(index); }).tag(index).pin(kRight, 20, 0).in(cell);
    const float textX = 190;
    ui::label(strf("难度:%s", trialDifficulty(star)), 26, palette::kValue)
        .anchor(kLeft)
        .at(textX, size.height * 0.7f)
        .in(cell);
    ui::picture("common_cellline.png").scale(0.6f, 1).at(size.width * 0.45f, size.height / 2).in(cell);
    ui::row({ui::picture("star.png"), value(star, 26)}, 8).at(textX, size.height * 0.3f).in(cell);
    return cell;
}

void LLBazhenFinfoLayer::fightBtnOnTouched(int index) {
    if (leadingInt(challenges_->text()) <= 0) return LLTools::showAlertBar("挑战次数不足");
    requestFightInfo(index);
}

void LLBazhenFinfoLayer::requestFightInfo(int type) {
    // A refused fight leaves this screen as it is but lets the state go: kept for the whole login, a state that the
    // server no longer takes (a day old) would have every further fight refused until the player logs in again.
    server_.call("eightsidfight", {{"type", type}, {"level", level_}})
        .needs({"fightinfo", "roledata", "enemydata"})
        .onRefusal([] { LLBaZhenMgr::shareMgr()->setBaZhenValue({}); })
        .then([this](LLJson answer) { successGetFightInfo(answer); });
}

void LLBazhenFinfoLayer::successGetFightInfo(const LLJson& answer) {
    LLBaZhenMgr::shareMgr()->setBaZhenValue(answer);
    LLGameManager::replaceScene(
        LLBattleScene::create(LLBattleManager::create(answer, kBattleTypeBaZhen, kSceneInitBaZhen)));
}

void LLBazhenFinfoLayer::rankBtnOnTouched() {
    server_.call("eightsidedtop").then([](LLJson answer) { LLBazhenRankLayer::create(answer)->show(); });
}

void LLBazhenFinfoLayer::ruleBtnOnTouched() { addChild(LLBazhenRuleAlert::create()); }

void LLBazhenFinfoLayer::rebornBtnOnTouched() {
    LLTools::playButtonEffect();
    LLBaZhenRebornAlert::create()->show();
}

}  // namespace drel
