// A large database is parsed in parts on a few threads; it must read exactly as the whole text would.
#include <gmock/gmock.h>

#include "core/LLJson.h"
#include "core/cipher/Cipher.h"
#include "engine/base/Format.h"
#include "model/card/CardDatabase.h"

namespace drel {
namespace {

// Big enough to be parsed in parts: texts with braces, commas and escapes inside, and a version in the middle.
std::string largeDatabase(const std::string& middle = R"("version": "19")") {
    std::string text = "{\n";
    for (int id = 10000; id < 16000; ++id) {
        text +=
            strf(R"(  "%d": {"iid": %d, "star": %d, "atkg": "%d.5", "des": "{\"a\", [b]}, \\", "rs": [{"iid": [%d, )"
                 R"("%d"], "rtype": 1, "value": 10}]},)",
                 id, id, id % 5 + 1, id % 9, id + 1, id + 2);
        text += id == 12000 ? "\n  " + middle + ",\n" : "\n";
    }
    return text + R"(  "16000": {"iid": 16000, "star": 5})" + "\n}\n";
}

void expectSame(const CardDatabase& parts, const CardDatabase& whole) {
    EXPECT_EQ(parts.version(), whole.version());
    ASSERT_EQ(parts.entries().size(), whole.entries().size());
    for (const auto& [id, entry] : whole.entries()) {
        const CardEntry* found = parts.find(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->star, entry.star);
        EXPECT_EQ(found->growth, entry.growth);
        ASSERT_EQ(found->relations.size(), entry.relations.size());
        for (std::size_t index = 0; index < entry.relations.size(); ++index) {
            EXPECT_EQ(found->relations[index].cardIds, entry.relations[index].cardIds);
        }
    }
}

TEST(CardDatabaseParts, ReadAsTheWholeTextWould) {
    const std::string text = largeDatabase();
    ASSERT_EQ(CardDatabase::partsOf(text).size(), 3u);
    const CardDatabase parts = CardDatabase::fromFile(encipher(text));
    expectSame(parts, CardDatabase(LLJson::parse(text)));
    EXPECT_EQ(parts.version(), "19");
    EXPECT_EQ(parts.entries().size(), 6001u);
    EXPECT_EQ(parts.find(15999)->growth.atk, 0.5 + 15999 % 9);
}

TEST(CardDatabaseParts, FailWhereTheWholeTextFails) {
    // An empty member between two commas would leave every part readable, so such a text is parsed whole.
    EXPECT_TRUE(CardDatabase::partsOf(largeDatabase(R"("version": "19",)")).empty());
    for (const std::string& middle : {std::string(R"("version": "19",)"), std::string(R"("version": 19 "x": 1)")}) {
        EXPECT_TRUE(CardDatabase::fromFile(encipher(largeDatabase(middle))).entries().empty()) << middle;
    }
    // Comments are allowed, and the text is then read whole.
    const std::string commentedText = largeDatabase(R"(/* kept */ "version": 19)");
    EXPECT_TRUE(CardDatabase::partsOf(commentedText).empty());
    const CardDatabase commented = CardDatabase::fromFile(encipher(commentedText));
    EXPECT_EQ(commented.version(), "19");
    EXPECT_EQ(commented.entries().size(), 6001u);
}

}  // namespace
}  // namespace drel
