/*
 * Shows the shared widgets, cards and dialogs on screens built just for the tour, so that they are
 * pictured apart from the game's own screens. Three builders each return a finished layer, which a
 * stretch shows and takes a screenshot of. The first stretch needs no login; the second logs in,
 * because its prompts act on a player whom the dev server knows.
 */
#include "devserver/DevServer.h"
#include "model/card/Cards.h"
#include "tests/support/Tour.h"
#include "ui/button/ControlButtons.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardSprite.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/LLAlertLayer.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/dialog/LLSmallAlertMgr.h"
#include "ui/effect/SheetHold.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"
#include "ui/list/LLPageScrollLayer.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr int kSampleCards[] = {10000, 10102, 1010000, 17000, 20400, 21001, 14000, 18704};

// Lays out one row of the list. The name is placed after the icon and the stars after the name, so
// a longer name pushes the stars to the right. The button is pinned to the other edge and is
// enabled just for role cards.
void layOutCard(Node& row, int cardId) {
    const LLBaseCardData* card = makeCard(cardId);
    auto* cell = ui::picture("common_cellbg.png").centered().in(row);
    auto* icon = ui::cardButton(card, 0.6, {}).pin(kLeft, 20).in(cell);
    auto* name = ui::label(card->getCardName(), 28, palette::kValue).at(0, 30).after(icon, 15);
    ui::stars(card->getStar(), 0.7).after(name, 15);
    ui::field("等级:", card->getLevel(), 24).at(0, -30).after(icon, 15);
    ui::button("升级", 30, {110, 60}, {}).enabled(card->getCardType() == kCardTypeRole).pin(kRight, 25).in(cell);
}

// Both stretches use this screen. The table calls layOutCard with a card id for a row, in cells of
// 640 by 155.
Layer* listScreen() {
    Layer* screen = Layer::create();
    ui::TopBar* bar = ui::listScreen(*screen, "", [] {});
    bar->addTabs({"武将", "碎片"}, {}, 20);
    bar->addRuleButton({}, kRight, 110);
    ui::table<int>(ui::listArea(), {640, 155}, layOutCard)
        .in(screen)
        ->show({std::begin(kSampleCards), std::end(kSampleCards)});
    return screen;
}

Layer* pagedScreen() {
    Layer* screen = Layer::create();
    ui::listScreen(
        *screen, "势力成员", [] {}, "common_bg2.png");

    // A named local lives until the function returns. As a temporary it would end with its own
    // statement, before the number below is made.
    const ui::SheetHold digits("ui_num_word");
    Node* frame = LLTools::standarFrame({600, 180});
    ui::put(LLTools::standarNumberWordSprite(2048)).atFraction(0.25, 0.5).in(frame);
    ui::checkBox("三星", 28, {170, 60}).selected().atFraction(0.7, 0.5).in(frame);
    Node* cell = LLTools::standarCellBgSprite({600, 150});
    Node* buttons = ui::row({LLTools::standardButtonWithTitle("标准"), LLTools::standarGraySprite("gold.png"),
                             ui::editBox({245, 65}, "common_blackframe.png", 30)},
                            20);

    // The frame, the cell and the row of buttons have no parent until they are handed over here,
    // and they are stacked in this order.
    LLScrollView* page = ui::scrollStack(ui::listArea(), {frame, cell, buttons}, ui::between(10));
    ui::put(LLPageScrollLayerWithCode::create(3, page, nullptr)).in(screen);
    return screen;
}

Layer* faces() {
    Layer* screen = Layer::create();
    LLTools::addLayerBg("common_listbg.png", screen);
    auto* advanced = makeCard<LLRoleCardData>(10102, 30);
    advanced->setRound(LLRoleCardData::kLastMortalRound + 3);
    // Half of what the next level takes, cut to a whole number: a need of 101 gives 50. The need
    // is read from the card's round, so setRound() has to come first.
    advanced->setExp(static_cast<int>(LLTools::expToUpRoleLv(30, advanced->getRound()) / 2));
    ui::put(LLRoleSpriteCard::create()).atDesign(160, 700).in(screen)->reload(makeCard(10000, 45));
    ui::put(LLRoleSpriteCard::create()).atDesign(480, 700).in(screen)->reload(advanced);
    ui::put(LLEquipSpriteCard::create()).atDesign(160, 260).in(screen)->reload(makeCard(17000, 20));
    ui::put(LLSkillSpriteCard::create()).atDesign(480, 260).in(screen)->reload(makeCard(20422));
    return screen;
}

DREL_TOUR(Toolkit) {
    // With no login in this stretch, the card tables are loaded here, before faces() makes its
    // cards.
    LLCardDataFactory::Instance()->loadCardJsonDB();
    show(faces());
    screenshot("toolkit-faces");
    emptyScene();
    show(pagedScreen());
    screenshot("toolkit-pager");
    emptyScene();
    show(listScreen());
    screenshot("toolkit-list");

    // No empty scene comes between, so the rewards open over the list. The counts run from 1 to
    // 5000, which shows both short and long numbers.
    ui::showRewards(LLJson::parse(R"([{"tid": 21000, "num": 5000}, {"tid": 10000, "num": 1},
                                      {"tid": 1010000, "num": 3}, {"tid": 17000, "num": 1}])"));
    screenshot("toolkit-rewards");
    tap("common_closebtn.png");

    LLInputAlert* input = show(LLInputAlert::create());
    // The frame is tapped before typing, so that the text goes to this field.
    tap(input->frame());
    type("天下大势，分久必合，合久必分。");
    screenshot("toolkit-input");
    tap("取消");

    show(create<LLBigAlertLayer>());
    screenshot("toolkit-ornamented-dialog");
    tap("notice_close_btn.png");
}

DREL_TOUR(Prompts) {
    logIn();
    show(listScreen());
    // One manager serves both prompts, and it stays alive to the end of the stretch, while their
    // buttons are tapped.
    LLSmallAlertMgr prompts;
    prompts.showRoleBagFullAlert();
    wait(0.5);
    screenshot("toolkit-bag-full");
    tap("扩展背包");
    wait(0.5);
    screenshot("toolkit-enlarge-bag");
    // The button's text is a single character, which a longer text could contain as well, so the
    // whole text has to match.
    tap(Thing("要").exactly());
    wait(3);

    // The food is taken from the player on the server, before the prompt that sells more is shown.
    devServer().edit([](server::Player& hungry) { hungry.chargeFood(60); });
    prompts.showBuyFoodAlert();
    wait(0.5);
    screenshot("toolkit-buy-food");
    tap(Thing("要").exactly());
    wait(0.5);
    screenshot("toolkit-toast");
}

}  // namespace
}  // namespace drel
