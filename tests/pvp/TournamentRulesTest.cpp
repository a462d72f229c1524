// What the tournaments' screens work out without drawing: the countdowns' texts and the player's own preliminaries.
#include <gmock/gmock.h>

#include "pvp/tournament/CountdownText.h"
#include "pvp/tournament/HegemonyReports.h"
#include "pvp/tournament/HegemonySeason.h"

namespace drel {
namespace {

TEST(TournamentRules, WriteTheTimeLeftInDaysFromOneDayOn) {
    // Only whole days are written and the rest is dropped: 86461 seconds are 1 day, and 259199, a
    // second short of three days, are still 2.
    EXPECT_EQ(tournament::countdownText(86400 + 61), "倒计时: 1天后开启");
    EXPECT_EQ(tournament::countdownText(3 * 86400 - 1), "倒计时: 2天后开启");
    // Under a day the text turns to hours, minutes and seconds, two digits each: 3725 seconds give
    // 01:02:05. Time already past reads as zero.
    EXPECT_EQ(tournament::countdownText(3600 + 2 * 60 + 5), "倒计时: 01:02:05");
    EXPECT_EQ(tournament::countdownText(0), "倒计时: 00:00:00");
    EXPECT_EQ(tournament::countdownText(-5), "倒计时: 00:00:00");
    // The sign-up's own text has no days, so its hours run past 24: 129601 seconds give 36:00:01.
    EXPECT_EQ(LLHegemonyRegistrationLayer::formateTime(36 * 3600 + 1), "36:00:01");
}

// Starts from an explicit array value, so an empty list gives an empty array and not null.
Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value array(Json::arrayValue);
    for (const Json::Value& element : elements) array.append(element);
    return array;
}

TEST(TournamentRules, KeepThePlayersOwnPreliminariesUnderTheirGroupsTitles) {
    const auto match = [](int rid, int service, int rival, int rivalService) {
        return jsonObject({{"rid", rid}, {"service", service}, {"rivalrid", rival}, {"rivalservice", rivalService}});
    };
    Json::Value groups(Json::arrayValue);
    // He stands first in one match and as the rival in the other; both count as his.
    groups.append(jsonObject({{"title", "第一组"}, {"rounds", array({match(5, 1, 9, 2), match(9, 2, 5, 1)})}}));
    // The role id fits but the server is 2, not 1. No match is left, so the group goes with its
    // title.
    groups.append(jsonObject({{"title", "第二组"}, {"rounds", array({match(5, 2, 8, 1)})}}));  // his namesake
    // Of two matches only the second has him, so the group stays with one.
    groups.append(jsonObject({{"title", "第三组"}, {"rounds", array({match(7, 1, 8, 1), match(8, 1, 5, 1)})}}));
    groups.append(jsonObject({{"title", "第四组"}, {"rounds", array({jsonObject({{"rid", 5}})})}}));

    const LLJson own = LLHegemonyReportLayer::ownMatches(LLJson(groups), 5, 1);
    ASSERT_EQ(own.size(), 3);
    EXPECT_EQ(own[0]["title"].toText(), "第一组");
    EXPECT_EQ(own[0]["rounds"].size(), 2);
    EXPECT_EQ(own[1]["title"].toText(), "第三组");
    EXPECT_EQ(own[1]["rounds"].size(), 1);
    EXPECT_EQ(own[2]["title"].toText(), "第四组") << "a match that names no server goes by the role id";
    EXPECT_TRUE(LLHegemonyReportLayer::ownMatches(LLJson(groups), 6, 1).empty());
}

}  // namespace
}  // namespace drel
