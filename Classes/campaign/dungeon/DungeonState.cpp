/*
 * Takes a fight off the login's kept dungeon list in place, which spares a new request.
 */
#include "campaign/dungeon/DungeonState.h"

#include "core/player/FeatureState.h"

namespace drel {

DungeonState& dungeonState() { return loginState<DungeonState>(); }

void DungeonState::updateDungeonsFightCount(int dungeonId) {
    const auto numberOf = [](const Json::Value* record, const char* key) { return LLJson((*record)[key]).toInt(); };
    dungeons_.edit([&](Json::Value& answer) {
        for (Json::Value* dungeon : recordsAt(answer, "task/content")) {
            // A record without "dunid" counts as a match too; a "fight" of 0 stays 0.
            const bool isAnother = dungeon->isMember("dunid") && numberOf(dungeon, "dunid") != dungeonId;
            if (!isAnother && numberOf(dungeon, "fight") > 0) (*dungeon)["fight"] = numberOf(dungeon, "fight") - 1;
        }
    });
}

}  // namespace drel
