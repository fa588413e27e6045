/*
 * Sends each message either to an installed sink or, when there is none, to stderr. The sink and
 * the minimum level are function-local statics, so logging already works while other statics are
 * being constructed.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
Log::Sink& SinkRef() {
    static Log::Sink sink;
    return sink;
}
// The environment is read once, on first use; SetMinLevel overrides it afterwards.
LogLevel& MinLevelRef() {
    static LogLevel level = [] {
        const char* env = std::getenv("TIBERON_LOG");
        if (env && std::string_view(env) == "debug") return LogLevel::Debug;
        if (env && std::string_view(env) == "quiet") return LogLevel::Error;
        return LogLevel::Info;
    }();
    return level;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
    // A sink receives every level, because the minimum applies only to stderr.
    if (auto& sink = SinkRef()) {
        sink(level, tag, message);
        return;
    }
    if (level < MinLevelRef()) return;
    // The explicit lengths are needed because a string_view may lack a terminating NUL.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }
void Log::SetMinLevel(LogLevel level) { MinLevelRef() = level; }

}  // namespace engine
