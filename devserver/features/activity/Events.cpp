// "eventlist": the activities that run for the player, in the centre's order; and their share of "receivereward".
#include "devserver/features/activity/Events.h"

#include <algorithm>

namespace drel::server {
namespace {

// The order of the centre's strip.
constexpr int kOrder[] = {50700, 64300, 50200, 50800, 50000, 50100, 62000, 60000,
                          72000, 90000, 50500, 50300, 50400, 45000, 64000, 99999};

// The list lives inside a function so that it is built on first use. Other files add their events
// while their own globals are initialised, in an order that C++ doesn't fix between files.
std::vector<Event>& events() {
    static std::vector<Event> all;
    return all;
}

const Event* eventOf(int type) {
    const auto found = std::ranges::find(events(), type, &Event::type);
    return found != events().end() ? &*found : nullptr;
}

void eventList(Call& call) {
    Json::Value list = jsonArray();
    for (int type : kOrder) {
        // Null covers both a type that no file has added and an event that doesn't run for this
        // player.
        if (Json::Value entry = eventEntry(call, type); !entry.isNull()) list.append(entry);
    }
    call.answer["event"] = list;
}

bool claimEvent(Call& call, int eid) {
    // Dividing by 100 undoes eventId: 5010003 / 100 is type 50100, and the event's own claim finds
    // row 3.
    const Event* event = eventOf(eid / 100);
    if (!event || !event->claim) return false;
    // Claim functions rely on this test for the end of an event; the sign-in has no other limit on
    // its count.
    require(!event->content || !event->content(call).isNull(), "大哥,活动已经结束");
    return event->claim(call, eid);
}

const bool added = addFeature({.actions = {{"eventlist", eventList}}, .claim = claimEvent});

}  // namespace

bool addEvent(Event event) {
    events().push_back(event);
    return true;
}

// With five rows, type 72000 takes the ids 7200000 to 7200004; 7200005 gives -1.
int rowOf(int type, int eid, int rows) {
    const int row = eid - eventId(type);
    return row >= 0 && row < rows ? row : -1;
}

Json::Value eventEntry(Player& player, int type) {
    const Event* event = eventOf(type);
    if (!event || !event->content) return Json::Value();
    Json::Value content = event->content(player);
    if (content.isNull()) return content;
    Json::Value entry = jsonObject({{"type", type}, {"eventname", event->name}});
    entry["content"] = content;
    // Runs last, so that the event's function gets an entry with its content in place.
    if (event->entry) event->entry(player, entry);
    return entry;
}

}  // namespace drel::server
