/*
 * Tests the engine's base parts one by one: counted references, text formatting, UTF-8 and the
 * pool of worker threads. The object count and the pool are shared by the whole process, so the
 * tests compare with a count taken beforehand and wait for the pool before they read a result that
 * it is to give.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Parallel.h"
#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"
#include "engine/base/Workers.h"
#include "tests/engine/BusyPool.h"

namespace drel {
namespace {

struct Picky : Ref {
    bool init(int value) { return value > 0; }
};

TEST(Ref, AnObjectLivesAsLongAsSomethingHoldsIt) {
    const int before = Ref::liveCount();
    // A refused init gives null, and the last check shows that no half-made object stays behind.
    EXPECT_EQ(create<Picky>(0), nullptr);
    RefPtr<Picky> kept = create<Picky>(1);
    const WeakRef<Picky> watcher = kept.get();
    // Once the pool is drained, only the RefPtr keeps the object alive.
    AutoreleasePool::drain();
    EXPECT_EQ(Ref::liveCount(), before + 1);
    EXPECT_EQ(watcher.get(), kept.get());

    kept.reset();
    EXPECT_EQ(watcher.get(), nullptr);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(Format, FillsPlacesAndSurvivesWrongPatterns) {
    EXPECT_EQ(strf("%s x%d %02d:%02d %.02f 5%%", std::string("关羽"), 5000000000LL, 3, 7u, 1.0f),
              "关羽 x5000000000 03:07 1.00 5%");
    EXPECT_EQ(strf("%lf %c %02x", 12.5, '7', 10), "12.500000 7 0a");
    // Arguments of the wrong kind are still printed: the text as it is, and 2.9 cut to 2.
    EXPECT_EQ(strf("%d %s %d", "text", 4, 2.9), "text 4 2");
    EXPECT_EQ(strf("%n %999999999d %s %s 100%", "one"), "%n %999999999d one %s 100%");
}

TEST(Utf8, ReadsWholeCharactersOnly) {
    EXPECT_EQ(utf8::length("a赵😀"), 3u);
    EXPECT_EQ(utf8::firstCharacters("a赵😀", 2), "a赵");
    // "a" takes one byte and each of the others three, so six bytes would split the last
    // character; it is left out whole.
    EXPECT_EQ(utf8::firstBytes("a赵云", 6), "a赵");
    for (std::string_view bad : {"\xE8\xB5", "\xC0\x80", "\xED\xA0\x80", "\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_EQ(utf8::take(bad), utf8::kInvalid);
    }
    std::string written;
    for (char32_t character : std::u32string_view(U"aé赵😀")) utf8::append(written, character);
    EXPECT_EQ(written, "aé赵😀");
}

TEST(Workers, PartsOfAPieceOfWorkAllRunOnceEvenWhenThePoolIsBusy) {
    const auto runEachOnce = [] {
        std::vector<std::atomic<int>> runs(40);
        inParallel(runs.size(), [&](std::size_t part) { ++runs[part]; });
        for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);
    };
    runEachOnce();
    const BusyPool busy;
    // The pool stays occupied for up to five seconds, so finishing within two means that it wasn't
    // waited for.
    EXPECT_TRUE(isPrompt(runEachOnce)) << "the calling thread ran them";
}

TEST(Workers, AShutdownRunsWhatIsQueuedAndThePoolStartsAgainAfterIt) {
    std::atomic<int> runs = 0;
    for (int job = 0; job < 100; ++job) workers::run([&runs] { ++runs; }, workers::Priority::later);
    workers::shutDown();
    EXPECT_EQ(runs, 100);
    workers::run([&runs] { ++runs; });
    workers::waitForAll();
    EXPECT_EQ(runs, 101);
}

}  // namespace
}  // namespace drel
