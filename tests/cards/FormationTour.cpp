/*
 * Walks the formation, card detail and rival viewer screens by tapping what they show, and takes a
 * named picture at each stop. Each tour logs in by itself, so none needs what another left behind.
 * Within a tour the order matters: a tap finds its target on the screen that the step before it
 * opened.
 */
#include "cards/choose/LLBaseReplaceChooseLayer.h"
#include "cards/detail/LLBriefLayerFactory.h"
#include "cards/formation/LLCheckCampAlert.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/cards/FormationPlaces.h"
#include "tests/support/Tour.h"

namespace drel {

DREL_TOUR(Formation) {
    logIn();
    tap("nav_camp.png");
    screenshot("formation");

    tap(slotPlace(kCardSubTypeWeapon));
    screenshot("detail_equipment");
    tap("更 换");
    tap(Thing("选中").nth(1));
    screenshot("formation_choose_equipment");
    tap("确 定");

    tap("换 将");
    tap(Thing("选中").near("吕布"));
    screenshot("formation_choose_general");
    tap("确 定");

    tap("列阵");
    screenshot("battle_grid");
    // The drag is made by hand from press, move and release, with the picture taken while the
    // press is still held.
    driver.press(gridPlace(1));
    driver.moveTo(gridPlace(6) + Point(-20, 20));
    wait(0.3);
    screenshot("battle_grid_dragging");
    driver.release();
    wait(0.3);
    tap("确 定");
    tap("返 回");
}

DREL_TOUR(FirstFormation) {
    logIn(Profile::pastGuide);
    tap("nav_camp.png");
    screenshot("formation_newcomer");
    tap("camp_empty.png");
    screenshot("formation_no_general");
    tap("确 定");
    tap("horse_cell.png");
    screenshot("formation_no_equipment");
}

DREL_TOUR(CardDetails) {
    logIn();
    tap("nav_camp.png");
    tap("card_sprite_bg.png");
    screenshot("detail_general_skills");
    tap("brief_jibanfont.png");
    screenshot("detail_general_bonds");
    tap("brief_attrfont.png");
    screenshot("detail_general_attributes");
    tap("common_closebtn.png");

    tap(slotPlace(kCardSubTypePeerlessSkill));
    screenshot("detail_skill");
    tap("关 闭");

    LLBaseCardData* item = makeCard(21024);
    // The detail is opened before the chooser is pushed and pictured first; closing it uncovers
    // the chooser.
    showCardDetail(item);
    hub().pushLayer(LLBaseReplaceChooseLayer::create({item}, "选择材料", jsonObject({{"num", 12}})));
    screenshot("detail_item");
    tap("关 闭");
    screenshot("choose_material");
}

DREL_TOUR(FormationViewer) {
    logIn();
    // Lives to the end of the tour, past the wait for the formation's first card.
    Server server;
    showFormationOf(server, strongestRival(devServer()));
    until("card_sprite_bg.png");
    screenshot("formation_viewer");
}

}  // namespace drel
