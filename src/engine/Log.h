/*
 * Formats messages with fmt and passes the finished text to Write, the single point where output
 * is routed and filtered. The templates format before Write checks the level, so arguments are
 * evaluated and formatted even for lines that are then dropped.
 */
#pragma once
// Log: one-line diagnostics to stderr, with a level and a subsystem tag.
// Tests can capture lines through SetSink; a sink of nullptr restores stderr.
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// Order matters: Write compares levels with <, so they must run from least to most severe.
enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

    static void Write(LogLevel level, std::string_view tag, std::string_view message);
    static void SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);

    // The formatted text is a temporary that lives until Write returns, so a sink must copy any
    // message it wants to keep.
    template <typename... Args>
    static void Info(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warn(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Debug(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, tag, fmt::format(f, std::forward<Args>(args)...));
    }
};

}  // namespace engine
