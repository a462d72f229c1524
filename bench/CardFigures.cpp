/*
 * Writes an enciphered card file in memory, times how long it takes to load, then times sorting a
 * bag of cards by star. The bag is filled from the database that the last timed load left behind,
 * so the load has to come first.
 */
#include "bench/Figure.h"
#include "core/LLJson.h"
#include "core/cipher/Cipher.h"
#include "engine/base/Format.h"
#include "model/card/CardDatabase.h"
#include "model/card/LLCardPicker.h"

namespace drel::bench {
namespace {

constexpr int kFirstId = 10000;
constexpr int kDatabaseSize = 2000;
constexpr int kBagSize = 1000;

// All generals, which are the longest entries, with every key and two relations each, and growths written as the pack
// writes them.
std::string databaseFile() {
    Json::Value root = jsonObject({{"version", 19}});
    for (int id = kFirstId; id < kFirstId + kDatabaseSize; ++id) {
        // Stars go through 1 to 5: id 10003 gives 70021 % 5 = 1, so two stars.
        Json::Value entry = jsonObject({{"iid", id}, {"star", 1 + id * 7 % 5}});
        for (const char* key : {"docid", "spicid", "bpicid", "skill1id", "skill2id", "skill3id"}) entry[key] = id * 10;
        for (const char* key : {"addexp", "addmoney", "job", "jobicon"}) entry[key] = id % 4;
        for (const std::string key : {"atk", "def", "hp", "speed", "crit", "dodge", "antcrit", "antdodge"}) {
            entry[key] = id % 500;
            entry[key + "g"] = strf("%.1f", id % 90 / 10.0);
        }
        for (int type : {1, 6}) {
            entry["rs"].append(jsonObject({{"iid", std::vector{id + 1, id + 2}}, {"rtype", type}, {"value", 15}}));
        }
        root[std::to_string(id)] = entry;
    }
    return encipher(writeJson(root));
}

DREL_FIGURES(Cards) {
    const std::string file = databaseFile();
    CardDatabase database;
    figure("load a database of 2,000 cards", milliseconds([&] { database = CardDatabase::fromFile(file); }), "ms")
        .atMost(100);
    // The count also shows that the "version" key beside the cards was not taken for a card.
    require(database.entries().size() == kDatabaseSize, "every card is read");

    CardArray bag;
    for (int index = 0; index < kBagSize; ++index) {
        // 37 shares no factor with 2,000, so the 1,000 cards all have different ids. Index 55
        // gives id 10035 at level 76.
        bag.push_back(database.getCardData(kFirstId + index * 37 % kDatabaseSize, 1 + index * 13 % 80));
        bag.back()->setRound(index * 11 % 26);
    }
    const auto sortACopy = [&] {
        // Each run sorts a fresh copy, as from the second run on the bag would already be in
        // order. The figure therefore includes the copying.
        CardArray cards = bag;
        LLCardPicker::sortCardByStar(cards, kSortedOrderDescending);
    };
    figure("sort 1,000 cards", milliseconds(sortACopy), "ms").atMost(1);
}

}  // namespace
}  // namespace drel::bench
