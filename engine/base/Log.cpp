/*
 * Passes log lines to one process-wide sink, or to stderr while none is set.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/base/Lasting.h"

namespace drel {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

}  // namespace

void setLogSink(LogSink sink) {
    LogState& state = lasting<LogState>();
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

bool isTracing() {
    // Read once, so later changes to the environment have no effect.
    static const bool tracing = std::getenv("DREL_TRACE") != nullptr;
    return tracing;
}

void writeLog(LogLevel level, std::string_view line) {
    LogState& state = lasting<LogState>();
    const std::lock_guard lock(state.mutex);
    // Called with the mutex held, so a sink must not log or call setLogSink itself.
    if (state.sink) return state.sink(level, line);
    std::fputs(strf("%s%s\n", level == LogLevel::warning ? "warning: " : "", line).c_str(), stderr);
}

}  // namespace drel
