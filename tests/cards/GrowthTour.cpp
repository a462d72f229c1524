/*
 * Walks through the growth screens of generals, equipment, horses and beasts by tapping and takes
 * a screenshot at each stop. Every tour logs in for itself and then reaches its screen from the
 * home bar, by opening a layer directly or by putting a layer on the stage. The tours assert
 * nothing about values, so the pictures are their result and the order of the taps decides what
 * each one shows.
 */
#include "cards/growth/equipment/LLHorseNirvanaLayer.h"
#include "cards/growth/equipment/LLTemperRetAlertLayer.h"
#include "cards/growth/equipment/LLUpEquipLvLayer.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLPackage.h"
#include "tests/cards/FormationPlaces.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

// The label without a space belongs to the list of generals and the one with a space to the
// levelling screen, so the two spellings are not interchangeable.
DREL_TOUR(GeneralLevelling) {
    logIn();
    open(kLayerRoleUpLevel);
    screenshot("levelling-empty");
    tap("nav_home.png");
    tap("home_rolebtn.png");
    // The third general's buttons rest beside the chat button's corner.
    scrollTo(Thing("升级").exactly().nth(2), {320, 300}, {320, 400});
    tap(Thing("升级").exactly().nth(2));
    screenshot("levelling");
    tap(Thing("+").exactly());
    screenshot("sacrifice-picker");
    tap(Thing("确 定").exactly());
    screenshot("levelling-offerings");
    tap("自动添加");
    tap("升 级");
    screenshot("levelling-done");
}

DREL_TOUR(GeneralAdvancement) {
    logIn();
    tap("home_rolebtn.png");
    scrollTo(Thing("进阶").exactly().nth(2), {320, 300}, {320, 400});
    tap(Thing("进阶").exactly().nth(2));
    screenshot("advancement");
    tap("进 阶");
    screenshot("advancement-done");
    tap("nav_home.png");
    // Opened directly, the screen has no general chosen, which gives the picture of its empty
    // state.
    open(kLayerRoleNirvana);
    screenshot("advancement-empty");
}

DREL_TOUR(GeneralCrowning) {
    logIn();
    tap("nav_camp.png");
    tap(seatPlace(1));
    tap("进 阶");
    screenshot("crowning");
}

DREL_TOUR(EquipmentGrowth) {
    logIn();
    tap("home_equipbtn.png");
    tap(Thing("淬 炼").nth(0));
    screenshot("tempering");
    tap(Thing("淬 炼").exactly());
    screenshot("tempering-result");
    tap("材料获取");
    screenshot("tempering-materials");

    open(kLayerEquipUpLevel);
    screenshot("equipment-levelling-empty");
    tap("nav_home.png");
    tap("home_equipbtn.png");
    tap(Thing("升 级").nth(0));
    screenshot("equipment-levelling");
    tap(Thing("升 级").exactly());
    screenshot("equipment-levelled");
}

DREL_TOUR(EquipmentPopups) {
    logIn();
    // Needs at least one piece of equipment in the package, since front() on an empty array is
    // undefined.
    LLBaseCardData* sword = player().getPackage()->cardArrayByType(kCardTypeEquip).front();
    LLTemperRetAlertLayer::create(sword, 120)->show();
    screenshot("temper-result-popup");
    tap("知道了");
    show(LLUpEquipLvAniLayer::create(1));
    wait(0.25);
    // The waits pick moments of a running animation: this picture falls about 0.25 seconds in and
    // the next about 0.55. Changing one shifts those after it.
    screenshot("hammer");
    wait(0.3);
    screenshot("hammer-normal");
    // The first animation has to be off the stage before the second starts, or both would be in
    // the next picture.
    untilGone("normallevelup_6.png");
    show(LLUpEquipLvAniLayer::create(2));
    wait(0.7);
    screenshot("hammer-critical");
}

DREL_TOUR(HorseCultivation) {
    logIn();
    tap("home_equipbtn.png");
    tap(Thing("培 养").nth(0));
    screenshot("horse");
    tap("item_cell2.png");
    screenshot("horse-materials");
    tap(Thing("选中").nth(0));
    tap("确 定");
    screenshot("horse-material-chosen");
    tap("培 养");
    screenshot("horse-cultivated");
    // The hub opens this screen only for a horse, so the tour shows it without one itself.
    tap("nav_home.png");
    hub().pushLayer(LLHorseNirvanaLayer::create(nullptr));
    screenshot("horse-empty");
}

DREL_TOUR(GuardianBeasts) {
    logIn();
    tap("home_godanimalbtn.png");
    screenshot("beasts");
    tap(Thing("升级").exactly().nth(0));
    screenshot("beast-feeding");
    tap(Thing("升级").exactly());
    screenshot("beast-fed");
}

}  // namespace
}  // namespace drel
