#include "hub/navigation/ScreenTable.h"

#include <cmath>

#include "core/player/LLFunctionFilter.h"
#include "core/player/LLPlayerManager.h"
#include "core/player/LLStateStore.h"
#include "engine/base/Clock.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

using enum ScreenRow::Way;
using Needs = ScreenRow::Needs;
using Filter = LLFunctionFilter;

constexpr int kThroneLevel = 22;
constexpr int kHegemonyLevel = 70;
constexpr int kRankingLifetime = 1800;  // seconds

// The members of requests.

template <int value>
Json::Value withType(int) {
    return jsonObject({{"type", value}});
}

Json::Value withId(int id) { return jsonObject({{"id", id}}); }
Json::Value withMission(int id) { return jsonObject({{"missionid", id}}); }
Json::Value withUnionChapter(int) { return jsonObject({{"btaskid", stateStore().getUnionBigTaskID()}}); }

// Gates.

bool openOrToast(bool isOpen, const char* refusal) {
    if (!isOpen) LLTools::showAlertBar(refusal);
    return isOpen;
}

template <Filter::FunctionId function>
bool unlocked() {
    return Filter::instance()->promptIsFunctionOpen(function, player().getLevel(), player().getVipLv());
}

bool arenaUnlocked() {
    return openOrToast(
        Filter::instance()->isFunctionOpen(Filter::kFunctionFormationBattle, player().getLevel(), player().getVipLv()),
        "大哥现在斗阵太危险了，请15级后再来");
}

bool throneUnlocked() { return openOrToast(player().getLevel() >= kThroneLevel, "大哥,登基将在22级开启"); }
bool hegemonyUnlocked() { return openOrToast(player().getLevel() >= kHegemonyLevel, "大哥,争霸将在70级开启"); }

// Caches.

std::optional<LLJson> cachedDungeons() {
    if (stateStore().getShouldRequestDungone()) return std::nullopt;
    return stateStore().getDungeonsValue();
}

std::optional<LLJson> cachedRanking() {
    const LLJson ranking = stateStore().getRanking(0);
    const double age = std::trunc(wallClock()) - std::trunc(ranking["refreshtime"].toDouble());
    if (ranking.isNull() || age >= kRankingLifetime) return std::nullopt;
    return ranking;
}

// Where answers lead.

std::optional<Route> routeDungeons(LLLayerType asked, const LLJson& answer) {
    stateStore().setDungeonsValue(answer);
    stateStore().setShouldRequestDungone(false);
    return Route{asked, answer};
}

std::optional<Route> routeMorale(LLLayerType asked, const LLJson& answer) { return Route{asked, answer["list"]}; }

std::optional<Route> routeUnionHome(LLLayerType asked, const LLJson& answer) {
    const bool isMember = answer["state"].toInt() == 1;
    return Route{.type = asked, .answer = answer, .screen = isMember ? kLayerUnionHome : kLayerUnionMain};
}

std::optional<Route> routeWarMap(LLLayerType, const LLJson& answer) {
    if (answer["list"].empty()) return std::nullopt;
    return Route{kLayerUnionBattleMap, answer};
}

std::optional<Route> routeStronghold(LLLayerType, const LLJson& answer) {
    const LLJson own = answer["mystronghold"];
    if (!own.isNull() && (!answer.has("id") || answer["id"].toInt() == own["id"].toInt())) {
        return Route{kLayerUnionStronghold, own};
    }
    if (const LLJson attack = answer["myattackinfo"]; !attack.isNull() && answer["time"].toInt() == 0) {
        return Route{kLayerUnionWarAttack, attack};
    }
    if (const LLJson enemy = answer["strongholdinfo"]; !enemy.isNull()) {
        return Route{kLayerUnionEnemyFort, enemy, own.isNull()};
    }
    return std::nullopt;
}

std::optional<Route> routeWar(LLLayerType asked, const LLJson& answer) {
    const bool isEngaged = !answer["mystronghold"].isNull() || !answer["myattackinfo"].isNull();
    return isEngaged ? routeStronghold(asked, answer) : routeWarMap(asked, answer);
}

std::optional<Route> routeBetLog(LLLayerType asked, const LLJson& answer) {
    if (!openOrToast(!answer.has("log") || !answer["log"].empty(), "大哥,暂无下注记录")) return std::nullopt;
    return Route{asked, answer};
}

// clang-format off
constexpr ScreenRow kRows[] = {
    {kLayerHome, atOnce},
    {kLayerCamp, atOnce},
    {.type = kLayerTask, .way = request, .action = "tasklist", .members = withType<1>, .ownChannel = true},
    {.type = kLayerArena, .way = atOnce, .gate = {arenaUnlocked}},
    {.type = kLayerActivity, .way = request, .action = "eventlist", .ownChannel = true},
    {kLayerEmploy, atOnce},
    {kLayerPkContest, atOnce},
    {kLayerRoleList, roleBag},
    {kLayerSellRole, roleBag},
    {kLayerRoleUpLevel, atOnce},
    {.type = kLayerRoleNirvana, .way = itemBag, .gate = {unlocked<Filter::kFunctionRoleNirvana>, true}},
    {kLayerEquipList, equipBag},
    {kLayerEquipUpLevel, atOnce},
    {.type = kLayerTemperEquip, .way = itemBag, .gate = {unlocked<Filter::kFunctionEquipTemper>}},
    {.type = kLayerHorseNirvana, .way = itemBag, .needs = Needs::card},
    {kLayerCardPieces, request, "cardpiecelist"},
    {kLayerItemList, request, "luggage"},
    {.type = kLayerGodAnimal, .way = atOnce, .gate = {unlocked<Filter::kFunctionGodAnimal>}},
    {kLayerSetting, atOnce},
    {.type = kLayerDungeons, .way = request, .action = "specialtask", .cached = cachedDungeons, .route = routeDungeons},
    {kLayerBaZhen, request, "eightsided"},
    {kLayerChat, chat},
    {.type = kLayerMorale, .way = request, .action = "achievementlist", .route = routeMorale},
    {kLayerFriend, request, "friend"},
    {kLayerMessage, request, "message"},
    {kLayerTeamRank, atOnce},
    {kLayerCardBook, request, "manual"},
    {kLayerDailyTask, request, "dailyquests"},
    {.type = kLayerTopRanking, .way = request, .action = "top", .cached = cachedRanking},
    {.type = kLayerMine, .way = atOnce, .gate = {unlocked<Filter::kFunctionMine>}},
    {.type = kLayerGrabMine, .way = atOnce, .needs = Needs::answer},
    {kLayerAdventure, request, "adventure"},
    {kLayerAdventureEvent, request, "adventuremission", withMission, Needs::id},
    {kLayerAdventureJxz, request, "recruitwarrior", withType<0>},
    {kLayerAdventureHeroMound, request, "heromound", withType<3>},
    {kLayerUnionMain, atOnce},
    {kLayerUnionCreate, atOnce},
    {kLayerUnionJoin, request, "guildlist"},
    {.type = kLayerUnionHome, .way = request, .action = "guild", .route = routeUnionHome},
    {kLayerUnionMember, request, "guildmemberlist"},
    {kLayerUnionManage, request, "guildmanageinfo"},
    {kLayerUnionCheck, request, "guildapplylist"},
    {kLayerUnionWorship, request, "guildvisitrecord"},
    {kLayerUnionRanking, request, "guildrank"},
    {kLayerUnionShop, request, "guildshop"},
    {kLayerUnionBigTask, request, "guildtasklist"},
    {kLayerUnionSmallTask, request, "guildtaskdetail", withUnionChapter},
    {kLayerUnionHero, request, "guildherostate"},
    {kLayerUnionChat, request, "guildchat"},
    {.type = kLayerUnionBattleMap, .way = request, .action = "strongholdmap", .route = routeWar},
    {.type = kLayerUnionBattleMapSimple, .way = request, .action = "strongholdmap", .route = routeWarMap,
     .screen = kLayerUnionBattleMap},
    {kLayerUnionBattleDynamic, request, "strongholdfightlog"},
    {kLayerUnionAttackReforce, request, "strongholdreinforcements"},
    {kLayerUnionDefReforce, request, "strongholddefendinginfo", withId, Needs::id},
    {.type = kLayerUnionStronghold, .way = request, .action = "strongholdinfo", .members = withId, .needs = Needs::id,
     .route = routeStronghold},
    {kLayerUnionDefCamp, request, "strongholdgeneraltroop", withId, Needs::id},
    {kLayerUnionWarehouse, request, "strongholddepot"},
    {.type = kLayerUnionDefRule, .way = atOnce, .needs = Needs::id},
    {kLayerUnionWarAttack, never},
    {kLayerUnionEnemyFort, never},
    {kLayerUnionWarRule, atOnce},
    {kLayerUnionReforceRule, atOnce},
    {.type = kLayerEliteTask, .way = request, .action = "tasklist", .members = withType<3>, .ownChannel = true},
    {kLayerSubEliteTask, atOnce},
    {kLayerSubTask, atOnce},
    {kLayerHuLaoGuan, request, "worldboss"},
    {.type = kLayerHuLaoGuanFight, .way = atOnce, .needs = Needs::answer},
    {kLayerWorldBoss, request, "evilboss"},
    {.type = kLayerWorldBossFight, .way = atOnce, .needs = Needs::answer},
    {kLayerZhanXianRen, request, "immortalboss"},
    {.type = kLayerZhanXianRenFight, .way = atOnce, .needs = Needs::answer},
    {kLayerThroneRule, atOnce},
    {.type = kLayerQuizResult, .way = request, .action = "thronegamblelog", .route = routeBetLog},
    {.type = kLayerThrone, .way = request, .action = "thronecompete", .gate = {throneUnlocked, true}},
    {.type = kLayerHegemonyHeaven, .way = request, .action = "competition", .members = withType<1>,
     .route = routeHegemony},
    {.type = kLayerHegemonyEarth, .way = request, .action = "competition", .members = withType<2>,
     .route = routeHegemony},
    {.type = kLayerHegemonyRegistration, .way = request, .action = "competition", .gate = {hegemonyUnlocked, true},
     .route = routeHegemony},
    {kLayerHegemonyListHeaven, request, "competelastseason", withType<1>},
    {kLayerHegemonyListEarth, request, "competelastseason", withType<2>},
    {kLayerHegemonyRule, atOnce},
    {kLayerWithoutScreen, never},
    {kLayerHegemonyReport, never},
    {kLayerQuarterFinalsReport, never},
    {kLayerFriendInvite, atOnce},
};
// clang-format on

constexpr bool hasEachTypeInOrder() {
    int expected = 0;
    for (const ScreenRow& row : kRows) {
        if (row.type != expected++) return false;
    }
    return expected == kLayerTypeCount;
}
static_assert(hasEachTypeInOrder());

}  // namespace

const ScreenRow* screenRow(LLLayerType type) { return type >= 0 && type < kLayerTypeCount ? &kRows[type] : nullptr; }

std::optional<Route> routeHegemony(LLLayerType asked, const LLJson& answer) {
    if (const LLJson ready = answer["ready"]; !ready.isNull()) return Route{kLayerHegemonyRegistration, ready};
    const LLJson fight = answer["fight"];
    if (fight.isNull()) return std::nullopt;
    if (asked != kLayerHegemonyRegistration) return Route{asked, fight};
    return Route{fight["type"].toInt() == 1 ? kLayerHegemonyHeaven : kLayerHegemonyEarth, fight};
}

}  // namespace drel
