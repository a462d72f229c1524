/*
 * Takes a signed-in player through the general, equipment and fragment lists and on into
 * decomposing, saving named screenshots on the way. A tour starts with its own login, and its taps
 * must keep their order, since one screen's button leads to the next. The last tour signs in with
 * another profile to picture the empty lists.
 */
#include "tests/support/Tour.h"

namespace drel {
namespace {

DREL_TOUR(GeneralList) {
    logIn();
    tap("home_rolebtn.png");
    screenshot("general-list");
    tap("piece_textpic.png");
    screenshot("general-fragments");
    tap(Thing("合并").nth(0));
    tap("role_textpic.png");
    untilGone("恭喜合成成功");

    tap(Thing("分解").exactly());
    screenshot("general-decompose");
    tap("智能选取");
    screenshot("quick-select");
    tap("选择全部");
    tap("确 定");
    tap("分 解");
    screenshot("rare-card-confirmation");
    tap("确   认");
    screenshot("general-decomposed");
}

DREL_TOUR(EquipList) {
    logIn();
    tap("home_equipbtn.png");
    screenshot("equipment-list");
    tap("piece_textpic.png");
    screenshot("equipment-fragments");
    tap("equip_textpic.png");

    tap(Thing("分解").exactly());
    screenshot("equipment-decompose");
    for (const char* button : {"智能选取", "选择全部", "确 定", "分 解"}) tap(button);
    wait(1);
    screenshot("equipment-decompose-warning");
    // Matched whole, because the refusing button 不 要 holds the same character.
    tap(Thing("要").exactly());
    screenshot("equipment-decomposed");
}

DREL_TOUR(AllFragments) {
    logIn();
    open(kLayerCardPieces);
    screenshot("all-fragments");
}

DREL_TOUR(EmptyCardLists) {
    logIn(Profile::pastGuide);
    tap("home_rolebtn.png");
    tap("piece_textpic.png");
    screenshot("fragments-empty");
    open(kLayerSellRole);
    screenshot("general-decompose-empty");
}

}  // namespace
}  // namespace drel
