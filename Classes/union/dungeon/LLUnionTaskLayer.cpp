/*
 * Shows the union dungeon as two lists, the chapters and the stages of one chapter, and starts the
 * stage fights. Tapping an open chapter stores its id in unionChapterId() and jumps to the stage
 * list, whose request and fights read it from there. Both screens set up their table with a row
 * builder first and fill it through reload(), which expects the list under "list" in the answer. A
 * fight replaces the whole scene once the server has answered.
 */
#include "union/dungeon/LLUnionTaskLayer.h"

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "core/player/LLGameManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "union/dungeon/UnionChapter.h"

namespace drel {
namespace {

constexpr float kBarBottomFromTop = 220;

// The list ends 220 below the top of the window, so a window 960 high leaves it everything up to
// 740.
Rect listArea() { return ui::listAreaUpTo(winSize().height - kBarBottomFromTop); }

// A card's icon at level 1; a missing id is card 0, whose card is the factory's placeholder.
ui::Put<LLCardIconSprite> stageIcon(const LLJson& id) {
    // The icon needs a card object, so one is asked for at level 1 just to be drawn; it isn't one
    // of the player's cards.
    return ui::cardIcon(LLCardDataFactory::Instance()->getCardData(id.toInt(), 1, 0, 0));
}

}  // namespace

// The chapters.

LLUnionBigTaskListLayer::LLUnionBigTaskListLayer(const LLJson& answer) {
    ui::listScreen(*this, "势力副本", [this] { returnBtnOnTouched(); });
    // The row builder reads unionLv_ at the time a row is built, not when the table is created.
    table_ = ui::jsonTable(listArea(), {640, 130}, [this](LLTableViewCell& row, const LLJson& chapter) {
                 const int id = chapter["id"].toInt();
                 // The required level itself is enough: a union at level 3 opens a chapter that
                 // asks for 3 and finds one that asks for 4 locked.
                 const bool locked = unionLv_ < chapter["guildlv"].toInt();
                 auto* face = ui::panel("common_titlebg_opaque.png", {620, 120}).get();
                 ui::label(chapter["name"].toText(), 30, palette::kValue).anchor(kLeft).at(80, 84).in(face);
                 auto* condition =
                     ui::label("开启条件:势力等级", 28, palette::kValue).anchor(kLeft).at(310, 84).in(face);
                 ui::label(chapter["guildlv"].toText(), 28, palette::kValue).anchor(kLeft).after(condition, 10);
                 ui::label(chapter["des"].toText(), 28, palette::kValue).fit(560).anchor(kLeft).at(40, 36).in(face);
                 ui::picture("task_mark_locked.png").visible(locked).pin(kTopLeft, 4).in(face);
                 // A locked row keeps its button, so that a tap can tell the player why nothing
                 // opens. The id and the lock are captured by value, because the chapter is just a
                 // reference passed to the builder.
                 ui::nodeButton(face, [this, id, locked] { clickOnTouched(id, locked); }).centered().in(&row);
             }).in(this);
    table_->showRestingRowsClearOfCorner();
    reload(answer);
}

void LLUnionBigTaskListLayer::reload(const LLJson& answer) {
    // The level must be set before the table reloads, or the rows would be locked by the previous
    // level, which is 0 on the first load.
    unionLv_ = answer["guildlv"].toInt();
    table_->reloadToTop(answer["list"]);
}

void LLUnionBigTaskListLayer::clickOnTouched(int chapterId, bool locked) {
    if (locked) {
        LLTools::showAlertBar("副本尚未开启");
        return;
    }
    // Stored before the jump, because opening the stage list sends this id with its request.
    unionChapterId() = chapterId;
    hub().jumpToLayer(kLayerUnionSmallTask);
}

void LLUnionBigTaskListLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

// The stages of a chapter.

LLUnionSamllTaskListLayer::LLUnionSamllTaskListLayer(const LLJson& answer) {
    // The title starts empty and is kept, since the chapter's name arrives with the answer and
    // reload() writes it.
    title_ = ui::listScreen(*this, "", [this] { returnBtnOnTouched(); })->title();
    table_ =
        ui::jsonTable(listArea(), {640, 260}, [this](LLTableViewCell& row, const LLJson& stage) {
            auto* frame = ui::panel("common_frame4.png", {620, 250}).centered().in(&row);
            const Size size = frame->size();
            // The icon is placed first because its scaled right edge gives x, where the name and
            // the line of tries below both start.
            auto* icon = stageIcon(stage["icon"]).scale(0.6).anchor(kTopLeft).at(10, size.height - 10).in(frame);
            const float x = icon->bounds().right() + 5;
            // A long name shrinks: wider, the food cost that follows it would run under the fight button.
            auto* name = ui::label(stage["name"].toText(), 28, palette::kValue)
                             .fit(200)
                             .anchor(kLeft)
                             .at(x, size.height - 45)
                             .in(frame);
            ui::row({ui::picture("food.png"), ui::label("消耗:", 24, palette::kValue),
                     ui::label(stage["provender"].toText(), 24, palette::kValue)},
                    4)
                .after(name, 50);
            ui::row({ui::label("挑战次数:", 24, palette::kValue),
                     ui::label(strf("%d/%d", stage["times"].toInt(), stage["totaltimes"].toInt()), 24, palette::kValue),
                     ui::space(20), ui::label("建议等级:", 24, palette::kValue),
                     ui::label(strf("%s级", stage["suggestlv"].toText()), 24, palette::kValue)},
                    4)
                .at(x, size.height - 90)
                .in(frame);
            // Copied out for the button, which outlives the stage reference. With tries of 2 and
            // 5, the line above reads "2/5".
            const int taskId = stage["taskid"].toInt();
            ui::button("开 战", 32, {115, 55}, [this, taskId] { requestForBattle(taskId); })
                .anchor(kTopRight)
                .at(size.width - 10, size.height - 20)
                .in(frame);
            auto* rewards = ui::panel("common_blackframe.png", {592, 108}).anchor(kBottom).at(310, 16).in(frame);
            auto* caption = ui::label("副本\n奖励", 28, palette::kValue).anchor(kLeft).at(18, 54).in(rewards);
            ui::label(strf("%d点军资", stage["attribute"].toInt()), 24, palette::kValue)
                .anchor(kLeft)
                .after(caption, 16);
            auto* drops = ui::label("几率掉落:", 24, palette::kSky).anchor(kLeft).at(270, 54).in(rewards);
            // Two drops are drawn in every row; an entry without an id shows the placeholder card.
            const LLJson special = stage["special"];
            auto* first = stageIcon(special[0]).scale(0.45).anchor(kLeft).after(drops, 8);
            stageIcon(special[1]).scale(0.45).anchor(kLeft).after(first, 8);
        }).in(this);
    table_->showRestingRowsClearOfCorner();
    reload(answer);
}

void LLUnionSamllTaskListLayer::onExit() {
    // The answer's handler replaces the scene, which must not happen to a player who has already
    // left this list.
    server_.withdraw();
    Layer::onExit();
}

void LLUnionSamllTaskListLayer::reload(const LLJson& answer) {
    title_->setText(answer["taskname"].toText());
    table_->reloadToTop(answer["list"]);
}

void LLUnionSamllTaskListLayer::requestForBattle(int taskId) {
    server_.call("guildtaskfight", {{"btaskid", unionChapterId()}, {"taskid", taskId}})
        .paying()
        .then([](LLJson answer) {
            // Without a battle from the answer the player stays on the list. The scene type passed
            // here selects the return registered in addUnionScreens(), which brings the player
            // back to this list after the fight.
            if (LLBattleManager* battle =
                    LLBattleManager::create(answer, kBattleTypeUnionTask, kSceneInitUnionSmallTask)) {
                LLGameManager::replaceScene(LLBattleScene::create(battle));
            }
        });
}

void LLUnionSamllTaskListLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionBigTask); }

}  // namespace drel
