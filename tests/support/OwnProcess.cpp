/*
 * Runs work in a forked child whose standard error goes to a temporary file, then makes an `End`
 * from the wait status and that text. `foundFault`, called in the child, leaves two marked lines
 * and an exit status by which `runInOwnProcess` knows them. Work that returns gives an empty
 * `how`.
 */
#include "tests/support/OwnProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/LLJson.h"

namespace drel {
namespace {

// Beyond these a piece counts as hung, whether it spins or is blocked.
constexpr rlim_t kMostCpuSeconds = 120;
constexpr unsigned kMostRealSeconds = 600;

constexpr int kFoundFault = 3;  // the exit status of a child that found a fault itself
constexpr std::string_view kHow = "The game's fault: ";
constexpr std::string_view kWhy = "The game's fault, why: ";

// The first line of a sanitizer's report: UBSan's "file:line:col: runtime error: ...", or AddressSanitizer's summary.
std::string reasonIn(const std::string& report) {
    std::istringstream lines(report);
    std::string summary;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("runtime error:") != line.npos) return line;
        if (summary.empty() && line.starts_with("SUMMARY:")) summary = line;
    }
    return summary;
}

// Searches from the end, so the marks of `foundFault`, written last, win over the same words
// printed earlier.
std::string lineAfter(const std::string& report, std::string_view mark) {
    const std::size_t at = report.rfind(mark);
    if (at == report.npos) return {};
    const std::size_t from = at + mark.size();
    return report.substr(from, report.find('\n', from) - from);
}

}  // namespace

End runInOwnProcess(const std::function<void()>& work) {
    // Text still in the buffers would be copied by the fork and written twice, as `foundFault`
    // flushes the child's streams too.
    std::fflush(nullptr);
    FILE* errors = std::tmpfile();
    const pid_t child = fork();
    if (child == 0) {
        if (errors) dup2(fileno(errors), STDERR_FILENO);
        // The soft limit comes a second before the hard one, so a spinning child ends by SIGXCPU,
        // read as hung below, and not by SIGKILL.
        const rlimit limit{kMostCpuSeconds, kMostCpuSeconds + 1};
        setrlimit(RLIMIT_CPU, &limit);
        alarm(kMostRealSeconds);
        // An exception ends the child here and can't unwind into the caller's code, which would
        // then run in both processes.
        [&]() noexcept { work(); }();
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    const bool ran = child >= 0 && waitpid(child, &status, 0) >= 0;
    std::string report;
    if (errors) {
        // The child's writes moved the file offset, which both processes share.
        std::rewind(errors);
        for (int c; (c = std::fgetc(errors)) != EOF;) report.push_back(static_cast<char>(c));
        std::fclose(errors);
        std::fputs(report.c_str(), stderr);
    }
    if (!ran) return {"could not be run", {}};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFoundFault)
        return {lineAfter(report, kHow), lineAfter(report, kWhy)};
    if (!WIFSIGNALED(status)) return {status == 0 ? "" : "crashed", reasonIn(report)};
    const bool hung = WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGALRM;
    return {hung ? "hung" : "crashed", reasonIn(report)};
}

std::uint32_t numberInEnvironment(const char* name, std::uint32_t otherwise) {
    const char* given = std::getenv(name);
    return given ? static_cast<std::uint32_t>(leadingInt(given)) : otherwise;
}

void foundFault(const std::string& how, const std::string& why) {
    std::fprintf(stderr, "\n%s%s\n%s%s\n", kHow.data(), how.c_str(), kWhy.data(), why.c_str());
    std::fflush(nullptr);
    std::_Exit(kFoundFault);
}

}  // namespace drel
