// Answers kept for a screen's next visit, whose countdowns run down on the game clock in the meantime.
#include "core/player/CachedAnswer.h"

#include <gtest/gtest.h>

#include "core/Notices.h"
#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

// Moves the game clock, on which the caches count.
void pass(double seconds) { scheduler().update(seconds); }
// Stands for time spent in the background: the notice that the game is active again carries the
// seconds away as text.
void returnAfter(double seconds) { notices().post(kNoticeDidBecomeActive, {.text = strf("%f", seconds)}); }
LLJson json(const char* text) { return LLJson::parse(text); }

// An empty path means that the answer is itself the list, and a/b goes through the list a to the
// list b in each record. Only positive times inside lists count down: the text "4" becomes the
// number 1 after three seconds, while 0, -2, "x", a time beside the list and a record where a list
// should be stay as they are.
TEST(CachedAnswer, CountsDownWhereverItsRecordsAre) {
    const struct {
        const char* records;
        const char* answer;
        const char* afterThreeSeconds;
    } cases[] = {
        {"", R"([{"t": 5}, {"t": "4"}, {"t": 0}, {"t": -2}, {"t": "x"}, {"u": 1}, 7])",
         R"([{"t": 2}, {"t": 1}, {"t": 0}, {"t": -2}, {"t": "x"}, {"u": 1}, 7])"},
        {"list", R"({"list": [{"t": 2}, {"t": 9}], "t": 9})", R"({"list": [{"t": 0}, {"t": 6}], "t": 9})"},
        {"a/b", R"({"a": [{"b": [{"t": 9}]}, {"b": {"t": 9}}, 3, {"b": [{"t": 4}]}]})",
         R"({"a": [{"b": [{"t": 6}]}, {"b": {"t": 9}}, 3, {"b": [{"t": 1}]}]})"},
        {"list", R"({"list": {"t": 5}})", R"({"list": {"t": 5}})"},
        {"list", R"([])", R"([])"},
        {"", R"(5)", R"(5)"},
    };
    for (const auto& [records, answer, afterThreeSeconds] : cases) {
        CachedAnswer cache({{.records = records, .seconds = "t"}});
        // Held outside the cache to prove that counting down does not write into the document that
        // the screen still reads.
        const LLJson given = json(answer);
        cache.set(given);
        pass(3);
        EXPECT_EQ(cache.get(), json(afterThreeSeconds)) << answer;
        EXPECT_EQ(given, json(answer)) << "the screen's own view stays as it came";
    }
}

// When a running countdown reaches zero, the member named in raises turns true. The second goods
// came with 0, so its isfree stays false.
TEST(CachedAnswer, ACountdownThatWasRunningRunsOutBackgroundIncluded) {
    CachedAnswer shop({{.records = "goods", .seconds = "freetime", .raises = "isfree"}});
    EXPECT_TRUE(shop.isEmpty());
    shop.set(json(R"({"goods": [{"goodsid": 1, "freetime": 5}, {"goodsid": 2, "freetime": 0, "isfree": false}]})"));
    ASSERT_TRUE(shop.firstRunOut());
    EXPECT_EQ(shop.firstRunOut()->secondsLeft(), 5);

    // Four seconds away and half a second of play leave 0.5 of the 5, which reads as 1 because a
    // started second counts as whole.
    returnAfter(4);
    pass(0.5);
    // An edit must not restart the countdown or round what is left: another half second ends it.
    shop.edit([](Json::Value& answer) { answer["goods"][0]["seen"] = true; });
    EXPECT_EQ(shop.get()["goods"][0], json(R"({"goodsid": 1, "freetime": 1, "seen": true})"));
    EXPECT_FALSE(shop.hasRunOut());

    pass(0.5);
    EXPECT_TRUE(shop.hasRunOut());
    EXPECT_EQ(shop.get()["goods"], json(R"([{"goodsid": 1, "freetime": 0, "isfree": true, "seen": true},
        {"goodsid": 2, "freetime": 0, "isfree": false}])"));

    // One that came with no time left has nothing to run out.
    shop.set(json(R"({"goods": [{"freetime": 0}, {"freetime": "x"}]})"));
    pass(100);
    EXPECT_FALSE(shop.firstRunOut());
    EXPECT_FALSE(shop.hasRunOut());
}

// With drop, the first countdown to end empties the whole answer, though another record has 7
// seconds left. The record that came with 0 doesn't trigger this, and editing an emptied cache
// doesn't fill it.
TEST(CachedAnswer, ADroppingCacheEmptiesOnceOneRunsOut) {
    CachedAnswer mall({{.records = "", .seconds = "time"}}, CachedAnswer::RunOut::drop);
    mall.set(json(R"([{"time": 0}, {"time": 2}, {"time": 9}])"));
    pass(1.9);
    EXPECT_EQ(mall.get()[1]["time"].toInt(), 1);
    pass(0.1);
    EXPECT_TRUE(mall.isEmpty());
    mall.edit([](Json::Value& goods) { goods = Json::Value(Json::arrayValue); });
    EXPECT_TRUE(mall.isEmpty());

    mall.set(json(R"([{"time": 3}])"));
    EXPECT_FALSE(mall.isEmpty());
    mall.clear();
    EXPECT_TRUE(mall.isEmpty());
    EXPECT_FALSE(mall.firstRunOut());
}

// Ending the login lifetime empties the cache but leaves it usable. The answer set afterwards
// starts at its own 10 seconds, with nothing carried over from the 4 that passed before.
TEST(CachedAnswer, ALoginCacheEndsWithTheLogin) {
    static LoginCache cache({{.records = "", .seconds = "time"}});
    cache->set(json(R"([{"time": 10}])"));
    pass(4);
    EXPECT_EQ(cache->get()[0]["time"].toInt(), 6);
    endLifetime(Lifetime::login);
    EXPECT_TRUE(cache->isEmpty());
    cache->set(json(R"([{"time": 10}])"));
    EXPECT_EQ(cache->get()[0]["time"].toInt(), 10);
}

}  // namespace
}  // namespace drel
