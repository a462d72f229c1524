/*
 * Feeds small tables written in the test to the table reader and checks both what it reads and how
 * it complains. A helper turns each line into a struct by running it through the number, reward
 * and enemy parsers, so a good table is compared by values and a bad one by the text of the
 * std::logic_error that comes out of the same path.
 */
#include <gmock/gmock.h>

#include "devserver/rules/Tables.h"

namespace drel::server {
namespace {

using ::testing::HasSubstr;

struct Row {
    int id = 0;
    std::string name;
    Rewards rewards;
    std::vector<Enemy> enemies;
};

std::vector<Row> readRows(std::string_view text) {
    std::vector<Row> rows;
    readTable("Test.rows", text, [&](const TableLine& line) {
        const std::vector<std::string> columns = line.columns(4);
        rows.push_back({line.number(columns[0]), columns[1], line.rewards(columns[2]), line.enemies(columns[3])});
    });
    return rows;
}

TEST(DevServerTables, RowsAreReadInColumnsAroundCommentsAndBlankLines) {
    const std::vector<Row> rows = readRows(
        "# id | name | reward | enemies\n\n"
        "7 |  涿郡  | 21001*50 21006*1 | 14900@2:1 14903@9:12\n"
        "   \n"
        "8 | 空 | | 14900@1:3\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "涿郡");
    EXPECT_EQ(rows[0].rewards, (Rewards{{21001, 50}, {21006, 1}}));
    ASSERT_EQ(rows[0].enemies.size(), 2u);
    // In 14903@9:12 the card comes first, then the place, then the level.
    EXPECT_EQ(std::tie(rows[0].enemies[1].tid, rows[0].enemies[1].place, rows[0].enemies[1].level),
              std::make_tuple(14903, 9, 12));
    EXPECT_TRUE(rows[1].rewards.empty());
    EXPECT_NE(tableVersion("7 | a"), tableVersion("7 | b"));
}

TEST(DevServerTables, ABadRowNamesItsTableAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 | a | | 14900@2:1 | extra", "Test.rows:2: a row here has 4 columns"},
        {"1x | a | | 14900@2:1", "\"1x\" is no number"},
        {"1 | a | 21001:50 | 14900@2:1", "lacks its \"*\""},
        {"1 | a | | 14900:1@2", "an enemy is CARD@PLACE:LEVEL"},
        {"1 | a | | 14900@10:1", "no such place"},
    };
    for (const auto& [row, message] : cases) {
        try {
            readRows(std::string("# a comment\n") + row);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << row;
        } catch (const std::logic_error& fault) {
            EXPECT_THAT(fault.what(), HasSubstr(message)) << row;
            EXPECT_THAT(fault.what(), HasSubstr("Test.rows:2:")) << row;
        }
    }
}

}  // namespace
}  // namespace drel::server
