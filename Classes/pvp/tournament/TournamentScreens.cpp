/*
 * Tells the hub how each throne and hegemony screen opens: what it requests, what must hold first,
 * and which layer is built from the answer. For some screens the answer first passes a route
 * function, which can stop the opening, change the screen's type, or cut the answer down to the
 * part its builder reads. The return from a hegemony battle uses the same routing as the hub's own
 * entries, so both land on the same screen for the same answer. The link to the battle only adds
 * the overlay for a replay's end.
 */
#include "pvp/tournament/TournamentScreens.h"

#include "battle/BattleLink.h"
#include "core/player/FeatureState.h"
#include "core/player/LLPlayerManager.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "hub/navigation/ReturnTable.h"
#include "pvp/tournament/HegemonyReports.h"
#include "pvp/tournament/HegemonySeason.h"
#include "pvp/tournament/LLFailWinLayer.h"
#include "pvp/tournament/LLHegemonyLayer.h"
#include "pvp/tournament/LLThroneLayer.h"
#include "pvp/tournament/Replays.h"
#include "pvp/tournament/RulePages.h"
#include "pvp/tournament/ThroneBets.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

using enum ScreenRow::Way;

constexpr int kThroneLevel = 22;
constexpr int kHegemonyLevel = 70;

// The bound itself passes: level 22 opens the throne, level 21 gets the toast. The level is read
// at each call, so a level gained during the login counts at once.
bool throneUnlocked() { return rows::openOrToast(player().getLevel() >= kThroneLevel, "大哥,登基将在22级开启"); }
bool hegemonyUnlocked() { return rows::openOrToast(player().getLevel() >= kHegemonyLevel, "大哥,争霸将在70级开启"); }

std::optional<Route> routeBetLog(LLLayerType asked, const LLJson& answer) {
    // Only a "log" that is there and empty stops the opening. An answer without "log" goes on to
    // the record layer as it is.
    if (!rows::openOrToast(!answer.has("log") || !answer["log"].empty(), "大哥,暂无下注记录")) return std::nullopt;
    return Route{asked, answer};
}

// The registration while the answer has one, otherwise the bracket of its division. From the sign-up's entry the
// bracket counts as its own division's type, not always heaven's: an earth bracket shown as heaven's would leave its
// heaven tab a jump to the type shown, which the hub ignores.
std::optional<Route> routeHegemony(LLLayerType asked, const LLJson& answer) {
    // "ready" wins over "fight" and over the type asked for, so a request for either bracket also
    // ends at the registration while the answer has one. The layer receives the "ready" part
    // alone, not the whole answer.
    if (const LLJson ready = answer["ready"]; !ready.isNull()) return Route{kLayerHegemonyRegistration, ready};
    const LLJson fight = answer["fight"];
    if (fight.isNull()) return std::nullopt;
    // A bracket asked for by its own type keeps that type, whatever "type" the fight carries.
    if (asked != kLayerHegemonyRegistration) return Route{asked, fight};
    // Type 1 gives heaven and any other number earth, so a fight of type 2 asked for through the
    // sign-up opens as kLayerHegemonyEarth.
    return Route{fight["type"].toInt() == 1 ? kLayerHegemonyHeaven : kLayerHegemonyEarth, fight};
}

// Asks as the registration even after a bracket's battle, so the fight's own "type" picks the
// division and both return scenes can share this function. An answer with neither "ready" nor
// "fight" opens nothing.
void backToHegemony(LLGameScene&, const LLJson& answer) {
    if (const auto route = routeHegemony(kLayerHegemonyRegistration, answer)) {
        hub().openWithAnswer(route->type, route->answer);
    }
}

}  // namespace

void addTournamentScreens(Screens& screens) {
    // Both flags start false, so the panels read "尚未开启" until the role's data brings "throne" or
    // "compete". They live in the login's state rather than in a static, so they aren't tied to
    // one opening of the hub.
    struct Running {
        bool throne = false;
        bool hegemony = false;
    };
    readRoleMember("throne", [](const LLJson& value) { loginState<Running>().throne = value.toBool(); });
    readRoleMember("compete", [](const LLJson& value) { loginState<Running>().hegemony = value.toBool(); });
    // Takes a pointer to the member instead of its value: the inner function reads the flag each
    // time the status is asked for, and so follows data that arrives after this registration.
    const auto status = [](bool Running::*running) {
        return [running] { return Screens::PanelStatus{loginState<Running>().*running ? "已开启" : "尚未开启"}; };
    };
    screens.setPanelStatus(kLayerThrone, status(&Running::throne));
    screens.setPanelStatus(kLayerHegemonyRegistration, status(&Running::hegemony));
    screens.add({.type = kLayerThrone,
                 .way = request,
                 .action = "thronecompete",
                 .gate = {throneUnlocked, true},
                 .pictures = {"common_bg4.png"}},
                [](const Opening& opening) { return LLThroneLayer::create(opening.answer); });
    screens.add(kLayerThroneRule, [] { return LLThroneRuleLayer::create(); });
    screens.add(kLayerHegemonyRule, [] { return LLHegemonyRuleLayer::create(); });
    screens.add({.type = kLayerQuizResult,
                 .way = request,
                 .action = "thronegamblelog",
                 .route = routeBetLog,
                 .pictures = {ui::kListBackground}},
                [](const Opening& opening) { return LLQuizResultLayer::create(opening.answer); });

    // One builder serves both brackets, since the two rows differ only in the type they send and
    // the type they are opened as. It gets the "fight" part that routeHegemony picked out.
    const Screens::Builder bracket = [](const Opening& opening) { return LLHegemonyLayer::create(opening.answer); };
    screens.add({.type = kLayerHegemonyHeaven,
                 .way = request,
                 .action = "competition",
                 .members = rows::withType<1>,
                 .route = routeHegemony,
                 .pictures = {"common_bg4.png"}},
                bracket);
    screens.add({.type = kLayerHegemonyEarth,
                 .way = request,
                 .action = "competition",
                 .members = rows::withType<2>,
                 .route = routeHegemony,
                 .pictures = {"common_bg4.png"}},
                bracket);
    // Unlike the two brackets, this row adds no type to the request; routeHegemony then decides
    // from the answer whether the sign-up or a bracket shows.
    screens.add({.type = kLayerHegemonyRegistration,
                 .way = request,
                 .action = "competition",
                 .gate = {hegemonyUnlocked, true},
                 .route = routeHegemony,
                 .pictures = {"common_bg2.png"}},
                [](const Opening& opening) { return LLHegemonyRegistrationLayer::create(opening.answer); });
    const Screens::Builder lastSeason = [](const Opening& opening) {
        return LLHegemonyListLayer::create(opening.answer);
    };
    // Builds the row for one division of last season's list. The caller's type and members must
    // name the same division: withType<1> goes with heaven and withType<2> with earth, as for the
    // brackets above.
    const auto lastSeasonOf = [](LLLayerType type, Json::Value (*members)(int)) {
        return ScreenRow{.type = type,
                         .way = request,
                         .action = "competelastseason",
                         .members = members,
                         .pictures = {"common_bg2.png"}};
    };
    screens.add(lastSeasonOf(kLayerHegemonyListHeaven, rows::withType<1>), lastSeason);
    screens.add(lastSeasonOf(kLayerHegemonyListEarth, rows::withType<2>), lastSeason);
    // After a replay the home scene brings the reports back from the answer, with their division.
    screens.add({kLayerHegemonyReport, never},
                [](const Opening& opening) { return LLHegemonyReportLayer::create(opening.answer, opening.number); });
    screens.add({kLayerQuarterFinalsReport, never}, [](const Opening& opening) {
        return LLHegemonyBaQiangReportLayer::create(opening.answer, opening.number);
    });

    screens.addReturn(kSceneInitThrone, returnShowing(kLayerThrone));
    screens.addReturn(kSceneInitHegemonyHeaven, backToHegemony);
    screens.addReturn(kSceneInitHegemonyEarth, backToHegemony);
    // The last argument is the division, which reaches the builder as opening.number and from
    // there the report layer. Scene 1 must therefore pass 1 and scene 2 pass 2, here and for the
    // quarter finals below.
    screens.addReturn(kSceneInitHegemonyReport1, returnShowing(kLayerHegemonyReport, 1));
    screens.addReturn(kSceneInitHegemonyReport2, returnShowing(kLayerHegemonyReport, 2));
    screens.addReturn(kSceneInitQuarterFinals1, returnShowing(kLayerQuarterFinalsReport, 1));
    screens.addReturn(kSceneInitQuarterFinals2, returnShowing(kLayerQuarterFinalsReport, 2));
}

void linkTournamentBattles(BattleLink& link) {
    tournament::foreseeReviews();
    link.showReplayResult = [](LLBattleManager& battle) {
        // create may give null, and the replay then ends without the overlay.
        if (LLFailWinLayer* overlay = LLFailWinLayer::create(&battle)) overlay->show();
    };
}

}  // namespace drel
