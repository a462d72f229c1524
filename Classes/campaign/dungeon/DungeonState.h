// What the dungeons keep for the length of a login: the list with its countdowns, whether it has to be asked for
// again, and the dungeon shown last.
#pragma once

#include "core/player/CachedAnswer.h"

namespace drel {

class DungeonState {
public:
    // The countdowns in the list are its dungeons' "time", which run down meanwhile.
    CachedAnswer& dungeons() { return dungeons_; }
    LLJson getDungeonsValue() const { return dungeons_.get(); }
    void setDungeonsValue(LLJson value) { dungeons_.set(std::move(value)); }

    // Takes one fight off the dungeon in the kept list.
    void updateDungeonsFightCount(int dungeonId);

    bool getShouldRequestDungone() const { return shouldRequest_; }
    void setShouldRequestDungone(bool value) { shouldRequest_ = value; }

    int getDungeonsIdx() const { return shown_; }
    void setDungeonsIdx(int value) { shown_ = value; }

private:
    CachedAnswer dungeons_{{{.records = "task/content", .seconds = "time"}}};
    bool shouldRequest_ = true;
    int shown_ = 0;
};

DungeonState& dungeonState();

}  // namespace drel
