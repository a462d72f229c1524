// A card database of a dozen cards with round numbers, installed as the game's own.
#pragma once

#include <gmock/gmock.h>

#include "core/LLJson.h"
#include "core/Singleton.h"
#include "core/cipher/Cipher.h"
#include "engine/io/Files.h"
#include "model/card/Cards.h"
#include "tests/support/TempFolder.h"

namespace drel {

// Fixture that loads the entries through the real path: encipher, write to a temporary folder, let
// the factory read them back. A derived test can call install() again with its own entries.
class SmallDatabase : public ::testing::Test {
protected:
    // The entries are uneven on purpose of coverage: numbers stand beside strings ("def": "50"),
    // many fields are absent, one id is 16000.96, and key 13001 holds iid 13002.
    static constexpr const char* kEntries = R"({"version": "19",
        "10001": {"iid": 10001, "docid": 100010, "star": 3, "spicid": 7, "bpicid": "8", "atk": 100, "atkg": 12.54,
                  "def": "50", "hp": 500, "speed": 1000, "speedg": 2, "crit": 30, "critg": 1.9, "antcrit": 9,
                  "rs": [{"iid": [10002, "11001"], "rtype": 1, "value": 10}, {"iid": [16000.96], "rtype": 5, "value": "25"},
                         {"iid": [10002], "rtype": 9, "value": 50}]},
        "10002": {"iid": 10002, "docid": 100020, "star": 4, "atk": 80},
        "11001": {"iid": 11001, "docid": 110010, "star": 5, "addmoney": 77, "addexp": 700},
        "12001": {"iid": 12001, "star": 2},
        "13001": {"iid": 13002},
        "15001": {"iid": 15001, "star": 5},
        "15400": {"iid": 15400, "star": 1},
        "16001": {"iid": 16001, "docid": 160010, "star": 3, "atk": 20, "atkg": 3, "def": 999, "crit": 100, "critg": 7.5},
        "16002": {"iid": 16002, "star": 2},
        "19001": {"iid": 19001, "star": 4, "speed": 40, "speedg": 2, "dodge": 60},
        "20400": {"iid": 20400},
        "21005": {"iid": 21005, "unuse": "1"},
        "30000": {"iid": 30000, "star": 5}})";

    // Both paths must point at the folder before install(), because loadCardJsonDB() is given no
    // path.
    SmallDatabase() {
        files::setSearchPaths({pack.path()});
        files::setWritablePath(pack.path());
        pack.write("cardDesc.xml",
                   R"(<cards><c id="100010"><name>甲</name><des>勇</des></c><c id="100020"><name>乙</name></c>
            <c id="110010"><name>丙</name></c><c id="160010"><name>剑</name></c></cards>)");
        install(kEntries);
    }

    // The body runs before pack is destroyed, so the folder still exists while the lifetimes end
    // and the pool drains.
    ~SmallDatabase() override {
        endLifetime(Lifetime::login);
        endLifetime(Lifetime::launch);
        AutoreleasePool::drain();
    }

    // The cache is cleared between writing and loading, so cards built from the previous entries
    // are not served again. Returns the loader's verdict.
    bool install(std::string_view json) {
        pack.write(CardDatabase::kFileName, encipher(json));
        factory().clearCache();
        return factory().loadCardJsonDB();
    }

    static LLCardDataFactory& factory() { return *LLCardDataFactory::Instance(); }

    // Keeps the order and any duplicates of the cards, so a test can compare whole lists.
    static std::vector<int> packageIds(const CardArray& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->getIdInPackage());
        return ids;
    }

    TempFolder pack;
};

}  // namespace drel
