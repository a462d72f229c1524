/*
 * Registers how each union screen is opened and how the two kinds of union fight report their
 * result and lead back. addUnionScreens() pairs a layer type with the server action whose answer
 * its layer is built from; two screens need no request. linkUnionBattles() fills the report sent
 * after a fight, and the returns registered here then reopen the list or hero screen that the
 * fight started from. The chapter kept in unionChapterId() ties the stage list to the fight
 * reports.
 */
#include "union/UnionScreens.h"

#include "battle/BattleLink.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "engine/base/Format.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "ui/layout/TopBar.h"
#include "union/chat/LLUnionChatLayer.h"
#include "union/dungeon/LLUnionTaskLayer.h"
#include "union/dungeon/UnionChapter.h"
#include "union/hero/LLUnionHeroLayer.h"
#include "union/home/LLUnionHomeLayer.h"
#include "union/join/LLUnionCreateLayer.h"
#include "union/join/LLUnionJoinLayer.h"
#include "union/manage/LLUnionManageLayer.h"
#include "union/members/LLUnionMemberLayer.h"
#include "union/shop/LLUnionExchangeLayer.h"
#include "union/worship/LLUnionWorshipLayer.h"

namespace drel {
namespace {

// The layer type is a template argument, so that each instance is a plain function that
// addReturn() can take. The same answer serves twice: for the contribution message and as the data
// of the reopened screen, which therefore needs no request of its own here.
template <LLLayerType type>
void backWithContribution(LLGameScene& scene, const LLJson& answer) {
    reportContribution(scene, answer);
    hub().openWithAnswer(type, answer);
}

}  // namespace

void reportContribution(LLGameScene& scene, const LLJson& answer) {
    // The test is for the member and not for its value, so an answer that carries a contribution
    // of 0 still shows the message.
    if (answer.has("getdevote")) scene.showMsgBarDelay(strf("恭喜大哥获得%d势力贡献", answer["getdevote"].toInt()));
}

void addUnionScreens(Screens& screens) {
    using enum ScreenRow::Way;
    // The chapter is read when the lambda is called, not when the screens are registered, so the
    // request names the chapter that was tapped last.
    const auto withChapter = [](int) { return jsonObject({{"btaskid", unionChapterId()}}); };
    // One request decides between two screens: state 1 opens the union's home, and any other state
    // opens the main union screen for players without a union. The route keeps the type that was
    // asked for and changes just the screen.
    const auto routeHome = [](LLLayerType asked, const LLJson& answer) -> std::optional<Route> {
        const bool isMember = answer["state"].toInt() == 1;
        return Route{.type = asked, .answer = answer, .screen = isMember ? kLayerUnionHome : kLayerUnionMain};
    };
    // These two are built without an answer, so their factories take no Opening.
    screens.add(kLayerUnionMain, [] { return LLUnionLayer::create(); });
    screens.add(kLayerUnionCreate, [] { return LLUnionCreateLayer::create(); });
    screens.add({.type = kLayerUnionJoin, .way = request, .action = "guildlist", .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLUnionJoinLayer::create(opening.answer); });
    screens.add({.type = kLayerUnionHome,
                 .way = request,
                 .action = "guild",
                 .route = routeHome,
                 .pictures = {"union_home_bg.png", "union_home_newbg.png"}},
                [](const Opening& opening) { return LLUnionHomeLayer::create(opening.answer); });
    screens.add(
        {.type = kLayerUnionMember, .way = request, .action = "guildmemberlist", .pictures = {ui::kListBackground}},
        [](const Opening& opening) { return LLUnionMemberLayer::create(opening.answer); });
    screens.add(
        {.type = kLayerUnionManage, .way = request, .action = "guildmanageinfo", .pictures = {ui::kListBackground}},
        [](const Opening& opening) { return LLUnionManageLayer::create(opening.answer); });
    screens.add(
        {.type = kLayerUnionCheck, .way = request, .action = "guildapplylist", .pictures = {ui::kListBackground}},
        [](const Opening& opening) { return LLUnionCheckLayer::create(opening.answer); });
    screens.add({.type = kLayerUnionRanking, .way = request, .action = "guildrank", .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLUnionRankingLayer::create(opening.answer); });
    screens.add({.type = kLayerUnionChat, .way = request, .action = "guildchat", .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLUnionChatLayer::create(opening.answer); });
    screens.add({.type = kLayerUnionWorship,
                 .way = request,
                 .action = "guildvisitrecord",
                 .pictures = {ui::kListBackground, "union_worship_bg.png"}},
                [](const Opening& opening) { return LLUnionWorshipLayer::create(opening.answer); });
    screens.add(
        {.type = kLayerUnionBigTask, .way = request, .action = "guildtasklist", .pictures = {ui::kListBackground}},
        [](const Opening& opening) { return LLUnionBigTaskListLayer::create(opening.answer); });
    // The chapter goes along as "btaskid", so unionChapterId() must be set before this screen is
    // opened; the chapter list does so on a tap.
    screens.add({kLayerUnionSmallTask, request, "guildtaskdetail", withChapter},
                [](const Opening& opening) { return LLUnionSamllTaskListLayer::create(opening.answer); });
    screens.add({kLayerUnionHero, request, "guildherostate"},
                [](const Opening& opening) { return LLUnionHeroLayer::create(opening.answer); });
    screens.add({.type = kLayerUnionShop, .way = request, .action = "guildshop", .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLUnionExchangeLayer::create(opening.answer); });

    // The scene types are the ones that the stage list and the hero screen hand to
    // LLBattleManager::create(), and they must stay in step with them for a fight to return to its
    // own screen.
    screens.addReturn(kSceneInitUnionSmallTask, backWithContribution<kLayerUnionSmallTask>);
    screens.addReturn(kSceneInitUnionHero, backWithContribution<kLayerUnionHero>);
}

// The server wants "result" as a text in the stage's report, and as a text or a number in the hero's.
void linkUnionBattles(BattleLink& link) {
    // The same action names that the stage list and the hero screen call to start their fights.
    foreseeFights({"guildtaskfight", "guildchallengehero"});
    link.reports[kBattleTypeUnionTask] = {
        .action = "guildtaskfightresult",
        .members =
            [](const LLBattleManager& battle, bool won) {
                // The stage comes from the answer that started the battle, but the chapter comes
                // from the login's state, so that must still hold the fight's chapter when the
                // report is made.
                return jsonObject({{"taskid", battle.getReceivedValue()["taskid"].toInt()},
                                   {"btaskid", unionChapterId()},
                                   {"result", won ? "1" : "0"}});
            },
        .gains = FightReport::Gains{"获得军资:", "attribute", "获得贡献:", "getdevote"}};
    link.reports[kBattleTypeUnionHero] = {
        .action = "guildherochallengeresult",
        .members =
            [](const LLBattleManager& battle, bool won) {
                // A win is sent as the text "1" and a loss as the number 0, unlike the stage
                // report above, where both are texts.
                return jsonObject({{"targettid", battle.getReceivedValue()["targettid"].toInt()},
                                   {"result", won ? Json::Value("1") : Json::Value(0)}});
            },
        .gains = FightReport::Gains{"", "exp", "获得贡献:", "getdevote"}};
    // A lost fight returns with its answer too, as both screens are rebuilt from one.
    for (const eGameSceneInitType type : {kSceneInitUnionSmallTask, kSceneInitUnionHero}) {
        link.lossReturns[type] = {.withAnswer = true};
    }
}

}  // namespace drel
