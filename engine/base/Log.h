// The log: one line for each call, from any thread.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Format.h"

namespace drel {

// A warning is something wrong with the game's own files: a missing picture, frame, sound or text.
enum class LogLevel { info, warning };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Sends the lines to `sink` in place of the standard error stream; null restores that.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);

template <class... Arguments>
void logInfo(std::string_view pattern, const Arguments&... arguments) {
    writeLog(LogLevel::info, strf(pattern, arguments...));
}

// Whether the environment variable DREL_TRACE is set.
bool isTracing();

// For lines that come by the hundred, which are only written while tracing.
template <class... Arguments>
void logTrace(std::string_view pattern, const Arguments&... arguments) {
    if (isTracing()) logInfo(pattern, arguments...);
}

template <class... Arguments>
void logWarning(std::string_view pattern, const Arguments&... arguments) {
    writeLog(LogLevel::warning, strf(pattern, arguments...));
}

}  // namespace drel
