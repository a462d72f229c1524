// The activity centre's events: each file of this folder adds the ones it runs, with their entries of "eventlist"
// and their claims through "receivereward".
#pragma once

#include "devserver/Feature.h"

namespace drel::server {

struct Event {
    int type = 0;
    const char* name = "";

    // The entry's "content", or null while the event doesn't run for the player.
    Json::Value (*content)(Player&) = nullptr;

    // Serves a claim of one of the event's ids, and says whether the id was one of them.
    bool (*claim)(Call&, int eid) = nullptr;

    // Members of the entry beside "type", "eventname" and "content", for the pages that read the whole entry.
    void (*entry)(Player&, Json::Value& entry) = nullptr;
};

// At the end of a file: `const bool added = addEvent({...});`
bool addEvent(Event event);

// An event's ids are its type times 100 plus a row, so that they meet none of the campaign's, the daily tasks' or the
// message box's.
constexpr int eventId(int type, int row = 0) { return type * 100 + row; }

// The row of an id of the event, or -1.
int rowOf(int type, int eid, int rows);

// The state of a row that the player claims: 0 not yet, 1 claimable, 2 claimed.
inline constexpr int kNotYet = 0;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;

// An entry as "eventlist" lists it, or null while the event doesn't run.
Json::Value eventEntry(Player& player, int type);

}  // namespace drel::server
