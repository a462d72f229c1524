// The card book: every general and piece of equipment that the player has ever held, even those given away since.
#include <algorithm>
#include <set>

#include "devserver/Feature.h"

namespace drel::server {
namespace {

struct Book {
    static constexpr const char* kKey = "cardbook";
    std::set<int> owned;

    // A card that the card database lacks is left out.
    void check(RecordCheck& check) {
        std::erase_if(owned, [&](int tid) { return !check.catalogue.knows(tid); });
    }

    void fields(Fields& field) { field("owned", owned); }
};

// After every action; most bring no card that the book lacks, and leave it as it was.
void noteCards(Player& player) {
    const std::set<int>& known = player.readState<Book>().owned;
    if (std::ranges::all_of(player.account.cards, [&](const Card& card) { return known.contains(card.tid); })) return;
    std::set<int>& owned = player.state<Book>().owned;
    for (const Card& card : player.account.cards) owned.insert(card.tid);
}

void manual(Call& call) { call.answer["content"] = store(call.state<Book>().owned); }

const bool added = addFeature({.actions = {{"manual", manual}},
                               .profile = [](Player& player, Profile) { noteCards(player); },
                               .after = noteCards,
                               .state = {record<Book>()}});

}  // namespace
}  // namespace drel::server
