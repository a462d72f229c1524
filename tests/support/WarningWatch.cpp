/*
 * Sorts log lines into two lists while the watch lives, warnings apart from the rest, and turns
 * the leftover warnings into test failures when it is destroyed. A test declares what it expects,
 * or takes warnings out, before then.
 */
#include "tests/support/WarningWatch.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <span>

#include "engine/base/Log.h"

namespace drel {
namespace {

constexpr std::size_t kLinesShownOnFailure = 20;

}  // namespace

WarningWatch::WarningWatch() {
    setLogSink([this, echoes = std::getenv("DREL_LOG") != nullptr](LogLevel level, std::string_view line) {
        (level == LogLevel::warning ? warnings_ : infoLines_).emplace_back(line);
        if (echoes) std::cerr << line << '\n';
    });
}

WarningWatch::~WarningWatch() {
    setLogSink(nullptr);
    // Judged before HasFailure() is asked, so that a failure added here prints the log too.
    if (!allowsAll_) judge();
    if (!::testing::Test::HasFailure() || infoLines_.empty()) return;
    std::cerr << "The end of the log:\n";
    // The smaller count keeps last() within the list: 5 lines print all 5, and 50 print the last
    // 20.
    for (const std::string& line : std::span(infoLines_).last(std::min(infoLines_.size(), kLinesShownOnFailure))) {
        std::cerr << "  " << line << '\n';
    }
}

std::vector<std::string> WarningWatch::take() { return std::exchange(warnings_, {}); }

void WarningWatch::judge() const {
    // As a set, a warning logged three times is reported once.
    std::set<std::string> unexpected(warnings_.begin(), warnings_.end());
    for (const std::string& text : expected_) {
        EXPECT_THAT(warnings_, ::testing::Contains(::testing::HasSubstr(text))) << "An expected warning never came";
        std::erase_if(unexpected, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    for (const std::string& line : unexpected) ADD_FAILURE() << "Unexpected warning: " << line;
}

}  // namespace drel
