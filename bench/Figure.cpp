/*
 * Runs the groups of figures whose names match the first argument, each in a forked child, and
 * sums up their misses in the exit status. Times come from Google Benchmark, allocations from a
 * counter in the replaced operator new. Within a child, every missed target or broken requirement
 * sets one flag, which becomes the child's exit code; the parent only counts the groups that
 * failed.
 */
#include "bench/Figure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <regex>

#include "engine/base/Format.h"

namespace drel::bench {
namespace {

constexpr int kRounds = 5;
constexpr double kSecondsPerRound = 0.1;

// One for each thread, so that allocations by other threads do not count.
thread_local long allocationCount = 0;
// Set in the child's copy of the memory, so one group's miss does not carry over to the next.
bool missed = false;

// Groups are added while the globals of other files are initialised, in an order that is not fixed
// between files; a static inside a function is ready at the first call. The map also runs the
// groups in order of name.
std::map<std::string, void (*)()>& groups() {
    static std::map<std::string, void (*)()> byName;
    return byName;
}

struct BestRound : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions add aggregates such as the mean and the deviation. A deviation is
            // usually smaller than any round and would pass for the best one.
            if (run.run_type == Run::RT_Iteration) milliseconds = std::min(milliseconds, run.GetAdjustedRealTime());
        }
    }

    double milliseconds = std::numeric_limits<double>::infinity();
};

void printLine(const Figure& figure, const char* verdict, const std::string& target) {
    std::printf("%-4s  %-64s %10.4g %-8s %s\n", verdict, figure.name.c_str(), figure.value, figure.unit.c_str(),
                target.c_str());
    std::fflush(stdout);
}

void judge(const Figure& figure, bool met, const std::string& target) {
    missed |= !met;
    printLine(figure, met ? "ok" : "MISS", target);
}

// In a process of its own a group finds the game's process-wide objects fresh, and a crash is only its own miss.
bool passesInOwnProcess(const std::string& name, void (*measure)()) {
    const pid_t child = fork();
    if (child == 0) {
        measure();
        // _Exit does not flush, and would lose lines still in the buffer.
        std::fflush(stdout);
        std::_Exit(missed ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return false;
    if (WIFSIGNALED(status)) std::fprintf(stderr, "MISS  %s ended with signal %d\n", name.c_str(), WTERMSIG(status));
    // Zero means a normal exit without a miss; a signal or a failing exit code gives another
    // value.
    return status == 0;
}

}  // namespace

double milliseconds(const std::function<void()>& work) {
    const auto repeatWork = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("figure", repeatWork)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(kSecondsPerRound)
        ->Repetitions(kRounds);
    BestRound best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // Otherwise the next call would run this benchmark again, with a reference to work that is
    // gone.
    benchmark::ClearRegisteredBenchmarks();
    return best.milliseconds;
}

long allocations(const std::function<void()>& work) {
    const long before = allocationCount;
    work();
    return allocationCount - before;
}

// A value that is not a number fails either comparison, and so counts as a miss.
void Figure::atMost(double target) const { judge(*this, value <= target, strf("at most %g", target)); }

void Figure::atLeast(double target) const { judge(*this, value >= target, strf("at least %g", target)); }

void Figure::note() const { printLine(*this, "", ""); }

void require(bool holds, const std::string& what) {
    if (holds) return;
    missed = true;
    std::printf("MISS  %s\n", what.c_str());
}

// The first group of a name stays; a second one is not added and gives false.
bool addGroup(const char* name, void (*measure)()) { return groups().emplace(name, measure).second; }

}  // namespace drel::bench

// These replace the standard ones in the whole process, the game's library included.
void* operator new(std::size_t size) {
    ++drel::bench::allocationCount;
    // malloc may return null for zero bytes, which would look like a lack of memory.
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int count, char** arguments) {
    // Matches any part of a name, in either case: "list" picks GeneralList. Without an argument
    // the empty pattern matches every group.
    const std::regex filter(count > 1 ? arguments[1] : "", std::regex::icase);
    int ran = 0;
    int failed = 0;
    for (const auto& [name, measure] : drel::bench::groups()) {
        if (!std::regex_search(name, filter)) continue;
        ++ran;
        if (!drel::bench::passesInOwnProcess(name, measure)) ++failed;
    }
    std::printf("%d groups of figures measured, %d with a miss.\n", ran, failed);
    // A filter that matches nothing is a failure too.
    return ran > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
