/*
 * Measures how long a card book of 2,000 cards takes to open, first with its pictures loaded anew
 * and then with them still cached. It builds a catalogue from the cards of the pack, marks a part
 * of it as owned, and opens the book twice through the same steps. The order of the two runs
 * matters, since the second relies on the pictures the first one loaded.
 */
#include "bench/Figure.h"
#include "bench/LaunchedGame.h"
#include "cards/book/LLCardBookLayer.h"
#include "core/LLJson.h"
#include "desktop/headless/Screen.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/Scene.h"
#include "model/card/LLCardDataFactory.h"

namespace drel::bench {
namespace {

constexpr int kBookSize = 2000;

// The pack's own generals and equipment, copied under new ids until there are 2,000 of them.
std::vector<CardEntry> largeCatalogue() {
    std::vector<CardEntry> known;
    for (const CardEntry& entry : LLCardDataFactory::Instance()->getAllCardInfo()) {
        const eCardType type = LLTools::cardTypeByCardid(entry.id);
        if (type == kCardTypeRole || type == kCardTypeEquip) known.push_back(entry);
    }
    std::vector<CardEntry> entries;
    for (int index = 0; index < kBookSize; ++index) {
        CardEntry entry = known[index % known.size()];
        // The first round keeps the real ids. Later copies keep the thousands and get an ending
        // from 500 to 899: 12345 at index 1234 becomes 12534.
        entry.id = index < static_cast<int>(known.size()) ? entry.id : entry.id / 1000 * 1000 + 500 + index % 400;
        entries.push_back(entry);
    }
    return entries;
}

DREL_FIGURES(CardBook) {
    LaunchedGame launched("book");
    desktop::Driver& driver = launched.driver;
    require(LLCardDataFactory::Instance()->loadCardJsonDB(), "the cards load");
    director().replaceScene(Scene::create());
    driver.step();

    const std::vector<CardEntry> entries = largeCatalogue();
    Json::Value owned(Json::arrayValue);
    // Every third card is owned, 667 in all, so the book shows both owned and missing ones.
    for (int index = 0; index < kBookSize; index += 3) owned.append(entries[index].id);
    const LLJson answer(jsonObject({{"content", owned}}));

    const auto open = [&](bool afresh) {
        return milliseconds([&] {
            director().runningScene()->removeAllChildren();
            driver.step();
            // Comes after the old book is removed and a step has run, since pictures still in use
            // would stay in the cache.
            if (afresh) textureCache().removeUnused();
            LLCardBookLayer* book = LLCardBookLayer::create(answer);
            book->setCatalogue(CardBook(entries, {}, answer["content"]));
            director().runningScene()->addChild(book);
            driver.step();
        });
    };
    // Must run before the next line, which measures the book with these pictures kept.
    const double opening = open(true);
    const double again = open(false);
    require(desktop::Thing("book_shubtn.png").find().has_value(), "the book shows");
    figure("opening the card book of 2,000 cards", opening, "ms").atMost(100);
    figure("  opening it again, with its pictures kept", again, "ms").atMost(33);
}

}  // namespace
}  // namespace drel::bench
