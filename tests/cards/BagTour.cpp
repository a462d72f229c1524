/*
 * Takes screenshots of the item bag, the card book and the draw results. Each tour logs in afresh
 * and taps its way from the home screen, except the draw results, which are built directly from
 * card ids.
 */
#include "core/LLJson.h"
#include "devserver/DevServer.h"
#include "devserver/rules/Player.h"
#include "model/card/LLCardDataFactory.h"
#include "tests/support/Tour.h"
#include "ui/card/DrawResults.h"

namespace drel {

namespace {}  // namespace

DREL_TOUR(ItemBag) {
    logIn();
    tap("home_packagebtn.png");
    screenshot("item-bag");
    tap(Thing("s_211020.png"));
    screenshot("gift-contents");
    tap("common_closebtn.png");
    tap(Thing("使用").exactly().near("老将归来礼包"));
    screenshot("item-bag-rewards");
    tap("common_closebtn.png");
    scrollTo("招贤令", {320, 300}, {320, 500});
    tap(Thing("使用").exactly().near("招贤令"));
    wait(1);
    screenshot("item-bag-drawn-general");
}

DREL_TOUR(EmptyItemBag) {
    // Edited before the login, so the player arrives with no items at all.
    devServer().edit([](server::Player& player) { player.account.items.clear(); });
    logIn(Profile::pastGuide);
    tap("home_packagebtn.png");
    screenshot("item-bag-empty");
}

DREL_TOUR(CardBook) {
    logIn();
    tap("home_cardbk_btn.png");
    screenshot("card-book");
    // The drag runs along the tab strip, from 300 right of this tab to the tab itself, which
    // brings the later tabs in from the right.
    const Point strip = rectOf("book_shubtn.png").center();
    scrollTo("book_horbtn.png", strip + Point(300, 0), strip);
    tap("book_horbtn.png");
    screenshot("card-book-horses");
    tap(Thing("s_190010.png"));
    screenshot("card-book-detail");
}

// The card shop's draws; here without the shop.
DREL_TOUR(DrawResults) {
    logIn();
    LLBuyCardRetLayer2* ten = LLBuyCardRetLayer2::create(
        LLJson::parse("[10000, 10006, 11005, 12005, 13006, 14005, 10900, 16006, 17002, 19003]"));
    ten->show();
    wait(2.6);
    // InMotion marks a shot taken while the cards still turn; the next waits for the button
    // instead.
    screenshot("draw-ten-turning", InMotion{});
    until("再招一次");
    screenshot("draw-ten");
    tap("继续招募");
    LLBuyCardRetLayer* one = LLBuyCardRetLayer::create();
    one->setShowCard(makeCard(10003));
    one->show();
    wait(0.5);
    screenshot("draw-one");
    tap("继续招募");
}

}  // namespace drel
