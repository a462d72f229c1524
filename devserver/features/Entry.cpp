// Entering the game with a role, and looking at another player's formation.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

// From battle position to the general who stands there.
Json::Value battleGrid(const Account& account) {
    Json::Value grid = jsonObject();
    for (const Card& card : account.cards) {
        if (card.position != kNoPosition) grid[std::to_string(card.position)] = card.cid;
    }
    return grid;
}

void initRole(Call& call) {
    call.account.lastLoginAt = call.now;
    const Json::Value formation = formationRecord(call.catalogue, call.account);
    call.answer["roledata"] = jsonObject(
        {{"troop", formation["troop"]}, {"battle", battleGrid(call.account)}, {"godanimal", formation["godanimal"]}});
    call.roleHolder = "roledata";
    call.answer["isCleanBind"] = false;
    call.answer["isShowBind"] = false;
    call.answer["opengiftcode"] = true;
    call.answer["startpage"] = "home";  // no activity greets the player
    runHooks(&Feature::enter, call);
}

void roleTroop(Call& call) {
    const int rid = call.params.whole("orid");
    call.answer = formationRecord(call.catalogue, rid == call.account.rid ? call.account : call.world.rival(rid));
}

const bool added = addFeature({.actions = {{"initrole", initRole}, {"roletroop", roleTroop}}});

}  // namespace
}  // namespace drel::server
