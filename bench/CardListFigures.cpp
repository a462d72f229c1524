/*
 * Times the opening of the card list on a bag of 1,000 generals in a launched game. The card
 * database and an empty scene are set up once; every timed run then clears the scene, fills the
 * bag again from JSON and adds a new list, so the figure covers all of that.
 */
#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "cards/lists/LLCardListLayer.h"
#include "core/player/LLGameManager.h"
#include "desktop/headless/Screen.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/Scene.h"
#include "model/card/LLCardDataFactory.h"

namespace drel::bench {
namespace {

LLJson bagOfGenerals(int count) {
    Json::Value bag(Json::arrayValue);
    for (int cid = 1; cid <= count; ++cid) {
        // Card 100 gets tid 14010, level 21 and round 9.
        bag.append(jsonObject({{"cid", cid}, {"tid", 14000 + cid % 18}, {"lv", 1 + cid % 80}, {"round", cid % 13}}));
    }
    return bag;
}

DREL_FIGURES(GeneralList) {
    LaunchedGame launched("list");
    desktop::Driver& driver = launched.driver;
    require(LLCardDataFactory::Instance()->loadCardJsonDB(), "the cards load");
    director().replaceScene(Scene::create());
    driver.step();

    // Each run starts with an empty bag, and without the pictures that the last list let go.
    const LLJson bag = bagOfGenerals(1000);
    const double opening = milliseconds([&] {
        director().runningScene()->removeAllChildren();
        driver.step();
        textureCache().removeUnused();
        LLGameManager::init();
        LLGameManager::initRoleCards(bag);
        director().runningScene()->addChild(LLCardListLayer::create());
    });
    // The last run's list is still on the scene, so its count can be looked for after the timing.
    require(desktop::Thing("1000 / ").find().has_value(), "the list shows the whole bag");
    figure("opening the list of 1,000 generals", opening, "ms").atMost(33);
}

}  // namespace
}  // namespace drel::bench
